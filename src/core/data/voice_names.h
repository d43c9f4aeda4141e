// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// How a record names its voice file, and where that file lies.
namespace voice_names {

// The voice file a record names, as a path in the file system's encoding: an
// absolute name as it stands, a relative one beside the question file (in the
// working folder when the question file's path has no folder part).
std::string voicePath(const std::string& questionFile, const std::string& voiceName);

// The name the editor gives the voice of record n (from 1) of a question file:
// the file's name without its extension, "_", the number with at least three
// digits, ".ogg". Code page 932 bytes; a character of the file's name that the
// code page cannot hold becomes "_".
std::string derivedName(const std::string& questionFile, int recordNumber);

// The Japanese line with "/" and the voice name after it, provided that the
// quiz's cut reads exactly that sentence and that name back from it; nothing
// when it would not (a sentence with a "/" of its own, say).
std::optional<std::string> withVoiceName(const std::string& japaneseLine, const std::string& voiceName);

} // namespace voice_names
