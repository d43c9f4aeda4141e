#pragma once

#include "spoken_audio.h"
#include "toolkit/platform.h"

#include <string>

// eSpeak NG in its synchronous mode: a line of English becomes samples in
// memory, nothing is played. The library has one global state, so only one
// object may exist at a time and every call must come from one thread at a time.
class EspeakSynth {
public:
    // dataFolder: espeak-ng's data (phonemes, dictionaries, voices); empty for
    // the one the library was installed with.
    explicit EspeakSynth(const std::string& dataFolder = {});
    ~EspeakSynth();
    EspeakSynth(const EspeakSynth&) = delete;
    EspeakSynth& operator=(const EspeakSynth&) = delete;

    // Throws a ToolkitError when the data or the English voice is missing.
    SpokenAudio speak(const std::string& englishUtf8, const SpeechStyle& style);

private:
    void chooseVoice(const SpeechStyle& style);

    int sampleRate_ = 0;
    std::string voice_;
};
