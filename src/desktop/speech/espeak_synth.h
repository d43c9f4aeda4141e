// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "spoken_audio.h"
#include "toolkit/platform.h"

#include <string>

// eSpeak NG in its synchronous mode: a line of English becomes samples in
// memory, nothing is played. The library has one global state and cannot be
// stopped and started again reliably (its stop waits for a thread that a
// second start leaves waiting), so the process starts it once, the first time
// a line is spoken, and keeps it; calls from several threads take turns.
namespace espeak_synth {

// dataFolder: espeak-ng's data (phonemes, dictionaries, voices) for the start;
// empty for the data the library was installed with. Throws a ToolkitError
// when the data or the English voice is missing; a later call tries again.
SpokenAudio speak(const std::string& englishUtf8, const SpeechStyle& style, const std::string& dataFolder = {});

// Whether this process has started the synthesizer.
bool started();

} // namespace espeak_synth
