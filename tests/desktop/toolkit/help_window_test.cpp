// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/help_window.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Checks the manual held in the program's resources and the window that shows it. One test walks
// the links from index.html and compares the pages it reached with the pages present. The other
// opens the window twice and expects the same browser, back at the contents. The pages are read as
// files under :/help, while the browser names them by qrc: addresses.
const QUrl contents(QStringLiteral("qrc:/help/index.html"));

// A page that cannot be opened gives an empty string, which then fails the walk's title check
// without ending the walk.
QString page(const QString& name)
{
    QFile file(QStringLiteral(":/help/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The pages and style sheets a page refers to inside the manual.
QStringList localLinks(const QString& html)
{
    // The captured name stops before a fragment, so "editor.html#keys" gives "editor.html", and a
    // bare "#top" gives no match.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"#:]+)[^\"]*\""));
    QStringList links;
    for (auto it = href.globalMatch(html); it.hasNext();)
        links << it.next().captured(1);
    return links;
}

TEST(HelpManual, EveryLinkLeadsToAPageAndEveryPageCanBeReached)
{
    const QStringList pages = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")});
    ASSERT_TRUE(pages.contains(QStringLiteral("index.html")));

    QSet<QString> reached{QStringLiteral("index.html")};
    QStringList toVisit{QStringLiteral("index.html")};
    while (!toVisit.isEmpty()) {
        const QString name = toVisit.takeFirst();
        const QString html = page(name);
        EXPECT_TRUE(html.contains(QStringLiteral("<title>"))) << name.toStdString();
        for (const QString& link : localLinks(html)) {
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + link))
                << name.toStdString() << " links to a missing " << link.toStdString();
            // Style sheets only have to exist; pages are followed too. A page is marked as reached
            // when it is queued, so pages that link to each other are visited once and the walk
            // ends.
            if (link.endsWith(QStringLiteral(".html")) && !reached.contains(link)) {
                reached.insert(link);
                toVisit << link;
            }
        }
    }
    for (const QString& name : pages)
        EXPECT_TRUE(reached.contains(name)) << name.toStdString() << " cannot be reached from the contents";
}

TEST(HelpWindow, ShowsTheContentsInOneWindowBesideTheOthers)
{
    QWidget owner;
    HelpWindow help;
    help.showContents(&owner, "plivhelp.hlp");
    QTextBrowser* browser = help.browser();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->window()->isVisible());
    EXPECT_EQ(browser->window()->windowModality(), Qt::NonModal);
    EXPECT_EQ(browser->source(), contents);
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("目次")));

    // Leaves the contents and hides the window, so the second call has both to undo.
    browser->setSource(QUrl(QStringLiteral("qrc:/help/editor.html")));
    browser->window()->hide();
    help.showContents(&owner, "plivhelp.hlp");
    EXPECT_EQ(help.browser(), browser) << "the same window again";
    EXPECT_TRUE(browser->window()->isVisible());
    EXPECT_EQ(browser->source(), contents);
}

} // namespace
