// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_fixture.h"

#include "speech/voice_file.h"
#include "support/read_only_folder.h"
#include "toolkit/display_text.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <filesystem>

namespace {

// Supplies Japanese sentences in the file's encoding and helpers for checking voices. A record
// names its voice at the end of its Japanese line, after a slash, and the voice file lies in the
// folder of the question file.
class EditorVoiceTest : public EditorTest {
protected:
    const std::string run = sjis("私は毎朝走ります。");
    const std::string doctor = sjis("彼は医者です。");
    const std::string rain = sjis("雨が降っています。");
    const std::string pen = sjis("これはペンです。");

    // "Title", then: no voice yet; no voice yet; a voice of its own; no English.
    std::string openFourRecords()
    {
        // Record 3 names rain.ogg, but no such file is created here; tests that need a voice on
        // disk must make or write it.
        return open(concat({{"Title"},
                            spokenRecord(1, run, "I run every morning."),
                            spokenRecord(2, doctor, "He is a doctor."),
                            spokenRecord(3, rain + "/rain.ogg", "It is raining."),
                            spokenRecord(4, pen, "")}));
    }

    // Counts records from 0, while file names and spokenRecord count from 1: japaneseLine(2) is
    // record 3, whose new voice would be q_003.ogg. It reads the list, not the box on screen.
    std::string japaneseLine(int record) const
    {
        return editor.editing().lines().get(question::lineOf(record, question::Japanese));
    }
    // The whole verdict, as assistive technology reads it; the label may elide it.
    std::string voiceVerdict() const { return editor.VoiceVerdictLabel->accessibleName().toStdString(); }
    // fault() gives a description of what is wrong, so an empty optional means that the voice can
    // be played.
    void playable(const std::string& name) const { EXPECT_EQ(voice_file::fault(dir.file(name)), std::nullopt) << name; }
};

TEST_F(EditorVoiceTest, AVoiceIsSavedBesideTheFileNamedInTheRecordAndPlayedOnce)
{
    const std::string path = openFourRecords();
    // With another working folder, a voice written to a relative path would not end up beside the
    // question file.
    std::filesystem::current_path("/"); // wherever a dialog has left the working folder

    editor.MakeVoiceButton->click();

    EXPECT_TRUE(test.errors.texts.isEmpty()) << test.errors.texts.join('\n').toStdString();
    EXPECT_EQ(japaneseLine(0), run + "/q_001.ogg");
    EXPECT_EQ(editor.Edit2->textBytes(), run + "/q_001.ogg");
    playable("q_001.ogg");
    EXPECT_EQ(test.sound.openedVoices, Lines{dir.file("q_001.ogg")});
    EXPECT_EQ(test.sound.voicePlays, 1);
    EXPECT_EQ(voiceVerdict(), "✓ 音声 q_001.ogg");
    EXPECT_EQ(japaneseLine(1), doctor) << "other records untouched";

    save(path);
    // The Japanese line follows the title directly: "Title" is 5 bytes and its line end 2, so it
    // starts at byte 7.
    EXPECT_EQ(readBytes(path).find(run + "/q_001.ogg\r\n"), 7u) << "the name is saved with the file";
}

// The voice is written under the name already in the record, not under one made from the record
// number. The list therefore stays as it was, and closing needs no question.
TEST_F(EditorVoiceTest, ARecordThatNamesItsVoiceKeepsTheName)
{
    openFourRecords();
    editor.BitBtn7->click(); // 最後
    editor.BitBtn8->click(); // 戻る: record 3, "/rain.ogg"
    editor.MakeVoiceButton->click();

    EXPECT_EQ(japaneseLine(2), rain + "/rain.ogg");
    playable("rain.ogg");
    EXPECT_FALSE(std::filesystem::exists(dir.file("q_003.ogg")));
    EXPECT_TRUE(editor.canClose()) << "nothing in the file changed";
}

TEST_F(EditorVoiceTest, AnExistingVoiceFileIsReplacedOnlyWhenTheAuthorSaysSo)
{
    openFourRecords();
    writeBytes(dir.file("q_001.ogg"), "the author's own recording");

    // A refusal must stop all three effects: the recording keeps its bytes, the record gets no
    // name, and nothing is played.
    editor.MakeVoiceButton->click(); // no answer scripted: "no"
    ASSERT_EQ(test.dialogs.replaceQuestions.size(), 1);
    EXPECT_NE(test.dialogs.replaceQuestions[0].indexOf(QString::fromStdString(dir.file("q_001.ogg"))), -1);
    EXPECT_EQ(readBytes(dir.file("q_001.ogg")), "the author's own recording");
    EXPECT_EQ(japaneseLine(0), run);
    EXPECT_EQ(test.sound.voicePlays, 0);

    test.dialogs.replaceAnswers = {true};
    editor.MakeVoiceButton->click();
    playable("q_001.ogg");
    EXPECT_EQ(japaneseLine(0), run + "/q_001.ogg");
}

// The batch takes records that have English and name no voice, here 1 and 2. Record 3 already
// names one and is passed over, although rain.ogg is not in the folder.
TEST_F(EditorVoiceTest, AllVoicesMakesEveryMissingOneAndMarksTheFileChanged)
{
    openFourRecords();
    editor.MakeAllVoicesButton->click();

    EXPECT_TRUE(test.errors.texts.isEmpty()) << test.errors.texts.join('\n').toStdString();
    EXPECT_EQ(japaneseLine(0), run + "/q_001.ogg");
    EXPECT_EQ(japaneseLine(1), doctor + "/q_002.ogg");
    EXPECT_EQ(japaneseLine(2), rain + "/rain.ogg");
    EXPECT_EQ(japaneseLine(3), pen) << "no English, nothing to say";
    EXPECT_EQ(folderContents(dir.path()), (std::vector<std::string>{"q.plv", "q_001.ogg", "q_002.ogg"}));
    playable("q_002.ogg");
    // Progress counts the voices to be made, not the records in the file: two steps for four
    // records.
    EXPECT_EQ(test.dialogs.progressSteps, (std::vector<int>{1, 2}));
    EXPECT_EQ(test.sound.voicePlays, 0) << "a batch plays nothing";
    EXPECT_FALSE(editor.canClose()) << "the changed file is offered for saving";
}

// Refusing one replacement does not end the batch: record 1 still gets its voice. Record 2 keeps
// its line without a name, so it does not point to a file the author did not choose for it.
TEST_F(EditorVoiceTest, AllVoicesNamesTheRecordsWhoseVoiceFileItDidNotReplace)
{
    openFourRecords();
    writeBytes(dir.file("q_002.ogg"), "the author's own recording");
    editor.MakeAllVoicesButton->click(); // no answer scripted: "no"

    EXPECT_EQ(readBytes(dir.file("q_002.ogg")), "the author's own recording");
    EXPECT_EQ(japaneseLine(1), doctor);
    EXPECT_EQ(voiceVerdict(), "1 問の音声を作成しました。問題 2 は既にある音声ファイルを置き換えていません");
}

TEST_F(EditorVoiceTest, ACancelledBatchLeavesTheRecordsDoneCompleteAndTheRestUntouched)
{
    open(concat({{"Title"},
                 spokenRecord(1, run, "I run every morning."),
                 spokenRecord(2, doctor, "He is a doctor."),
                 spokenRecord(3, rain, "It is raining."),
                 spokenRecord(4, pen, "This is a pen.")}));
    // The batch stops after the second voice is complete, so each of the two finished records has
    // both its file and its name, and the other two have neither.
    test.dialogs.cancelAfterSteps = 2;
    editor.MakeAllVoicesButton->click();

    EXPECT_EQ(japaneseLine(0), run + "/q_001.ogg");
    EXPECT_EQ(japaneseLine(1), doctor + "/q_002.ogg");
    EXPECT_EQ(japaneseLine(2), rain);
    EXPECT_EQ(japaneseLine(3), pen);
    EXPECT_EQ(folderContents(dir.path()), (std::vector<std::string>{"q.plv", "q_001.ogg", "q_002.ogg"}));
    playable("q_002.ogg");
    EXPECT_EQ(voiceVerdict(), "2 問の音声を作成しました。残りの 2 問は取り消しました");

    test.dialogs.cancelAfterSteps.reset();
    // Records 1 and 2 now name their voices and are skipped, which is why the second run has no
    // existing file to ask about.
    editor.MakeAllVoicesButton->click();
    EXPECT_EQ(japaneseLine(2), rain + "/q_003.ogg") << "a second run goes on with the rest";
    EXPECT_EQ(japaneseLine(3), pen + "/q_004.ogg");
    EXPECT_TRUE(test.dialogs.replaceQuestions.isEmpty());
}

TEST_F(EditorVoiceTest, AFolderThatCannotBeWrittenIsReportedAndNothingChanges)
{
    openFourRecords();
    {
        ReadOnlyFolder locked(dir.path());
        editor.MakeVoiceButton->click();
        editor.MakeAllVoicesButton->click();
    }
    // One error for each button: the batch stops at the first file it cannot create and does not
    // go on to report q_002.ogg as well.
    ASSERT_EQ(test.errors.texts.size(), 2);
    for (const QString& text : test.errors.texts)
        EXPECT_EQ(text.toStdString(), "ファイル " + dir.file("q_001.ogg") + " を作成できません");
    EXPECT_EQ(japaneseLine(0), run);
    EXPECT_EQ(japaneseLine(1), doctor);
    EXPECT_EQ(folderContents(dir.path()), std::vector<std::string>{"q.plv"});
    EXPECT_TRUE(editor.canClose());
}

// No file is opened, so the record stored by 変更 exists in the list alone and there is no folder to
// derive a voice path from. Both buttons must report this and write nothing.
TEST_F(EditorVoiceTest, AFileNeverSavedHasNoFolderForItsVoices)
{
    editor.Edit3->setTextBytes("I run every morning.");
    editor.BitBtn5->click(); // 変更
    editor.MakeVoiceButton->click();
    editor.MakeAllVoicesButton->click();

    ASSERT_EQ(test.errors.texts.size(), 2);
    EXPECT_NE(test.errors.texts[0].indexOf(QStringLiteral("先に問題ファイルを保存してください")), -1);
    EXPECT_TRUE(folderContents(dir.path()).empty());
}

// The slash separates sentence and voice name. Adding a name to "A/" would give "A//q_001.ogg",
// where the sentence's own slash could be taken for the separator, so the voice is refused before
// a file is made.
TEST_F(EditorVoiceTest, ASentenceWithASlashOfItsOwnGetsNoNameThatWouldCutIt)
{
    open(concat({{"Title"}, spokenRecord(1, "A/", "Hello.")}));
    editor.MakeVoiceButton->click();
    ASSERT_EQ(test.errors.texts.size(), 1);
    EXPECT_NE(test.errors.texts[0].indexOf(QStringLiteral("「/」を含む")), -1);
    EXPECT_EQ(japaneseLine(0), "A/");
    EXPECT_EQ(folderContents(dir.path()), std::vector<std::string>{"q.plv"});
}

// Both records have the same English, so the difference in length comes from the settings changed
// between the two clicks. The limit of 0.75 leaves room for the accent to alter the length a
// little.
TEST_F(EditorVoiceTest, TheChosenVoiceAndSpeedAreUsed)
{
    open(concat({{"Title"},
                 spokenRecord(1, run, "I run in the park every morning with my friends."),
                 spokenRecord(2, doctor, "I run in the park every morning with my friends.")}));
    editor.MakeVoiceButton->click();
    editor.BitBtn4->click();
    editor.VoiceAccentBox->setCurrentIndex(1); // 英国英語
    editor.VoiceSpeedBox->setValue(300);
    editor.MakeVoiceButton->click();

    const SpokenAudio slow = voice_file::read(dir.file("q_001.ogg"));
    const SpokenAudio fast = voice_file::read(dir.file("q_002.ogg"));
    EXPECT_LT(fast.seconds(), 0.75 * slow.seconds());
}

TEST_F(EditorVoiceTest, TheCheckStripSaysWhetherTheVoiceCanBePlayed)
{
    writeBytes(dir.file("broken.ogg"), "OggS and nothing after");
    open(concat({{"Title"},
                 spokenRecord(1, run, "Hi."),
                 spokenRecord(2, doctor + "/missing.ogg", "Hi."),
                 spokenRecord(3, rain + "/broken.ogg", "Hi.")}));
    EXPECT_EQ(voiceVerdict(), "音声なし");
    editor.BitBtn4->click();
    EXPECT_EQ(voiceVerdict(), "✗ 音声ファイル missing.ogg が見つかりません");
    editor.BitBtn4->click();
    // rfind with position 0 tests for a prefix; the reason after the colon is left open, and the
    // actual text is printed on failure.
    EXPECT_EQ(voiceVerdict().rfind("✗ 音声ファイル broken.ogg を再生できません: ", 0), 0u) << voiceVerdict();
    // Sets the box without storing it: the record in the list still names broken.ogg, yet the
    // verdict follows the box.
    editor.Edit2->setTextBytes(rain);
    EXPECT_EQ(voiceVerdict(), "音声なし") << "the box as typed";
}

} // namespace

// The shortened text has to fit the label's width, while the tooltip and the accessible name keep
// the full sentence, so the file name can still be read or heard.
TEST_F(EditorTest, AVoiceVerdictLongerThanItsLabelEndsInAnEllipsisAndShowsWhole)
{
    open(concat({{"Title"}, recordLines(1)}));
    const std::string name = "a_voice_file_with_a_name_far_too_long_for_the_strip_001.ogg";
    editor.Edit2->setTextBytes(sjis("和文") + "/" + name);

    const QLabel* label = editor.VoiceVerdictLabel;
    const QString whole = QString::fromStdString("✗ 音声ファイル " + name + " が見つかりません");
    EXPECT_EQ(label->toolTip(), whole);
    EXPECT_EQ(label->accessibleName(), whole);
    EXPECT_TRUE(label->text().endsWith(QStringLiteral("…"))) << label->text().toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
}
