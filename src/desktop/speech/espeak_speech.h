// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/platform.h"

#include <string>

// Speech on eSpeak NG, saved through libsndfile.
class EspeakSpeech : public Speech {
public:
    // dataFolder: see espeak_synth::speak.
    explicit EspeakSpeech(std::string dataFolder = {}) : dataFolder_(std::move(dataFolder)) {}

    void saveVoice(const std::string& englishUtf8, const SpeechStyle& style, const std::string& path) override;
    std::optional<std::string> voiceFault(const std::string& path) override;

private:
    std::string dataFolder_;
};
