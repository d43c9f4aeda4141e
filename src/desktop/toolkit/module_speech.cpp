// SPDX-License-Identifier: GPL-3.0-or-later
#include "module_speech.h"

#include "program_module.h"

// Creates the speech object on first use and passes both calls on to it.
Speech& ModuleSpeech::loaded()
{
    const std::lock_guard lock(loading_);
    if (!speech_)
        speech_ = program_module::create<Speech>(modulePath_, EntryPoint);
    // The lock ends on return, so it guards the loading but not the speech calls.
    return *speech_;
}

void ModuleSpeech::saveVoice(const std::string& englishUtf8, const SpeechStyle& style, const std::string& path)
{
    loaded().saveVoice(englishUtf8, style, path);
}

std::optional<std::string> ModuleSpeech::voiceFault(const std::string& path)
{
    return loaded().voiceFault(path);
}
