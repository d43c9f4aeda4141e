// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice_names.h"

#include "cp932.h"
#include "question_file.h"

#include <cstdio>

namespace voice_names {
namespace {

// Builds and checks voice names purely as text, without touching the disk. The folder part keeps
// its trailing slash, so voicePath can join by plain concatenation and derivedName can cut it off
// by its length.
std::string folderPart(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withoutExtension(const std::string& fileName)
{
    const size_t dot = fileName.find_last_of('.');
    // Only the last extension goes, and a leading dot starts none: "a.b.txt" gives "a.b", ".txt"
    // stays whole.
    return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

} // namespace

std::string voicePath(const std::string& questionFile, const std::string& voiceName)
{
    if (voiceName.starts_with('/'))
        return voiceName;
    return folderPart(questionFile) + voiceName;
}

std::string derivedName(const std::string& questionFile, int recordNumber)
{
    const std::string fileName = questionFile.substr(folderPart(questionFile).size());
    char number[16];
    // Three digits are a minimum: record 7 gives "_007.ogg", record 1000 gives "_1000.ogg".
    std::snprintf(number, sizeof number, "_%03d.ogg", recordNumber);
    return cp932::fromUtf8Replacing(withoutExtension(fileName), '_') + number;
}

std::optional<std::string> withVoiceName(const std::string& japaneseLine, const std::string& voiceName)
{
    std::string line = japaneseLine + "/" + voiceName;
    // Cutting the joined line again tests the result by the rule that will later read it, so no
    // separate rule about slashes has to be kept in step here.
    const question::JapaneseCut cut = question::cutJapanese(line);
    if (!cut.hasVoice() || cut.japaneseText != japaneseLine || cut.voiceFile != voiceName)
        return std::nullopt;
    return line;
}

} // namespace voice_names
