// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdl_sound.h"

#include "data/cp932.h"
#include "data/program_error.h"

#include <QByteArray>
#include <QFile>
#include <QStringDecoder>
#include <SDL.h>
#include <SDL_mixer.h>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/stat.h>

namespace {

constexpr int MixerChunkFrames = 1024;
constexpr const char* DefaultCue = "default.wav";

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

bool isRegularFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A file name for the error box: the name's own UTF-8, or its code page 932
// reading when it came from a question file in that code page.
std::string displayName(const std::string& path)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(QByteArray::fromStdString(path));
    return utf8.hasError() ? cp932::toUtf8(path) : text.toStdString();
}

// Checked before the mixer sees the file: its own text for a missing file says
// nothing useful, and a device or pipe must never be read as a voice.
void requireVoiceFile(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            throw ToolkitError("指定されたファイルが見つかりません。(" + displayName(path) + ")");
        throw ToolkitError("指定されたファイルを開けません (" + std::string(std::strerror(errno)) + ")。("
                           + displayName(path) + ")");
    }
    if (!S_ISREG(info.st_mode))
        throw ToolkitError("指定された名前は通常のファイルではありません。(" + displayName(path) + ")");
}

Chunk loadCueFile(const std::string& fileName)
{
    if (!isRegularFile(fileName))
        return nullptr;
    return Chunk(Mix_LoadWAV(fileName.c_str()));
}

Chunk loadBuiltInCue(const std::string& fileName)
{
    QFile resource(QStringLiteral(":/sounds/") + QString::fromStdString(fileName));
    if (!resource.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = resource.readAll();
    // The mixer decodes the whole wave into the chunk, so the bytes may go after this.
    return Chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size())), 1));
}

// How long the device still needs for what the mixer has already handed it.
Uint32 deviceLatencyMs()
{
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0)
        return 0;
    return static_cast<Uint32>(2 * MixerChunkFrames * 1000 / frequency);
}

void playToEnd(Mix_Chunk* chunk)
{
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0)
        return;
    while (Mix_Playing(channel))
        SDL_Delay(5);
    SDL_Delay(deviceLatencyMs());
}

} // namespace

SdlSound::SdlSound()
{
    // Interrupt and terminate stay the program's own: SDL would turn them into
    // quit events that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (openMixer()) {
        audible_ = std::strcmp(SDL_GetCurrentAudioDriver(), "dummy") != 0;
        return;
    }
    // No device: the dummy driver plays nothing but lets the mixer decode voices.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    openMixer();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

SdlSound::~SdlSound()
{
    closeVoice();
    if (mixerOpen_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlSound::openMixer()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, MixerChunkFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mixerOpen_ = true;
    return true;
}

void SdlSound::playCue(const std::string& fileName)
{
    if (!audible_)
        return;
    Chunk chunk = loadCueFile(fileName);
    if (!chunk)
        chunk = loadBuiltInCue(fileName);
    if (!chunk)
        chunk = loadBuiltInCue(DefaultCue);
    if (chunk)
        playToEnd(chunk.get());
}

void SdlSound::openVoice(const std::string& path)
{
    closeVoice();
    requireVoiceFile(path);
    SDL_ClearError();
    voice_ = Mix_LoadMUS(path.c_str());
    if (!voice_) {
        // The mixer's own text is English; it follows what it means, in brackets.
        const std::string reason = SDL_GetError();
        throw ToolkitError(reason.empty() ? "原因不明のエラー"
                                          : "指定されたファイルは音声として再生できません (" + reason + ")。("
                                                + displayName(path) + ")");
    }
}

void SdlSound::playVoice()
{
    if (voice_ && audible_)
        Mix_PlayMusic(voice_, 0);
}

void SdlSound::closeVoice()
{
    if (!voice_)
        return;
    Mix_HaltMusic();
    Mix_FreeMusic(voice_);
    voice_ = nullptr;
}
