// SPDX-License-Identifier: GPL-3.0-or-later
// The program's sound comes from a module loaded beside the starting program.
#include "support/test_platform.h"
#include "toolkit/background_sound.h"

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
