// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_fixture.h"

#include "import_preview/import_preview_dialog.h"
#include "speech/voice_file.h"
#include "support/command_output.h"
#include "toolkit/display_text.h"
#include "toolkit/t_menu_item.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <functional>

namespace {

// A record the quiz answers: the opening words, the pieces as shuffled, the
// last piece.
Lines answerableRecord(const char* japaneseUtf8, const std::string& english, const std::string& start,
                       const Lines& pieces, const std::string& end)
{
    // Starts with every field empty, so choices without a piece stay empty.
    Lines record(question::RecordLines);
    record[question::Japanese] = sjis(japaneseUtf8);
    record[question::English] = english;
    // At most seven pieces fit between Choice1 and the sentence's end; more would run into the
    // fields that follow. Four pieces fill Choice1 to Choice4 and leave three empty.
    std::copy(pieces.begin(), pieces.end(), record.begin() + question::Choice1);
    record[question::SentenceEnd] = end;
    record[question::SentenceStart] = start;
    return record;
}

// Two lines that give records around one that gives none.
const std::string kList = "猫がとても好きです。\tI like cats very much.\n"
                          "ひとつだけ\n"
                          "彼は医者です。\tHe is a doctor.\n";

using PreviewAction = std::function<void(QDialog&)>;

// The cast to a reference throws std::bad_cast if some other dialog comes up, so a wrong dialog
// cannot pass for the preview.
ImportPreviewDialog& preview(QDialog& dialog)
{
    return dynamic_cast<ImportPreviewDialog&>(dialog);
}

const PreviewAction add = [](QDialog& dialog) { preview(dialog).AddButton->click(); };
const PreviewAction addWithVoices = [](QDialog& dialog) {
    // The box has to be ticked before the click, which accepts the preview as it stands.
    preview(dialog).MakeVoicesBox->setChecked(true);
    preview(dialog).AddButton->click();
};
const PreviewAction cancel = [](QDialog& dialog) { preview(dialog).CancelButton->click(); };

// The dialogs are scripted: a test queues the answers, triggers a menu item, then reads the
// requests, messages and errors recorded. importList() writes a list and passes it to
// importFile(), which queues the path and the action for the preview; openLesson() supplies the
// file for the worksheet and Moodle tests.
class EditorMaterialTest : public EditorTest {
protected:
    // Writes the list and imports it through 一覧の取り込み, the preview
    // handled by the action.
    void importList(const std::string& bytes, const PreviewAction& action, const std::string& name = "unit 5.txt")
    {
        // The name matters beyond the path: the preview's title shows it, and a new file takes its
        // title from it, "unit 5" from "unit 5.txt".
        writeBytes(dir.file(name), bytes);
        importFile(dir.file(name), action);
    }
    // Writes nothing itself, so it can also be given a path where no file is.
    void importFile(const std::string& path, const PreviewAction& action)
    {
        // Both answers must be queued before the trigger, which runs the whole import, dialogs
        // included, before it returns.
        test.dialogs.openAnswers.push_back(path);
        test.dialogs.dialogActions.push_back(action);
        // assign() also drops what an earlier import left over, so each import begins with the
        // same numbers and its pieces fall in the same order on every run.
        test.random.draws.assign(100, 0); // the shuffles of the pieces
        editor.ImportListItem->action()->trigger();
    }

    // Records count from 0 here, but from 1 in counters() and in the names of voice files: line(2,
    // ...) reads the record shown as 3.
    std::string line(int record, question::Field field) const
    {
        return editor.editing().lines().get(question::lineOf(record, field));
    }
    std::string errors() const { return test.errors.texts.join('\n').toStdString(); }

    // Two answerable records around one the quiz cannot answer; the first
    // names its voice, if given.
    std::string openLesson(const std::string& firstVoice = "")
    {
        // Start, pieces and end give the English when ordered: I, get up, at, seven, every,
        // morning.
        Lines first = answerableRecord("私は毎朝七時に起きます。", "I get up at seven every morning.", "I",
                                       {"every", "get up", "seven", "at"}, " morning.");
        // The voice's name follows the Japanese after a slash, as in "/up.ogg".
        if (!firstVoice.empty())
            first[question::Japanese] += "/" + firstVoice;
        // The middle record cannot be answered, because He, is and doctor. leave out the "a" of
        // its English. It is record 2, the one the reports name as left out.
        return open(concat({{sjis("第5課")},
                            first,
                            answerableRecord("彼は医者です。", "He is a doctor.", "He", {"is"}, " doctor."),
                            answerableRecord("あなたは犬を飼っていますか。", "Do you have a dog?", "Do",
                                             {"have", "a", "dog", "you"}, "?")}));
    }
};

} // namespace

TEST_F(EditorMaterialTest, AnAcceptedListIsAppendedAfterTheRecordsAndTheFileMarkedChanged)
{
    open(questionLines(2));
    importList(kList, add);

    EXPECT_EQ(errors(), "");
    EXPECT_EQ(test.dialogs.dialogTitles, QStringList{QStringLiteral("一覧の取り込み - unit 5.txt")});
    const Lines lines = list();
    // One title and four records of eleven lines, 45 in all. The check is an ASSERT because the
    // lines below are read by position.
    ASSERT_EQ(lines.size(), 1u + 4 * question::RecordLines);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 1 + 2 * question::RecordLines), questionLines(2))
        << "the records before stay as they were";
    // The list's second line has no English and gives no record, so its first and third lines
    // become the records at 2 and 3.
    EXPECT_EQ(line(2, question::Japanese), sjis("猫がとても好きです。"));
    EXPECT_EQ(line(2, question::English), "I like cats very much.");
    EXPECT_EQ(line(3, question::Japanese), sjis("彼は医者です。"));
    EXPECT_EQ(line(3, question::SentenceEnd), " doctor.");
    EXPECT_EQ(counters(), "3/4") << "the first record added is shown";
    EXPECT_EQ(editor.Edit3->textBytes(), "I like cats very much.");

    // canClose() asks about unsaved changes, and the queued Cancel makes it refuse.
    test.dialogs.unsavedAnswers.push_back(UnsavedChoice::Cancel);
    EXPECT_FALSE(editor.canClose()) << "the additions are offered for saving";
}

TEST_F(EditorMaterialTest, AListImportedIntoANewFileTakesThePlaceOfItsEmptyRecordAndNamesIt)
{
    importList(kList, add);

    const Lines lines = list();
    // Two records, not three: the empty record of the new file is replaced, not kept in front.
    ASSERT_EQ(lines.size(), 1u + 2 * question::RecordLines);
    EXPECT_EQ(lines[0], "unit 5");
    EXPECT_EQ(line(0, question::English), "I like cats very much.");
    EXPECT_EQ(line(1, question::English), "He is a doctor.");
    EXPECT_EQ(counters(), "1/2");
    EXPECT_EQ(editor.editing().unanswerableCount(), 0);
    EXPECT_TRUE(editor.editing().changedSinceSave());
}

TEST_F(EditorMaterialTest, AListThatGivesNoRecordsOrIsNotTakenChangesNothing)
{
    struct Case {
        const char* what;
        // An empty string writes an empty file, while nullopt leaves the path without a file; the
        // two must fail with different messages.
        std::optional<std::string> bytes; // nothing: no such file
        PreviewAction action;
        // Only a part of the message has to match, so "NUL" is enough for the binary file.
        const char* error; // empty: no error, the preview shows why
    };
    // The binary case gives its length, 16, because a string built from the literal alone would
    // end at the first zero byte.
    const Case cases[] = {
        {"an empty file", std::string(), add, "一覧 unit 5.txt は取り込めません: ファイルが空です"},
        {"a binary file", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), add, "NUL"},
        {"no such file", std::nullopt, add, "開けません"},
        {"every line refused", std::string("ひとつだけ\nHello world\n"), add, ""},
        {"the preview cancelled", kList, cancel, ""},
        {"the preview closed", kList, [](QDialog&) {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopen(questionLines(2));
        // Away from the first record, so that "2/2" below proves the position was kept too.
        editor.BitBtn4->click(); // 進む: record 2
        test.errors.texts.clear();
        test.dialogs.dialogTitles.clear();
        // An import that fails before the preview never uses its action. Left in the queue, the
        // empty file's action would be taken by a later case.
        test.dialogs.dialogActions.clear();
        // Removes the list of the case before, without which "no such file" would find one.
        // Removing a file that is not there is no error.
        std::filesystem::remove(dir.file("unit 5.txt"));
        if (c.bytes)
            importList(*c.bytes, c.action);
        else
            importFile(dir.file("unit 5.txt"), c.action);

        // An error and a preview exclude each other: a list that cannot be read stops before the
        // preview, while one whose lines are all refused still reaches it.
        if (*c.error) {
            EXPECT_NE(errors().find(c.error), std::string::npos) << errors();
            EXPECT_TRUE(test.dialogs.dialogTitles.isEmpty()) << "no preview of what is no list";
        } else {
            EXPECT_EQ(errors(), "");
            EXPECT_EQ(test.dialogs.dialogTitles.size(), 1);
        }
        EXPECT_EQ(list(), questionLines(2));
        EXPECT_EQ(counters(), "2/2");
        EXPECT_FALSE(editor.editing().changedSinceSave());
    }
}

TEST_F(EditorMaterialTest, VoicesAskedForInThePreviewAreMadeForTheAddedRecordsOnly)
{
    // The file already holds record 1, so the imported records are 2 and 3 and their voices
    // q_002.ogg and q_003.ogg, after q.plv.
    open(concat({{"Title"},
                 answerableRecord("私は毎朝走ります。", "I run every morning.", "I", {"run", "every"}, " morning.")}));
    importList(kList, addWithVoices);

    EXPECT_EQ(errors(), "");
    EXPECT_EQ(line(1, question::Japanese), sjis("猫がとても好きです。/q_002.ogg"));
    EXPECT_EQ(line(2, question::Japanese), sjis("彼は医者です。/q_003.ogg"));
    EXPECT_EQ(voice_file::fault(dir.file("q_002.ogg")), std::nullopt);
    EXPECT_EQ(voice_file::fault(dir.file("q_003.ogg")), std::nullopt);
    EXPECT_EQ(line(0, question::Japanese), sjis("私は毎朝走ります。")) << "a record already there keeps no voice";
    // Record 1 has no voice and could have been given one; the missing file shows that it was
    // passed over.
    EXPECT_FALSE(std::filesystem::exists(dir.file("q_001.ogg")));
    EXPECT_EQ(editor.VoiceVerdictLabel->text().toStdString(), "2 問の音声を作成しました");
}

TEST_F(EditorMaterialTest, AVoiceTheListNamesIsMadeUnderThatNameUnlessItIsThere)
{
    open(concat({{"Title"},
                 answerableRecord("私は毎朝走ります。", "I run every morning.", "I", {"run", "every"}, " morning.")}));
    // Not a real recording, but bytes that would differ if a voice were made over them.
    writeBytes(dir.file("there.ogg"), "OggS kept");
    // The voice's name stands in the fourth column, after an empty third. The second line names
    // none and gets a name from the file and its number.
    importList("猫がとても好きです。\tI like cats very much.\t\tcats.ogg\n"
               "彼は医者です。\tHe is a doctor.\n"
               "雨が降っています。\tIt is raining now.\t\tthere.ogg\n",
               addWithVoices);

    EXPECT_EQ(errors(), "");
    EXPECT_EQ(line(1, question::Japanese), sjis("猫がとても好きです。/cats.ogg")) << "the name the list gave";
    EXPECT_EQ(voice_file::fault(dir.file("cats.ogg")), std::nullopt);
    EXPECT_EQ(line(2, question::Japanese), sjis("彼は医者です。/q_003.ogg"));
    EXPECT_EQ(voice_file::fault(dir.file("q_003.ogg")), std::nullopt);
    EXPECT_EQ(readBytes(dir.file("there.ogg")), "OggS kept") << "a voice already there is the record's";
    EXPECT_TRUE(test.dialogs.replaceQuestions.isEmpty()) << "nothing to replace was asked about";
    // Three records were added but two voices made, since there.ogg was already present.
    EXPECT_EQ(editor.VoiceVerdictLabel->text().toStdString(), "2 問の音声を作成しました");
}

TEST_F(EditorMaterialTest, VoicesForANewFileWaitUntilItIsSaved)
{
    // The new file has no path yet and no answer is queued for the save dialog, so it is
    // cancelled: the records stay, the voices are not made.
    importList(kList, addWithVoices);
    EXPECT_EQ(test.dialogs.saveRequests.size(), 1u) << "voices lie beside the file, so it is saved first";
    EXPECT_EQ(list().size(), 1u + 2 * question::RecordLines) << "the records are added all the same";
    EXPECT_NE(editor.VoiceVerdictLabel->text().toStdString().find("音声は作成していません"), std::string::npos);

    test.dialogs.saveAnswers.push_back(dir.file("lesson.plv"));
    // With a path to save under, the third record gets its voice. The two from the first import
    // stay without, although they could now have one.
    importList("雨が降っています。\tIt is raining now.\n", addWithVoices, "more.txt");

    EXPECT_EQ(errors(), "");
    EXPECT_EQ(line(2, question::Japanese), sjis("雨が降っています。/lesson_003.ogg"));
    EXPECT_EQ(voice_file::fault(dir.file("lesson_003.ogg")), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(dir.file("lesson_001.ogg"))) << "only the records of this list";
    // The title's six characters and its line end make eight bytes. It is still the first list's
    // name, not "more".
    EXPECT_EQ(readBytes(dir.file("lesson.plv")).substr(0, 8), "unit 5\r\n");
}

TEST_F(EditorMaterialTest, TheWorksheetIsWrittenAsAPdfOfTheAnswerableRecordsWithItsKey)
{
    openLesson();
    test.dialogs.saveAnswers.push_back(dir.file("sheet.pdf"));
    editor.WorksheetPdfItem->action()->trigger();

    EXPECT_EQ(errors(), "");
    ASSERT_EQ(test.dialogs.saveRequests.size(), 1u);
    // The dialog proposes the question file's own name with the new ending, q.plv giving q.pdf.
    EXPECT_EQ(test.dialogs.saveRequests[0].fileName.toStdString(), dir.file("q.pdf"));
    EXPECT_EQ(test.dialogs.saveRequests[0].defaultSuffix, QStringLiteral("pdf"));
    // The final "-" sends the text to standard output, where commandOutput() picks it up. The
    // quotes keep the path in one piece for the shell.
    const auto [text, status] = commandOutput(std::string(PDFTOTEXT) + " -layout '" + dir.file("sheet.pdf") + "' -");
    ASSERT_EQ(status, 0);
    // The English sentences stand after 解答, so finding them in this order shows that the answers
    // come after the questions, in the key.
    const std::vector<std::string> inOrder{"第5課",
                                           "私は毎朝七時に起きます。",
                                           "get up",
                                           "あなたは犬を飼っていますか。",
                                           "解答",
                                           "I get up at seven every morning.",
                                           "Do you have a dog?"};
    size_t at = 0;
    for (const std::string& needle : inOrder) {
        // Each search begins where the last text was found, so a text that appears only earlier
        // does not count.
        at = text.find(needle, at);
        ASSERT_NE(at, std::string::npos) << needle << " in order in:\n" << text;
    }
    EXPECT_EQ(text.find("彼は医者です。"), std::string::npos) << "a record no answer matches is left out";
    ASSERT_EQ(test.dialogs.messages.size(), 1);
    EXPECT_TRUE(test.dialogs.messages[0].startsWith(QStringLiteral("プリントを書き出しました: %1\n2 問、2 ページ")
                                                        .arg(QString::fromStdString(dir.file("sheet.pdf")))))
        << test.dialogs.messages[0].toStdString();
    // Record 2 is the one left out, and the message has to name it.
    EXPECT_TRUE(test.dialogs.messages[0].contains(QStringLiteral("問題 2: ")))
        << test.dialogs.messages[0].toStdString();
    EXPECT_FALSE(editor.editing().changedSinceSave());
}

TEST_F(EditorMaterialTest, TheWorksheetGoesToThePrinterTheDialogChose)
{
    openLesson();
    // The answer stands for a printer that writes to a file, so the printed pages can be read back
    // as text.
    test.dialogs.printAnswers.push_back(dir.file("printed.pdf"));
    editor.PrintItem->action()->trigger();

    EXPECT_EQ(errors(), "");
    EXPECT_EQ(test.dialogs.printPageCounts, std::vector<int>{2}) << "the dialog knows the worksheet's pages";
    const std::string text = commandOutput(std::string(PDFTOTEXT) + " '" + dir.file("printed.pdf") + "' -").first;
    EXPECT_NE(text.find("あなたは犬を飼っていますか。"), std::string::npos) << text;
    EXPECT_NE(text.find("Do you have a dog?"), std::string::npos) << text;

    // No print answer is left, so this dialog is cancelled. It is still told the page count, which
    // makes two entries, but no second message follows.
    editor.PrintItem->action()->trigger(); // the dialog cancelled
    EXPECT_EQ(test.dialogs.printPageCounts.size(), 2u);
    EXPECT_EQ(test.dialogs.messages.size(), 1) << "only the printed worksheet reports what it left out";
}

TEST_F(EditorMaterialTest, MoodleQuestionsAreWrittenAsWellFormedXmlWithTheVoiceEmbedded)
{
    openLesson("up.ogg");
    // The voice has to lie beside q.plv before the export, which reads its bytes into the XML.
    writeBytes(dir.file("up.ogg"), "OggS voice");
    test.dialogs.saveAnswers.push_back(dir.file("quiz.xml"));
    editor.MoodleItem->action()->trigger();

    EXPECT_EQ(errors(), "");
    EXPECT_EQ(test.dialogs.saveRequests.back().fileName.toStdString(), dir.file("q.xml"));
    const std::string xml = "'" + dir.file("quiz.xml") + "'";
    // --noout keeps the document itself out of the output, and 2>&1 brings the complaints in, so a
    // failure prints them.
    const auto [lint, status] = commandOutput(std::string(XMLLINT) + " --noout " + xml + " 2>&1");
    EXPECT_EQ(status, 0) << lint;
    const auto value = [&](const std::string& expression) {
        // The expression sits between single quotes for the shell, so it may hold only double
        // quotes itself. string() gives the text of the first node that matches.
        std::string text = commandOutput(std::string(XMLLINT) + " --xpath 'string(" + expression + ")' " + xml).first;
        // xmllint ends its output with a line break that is not part of the value.
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        return text;
    };
    EXPECT_EQ(value("count(/quiz/question[@type=\"ordering\"])"), "2");
    EXPECT_EQ(value("/quiz/question[@type=\"category\"]/category/text"), "$course$/top/第5課");
    const std::string first = "/quiz/question[@type=\"ordering\"][1]";
    std::string items;
    // Five items: the four pieces and the sentence's end. The opening "I" is not among them. The
    // record stores the pieces as every, get up, seven, at, so the expected order cannot come from
    // copying them.
    for (int item = 1; item <= 5; ++item)
        items += value(first + "/answer[" + std::to_string(item) + "]/text") + "|";
    EXPECT_EQ(items, "get up|at|seven|every|morning.|") << "the items in their right order";
    EXPECT_EQ(value(first + "/questiontext/file/@name"), "up.ogg");
    EXPECT_EQ(value(first + "/questiontext/file"), "T2dnUyB2b2ljZQ==") << "the voice's bytes in base64";
    ASSERT_EQ(test.dialogs.messages.size(), 1);
    EXPECT_TRUE(test.dialogs.messages[0].startsWith(
        QStringLiteral("Moodle 用 XML を書き出しました: %1\n2 問").arg(QString::fromStdString(dir.file("quiz.xml")))))
        << test.dialogs.messages[0].toStdString();
    EXPECT_TRUE(test.dialogs.messages[0].contains(QStringLiteral("問題 2: ")));
}

TEST_F(EditorMaterialTest, AFileWithoutAnAnswerableRecordHandsOutNothing)
{
    // Clears the errors before each command, so that every one of the three has to give the
    // message itself.
    const auto refusesEveryHandout = [&](const char* file) {
        SCOPED_TRACE(file);
        for (TMenuItem* command : {editor.WorksheetPdfItem, editor.PrintItem, editor.MoodleItem}) {
            test.errors.texts.clear();
            command->action()->trigger();
            EXPECT_EQ(errors(), "この問題ファイルには解答できる問題がありません。何も書き出していません");
        }
    };
    refusesEveryHandout("a new file, with its empty record");
    open(questionLines(2));
    refusesEveryHandout("records no answer matches");
    // Checked after both rounds: all six attempts were refused before any dialog for saving or
    // printing came up.
    EXPECT_TRUE(test.dialogs.saveRequests.empty());
    EXPECT_TRUE(test.dialogs.printPageCounts.empty());
}
