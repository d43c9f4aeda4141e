// SPDX-License-Identifier: GPL-3.0-or-later
#include "espeak_synth.h"

#include "data/program_error.h"

#include <espeak-ng/espeak_ng.h>
#include <mutex>

namespace espeak_synth {
namespace {

// How long a piece of speech the library hands the callback at once.
constexpr int kBufferMilliseconds = 200;

// What the process knows of the library's single global state. turn guards the other fields and
// the library calls alike; language is the voice last set successfully.
struct State {
    std::mutex turn;
    bool started = false;
    int sampleRate = 0;
    std::string language;
};

// A local static is made on the first call, and C++ makes that safe even when two threads arrive
// together.
State& state()
{
    static State one;
    return one;
}

std::string statusText(espeak_ng_STATUS status)
{
    char text[512] = {};
    espeak_ng_GetStatusCodeMessage(status, text, sizeof text);
    return text;
}

[[noreturn]] void failNoData(espeak_ng_STATUS status)
{
    throw ToolkitError("英語の音声データがないため音声を作成できません。espeak-ng-data をインストールしてください。("
                       + statusText(status) + ")");
}

// Called by the library during espeak_ng_Synthesize, once for each piece of speech. Returning 0
// tells it to go on; 1 would stop the synthesis.
int collectSamples(short* samples, int count, espeak_EVENT* events)
{
    // The list of events always holds at least its terminator, which carries
    // the caller's pointer too.
    auto* audio = static_cast<SpokenAudio*>(events->user_data);
    // The library marks the end of the speech with a call whose samples are null, which adds
    // nothing.
    if (samples && count > 0)
        audio->samples.insert(audio->samples.end(), samples, samples + count);
    return 0;
}

// eSpeak NG's voices are chosen by language; each has one of its own.
const char* languageOf(SpeechAccent accent)
{
    return accent == SpeechAccent::British ? "en-gb" : "en-us";
}

// The path must be set before the library is initialized, as the data is loaded then. started is
// set last, so after a failure the next speak runs the whole start again.
void start(State& synth, const std::string& dataFolder)
{
    espeak_ng_InitializePath(dataFolder.empty() ? nullptr : dataFolder.c_str());
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    // Released before the status is looked at, so the failing path frees the context too.
    espeak_ng_ClearErrorContext(&context);
    if (status != ENS_OK)
        failNoData(status);
    espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, kBufferMilliseconds, nullptr);
    espeak_SetSynthCallback(collectSamples);
    synth.sampleRate = espeak_ng_GetSampleRate();
    synth.started = true;
}

// Changes the voice only when the language differs from the last one. The name is stored after
// success, so a failed choice is tried again. The rate is set on every call, since two lines with
// the same accent may differ in speed.
void chooseVoice(State& synth, const SpeechStyle& style)
{
    const char* wanted = languageOf(style.accent);
    if (synth.language != wanted) {
        espeak_VOICE selector{};
        selector.languages = wanted;
        const espeak_ng_STATUS status = espeak_ng_SetVoiceByProperties(&selector);
        if (status != ENS_OK)
            failNoData(status);
        synth.language = wanted;
    }
    espeak_ng_SetParameter(espeakRATE, style.wordsPerMinute, 0);
}

} // namespace

SpokenAudio speak(const std::string& englishUtf8, const SpeechStyle& style, const std::string& dataFolder)
{
    State& synth = state();
    // Held until the samples are complete: another thread changing the voice or rate in between
    // would alter this line.
    const std::lock_guard lock(synth.turn);
    if (!synth.started)
        start(synth, dataFolder);
    chooseVoice(synth, style);
    SpokenAudio audio;
    audio.sampleRate = synth.sampleRate;
    // The size includes the terminating zero. The last argument comes back to collectSamples as
    // user_data; a pointer to a local is enough because synchronous mode delivers all samples
    // before the call returns.
    const espeak_ng_STATUS status = espeak_ng_Synthesize(englishUtf8.c_str(), englishUtf8.size() + 1, 0, POS_CHARACTER,
                                                         0, espeakCHARS_UTF8, nullptr, &audio);
    if (status != ENS_OK)
        throw ToolkitError("音声を合成できません (" + statusText(status) + ")");
    return audio;
}

// Takes the same lock, so it waits while another thread is speaking.
bool started()
{
    const std::lock_guard lock(state().turn);
    return state().started;
}

} // namespace espeak_synth
