// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/program_fixture.h"

#include "main/form1.h"
#include "toolkit/display_text.h"
#include "toolkit/t_button.h"
#include "toolkit/t_label.h"
#include "toolkit/t_menu_item.h"

#include <QAction>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// The Japanese field holds the sentence and, after a slash, the voice's file name: "文/v.wav" shows
// 文 and plays v.wav. The other fields stay those of numberedRecord(1), so the usual answers still
// fit.
Record spoken(const std::string& japanese)
{
    Record record = numberedRecord(1);
    record.japanese = japanese;
    return record;
}

class VoiceTest : public testing::Test, public Program {
protected:
    // The click on NEXT both starts the drill and poses its only question. Auto-play acts within
    // that click, so a test must switch it off or set a voice error before calling this if either
    // is to count.
    void pose(const std::string& japanese)
    {
        open(writeQuestionFile("voice.plv", "Voices", {spoken(japanese)}));
        click(form().NEXT);
    }
};

TEST(Voice, ARecordWithoutAVoiceHidesListenWhateverAutoPlaySays)
{
    // Three ways to have no voice: no slash, nothing around the slash, and the same text on both
    // sides of it. Each of the six rounds gets its own Program, so no menu state carries over.
    for (const bool autoPlayStopped : {false, true}) {
        for (const std::string& japanese : {sjis("音声のない文"), std::string("/"), sjis("同じ/同じ")}) {
            SCOPED_TRACE(japanese + (autoPlayStopped ? ", auto-play stopped" : ", auto-play on"));
            Program window;
            if (autoPlayStopped)
                window.form().N4->action()->trigger();
            window.open(window.writeQuestionFile("voice.plv", "Voices", {spoken(japanese)}));
            window.click(window.form().NEXT);
            EXPECT_EQ(window.form().Label6->caption(), sjis("音声なし"));
            EXPECT_TRUE(window.form().Button3->isHidden());
            EXPECT_TRUE(window.test.sound.openedVoices.empty());
        }
    }
}

TEST_F(VoiceTest, AVoiceStartsWhileTheQuestionIsPosed)
{
    pose(sjis("これは文です。/音声1.wav"));

    // The record holds the name in code page 932, while the expected path is this file's UTF-8
    // literal.
    EXPECT_EQ(test.sound.openedVoices, Lines{folder.file("音声1.wav")})
        << "the name reaches the file system as UTF-8, beside the question file";
    EXPECT_EQ(test.sound.voicePlays, 1);
    EXPECT_FALSE(form().Button3->isHidden());
    EXPECT_TRUE(form().Button3->isEnabled());
    EXPECT_EQ(form().Label6->caption(), sjis("音声1.wav"));
    EXPECT_EQ(form().Label1->caption(), sjis("これは文です。"));

    click(form().Button3);
    click(form().Button3);
    // One opening by auto-play and two by the clicks make three.
    EXPECT_EQ(test.sound.openedVoices.size(), 3u) << "each Listen! opens the voice again from its start";
    EXPECT_EQ(test.sound.voicePlays, 3);
}

TEST_F(VoiceTest, WithAutoPlayStoppedTheVoiceWaitsForListen)
{
    // N4 starts unchecked, with auto-play on; one trigger checks it and stops auto-play. It has to
    // come before pose(), which would otherwise start the voice.
    form().N4->action()->trigger();
    ASSERT_TRUE(form().N4->checked());
    pose(sjis("文/v.wav"));

    EXPECT_TRUE(test.sound.openedVoices.empty());
    EXPECT_FALSE(form().Button3->isHidden());
    click(form().Button3);
    EXPECT_EQ(test.sound.openedVoices, Lines{folder.file("v.wav")});
    EXPECT_EQ(test.sound.voicePlays, 1);
}

// A confirmed file dialog moves the working folder (saving the results log
// elsewhere, say); the voices stay found beside the question file, and
// "dame.txt" is still written where the retry reads it.
TEST_F(VoiceTest, VoicesAreFoundBesideTheQuestionFileWhereverTheWorkingFolderMoved)
{
    // The voice is appended to the sentence, giving "問題1/v1.ogg" for the first record.
    std::vector<Record> records{numberedRecord(1), numberedRecord(2)};
    records[0].japanese += "/v1.ogg";
    records[1].japanese += "/v2.ogg";
    open(writeQuestionFile("voice.plv", "Voices", records));
    const std::filesystem::path elsewhere = folder.path() / "logs";
    std::filesystem::create_directory(elsewhere);
    // The working folder belongs to the whole process. It moves after the file is opened and
    // before the first question, so a voice looked up by a relative path would be sought in
    // "logs".
    std::filesystem::current_path(elsewhere); // as the results log's save dialog leaves it

    click(form().NEXT);
    // Only the first question is missed, so it is the one that comes back in the retry.
    answerWrong();
    click(form().NEXT);
    answerRight();
    // The third click ends the drill and opens no voice, hence two paths for three clicks.
    click(form().NEXT);

    EXPECT_EQ(test.sound.openedVoices, (Lines{folder.file("v1.ogg"), folder.file("v2.ogg")}));
    EXPECT_TRUE(std::filesystem::exists(elsewhere / "dame.txt"));
    click(results().Button1);
    click(form().NEXT);
    // The retry's questions come from "dame.txt" in "logs", yet the voice is still sought in the
    // first file's folder.
    EXPECT_EQ(test.sound.openedVoices.back(), folder.file("v1.ogg")) << "the retry's voices too";
}

TEST_F(VoiceTest, ListenBeforeAnyQuestionDisablesItself)
{
    // No question has been posed, so there is no voice to play: the click only disables the
    // button, and Label6 keeps the caption it had. Posing a question with a voice enables it
    // again.
    click(form().Button3);

    EXPECT_FALSE(form().Button3->isEnabled());
    EXPECT_EQ(drill().voiceFile(), sjis("音声なし"));
    EXPECT_EQ(form().Label6->caption(), "2003");
    EXPECT_TRUE(test.sound.openedVoices.empty());

    pose(sjis("文/v.wav"));
    EXPECT_TRUE(form().Button3->isEnabled());
}

TEST_F(VoiceTest, AListenThatCannotOpenTheVoiceReportsItAndChangesNothing)
{
    form().N4->action()->trigger();
    pose(sjis("文/missing.wav"));
    // Makes each later opening fail. Auto-play is off, so the single error below can only come
    // from the click.
    test.sound.voiceOpenError = "no such voice";
    click(form().Button3);

    EXPECT_EQ(test.errors.texts, QStringList{QStringLiteral("no such voice")});
    EXPECT_EQ(drill().voiceFile(), "missing.wav");
    EXPECT_TRUE(form().Button3->isEnabled());
    EXPECT_EQ(test.sound.voicePlays, 0);
}

TEST_F(VoiceTest, AFailingAutoPlayIsReportedAfterTheQuestionIsPosedCompletely)
{
    // Set before the question is posed, so that the failure happens inside the click on NEXT.
    test.sound.voiceOpenError = "no such voice";
    std::vector<Record> records{numberedRecord(1), numberedRecord(2)};
    for (Record& record : records)
        record.japanese += "/missing.wav";
    open(writeQuestionFile("voice.plv", "Voices", records));

    click(form().NEXT);

    EXPECT_EQ(test.errors.texts, QStringList{QStringLiteral("no such voice")});
    EXPECT_EQ(form().Label6->caption(), "missing.wav");
    // The failure must not cut the posing short: the sentence, the answer line, the English lines
    // and the buttons all have to be in place despite it.
    EXPECT_EQ(form().Label1->caption(), sjis("問題1"));
    EXPECT_EQ(form().Label2->caption(), "Answer");
    EXPECT_EQ(form().Label4->caption(), "Answer 1 is right.");
    EXPECT_EQ(form().Label7->caption(), "Answer 1 is right.");
    EXPECT_EQ(form().Btn7->caption(), ".");
    EXPECT_FALSE(form().SpeedButton1->isEnabled());

    // The drill goes on as usual: the answer counts, and the second question adds one error of its
    // own, making two.
    answerRight();
    EXPECT_EQ(form().seikai->caption(), "1");
    click(form().NEXT);
    EXPECT_EQ(form().Label1->caption(), sjis("問題2"));
    EXPECT_EQ(test.errors.texts.size(), 2);
}

TEST(Voice, ClosingTheMainWindowForGoodClosesTheVoice)
{
    // Declared outside the block because its log is read after the app is gone; the app's
    // destruction at the closing brace is what closes the voice.
    TestPlatform test;
    {
        PlivorApp app(test.platform);
    }
    // ASSERT stops the test here, since back() on an empty list is undefined.
    ASSERT_FALSE(test.log.events.empty());
    EXPECT_EQ(test.log.events.back(), "voice-close");
}

} // namespace
