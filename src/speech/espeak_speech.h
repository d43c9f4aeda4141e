#pragma once

#include "espeak_synth.h"
#include "toolkit/platform.h"

#include <memory>
#include <mutex>
#include <string>

// Speech on eSpeak NG, saved through libsndfile. The synthesizer starts with
// the first voice made; when its data is missing, every attempt says so.
class EspeakSpeech : public Speech {
public:
    explicit EspeakSpeech(std::string dataFolder = {}) : dataFolder_(std::move(dataFolder)) {}

    void saveVoice(const std::string& englishUtf8, const SpeechStyle& style, const std::string& path) override;
    std::optional<std::string> voiceFault(const std::string& path) override;

private:
    std::string dataFolder_;
    std::mutex speaking_;
    std::unique_ptr<EspeakSynth> synth_;
};
