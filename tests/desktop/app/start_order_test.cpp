// SPDX-License-Identifier: GPL-3.0-or-later
// The program shows its main window before building the other three; they
// must still be there the moment anything needs them.
#include "support/program_fixture.h"

#include "app/plivor_app.h"
#include "app/program_start.h"
#include "support/test_platform.h"
#include "toolkit/t_button.h"
#include "toolkit/t_memo.h"

#include <QApplication>
#include <QFile>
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

TEST_F(NotYetCreated, ClosingTheProgramDoesNotBuildThem)
{
    app.Form1->show();
    EXPECT_TRUE(app.Form1->close());
    EXPECT_EQ(app.PlivEdit, nullptr);
    EXPECT_EQ(app.Form2, nullptr);
}

} // namespace
