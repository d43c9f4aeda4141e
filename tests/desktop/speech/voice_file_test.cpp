// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/voice_file.h"
#include "support/test_platform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Half a second of a 440 Hz tone.
SpokenAudio tone()
{
    SpokenAudio audio;
    audio.sampleRate = 22050;
    // 22050 / 2 gives 11025 samples. The peak of 8000 is well inside the 16-bit range, which
    // leaves headroom for lossy formats.
    for (int i = 0; i < audio.sampleRate / 2; ++i)
        audio.samples.push_back(static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * i / audio.sampleRate)));
    return audio;
}

TEST(VoiceFile, EveryFormatTheExtensionNamesReadsBack)
{
    ScopedTempDir dir;
    // "v.OGG" covers an extension in capitals, and the last name the case without one.
    for (const std::string name : {"v.ogg", "v.wav", "v.flac", "v.mp3", "v.OGG", "no-extension"}) {
        SCOPED_TRACE(name);
        voice_file::write(tone(), dir.file(name));
        const SpokenAudio back = voice_file::read(dir.file(name));
        // The margin is for lossy formats, which may add or drop a little at the ends.
        EXPECT_NEAR(back.seconds(), 0.5, 0.06);
        // Half of the tone's peak of 8000: a file of the right length but silent would fail here.
        EXPECT_GT(*std::max_element(back.samples.begin(), back.samples.end()), 4000);
    }
    EXPECT_EQ(readBytes(dir.file("v.ogg")).substr(0, 4), "OggS");
    // A name without an extension gets Ogg, as the first four bytes show.
    EXPECT_EQ(readBytes(dir.file("no-extension")).substr(0, 4), "OggS");
    EXPECT_EQ(readBytes(dir.file("v.wav")).substr(0, 4), "RIFF");
    EXPECT_EQ(readBytes(dir.file("v.flac")).substr(0, 4), "fLaC");
}

TEST(VoiceFile, FaultsOfFilesThatCannotBePlayed)
{
    ScopedTempDir dir;
    voice_file::write(tone(), dir.file("good.ogg"));
    const std::string good = readBytes(dir.file("good.ogg"));
    writeBytes(dir.file("text.ogg"), "this is no sound at all");
    // The first third keeps a valid beginning, so looking at the first bytes is not enough to find
    // this fault.
    writeBytes(dir.file("cut.ogg"), good.substr(0, good.size() / 3));
    writeBytes(dir.file("empty.wav"), "");
    // The path exists and has a sound file's name, but it is a folder.
    std::filesystem::create_directory(dir.file("folder.ogg"));

    EXPECT_EQ(voice_file::fault(dir.file("good.ogg")), std::nullopt);
    for (const std::string name : {"missing.ogg", "text.ogg", "cut.ogg", "empty.wav", "folder.ogg"})
        EXPECT_NE(voice_file::fault(dir.file(name)), std::nullopt) << name;
    // Only the missing file's text is fixed here; the other faults just have to be reported.
    EXPECT_EQ(voice_file::fault(dir.file("missing.ogg")), "見つかりません");
}

} // namespace
