// SPDX-License-Identifier: GPL-3.0-or-later
// The program shows its main window before building the other three; they
// must still be there the moment anything needs them.
#include "support/program_fixture.h"

#include "app/plivor_app.h"
#include "app/program_start.h"
#include "support/test_platform.h"
#include "toolkit/t_button.h"
#include "toolkit/t_memo.h"
#include "toolkit/t_menu_item.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

template <typename Window>
bool windowExists()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<Window*>(window))
            return true;
    return false;
}

TEST(StartOrder, TheOtherWindowsFollowTheMainWindowsFirstPaintUnasked)
{
    ScopedTempDir folder;
    TestPlatform test;
    bool absentWhenShown = false;
    bool presentLater = false;
    const int exitCode = runProgram(*qApp, test.errors, test.sound, [&](QWidget& mainWindow) {
        absentWhenShown = !windowExists<TForm2>() && !windowExists<TPlivEdit>() && !windowExists<TAboutBox>();
        QTimer::singleShot(0, &mainWindow, [&] {
            presentLater = QTest::qWaitFor(
                [] { return windowExists<TForm2>() && windowExists<TPlivEdit>() && windowExists<TAboutBox>(); });
            mainWindow.close();
        });
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(absentWhenShown);
    EXPECT_TRUE(presentLater);
}

bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// The image reader loads every image plug-in of the system on its first use:
// milliseconds before the first paint, for pictures the main window does not show.
TEST(StartOrder, TheMainWindowShowsWithoutLoadingTheImagePlugins)
{
    if (imagePluginLoaded())
        GTEST_SKIP() << "an earlier test of this process loaded them";
    ScopedTempDir folder;
    TestPlatform test;
    bool loadedWhenShown = true;
    runProgram(*qApp, test.errors, test.sound, [&](QWidget& mainWindow) {
        loadedWhenShown = imagePluginLoaded();
        QTimer::singleShot(0, &mainWindow, [&mainWindow] { mainWindow.close(); });
    });
    EXPECT_FALSE(loadedWhenShown);
}

class NotYetCreated : public testing::Test {
protected:
    ScopedTempDir folder;
    TestPlatform test;
    PlivorApp app{test.platform, PlivorApp::Start::MainWindowFirst};
};

TEST_F(NotYetCreated, ACommandThatNeedsOneCreatesAllInOrder)
{
    ASSERT_EQ(app.AboutBox, nullptr);
    ASSERT_EQ(app.Form2, nullptr);
    ASSERT_EQ(app.PlivEdit, nullptr);
    app.Form1->show();
    QTest::mouseClick(app.Form1->Button1, Qt::LeftButton); // VER

    ASSERT_NE(app.AboutBox, nullptr);
    EXPECT_TRUE(app.AboutBox->isVisible());
    ASSERT_NE(app.Form2, nullptr);
    ASSERT_NE(app.PlivEdit, nullptr);
    // The editor, created last, seeded the generator after the main window.
    EXPECT_EQ(test.random.seeds.size(), 2u);
}

TEST_F(NotYetCreated, OpeningAFileLogsBeforeTheResultsWindowExistsAndTheWindowShowsIt)
{
    const std::string path = folder.file("one.plv");
    writeBytes(path, questionFile("One", {numberedRecord(1)}));
    test.dialogs.openAnswers.push_back(path);
    app.Form1->show();
    QTest::mouseClick(app.Form1->BitBtn1, Qt::LeftButton); // OPEN
    EXPECT_TRUE(app.Form1->NEXT->isEnabled());
    EXPECT_EQ(app.results.logLines().toVector(), (std::vector<std::string>{"Label2  Label3", ""}));

    app.createOtherWindows();
    EXPECT_EQ(app.Form2->Memo1->lines().toVector(), app.results.logLines().toVector());
}

// The main window's menus get their items when they first open, or with the
// other windows after the first paint: a menu opened by its access key before
// that holds all its items, and their keys work.
TEST_F(NotYetCreated, AMenuOpenedByItsKeyHasItsItemsAndTheirKeysWork)
{
    const std::string path = folder.file("one.plv");
    writeBytes(path, questionFile("One", {numberedRecord(1)}));
    test.dialogs.openAnswers.push_back(path);
    app.Form1->show();
    app.Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.Form1.get()));

    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_F, Qt::AltModifier); // ファイル
    const QMenu* file = app.Form1->File->submenu();
    ASSERT_TRUE(file->isVisible());
    EXPECT_EQ(file->actions().size(), 14);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_O); // 開く
    EXPECT_FALSE(file->isVisible());
    EXPECT_TRUE(app.Form1->NEXT->isEnabled()) << "the file chosen in the open dialog is open";
}

// The names of a menu's items as assistive technology reads them.
QStringList itemNames(QAccessibleInterface* menu)
{
    QStringList names;
    for (int i = 0; i < menu->childCount(); ++i)
        names << menu->child(i)->text(QAccessible::Name);
    return names;
}

// An item's submenu through assistive technology: the menu is the item's one child.
QAccessibleInterface* openedMenu(QAccessibleInterface* item)
{
    item->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    return item->child(0);
}

// A screen reader opens a menu as the learner does, and finds every item in
// it, the items of a submenu it opens too.
TEST_F(NotYetCreated, AssistiveTechnologyOpeningAMenuReadsAllItsItems)
{
    app.Form1->show();
    app.Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.Form1.get()));
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(app.Form1->menuBar());
    ASSERT_EQ(bar->childCount(), 4);

    QAccessibleInterface* font = openedMenu(bar->child(2)); // フォント
    ASSERT_TRUE(app.Form1->Font2->submenu()->isVisible());
    EXPECT_EQ(itemNames(font), (QStringList{QStringLiteral("和文サイズ"), QStringLiteral("英文サイズ"),
                                            QStringLiteral("フォント (F)")}));
    QAccessibleInterface* japanese = openedMenu(font->child(0));
    ASSERT_NE(japanese, nullptr);
    EXPECT_EQ(itemNames(japanese), (QStringList{QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"),
                                                QStringLiteral("18"), QStringLiteral("20")}));
}

// What the menu bar holds, item by item, as assistive technology reads it
// without opening anything, and as its actions say.
void readMenus(QAccessibleInterface* menu, const QString& indent, QStringList& lines)
{
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        lines << indent + item->text(QAccessible::Name);
        if (item->childCount() > 0)
            readMenus(item->child(0), indent + QStringLiteral("  "), lines);
    }
}

void describeActions(const QList<QAction*>& actions, const QString& indent, QStringList& lines)
{
    for (QAction* action : actions) {
        lines << indent + QString(action->text()).remove(QLatin1Char('&'));
        if (action->menu())
            describeActions(action->menu()->actions(), indent + QStringLiteral("  "), lines);
    }
}

TEST_F(NotYetCreated, AfterTheFirstPaintEveryMenuItemIsThereForAssistiveTechnology)
{
    app.Form1->show();
    app.createOtherWindows(); // what follows the first paint
    QStringList read;
    readMenus(QAccessible::queryAccessibleInterface(app.Form1->menuBar()), QString(), read);
    QStringList described;
    describeActions(app.Form1->menuBar()->actions(), QString(), described);
    EXPECT_EQ(read.size(), 34);
    EXPECT_EQ(read, described);
}

TEST_F(NotYetCreated, ClosingTheProgramDoesNotBuildThem)
{
    app.Form1->show();
    EXPECT_TRUE(app.Form1->close());
    EXPECT_EQ(app.PlivEdit, nullptr);
    EXPECT_EQ(app.Form2, nullptr);
}

} // namespace
