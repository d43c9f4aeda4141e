// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/espeak_speech.h"
#include "speech/espeak_synth.h"
#include "speech/voice_file.h"
#include "support/failure_text.h"
#include "support/read_only_folder.h"
#include "support/test_platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>

namespace {

// Checks the speech synthesizer by what it writes: a sentence is saved as a voice file, read back
// and measured. Length is judged with wide margins, since the exact timing is up to the
// synthesizer, while accents are told apart by comparing samples. Other tests cover replacing a
// file, folders that cannot be written and missing voice data, where earlier files must survive
// and no new ones appear. The sentence has exactly ten words, and the expected duration is worked
// out from that number.
const std::string TenWords = "My brother and I went to the park by bike.";

// From the first to the last clearly audible sample.
double audibleSeconds(const SpokenAudio& audio)
{
    // Samples up to 300 either way count as silence, which leaves out the quiet lead-in and tail.
    const auto loud = [](int16_t sample) { return std::abs(sample) > 300; };
    const auto first = std::find_if(audio.samples.begin(), audio.samples.end(), loud);
    const auto last = std::find_if(audio.samples.rbegin(), audio.samples.rend(), loud);
    // With no loud sample, last is rend() and its base is begin(), so the subtraction below would
    // give a negative length.
    if (first == audio.samples.end())
        return 0.0;
    // base() of a reverse iterator points one past its element, so both ends are counted. With
    // loud samples from index 100 to 299, base() is at 300 and the span is 200 samples, or 0.01 s
    // at a rate of 20000.
    return static_cast<double>(last.base() - first) / audio.sampleRate;
}

class SpeechTest : public testing::Test {
protected:
    ScopedTempDir dir;
    EspeakSpeech speech;

    // Goes through the file and not through memory, so each test also covers writing and reading.
    // Calls with the same name overwrite each other's file, but the returned samples stay valid.
    SpokenAudio made(const std::string& english, const SpeechStyle& style, const std::string& name = "v.ogg")
    {
        speech.saveVoice(english, style, dir.file(name));
        return voice_file::read(dir.file(name));
    }
};

// Ten words at 150 words a minute take about four seconds to say.
TEST_F(SpeechTest, AVoiceLastsAboutAsLongAsTheSentenceTakesToSay)
{
    const SpokenAudio audio = made(TenWords, {SpeechAccent::American, 150});
    EXPECT_GT(audio.sampleRate, 8000);
    // 10 words * 60 s / 150 words a minute = 4 s. The audible part must exceed 2.4 s, and the
    // whole file, silence included, must stay below 5.6 s.
    const double expected = 10 * 60.0 / 150;
    EXPECT_GT(audibleSeconds(audio), 0.6 * expected);
    EXPECT_LT(audio.seconds(), 1.4 * expected);
}

TEST_F(SpeechTest, SpeedAndAccentChangeTheVoice)
{
    const SpokenAudio american = made(TenWords, {SpeechAccent::American, 150}, "us.ogg");
    const SpokenAudio fast = made(TenWords, {SpeechAccent::American, 300}, "fast.ogg");
    const SpokenAudio british = made(TenWords, {SpeechAccent::British, 150}, "uk.ogg");

    // Twice the speed should take about half the time; 0.7 leaves room for pauses that do not
    // shrink as much.
    EXPECT_LT(audibleSeconds(fast), 0.7 * audibleSeconds(american));
    EXPECT_NE(voice_file::read(dir.file("us.ogg")).samples, voice_file::read(dir.file("uk.ogg")).samples);
    // The accent may change the sounds but not the pace by much: the lengths must agree within 30
    // percent.
    EXPECT_NEAR(audibleSeconds(british), audibleSeconds(american), 0.3 * audibleSeconds(american));
}

TEST_F(SpeechTest, AVoiceReplacesAnEarlierFileAndLeavesNothingElseBehind)
{
    writeBytes(dir.file("v.ogg"), "an earlier voice");
    made("Good morning.", {});
    // Also catches a temporary file left beside the voice.
    EXPECT_EQ(folderContents(dir.path()), std::vector<std::string>{"v.ogg"});
    EXPECT_FALSE(voice_file::fault(dir.file("v.ogg")));
}

TEST_F(SpeechTest, AFolderThatCannotBeWrittenFailsWithNothingChanged)
{
    // A plain file where the path needs a folder makes creation fail whatever the permissions are.
    writeBytes(dir.file("plain-file"), "not a folder");
    std::filesystem::create_directory(dir.file("locked"));
    writeBytes(dir.file("locked/v.ogg"), "the earlier voice");

    EXPECT_EQ(failureOf([&] { speech.saveVoice("Hello.", {}, dir.file("plain-file/v.ogg")); }),
              "ファイル " + dir.file("plain-file/v.ogg") + " を作成できません");
    {
        ReadOnlyFolder locked(dir.file("locked"));
        EXPECT_EQ(failureOf([&] { speech.saveVoice("Hello.", {}, dir.file("locked/v.ogg")); }),
                  "ファイル " + dir.file("locked/v.ogg") + " を作成できません");
    }
    // The earlier voice must survive byte for byte, so a failing save may not empty the target
    // first.
    EXPECT_EQ(readBytes(dir.file("locked/v.ogg")), "the earlier voice");
    EXPECT_EQ(folderContents(dir.file("locked")), std::vector<std::string>{"v.ogg"});
    EXPECT_EQ(folderContents(dir.path()), (std::vector<std::string>{"locked", "plain-file"}));
}

TEST(SpeechData, WithoutEnglishVoiceDataTheErrorSaysWhatToInstall)
{
    // Once started with its data, the synthesizer cannot show the missing-data error any more in
    // this process.
    if (espeak_synth::started())
        GTEST_SKIP() << "the synthesizer starts once per process; CTest runs this test in a process of its own";
    ScopedTempDir dir;
    // The folder exists but is empty, so what fails is finding the data in it, not opening the
    // folder.
    std::filesystem::create_directory(dir.file("no-data"));
    EspeakSpeech speech(dir.file("no-data"));
    const std::string failure = failureOf([&] { speech.saveVoice("Hello.", {}, dir.file("v.ogg")); });
    EXPECT_NE(failure.find("espeak-ng-data"), std::string::npos) << failure;
    EXPECT_FALSE(std::filesystem::exists(dir.file("v.ogg")));
}

// The speed the editor promises: one voice of a ten-word sentence in under
// 300 ms (the benchmark reports the figure; this only catches a large slip).
TEST_F(SpeechTest, OneVoiceTakesAFractionOfASecond)
{
    // The first voice may bear the cost of starting the synthesizer, so it is made before the
    // clock starts.
    made("Hello.", {}, "warm-up.ogg");
    const auto start = std::chrono::steady_clock::now();
    speech.saveVoice(TenWords, {}, dir.file("v.ogg"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

} // namespace
