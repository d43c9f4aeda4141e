// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform.h"

#include <memory>
#include <mutex>
#include <string>

// The program's speech, in a shared module loaded the first time it is asked
// for something: eSpeak NG and the sound-file libraries under it bring some
// thirty libraries that a learner who never makes a voice does not need.
class ModuleSpeech : public Speech {
public:
    static constexpr const char* EntryPoint = "plivorCreateSpeech";

    explicit ModuleSpeech(std::string modulePath) : modulePath_(std::move(modulePath)) {}

    void saveVoice(const std::string& englishUtf8, const SpeechStyle& style, const std::string& path) override;
    std::optional<std::string> voiceFault(const std::string& path) override;

private:
    Speech& loaded();

    std::string modulePath_;
    std::mutex loading_;
    std::unique_ptr<Speech> speech_;
};
