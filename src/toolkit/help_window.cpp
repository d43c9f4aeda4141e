/*
 * Shows the built-in manual in one browser window, made at the first request and reused; each
 * request returns it to the index page.
 */
#include "help_window.h"

#include <QTextBrowser>
#include <QUrl>

HelpWindow::HelpWindow() = default;
// Defined here, where QTextBrowser is a complete type that unique_ptr can delete.
HelpWindow::~HelpWindow() = default;

void HelpWindow::showContents(QWidget* owner, const std::string&)
{
    if (!browser_) {
        browser_ = std::make_unique<QTextBrowser>();
        browser_->setWindowTitle(QStringLiteral("plivor23 ヘルプ"));
        browser_->setOpenExternalLinks(true);
        browser_->resize(640, 560);
    }
    browser_->setSource(QUrl(QStringLiteral("qrc:/help/index.html")));
    if (owner)
        browser_->move(owner->frameGeometry().topLeft() + QPoint(40, 40));
    browser_->show();
    browser_->raise();
    browser_->activateWindow();
}
