// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/cp932.h"
#include "data/program_error.h"
#include "data/voice_names.h"
#include "moodle_xml.h"
#include "whole_file.h"

#include <filesystem>

namespace authoring {

// Makes a reader that turns a voice's name into a path by way of the question file and returns the
// file's bytes. It holds its own copy of questionFile and throws when no voice is found.
VoiceReader voicesBeside(const std::string& questionFile)
{
    return [questionFile](const std::string& voiceName) {
        const std::string nameUtf8 = cp932::toUtf8(voiceName);
        // Without a question file, only a name starting with a slash can go on.
        if (questionFile.empty() && !nameUtf8.starts_with('/'))
            throw ToolkitError("問題ファイルが保存されていないため見つかりません");
        const std::string path = voice_names::voicePath(questionFile, nameUtf8);
        std::error_code ignored;
        if (!std::filesystem::exists(path, ignored))
            throw ToolkitError("見つかりません");
        return readWholeFile(path);
    };
}

} // namespace authoring
