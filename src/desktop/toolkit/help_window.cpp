// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_window.h"

#include <QAction>
#include <QMainWindow>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

namespace {

// Builds the help window on the first request and keeps it, so later requests reuse it and return
// it to the contents page. The toolbar drives the text browser, whose history signals enable back
// and forward.
const QUrl contentsPage(QStringLiteral("qrc:/help/index.html"));

} // namespace

HelpWindow::HelpWindow() = default;
HelpWindow::~HelpWindow() = default;

void HelpWindow::create()
{
    window_ = std::make_unique<QMainWindow>();
    window_->setWindowTitle(QStringLiteral("PLIVOR ヘルプ"));
    window_->resize(680, 600);

    // The window owns the browser as its Qt parent; browser_ is only a plain pointer to it.
    browser_ = new QTextBrowser(window_.get());
    browser_->setOpenExternalLinks(true);
    window_->setCentralWidget(browser_);

    QToolBar* bar = window_->addToolBar(QStringLiteral("ヘルプ"));
    bar->setMovable(false);
    QAction* contents = bar->addAction(QStringLiteral("目次"));
    QAction* back = bar->addAction(QStringLiteral("戻る"));
    QAction* forward = bar->addAction(QStringLiteral("進む"));
    back->setEnabled(false);
    forward->setEnabled(false);
    QObject::connect(contents, &QAction::triggered, browser_, [this] { browser_->setSource(contentsPage); });
    QObject::connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    QObject::connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    QObject::connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QObject::connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
}

void HelpWindow::showContents(QWidget* owner, const std::string&)
{
    if (!window_) {
        create();
        // Only a new window is placed, 40 pixels right of and below the owner's corner; one the
        // user has moved stays put.
        if (owner)
            window_->move(owner->frameGeometry().topLeft() + QPoint(40, 40));
    }
    browser_->setSource(contentsPage);
    window_->show();
    // Showing a window that is already open does not bring it to the front.
    window_->raise();
    window_->activateWindow();
}
