// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_window_fixture.h"
#include "support/text_routes.h"

#include "toolkit/display_text.h"
#include "toolkit/t_button.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QTest>
#include <QTextCursor>
#include <filesystem>
#include <functional>

namespace {

// The two save buttons share one dialog and one way of writing.
struct SaveButton {
    // Labels the failure trace and completes the file name in the first test, as in "saved-wrong
    // answers".
    const char* name;
    // Pointers to members rather than to widgets, so one constant table serves tests that each
    // have their own form2; `form2.*save.button` binds them.
    TButton* TForm2::*button;
    TMemo* TForm2::*memo;
    QString proposedName;
};

// The order matters: the first test pairs these rows by index with its expected contents, and the
// code page test takes row 0 as the log.
const SaveButton kSaveButtons[] = {
    {"log", &TForm2::BitBtn2, &TForm2::Memo1, QStringLiteral("kek.kek")},
    {"wrong answers", &TForm2::BitBtn3, &TForm2::Memo2, QStringLiteral("*.plv")},
};

class ResultsSavingTest : public ResultsWindowTest {
protected:
    // Enables the button first, because BitBtn3 starts disabled and a click on a disabled Qt
    // button does nothing.
    void click(const SaveButton& save)
    {
        TButton* button = form2.*save.button;
        button->setEnabled(true);
        button->click();
    }
    // Lists the names directly in the folder, without descending into subfolders. Directory
    // iteration has no fixed order, so compare the result as a list only after sorting it.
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
    // The empty second line is where the cursor lands at the end of the box, so the typed text
    // becomes line two of the log.
    app.results.appendToLog({"2026/12/15  13:14:15", ""});
    form2.Memo1->moveCursor(QTextCursor::End);
    typeText(form2.Memo1, QStringLiteral("よし"));
    app.results.addWrongAnswer({"\x8c\x8b\x89\xca/voice.wav", "I am a boy."}, folder.file("unit.plv"));

    // The exact bytes on disk: code page 932 text with CR LF after each line, the last included.
    // The second text begins with "Memo2" because that is the line the box holds from the start.
    const std::string expected[] = {"2026/12/15  13:14:15\r\n\x82\xe6\x82\xb5\r\n",
                                    "Memo2\r\n\x8c\x8b\x89\xca/voice.wav\r\nI am a boy.\r\n"};
    for (size_t i = 0; i < std::size(kSaveButtons); ++i) {
        const SaveButton& save = kSaveButtons[i];
        SCOPED_TRACE(save.name);
        // The name has no extension on purpose: if saving added one, readBytes would not find the
        // file under this path.
        const std::string path = folder.file(std::string("saved-") + save.name);
        // The answer must be queued before the click, which opens the dialog and uses it up.
        test.dialogs.saveAnswers.push_back(path);

        click(save);

        // Requests pile up over the loop, so the count is 1 after the first click and 2 after the
        // second. The assertion also keeps back() from being called on an empty list.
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

// The learner may edit the log; each edit reaches the results as it is made,
// whichever way the text came into the box.
TEST(ResultsLogEdits, ReachTheResultsAsTheyAreMadeByEveryRoute)
{
    const std::pair<const char*, std::function<void(TMemo*)>> routes[] = {
        {"keys", [](TMemo* memo) { typeText(memo, QStringLiteral("よし")); }},
        {"input method", [](TMemo* memo) { commitThroughInputMethod(memo, QStringLiteral("よし")); }},
        {"paste", [](TMemo* memo) { pasteWithKeys(memo, QStringLiteral("よし")); }},
        {"accessibility",
         [](TMemo* memo) {
             // This route bypasses key events and the cursor: it inserts at an explicit offset,
             // and the character count is the offset just past the last character.
             QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(memo);
             const int end = accessible->textInterface()->characterCount();
             accessible->editableTextInterface()->insertText(end, QStringLiteral("よし"));
         }},
    };
    for (const auto& [name, enter] : routes) {
        SCOPED_TRACE(name);
        // A new program for each route, so that text entered by one cannot satisfy the check of
        // the next.
        TestPlatform test;
        PlivorApp app(test.platform);
        app.results.appendToLog({"2026/12/15  13:14:15", ""});
        app.Form2->Memo1->moveCursor(QTextCursor::End);

        enter(app.Form2->Memo1);

        // Read from the results and not from the box, with no save or change of focus in between,
        // so an edit passed on late would fail here.
        EXPECT_EQ(app.results.logLines().toVector(), (std::vector<std::string>{"2026/12/15  13:14:15", sjis("よし")}));
    }
}

TEST_F(ResultsSavingTest, TextCodePage932CannotHoldStopsTheSavingOfTheLogNotTheDrill)
{
    // The emoji typed next joins this first line. Code page 932 has no code for it, so the line
    // can be shown in the box but not written to the file.
    app.results.appendToLog({"entry"});
    form2.Memo1->moveCursor(QTextCursor::End);
    typeText(form2.Memo1, QStringLiteral("\U0001F600"));
    openNumbered(1);
    Program::click(form().NEXT);
    answerRight();
    EXPECT_TRUE(test.errors.texts.isEmpty()) << test.errors.texts.join(' ').toStdString();
    EXPECT_TRUE(form2.Memo1->toPlainText().endsWith(QStringLiteral("   Answer 1 is right.\n")));
    // Six lines: the entry with its emoji, the date and time, an empty line, the question line,
    // the answer line and a closing empty line.
    EXPECT_EQ(app.results.logLines().count(), 6) << "the entry, the header and the answer";

    const std::string path = folder.file("log.txt");
    test.dialogs.saveAnswers.push_back(path);
    click(kSaveButtons[0]);
    ASSERT_EQ(test.errors.texts.size(), 1);
    EXPECT_TRUE(test.errors.texts[0].contains(QStringLiteral("保存できません"))) << test.errors.texts[0].toStdString();
    // The failed save must not leave even an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(path));

    // The character taken out again, the log is saved as the box shows it.
    form2.Memo1->moveCursor(QTextCursor::Start);
    // The cursor now stands right after the emoji, which is two UTF-16 units; the one Backspace
    // has to remove both to leave "entry".
    form2.Memo1->moveCursor(QTextCursor::EndOfLine);
    QTest::keyClick(form2.Memo1, Qt::Key_Backspace);
    test.dialogs.saveAnswers.push_back(path);
    click(kSaveButtons[0]);
    // Still the one error from the first attempt: the second save added none.
    EXPECT_EQ(test.errors.texts.size(), 1);
    EXPECT_EQ(readBytes(path),
              "entry\r\n2026/12/15  13:14:15\r\n\r\n" + sjis(" ○ 問題1") + "\r\n   Answer 1 is right.\r\n\r\n");
}

TEST_F(ResultsSavingTest, CancellingWritesNothing)
{
    app.results.appendToLog({"entry"});
    for (const SaveButton& save : kSaveButtons) {
        SCOPED_TRACE(save.name);
        // No answer is queued for the dialog, which stands for the user cancelling it.
        click(save);
    }
    // Shows that both clicks did open a dialog; without this, buttons that did nothing would pass
    // as well.
    EXPECT_EQ(test.dialogs.saveRequests.size(), std::size(kSaveButtons));
    EXPECT_TRUE(filesInDir().empty());
    EXPECT_TRUE(test.errors.texts.isEmpty());
}

TEST_F(ResultsSavingTest, APathThatCannotBeWrittenShowsTheCreateErrorAndKeepsTheLines)
{
    app.results.appendToLog({"entry"});
    // The parent folder does not exist, so the file cannot be created.
    const std::string path = folder.file("missing-folder/out.txt");
    for (const SaveButton& save : kSaveButtons) {
        SCOPED_TRACE(save.name);
        const std::vector<std::string> before = linesOf(*(form2.*save.memo));
        test.dialogs.saveAnswers.push_back(path);
        // Drops the error of the previous button, so the comparison below demands exactly one
        // message per click.
        test.errors.texts.clear();

        click(save);

        EXPECT_EQ(test.errors.texts, QStringList{QString::fromStdString("ファイル " + path + " を作成できません")});
        EXPECT_EQ(linesOf(*(form2.*save.memo)), before);
    }
}

} // namespace
