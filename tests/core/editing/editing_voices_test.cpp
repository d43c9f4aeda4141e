// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing_fixture.h"

#include "data/cp932.h"

namespace {

// The file's lines hold CP932 bytes while this source is UTF-8, so the sentences are converted
// before they are written or compared.
const std::string kRun = cp932::fromUtf8("私は毎朝走ります。");
const std::string kRain = cp932::fromUtf8("雨が降っています。");
const std::string kSlash = "A/"; // a "/" the cut does not take for a voice name

} // namespace

// Offers one file with a record for each outcome of planning a voice. The numbers in the tests
// below count from 0, so record 1 is the one that names rain.ogg.
class EditingVoices : public EditingRules {
protected:
    // No voice yet; a voice of its own; no English; a "/" in its Japanese.
    std::string openFourRecords()
    {
        return open(concat({{"Title"},
                            spokenRecord(1, kRun, "I run every morning."),
                            spokenRecord(2, kRain + "/rain.ogg", "It is raining."),
                            spokenRecord(3, kRun, ""),
                            spokenRecord(4, kSlash, "Yes or no.")}),
                    "lesson.plv");
    }
    // Reads the stored line itself, whichever record is on screen and whatever its box shows.
    std::string japaneseLine(int record) const
    {
        return editing.lines().get(question::lineOf(record, question::Japanese));
    }
};

TEST_F(EditingVoices, VoicesLieBesideASavedFileOnly)
{
    // A new editing has no file name and so no folder for a voice to lie in.
    EXPECT_EQ(failureOf([&] { editing.requireSavedFile(); }),
              "音声は問題ファイルと同じフォルダーに作成します。先に問題ファイルを保存してください。");
    openFourRecords();
    EXPECT_EQ(failureOf([&] { editing.requireSavedFile(); }), "");
}

TEST_F(EditingVoices, EachRecordGetsTheFileNameAndItsNumber)
{
    openFourRecords();
    // The name is the question file's without its ending, plus the record number from 1 with three
    // digits: record 0 gives 001. The number alone is used, so record 122 gets a name though the
    // file has four.
    EXPECT_EQ(editing.voiceNameFor(0), "lesson_001.ogg");
    EXPECT_EQ(editing.voiceNameFor(122), "lesson_123.ogg");
    // Record 1 names a voice and record 2 has no English to speak. Record 3 is listed although its
    // "/" will keep a name from being added.
    EXPECT_EQ(editing.recordsWithoutVoice(), (std::vector<int>{0, 3})) << "English and no voice name";

    // Looks for the file as well as the name, so record 1 joins the list until rain.ogg exists.
    EXPECT_EQ(editing.recordsWithoutVoiceFile(0), (std::vector<int>{0, 1, 3})) << "rain.ogg is not there yet";
    writeBytes(dir.file("rain.ogg"), "OggS");
    EXPECT_EQ(editing.recordsWithoutVoiceFile(0), (std::vector<int>{0, 3}));
    EXPECT_EQ(editing.recordsWithoutVoiceFile(1), (std::vector<int>{3})) << "from the record given";

    // The part after the "/" is the name, looked for in the question file's folder. Without a "/"
    // there is no voice.
    const std::optional<Editing::NamedVoice> named = editing.voiceNamedBy(kRain + "/rain.ogg");
    ASSERT_TRUE(named);
    EXPECT_EQ(named->nameUtf8, "rain.ogg");
    EXPECT_EQ(named->path, dir.file("rain.ogg"));
    EXPECT_FALSE(editing.voiceNamedBy(kRun));
}

TEST_F(EditingVoices, APlanNamesTheVoiceOrSaysWhyThereCanBeNone)
{
    openFourRecords();
    struct Case {
        int record;
        // Empty when the line needs no change, as for record 1, which already names its voice.
        std::string newJapaneseLine;
        std::string path;
        std::string failure;
    };
    const std::vector<Case> cases{
        {0, kRun + "/lesson_001.ogg", dir.file("lesson_001.ogg"), ""},
        {1, "", dir.file("rain.ogg"), ""},
        {2, "", "", "問題 3 には英文がないため、音声を作成できません"},
        {3, "", "", "問題 4 の和文は「/」を含むため、音声ファイル名を書き加えられません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        Editing::VoicePlan plan;
        EXPECT_EQ(failureOf([&] { plan = editing.planVoice(c.record); }), c.failure);
        // A failed call assigns no plan, so there is nothing further to compare.
        if (!c.failure.empty())
            continue;
        EXPECT_EQ(plan.newJapaneseLine, c.newJapaneseLine);
        EXPECT_EQ(plan.path, c.path);
    }
}

TEST_F(EditingVoices, TheNameReachesTheJapaneseBoxOnlyWhileItShowsTheStoredLine)
{
    struct Case {
        const char* name;
        int recordOnScreen;
        // The Japanese box as the window reads it; it decides only whether the box is written, not
        // whether the line is.
        std::optional<std::string> japaneseBox;
        bool boxWritten;
    };
    const std::vector<Case> cases{
        {"the stored line on screen", 0, kRun, true},
        {"typed over", 0, std::string("typed"), false},
        {"text no line could hold", 0, std::nullopt, false},
        {"another record on screen", 1, kRain + "/rain.ogg", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openFourRecords();
        // Planned before another record may come on screen: the plan itself knows its record, so
        // naming still reaches record 0.
        const Editing::VoicePlan plan = editing.planVoice(0);
        editing.goToRecord(c.recordOnScreen);
        // Read after the move, because showing a record writes the box as well.
        const uint32_t writes = editing.screen().fields[question::Japanese].writes;

        editing.nameVoice(plan, c.japaneseBox);
        // The line gets the name in all four cases, also when the box is left to what was typed.
        EXPECT_EQ(japaneseLine(0), kRun + "/lesson_001.ogg");
        EXPECT_TRUE(editing.changedSinceSave());
        EXPECT_EQ(editing.screen().fields[question::Japanese].writes, writes + (c.boxWritten ? 1 : 0));
        if (c.boxWritten) {
            EXPECT_EQ(editing.screen().fields[question::Japanese].text, kRun + "/lesson_001.ogg");
        }
    }
}
