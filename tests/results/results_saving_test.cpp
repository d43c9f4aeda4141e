// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_window_fixture.h"

#include "toolkit/t_button.h"

#include <QTest>
#include <QTextCursor>
#include <filesystem>
#include <functional>

namespace {

// The two save buttons share one dialog and one way of writing.
struct SaveButton {
    const char* name;
    // Pointers to members let this table exist before any window does; each test applies them to
    // its own form2.
    TButton* TForm2::*button;
    TMemo* TForm2::*memo;
    QString proposedName;
};

const SaveButton kSaveButtons[] = {
    {"log", &TForm2::BitBtn2, &TForm2::Memo1, QStringLiteral("kek.kek")},
    {"wrong answers", &TForm2::BitBtn3, &TForm2::Memo2, QStringLiteral("*.plv")},
};

class ResultsSavingTest : public ResultsWindowTest {
protected:
    void click(const SaveButton& save)
    {
        TButton* button = form2.*save.button;
        // click() on a disabled Qt button does nothing, so the test would pass or fail without
        // reaching the dialog.
        button->setEnabled(true);
        button->click();
    }
    std::vector<std::string> filesInDir() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(ResultsSavingTest, SavesWhatTheBoxHoldsUnderTheNameAsTyped)
{
    // The empty second entry leaves a blank last line. The cursor moves there next, so the typed
    // text becomes a line of its own after the date.
    app.results.appendToLog({"2026/12/15  13:14:15", ""});
    form2.Memo1->moveCursor(QTextCursor::End);
    typeText(form2.Memo1, QStringLiteral("よし"));
    app.results.addWrongAnswer({"\x8c\x8b\x89\xca/voice.wav", "I am a boy."});

    // Same order as kSaveButtons, since the loop uses one index for both. The typed よし comes out
    // as the CP932 bytes 82 E6 82 B5, and the voice name's bytes pass through unchanged. "Memo2"
    // is the line the box holds before anything is added.
    const std::string expected[] = {"2026/12/15  13:14:15\r\n\x82\xe6\x82\xb5\r\n",
                                    "Memo2\r\n\x8c\x8b\x89\xca/voice.wav\r\nI am a boy.\r\n"};
    for (size_t i = 0; i < std::size(kSaveButtons); ++i) {
        const SaveButton& save = kSaveButtons[i];
        SCOPED_TRACE(save.name);
        const std::string path = folder.file(std::string("saved-") + save.name);
        // The answer is queued before the click, because the dialog is asked for and answered
        // within it. The name has no extension, and the file must appear under exactly that name.
        test.dialogs.saveAnswers.push_back(path);

        click(save);

        ASSERT_EQ(test.dialogs.saveRequests.size(), i + 1);
        const FileDialogRequest& request = test.dialogs.saveRequests.back();
        EXPECT_EQ(request.fileName, save.proposedName);
        EXPECT_TRUE(request.filter.isEmpty());
        EXPECT_TRUE(request.defaultSuffix.isEmpty());
        EXPECT_TRUE(request.confirmOverwrite);
        EXPECT_EQ(readBytes(path), expected[i]);
    }
    EXPECT_TRUE(test.errors.texts.isEmpty());
}

TEST_F(ResultsSavingTest, CancellingWritesNothing)
{
    app.results.appendToLog({"entry"});
    for (const SaveButton& save : kSaveButtons) {
        SCOPED_TRACE(save.name);
        // No answer is queued here, which the test dialogs treat as cancelling.
        click(save);
    }
    // Each click must still have asked, otherwise an empty folder would prove nothing.
    EXPECT_EQ(test.dialogs.saveRequests.size(), std::size(kSaveButtons));
    EXPECT_TRUE(filesInDir().empty());
    EXPECT_TRUE(test.errors.texts.isEmpty());
}

TEST_F(ResultsSavingTest, APathThatCannotBeWrittenShowsTheCreateErrorAndKeepsTheLines)
{
    app.results.appendToLog({"entry"});
    // The parent folder does not exist, so creating the file fails; saving does not make the
    // folder.
    const std::string path = folder.file("missing-folder/out.txt");
    for (const SaveButton& save : kSaveButtons) {
        SCOPED_TRACE(save.name);
        const std::vector<std::string> before = linesOf(*(form2.*save.memo));
        test.dialogs.saveAnswers.push_back(path);
        // Cleared on each round, so the comparison below sees the message of this click alone.
        test.errors.texts.clear();

        click(save);

        EXPECT_EQ(test.errors.texts, QStringList{QString::fromStdString("ファイル " + path + " を作成できません")});
        EXPECT_EQ(linesOf(*(form2.*save.memo)), before);
    }
}

} // namespace
