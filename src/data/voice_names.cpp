// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice_names.h"

#include "cp932.h"
#include "program_error.h"
#include "question_file.h"

#include <algorithm>
#include <cstdio>

namespace voice_names {
namespace {

// Keeps the final slash, so a name can be added directly: "/q/a.txt" gives "/q/", and "a.txt"
// gives empty text.
std::string folderPart(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A name whose only dot comes first, such as ".txt", is kept whole.
std::string withoutExtension(const std::string& fileName)
{
    const size_t dot = fileName.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

// A stray continuation byte counts as one, so the caller's scan always moves on.
size_t utf8Length(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// Character by character, so that one the code page lacks costs only itself.
std::string toCp932Keeping(const std::string& utf8)
{
    std::string bytes;
    for (size_t at = 0; at < utf8.size();) {
        // A character cut off at the end of the text takes only the bytes that are left.
        const size_t length = std::min(utf8Length(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
        try {
            bytes += cp932::fromUtf8(utf8.substr(at, length));
        } catch (const ToolkitError&) {
            bytes += '_';
        }
        at += length;
    }
    return bytes;
}

} // namespace

std::string voicePath(const std::string& questionFile, const std::string& voiceName)
{
    if (voiceName.starts_with('/'))
        return voiceName;
    return folderPart(questionFile) + voiceName;
}

// "/q/unit1.txt" with record 7 gives "unit1_007.ogg". Three digits are a minimum, so record 1000
// gives "_1000".
std::string derivedName(const std::string& questionFile, int recordNumber)
{
    const std::string fileName = questionFile.substr(folderPart(questionFile).size());
    char number[16];
    std::snprintf(number, sizeof number, "_%03d.ogg", recordNumber);
    return toCp932Keeping(withoutExtension(fileName)) + number;
}

std::optional<std::string> withVoiceName(const std::string& japaneseLine, const std::string& voiceName)
{
    std::string line = japaneseLine + "/" + voiceName;
    // The joined line is cut again as a test: it is returned only when the cut gives back exactly
    // the text and the name that went in.
    const question::JapaneseCut cut = question::cutJapanese(line);
    if (!cut.hasVoice() || cut.japaneseText != japaneseLine || cut.voiceFile != voiceName)
        return std::nullopt;
    return line;
}

} // namespace voice_names
