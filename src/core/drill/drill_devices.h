// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// What the drill needs from the machine it runs on. The program hands it the
// platform's generator and sound; tests hand it a script.
class DrillDevices {
public:
    virtual ~DrillDevices() = default;
    // The program's one pseudo-random generator: a non-negative integer below 2^31.
    virtual int32_t draw() = 0;
    // Plays a cue and returns only when it has ended; never reports a failure.
    virtual void playCue(const std::string& fileName) = 0;
    // Opens the voice file (a path in the file system's encoding) and starts
    // it, returning at once. Throws a ToolkitError with the sound system's text
    // when it cannot be opened.
    virtual void playVoice(const std::string& path) = 0;
};
