// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform.h"

#include <string>

struct _Mix_Music;

// The program's sound on SDL2_mixer: blocking cues on the mixer's channels and
// one voice at a time on its music stream, so a cue never stops a voice.
//
// Without a sound device the mixer is opened on SDL's silent "dummy" driver
// instead: nothing is heard and cues return at once, but voice files are still
// decoded, so a missing or unplayable voice is reported just the same.
class SdlSound : public Sound {
public:
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    // A wave file relative to the working directory; one that is missing or
    // does not decode is replaced by the built-in cue of the same name, an
    // unknown name by the built-in default cue.
    void playCue(const std::string& fileName) override;
    // Only ever a local file, whatever the name looks like.
    void openVoice(const std::string& path) override;
    void playVoice() override;
    void closeVoice() override;

    // False when no sound device could be opened (or the dummy one was asked for).
    bool audible() const { return audible_; }

private:
    bool openMixer();

    bool mixerOpen_ = false;
    bool audible_ = false;
    _Mix_Music* voice_ = nullptr;
};
