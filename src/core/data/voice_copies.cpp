// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice_copies.h"

#include "cp932.h"
#include "durable_file.h"
#include "program_error.h"
#include "question_file.h"
#include "voice_names.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <unistd.h>

namespace voice_copies {
namespace {

namespace fs = std::filesystem;

// Settles, for each relative voice name in a question list, a file beside the target that holds
// the source's bytes. bringAlong cuts the name from the record, bringVoice finds or makes the
// copy, and the line is rewritten only when the name had to change. Copies made before a later
// record throws stay on disk. A file that cannot be read gives nothing, which keeps it apart from
// an empty one.
std::optional<std::string> contentOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

// The name with "_n" before its extension: "q01.ogg" -> "q01_2.ogg".
std::string numberedName(const std::string& name, int n)
{
    const size_t dot = name.find_last_of('.');
    const size_t slash = name.find_last_of('/');
    // A dot in a folder name or at the start of the file name opens no extension: "a.b/q01"
    // becomes "a.b/q01_2". The byte search cannot hit half a double-byte character, whose second
    // byte is 0x40 or above.
    const bool hasExtension = dot != std::string::npos && dot > 0 && (slash == std::string::npos || dot > slash + 1);
    const std::string suffix = "_" + std::to_string(n);
    return hasExtension ? name.substr(0, dot) + suffix + name.substr(dot) : name + suffix;
}

void writeCopy(const std::string& path, const std::string& bytes)
{
    std::error_code ignored;
    // The voice name may carry folders of its own, which the new place may lack.
    fs::create_directories(fs::path(path).parent_path(), ignored);
    replaceFileDurably(path, [&bytes](int fd) {
        for (size_t done = 0; done < bytes.size();) {
            // write may take fewer bytes than asked, so the loop goes on from done; empty content
            // succeeds without a write.
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0)
                return false;
            done += static_cast<size_t>(n);
        }
        return true;
    });
}

// The name (code page 932) under which the voice lies beside the target, the
// copy made when needed.
std::string bringVoice(const std::string& name, const std::string& sourceFile, const std::string& targetFile)
{
    const std::string source = voice_names::voicePath(sourceFile, cp932::toUtf8(name));
    std::error_code failure;
    // Both paths may lead to one file, as when the folders are the same. A missing file counts as
    // not equivalent, and the search goes on.
    if (fs::equivalent(source, voice_names::voicePath(targetFile, cp932::toUtf8(name)), failure))
        return name;
    const std::optional<std::string> bytes = contentOf(source);
    if (!bytes)
        return name;
    // Tries the name itself, then _2, _3 and so on, until one is free or already holds these
    // bytes. Records that share a voice therefore share one copy.
    for (int n = 1;; ++n) {
        const std::string candidate = n == 1 ? name : numberedName(name, n);
        const std::string target = voice_names::voicePath(targetFile, cp932::toUtf8(candidate));
        if (!fs::exists(target, failure)) {
            writeCopy(target, *bytes);
            return candidate;
        }
        // An unreadable target compares as nothing, never equal to bytes, so the next number is
        // tried.
        if (contentOf(target) == bytes)
            return candidate;
    }
}

} // namespace

void bringAlong(LineList& questions, const std::string& sourceFile, const std::string& targetFile)
{
    bringAlong(
        questions, [&sourceFile](int) { return sourceFile; }, targetFile);
}

void bringAlong(LineList& questions, const std::function<std::string(int record)>& sourceOf,
                const std::string& targetFile)
{
    for (int record = 0; record < question::quizRecordCount(questions.count()); ++record) {
        const int line = question::lineOf(record, question::Japanese);
        const question::JapaneseCut cut = question::cutJapanese(questions.get(line));
        if (!cut.hasVoice() || cut.voiceFile.starts_with('/'))
            continue;
        const std::string name = bringVoice(cut.voiceFile, sourceOf(record), targetFile);
        if (name == cut.voiceFile)
            continue;
        // The copy already exists here; if the new name cannot be read back from the line, the
        // record stays unchanged and the call throws.
        const std::optional<std::string> renamed = voice_names::withVoiceName(cut.japaneseText, name);
        if (!renamed)
            throw cannotCreateError(voice_names::voicePath(targetFile, cp932::toUtf8(name)));
        questions.set(line, *renamed);
    }
}

} // namespace voice_copies
