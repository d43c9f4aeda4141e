// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice_file.h"

#include "data/durable_file.h"
#include "data/program_error.h"

#include <sndfile.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace voice_file {
namespace {

// Stores and checks voice files through libsndfile. write picks a format from the path's extension
// and encodes into the descriptor that replaceFileDurably supplies; read decodes a whole file and
// averages its channels into one. fault runs read and turns its exception into text, so a check
// costs a full decode. The owning handle closes a file on every early exit.
struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using Sndfile = std::unique_ptr<SNDFILE, SndfileCloser>;

// A dot before the last slash belongs to a folder: "/a.b/voice" has no extension, while
// "/a/Voice.WAV" gives "wav".
std::string lowerExtension(const std::string& path)
{
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

int formatFor(const std::string& path)
{
    const std::string extension = lowerExtension(path);
    if (extension == "wav")
        return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    if (extension == "flac")
        return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    if (extension == "mp3")
        return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
}

bool encode(int fd, const SpokenAudio& audio, int format)
{
    SF_INFO info{};
    info.samplerate = audio.sampleRate;
    info.channels = 1;
    info.format = format;
    // SF_FALSE leaves the descriptor open when the sound file is closed; it still belongs to the
    // caller.
    Sndfile file(sf_open_fd(fd, SFM_WRITE, &info, SF_FALSE));
    if (!file)
        return false;
    // The quality must be set before the first samples are written.
    if (format == (SF_FORMAT_OGG | SF_FORMAT_VORBIS)) {
        double quality = 0.4; // plenty for speech, a quarter of the size of the top setting
        sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    }
    const auto frames = static_cast<sf_count_t>(audio.samples.size());
    const bool written = sf_write_short(file.get(), audio.samples.data(), frames) == frames;
    // Closed by hand because closing finishes the file and can fail, which the deleter could not
    // report. release() prevents a second close, and sf_close stands first so that it runs even
    // after a short write.
    return sf_close(file.release()) == 0 && written;
}

} // namespace

void write(const SpokenAudio& audio, const std::string& path)
{
    replaceFileDurably(path, [&](int fd) { return encode(fd, audio, formatFor(path)); });
}

SpokenAudio read(const std::string& path)
{
    struct stat status {};
    // Asked before libsndfile opens the path, so that a missing file gets its own message.
    if (::stat(path.c_str(), &status) != 0)
        throw ToolkitError(errno == ENOENT || errno == ENOTDIR
                               ? "見つかりません"
                               : "開けません (" + std::string(std::strerror(errno)) + ")");
    // Turns away folders, and pipes, on which opening could wait for a writer.
    if (!S_ISREG(status.st_mode))
        throw ToolkitError("通常のファイルではありません");
    SF_INFO info{};
    Sndfile file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file)
        throw ToolkitError(std::string("音声として読めません (") + sf_strerror(nullptr) + ")");
    // The channel count sizes the block and divides the sum below, so it must be at least 1.
    if (info.channels < 1 || info.samplerate < 1)
        throw ToolkitError("音声として読めません");
    // Every channel mixed down to one, block by block.
    SpokenAudio audio;
    audio.sampleRate = info.samplerate;
    // Room for 4096 frames, a frame being one sample per channel: 8192 values for stereo.
    std::vector<short> block(static_cast<size_t>(4096 * info.channels));
    for (;;) {
        // Counts frames, not single values. Zero means the end or an error; sf_error tells them
        // apart after the loop.
        const sf_count_t frames = sf_readf_short(file.get(), block.data(), 4096);
        if (frames <= 0)
            break;
        for (sf_count_t frame = 0; frame < frames; ++frame) {
            int sum = 0;
            for (int channel = 0; channel < info.channels; ++channel)
                sum += block[static_cast<size_t>(frame * info.channels + channel)];
            // An average of 16-bit values fits 16 bits again: 1000 and -200 give 800 / 2 = 400.
            // The division drops the fraction, so 3 and 4 give 3.
            audio.samples.push_back(static_cast<int16_t>(sum / info.channels));
        }
    }
    if (sf_error(file.get()) != SF_ERR_NO_ERROR)
        throw ToolkitError(std::string("音声の途中が読めません (") + sf_strerror(file.get()) + ")");
    // A file cut short can end without a decoding error, so the count is compared with the
    // header's: 48000 frames promised and 30000 decoded is a fault. A header that gives no count
    // skips this check.
    if (info.frames > 0 && static_cast<sf_count_t>(audio.samples.size()) < info.frames)
        throw ToolkitError("音声が途中で切れています");
    return audio;
}

// Only a ToolkitError becomes a reason; other exceptions, such as running out of memory, reach the
// caller.
std::optional<std::string> fault(const std::string& path)
{
    try {
        read(path);
        return std::nullopt;
    } catch (const ToolkitError& error) {
        return error.what();
    }
}

} // namespace voice_file
