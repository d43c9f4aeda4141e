// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's flow without any window: opening, posing, the layouts, the
// question-count limit, the end of a drill, the retry, the voice.

#include "drill_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Drives a drill through whole sessions and checks its screen, its list, the results and the
// recorded cues, voices and events. A test opens a file, then alternates next, which poses a
// question, with an answer; one more next after the last answer ends the drill. The end puts the
// file's list back and, with a wrong answer on record, leaves the way open for a retry. Relative
// file names land in the fixture's own folder, and the expected texts are converted to code page
// 932 like the program's.
std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

const std::string kNoVoice = cp932::fromUtf8("音声なし");

TEST_F(DrillRules, OpeningShowsTheFileAndProposesAllItsRecords)
{
    openNumbered(3);

    EXPECT_EQ(heard.filesOpened, 1);
    EXPECT_EQ(screen().windowCaption, " Kavri Rura - Numbers");
    EXPECT_EQ(screen().banner, cp932::fromUtf8("  ＰＬＩＶＯＲ   『Numbers』 "));
    EXPECT_EQ(screen().fileTitle, "Plivor   Numbers");
    EXPECT_EQ(screen().nextText, "START");
    EXPECT_TRUE(screen().nextEnabled);
    EXPECT_FALSE(screen().listenEnabled);
    ASSERT_TRUE(screen().score.has_value());
    EXPECT_EQ(screen().score->records, 3);
    // The title line plus three records of 11 lines: 1 + 3 * 11 = 34.
    EXPECT_EQ(drill.activeLines(), 34);
    EXPECT_EQ(drill.fileName(), "q.plv");
    EXPECT_EQ(results.logLines().toVector(), (Lines{"Label2  Label3", ""}));
}

TEST_F(DrillRules, AFileThatCannotBeOpenedOrHoldsNoLineChangesNothing)
{
    openNumbered(2);
    // This file exists but holds no line, so its opening fails on index 0, where the title would
    // be, and not on reading the file.
    LineList().saveToFile("empty.plv");
    const struct {
        const char* path;
        const char* error;
    } cases[] = {{"missing.plv", "ファイル missing.plv は開けません"},
                 {"empty.plv", "リストのインデックスが範囲を超えています (0)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            drill.open(c.path);
            ADD_FAILURE() << "no error";
        } catch (const ToolkitError& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
        EXPECT_EQ(drill.fileName(), "q.plv");
        // Still the two records opened first: 1 + 2 * 11 lines.
        EXPECT_EQ(drill.questionList().count(), 23);
        EXPECT_EQ(screen().windowCaption, " Kavri Rura - Numbers");
    }
}

TEST_F(DrillRules, ListOrderPosesEveryRecordInFileOrderThenEndsWithTheFileBack)
{
    openNumbered(3);
    // Copied before the first question, because posing rearranges the drill's own list.
    const Lines file = drill.questionList().toVector();
    for (int n = 1; n <= 3; ++n) {
        drill.next();
        EXPECT_EQ(screen().banner, cp932::fromUtf8("問題") + std::to_string(n));
        EXPECT_EQ(screen().answer, "Answer");
        EXPECT_FALSE(screen().englishShown);
        answerRight();
        // Checked after the first record only: moving records to the end turns 1, 2, 3 into 2, 3,
        // 1, but three such moves would give the file's order again.
        if (n == 1) {
            EXPECT_NE(drill.questionList().toVector(), file) << "the first record moved to the end";
        }
    }
    drill.next();

    EXPECT_EQ(drill.questionList().toVector(), file);
    EXPECT_EQ(screen().score->asked, 3);
    EXPECT_EQ(screen().nextText, "Start");
    // Seven empty pieces and an empty sentence end: the last question is cleared away.
    EXPECT_EQ(dealt(), Lines(8, ""));
    ASSERT_EQ(heard.ended.size(), 1u);
    EXPECT_EQ(heard.ended[0].asked, 3);
    EXPECT_EQ(heard.ended[0].right, 3);
    EXPECT_EQ(heard.ended[0].percent, 100);
}

TEST_F(DrillRules, TheEndOfADrillCongratulatesOnlyAPerfectScore)
{
    const struct {
        const char* name;
        std::string rightOrWrong;
        const char* percent;
        std::string banner;
        Lines cues;
    } cases[] = {
        {"all right",
         "RRR",
         "100",
         cp932::fromUtf8("   おめでとうございます。 正解率：100 %"),
         {"seikai.wav", "seikai.wav", "seikai.wav", "Tada.wav"}},
        {"two of three", "RRW", "66", cp932::fromUtf8("   終了しました｡"), {"seikai.wav", "seikai.wav", "gotou.wav"}},
        {"none right", "W", "0", cp932::fromUtf8("   終了しました｡"), {"gotou.wav"}},
    };
    // The percentage is rounded down: two of three gives 200 / 3 = 66. The expected cues hold one
    // sound for each answer, and Tada.wav comes on top only at 100 %.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        devices.cues.clear();
        // One record for each verdict, so the next after the loop finds nothing left to pose and
        // ends the drill.
        openNumbered(static_cast<int>(c.rightOrWrong.size()));
        for (char verdict : c.rightOrWrong) {
            drill.next();
            verdict == 'R' ? answerRight() : answerWrong();
        }
        drill.next();
        EXPECT_EQ(screen().banner, c.banner);
        EXPECT_EQ(screen().answer, c.percent + cp932::fromUtf8(" % でした。"));
        EXPECT_EQ(devices.cues, c.cues);
        EXPECT_EQ(results.logLines().toVector().back(), "Label2");
    }
}

TEST_F(DrillRules, ADrillThatPosedNothingIsNotCongratulatedAfterAPerfectOne)
{
    openNumbered(1);
    drill.next();
    answerRight();
    drill.next();
    ASSERT_EQ(devices.cues, (Lines{"seikai.wav", "Tada.wav"}));

    // The percentage still shows the perfect drill; the new one posed nothing.
    drill.setQuestionLimit("0");
    // With a limit of 0 just the title line is in play, so this call ends the drill at once. It
    // works although the perfect drill left the button disabled on screen, as the tests call the
    // drill directly.
    drill.next();
    EXPECT_EQ(screen().banner, cp932::fromUtf8("   終了しました｡"));
    EXPECT_EQ(devices.cues, (Lines{"seikai.wav", "Tada.wav"}));
    ASSERT_EQ(heard.ended.size(), 2u);
    EXPECT_EQ(heard.ended[1].asked, 0);
}

TEST_F(DrillRules, TheLayoutSequenceDealsThePiecesFromTheProgramsStart)
{
    Record record = numberedRecord(1);
    record.choices = {"c1", "c2", "c3", "c4", "c5", "c6", "c7"};
    record.sentenceEnd = "end";
    // Six equal records, so a difference between two questions can come only from the layout.
    open(std::vector<Record>(6, record));
    // The grid's places Btn1 to Btn6, Btn8, and Btn7, for each of the three ways.
    const Lines firstWay{"c5", "c4", "c7", "c2", "c6", "c1", "c3", "end"};
    const Lines secondWay{"c7", "c2", "c1", "c3", "c6", "c5", "c4", "end"};
    const Lines thirdWay{"c1", "c2", "c3", "c4", "c6", "c5", "c7", "end"};
    // The values agree with a choice by the remainder of a division by three: 8365 and 63163 leave
    // 1 and take the first way, 7073, 15455 and 23837 leave 2 and take the second, and 39309
    // leaves 0 and takes the third.
    const struct {
        int32_t value;
        const Lines& dealt;
    } questions[] = {{7073, secondWay},  {8365, firstWay},  {15455, secondWay},
                     {23837, secondWay}, {39309, thirdWay}, {63163, firstWay}};
    for (const auto& question : questions) {
        SCOPED_TRACE(question.value);
        drill.next();
        EXPECT_EQ(drill.lastLayout(), question.value);
        EXPECT_EQ(dealt(), question.dealt);
        // Ends the question without pressing a piece; a wrong answer is enough to let the next
        // record come up.
        drill.completeAnswer();
    }
}

TEST_F(DrillRules, DealtAfreshThePiecesTakePlacesDrawnAtEveryShowing)
{
    Record record = numberedRecord(1);
    record.choices = {"c1", "c2", "c3", "c4", "c5", "c6", "c7"};
    record.sentenceEnd = "end";
    open({record});
    drill.setDealAfresh(true);
    EXPECT_TRUE(screen().dealAfresh);
    // Choice1 to Choice7 start on the places 1 to 7 of the grid; each draw
    // picks, from the last place down, the place to swap it with (the draw
    // modulo the places left).
    const struct {
        const char* name;
        std::deque<int32_t> draws;
        Lines dealt;
    } showings[] = {
        {"each place swapped with itself", {6, 5, 4, 3, 2, 1}, {"c1", "c2", "c3", "c4", "c5", "c6", "c7", "end"}},
        {"each place swapped with the first", {0, 0, 0, 0, 0, 0}, {"c7", "c1", "c2", "c3", "c4", "c5", "c6", "end"}},
        {"draws beyond the places left", {13, 11, 9, 7, 5, 3}, {"c1", "c2", "c3", "c4", "c5", "c6", "c7", "end"}},
    };
    // Taken before the first showing, so that the first comparison below has an earlier value to
    // differ from.
    int32_t layout = drill.lastLayout();
    for (const auto& showing : showings) {
        SCOPED_TRACE(showing.name);
        devices.draws = showing.draws;
        drill.next();
        // What is swapped is the list of places, not the pieces. Six zeros turn the places 1 to 7
        // into 2, 3, 4, 5, 6, 7, 1, so Choice1 lands on place 2 and Choice7 on place 1. The draws
        // 13, 11, 9, 7, 5, 3 modulo 7, 6, 5, 4, 3, 2 give 6, 5, 4, 3, 2, 1, the same as the first
        // case.
        EXPECT_EQ(dealt(), showing.dealt);
        // Seven pieces use exactly six draws, as the last place left has nothing to swap with.
        EXPECT_TRUE(devices.draws.empty());
        EXPECT_NE(drill.lastLayout(), layout) << "the layout sequence moves on";
        layout = drill.lastLayout();
        // The script is used up here, so a fresh deal on reopening would fail on its first draw as
        // well as move the pieces.
        drill.reopen();
        EXPECT_EQ(dealt(), showing.dealt) << "Return keeps the pieces where they are";
        drill.completeAnswer();
        // The file has one record and it is now answered; without the reset the following next
        // would end the drill instead of posing it again.
        drill.resetScore();
    }
}

TEST_F(DrillRules, TheLayoutSequenceWrapsAndEveryNegativeValueTakesTheThirdWay)
{
    openNumbered(1);
    // The first 27 values stay positive. No question is answered, so the single record can be
    // posed again and again.
    for (int question = 1; question < 28; ++question) {
        drill.next();
        ASSERT_GT(drill.lastLayout(), 0) << question;
    }
    drill.next();
    EXPECT_LT(drill.lastLayout(), 0);
    // The pieces stand in the third way's order, the numbered record filling only three places. In
    // C++ a negative number divided by three never leaves 1 or 2, which fits the third way taking
    // them all.
    EXPECT_EQ(dealt(), (Lines{"1", "is", "right", "", "", "", "", "."}));
}

TEST_F(DrillRules, TheQuestionLimitPosesTheFirstRecordsOfTheFile)
{
    const struct {
        std::string text;
        int posed;
    } cases[] = {{"abc", 0}, {"0", 0}, {"-3", 0}, {cp932::fromUtf8("出題"), 0}, {"2", 2}, {" 12x", 3}, {"+1", 1}};
    // A limit is the integer at the start of the text. " 12x" reads as 12, more than the three
    // records, so all three are posed; text without a leading number counts as 0, and 0 or less
    // poses nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        openNumbered(3);
        drill.setQuestionLimit(c.text);
        int posed = 0;
        // The sentence end is enabled only while a question is up, so the loop stops at the next
        // that ends the drill, which for a limit of 0 is the very first.
        for (drill.next(); screen().sentenceEndEnabled; drill.next()) {
            // The macro evaluates its arguments once, so the count goes up by one for each
            // question.
            EXPECT_EQ(numberOnScreen(), std::to_string(++posed));
            answerRight();
        }
        EXPECT_EQ(posed, c.posed);
        EXPECT_EQ(screen().score->asked, c.posed);
    }
}

TEST_F(DrillRules, RandomOrderWithALimitDrawsAmongTheFirstRecordsOnly)
{
    openNumbered(5);
    drill.toggleListOrder();
    drill.setQuestionLimit("2");
    // Each question takes one draw, even the second, when a single record is left to choose from.
    // A further draw at the end of the drill would find the script empty and fail the test.
    devices.draws = {7, 4};
    for (int question = 0; question < 2; ++question) {
        drill.next();
        answerRight();
    }
    drill.next();

    ASSERT_EQ(heard.judged.size(), 2u);
    EXPECT_EQ(heard.judged[0].recordNumber, 2); // 7 mod 2
    EXPECT_EQ(heard.judged[1].recordNumber, 1); // 4 mod 1
    EXPECT_TRUE(devices.draws.empty());
    EXPECT_EQ(heard.ended.size(), 1u);
}

TEST_F(DrillRules, ADrillWithoutAWrongAnswerOnRecordNeedsOpenAgain)
{
    openNumbered(1);
    drill.next();
    answerRight();
    drill.next();

    EXPECT_FALSE(screen().nextEnabled);
    EXPECT_FALSE(screen().listenEnabled);
    EXPECT_FALSE(results.retryOffered());
    // The file is written at the end of every drill; with no wrong answer it holds just the list's
    // first line.
    EXPECT_EQ(fileBytes("dame.txt"), "Memo2\r\n");
}

TEST_F(DrillRules, TheRetryDrillsTheWrongAnswersAndItsEndBringsTheFileBack)
{
    openNumbered(3);
    // Kept to compare with after the retry, which replaces the drill's list with the wrong
    // answers.
    const Lines file = drill.questionList().toVector();
    for (int n = 1; n <= 3; ++n) {
        drill.next();
        n == 2 ? answerWrong() : answerRight();
    }
    drill.next();
    ASSERT_TRUE(screen().nextEnabled);
    ASSERT_TRUE(results.retryOffered());

    drill.retryWrongAnswers();
    EXPECT_EQ(screen().windowCaption, cp932::fromUtf8(" Kavri Rura - やり直し"));
    EXPECT_EQ(screen().score->records, 1);
    // Starting the retry empties the wrong-answer list down to its title, in memory and on disk,
    // so the retry collects its own mistakes. The wrong answer below then puts record 2 back under
    // that title.
    EXPECT_EQ(fileBytes("dame.txt"), "Yarinaoshi\r\n");

    drill.next();
    EXPECT_EQ(numberOnScreen(), "2");
    answerWrong();
    drill.next();
    EXPECT_EQ(drill.questionList().toVector(), file);
    EXPECT_EQ(screen().score->asked, 1);
    Lines dame{"Yarinaoshi"};
    for (const std::string& line : numberedRecord(2).lines())
        dame.push_back(line);
    EXPECT_EQ(results.wrongAnswers().toVector(), dame);
}

TEST_F(DrillRules, ARetryAlwaysStartsWithNextAndPutsAwayAQuestionOfAnotherFile)
{
    open({numberedRecord(1), numberedRecord(2), numberedRecord(3)}, "file.plv");
    for (int question = 0; question < 3; ++question) {
        drill.next();
        answerRight();
    }
    drill.next();
    ASSERT_FALSE(screen().nextEnabled) << "no wrong answer on record: a new drill needs OPEN";
    // Builds a list shaped like a question file, a title and then the record's lines. The numbers
    // passed beside it to retry are the records' places in their own file, which the list alone
    // does not tell.
    const auto chosen = [](int number) {
        LineList records({"Chosen"});
        for (const std::string& line : numberedRecord(number).lines())
            records.append(line);
        return records;
    };

    drill.retry("file.plv", chosen(2), {2});
    EXPECT_TRUE(screen().nextEnabled);
    // file.plv is the file already open, so its title stays. The second retry below comes while
    // q.plv is open and shows the title of the chosen list instead.
    EXPECT_EQ(screen().fileTitle, "Plivor   Numbers");
    EXPECT_EQ(screen().windowCaption, cp932::fromUtf8(" Kavri Rura - やり直し"));

    openNumbered(1);
    drill.next();
    // Counted after the question is posed, so that the difference below is what the retry itself
    // writes.
    const int logLines = results.logLines().count();
    drill.retry("file.plv", chosen(3), {3});
    EXPECT_FALSE(screen().sentenceEndEnabled);
    EXPECT_EQ(screen().nextText, "START");
    EXPECT_TRUE(screen().nextEnabled);
    EXPECT_EQ(screen().fileTitle, "Plivor   Chosen");
    EXPECT_EQ(screen().windowCaption, cp932::fromUtf8(" Kavri Rura - やり直し"));
    EXPECT_EQ(results.logLines().count(), logLines + 2) << "the opening's header";

    drill.next();
    answerRight();
    // Reported as record 3 of its file, although it is the first and only one in the drilled list.
    EXPECT_EQ(heard.judged.back().recordNumber, 3);
    drill.next();
    EXPECT_EQ(drill.fileName(), "file.plv");
    // The end restores the file named in the retry, not q.plv, which was open when the retry
    // began.
    EXPECT_EQ(drill.questionList().count(), 1 + 3 * 11) << "the records' file is back";
}

TEST_F(DrillRules, WrongAnswersSavedElsewhereBringTheirVoicesAlong)
{
    std::filesystem::create_directories("unit");
    // The unnamed stream closes at the end of the statement, so the voice is fully written before
    // the drill needs it.
    std::ofstream("unit/v.wav", std::ios::binary) << "voice";
    Record record = numberedRecord(1);
    record.japanese += "/v.wav";
    open({record}, "unit/q.plv");
    drill.next();
    answerWrong();

    // The voice is looked for beside the question file, in unit, and copied beside the saved list,
    // here the working folder.
    results.saveWrongAnswers("wrong.plv");
    std::ifstream copy("v.wav", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), "voice");
}

TEST_F(DrillRules, TheVoiceOfAQuestion)
{
    const struct {
        const char* name;
        std::string japanese;
        bool autoPlayStopped;
        std::string banner;
        std::string voiceName;
        bool listenShown;
        Lines played;
    } cases[] = {
        {"no voice part", cp932::fromUtf8("文"), false, cp932::fromUtf8("文"), kNoVoice, false, {}},
        {"a lone slash", "/", false, "/", kNoVoice, false, {}},
        {"a voice, auto-play", cp932::fromUtf8("文/v.wav"), false, cp932::fromUtf8("文"), "v.wav", true, {"v.wav"}},
        {"a voice, auto-play stopped", cp932::fromUtf8("文/v.wav"), true, cp932::fromUtf8("文"), "v.wav", true, {}},
    };
    // The part after the slash names the voice and is kept off the banner, but a slash with
    // nothing around it is plain text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        devices.voices.clear();
        Record record = numberedRecord(1);
        record.japanese = c.japanese;
        open({record});
        // Toggled only when the state differs, so each case starts with its own setting whatever
        // the case before left.
        if (screen().autoPlayStopped != c.autoPlayStopped)
            drill.toggleAutoPlay();
        drill.next();
        EXPECT_EQ(screen().banner, c.banner);
        EXPECT_EQ(screen().voiceName, c.voiceName);
        EXPECT_EQ(drill.voiceFile(), c.voiceName);
        EXPECT_EQ(screen().listenShown, c.listenShown);
        EXPECT_EQ(devices.voices, c.played);
    }
}

TEST_F(DrillRules, AVoiceThatFailsWhilePosingIsReportedOnceTheQuestionIsOnScreen)
{
    Record record = numberedRecord(1);
    record.japanese = cp932::fromUtf8("文/missing.wav");
    open({record});
    devices.voiceError = "no such voice";

    // The error comes out of next only after the screen is filled: the banner, the pieces and the
    // sentence end, at index 7, are all there, so the question can still be answered.
    EXPECT_THROW(drill.next(), ToolkitError);
    EXPECT_EQ(screen().banner, cp932::fromUtf8("文"));
    EXPECT_EQ(dealt()[7], ".");
    EXPECT_EQ(screen().answer, "Answer");
    EXPECT_EQ(screen().englishCopy, "Answer 1 is right.");
}

TEST_F(DrillRules, ListenBeforeAnyQuestionDisablesItself)
{
    drill.listen();
    EXPECT_FALSE(screen().listenEnabled);
    // The drill already answers with the no-voice text while the screen has no voice name at all.
    EXPECT_EQ(drill.voiceFile(), kNoVoice);
    EXPECT_FALSE(screen().voiceName.has_value());
    EXPECT_TRUE(devices.voices.empty());
}

TEST_F(DrillRules, EveryOperationTellsItsListenersOnceAlsoWhenItFails)
{
    Record record = numberedRecord(1);
    record.japanese = cp932::fromUtf8("文/v.wav");
    open({record});
    EXPECT_EQ(heard.changes, 1);
    drill.next(); // plays the voice inside
    EXPECT_EQ(heard.changes, 2);
    answer({"1", "is", "right"}); // three pieces and the sentence end
    // Each press is an operation of its own: 2 + 3 pieces + 1 sentence end = 6. The voice inside
    // next above added nothing to that call's single notice.
    EXPECT_EQ(heard.changes, 6);
    EXPECT_THROW(drill.open("missing.plv"), ToolkitError);
    EXPECT_EQ(heard.changes, 7);
}

TEST_F(DrillRules, TheResultsWindowIsToldOnceOfAllAnOperationWroteThere)
{
    openNumbered(2);
    int told = 0;
    results.setOnChange([&] { ++told; });
    drill.next();
    // Cleared after posing, so that only the answer's own notices are counted.
    told = 0;
    answer({"is"});
    EXPECT_EQ(told, 1) << "a wrong answer's log lines, its correction and the wrong-answer list, told once";
    told = 0;
    results.restartLog(); // a change of the results window's own
    EXPECT_EQ(told, 1);
}

} // namespace
