// SPDX-License-Identifier: GPL-3.0-or-later
// The program's sound comes from a module loaded beside the starting program.
#include "support/test_platform.h"
#include "toolkit/background_sound.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

const std::string SamplesDir = PLIVOR_SAMPLES_DIR;

TEST(BackgroundSound, ForwardsToTheLoadedModule)
{
    BackgroundSound sound(PLIVOR_SOUND_MODULE);
    EXPECT_NO_THROW(sound.openVoice(SamplesDir + "/q01.ogg"));
    sound.playVoice();
    sound.closeVoice();
    // The module's own check of the file, not a loading failure.
    EXPECT_EQ(voiceOpenFailure(sound, "no-such-voice.ogg"), "指定されたファイルが見つかりません。(no-such-voice.ogg)");
}

TEST(BackgroundSound, AModuleThatCannotBeUsedLeavesCuesSilentAndVoicesReportingWhy)
{
    struct Case {
        std::string module;
        std::string reasonContains;
    };
    const Case cases[] = {
        {"/nonexistent/libplivor_sdl_sound.so", "/nonexistent/libplivor_sdl_sound.so"},
        {"libc.so.6", BackgroundSound::EntryPoint}, // loads, but has no entry point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        BackgroundSound sound(c.module);
        sound.playCue("seikai.wav");
        sound.playVoice();
        sound.closeVoice();
        EXPECT_NE(voiceOpenFailure(sound, SamplesDir + "/q01.ogg").find(c.reasonContains), std::string::npos);
    }
}

} // namespace

// The libraries' own texts are English: the learner reads first what they mean.
TEST(LibraryTexts, FollowTheirMeaningInJapaneseInBrackets)
{
    ScopedTempDir folder;
    writeBytes("broken.ogg", "OggS, or so it claims");
    BackgroundSound sound(PLIVOR_SOUND_MODULE);
    BackgroundSound missingModule("/nonexistent/libplivor_sdl_sound.so");
    struct Case {
        const char* what;
        std::string text;
        std::string japanese; // before the library's text
        std::string after; // after its closing bracket
    };
    const Case cases[] = {
        {"a broken voice", voiceOpenFailure(sound, "broken.ogg"), "指定されたファイルは音声として再生できません (",
         "。(broken.ogg)"},
        {"a module that cannot be loaded", voiceOpenFailure(missingModule, "broken.ogg"),
         "プログラムの部品を読み込めません (", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.text.rfind(c.japanese, 0), 0u) << c.text;
        ASSERT_TRUE(c.text.ends_with(")" + c.after)) << c.text;
        const std::string library =
            c.text.substr(c.japanese.size(), c.text.size() - c.japanese.size() - c.after.size() - 1);
        EXPECT_FALSE(library.empty());
        EXPECT_TRUE(std::all_of(library.begin(), library.end(), [](char ch) { return ch > 0; }))
            << "the library's own text, as it stands: " << library;
    }
}
