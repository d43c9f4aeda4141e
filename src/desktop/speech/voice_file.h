// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "spoken_audio.h"

#include <optional>
#include <string>

// Voice files through libsndfile, which reads and writes Ogg Vorbis, WAV,
// FLAC and MP3.
namespace voice_file {

// Encodes the audio in the format the path's extension names (.ogg, .wav,
// .flac, .mp3; Ogg Vorbis for any other) and puts it at the path only once it
// is complete, as every save does (data/durable_file.h). Throws the toolkit's
// "cannot create" error when the folder cannot be written, and leaves nothing
// behind then.
void write(const SpokenAudio& audio, const std::string& path);

// Why the file cannot serve as a voice: missing, unreadable, or not decodable
// to its end; nothing when every frame decodes.
std::optional<std::string> fault(const std::string& path);

// Decodes the whole file to mono samples; throws a ToolkitError saying why not.
SpokenAudio read(const std::string& path);

} // namespace voice_file
