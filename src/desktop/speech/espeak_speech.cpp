// SPDX-License-Identifier: GPL-3.0-or-later
#include "espeak_speech.h"

#include "data/program_error.h"
#include "espeak_synth.h"
#include "voice_file.h"

// Joins the synthesizer to the voice files: saveVoice makes the whole line in memory first, so
// text that yields no samples throws before the path is touched.
void EspeakSpeech::saveVoice(const std::string& englishUtf8, const SpeechStyle& style, const std::string& path)
{
    const SpokenAudio audio = espeak_synth::speak(englishUtf8, style, dataFolder_);
    if (audio.samples.empty())
        throw ToolkitError("この英文からは音声ができません");
    voice_file::write(audio, path);
}

std::optional<std::string> EspeakSpeech::voiceFault(const std::string& path)
{
    return voice_file::fault(path);
}
