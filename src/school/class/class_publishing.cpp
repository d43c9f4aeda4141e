// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_publishing.h"

#include "class/class_error.h"
#include "class/pg_connection.h"
#include "class/server_text.h"
#include "data/durable_file.h"
#include "data/folders.h"
#include "data/line_list.h"
#include "data/program_error.h"
#include "data/question_file.h"
#include "data/voice_names.h"

#include <fstream>
#include <set>
#include <sstream>

namespace {

// Carries question files and their voices from the teacher's disk to the server's tables and from
// there into a learner's folder. readForPublishing gathers everything into memory, publish stores
// it in one transaction, and fetchPublished reads it back in one snapshot before it writes. File
// contents and voice names cross as hexadecimal bytea text, through byteaText and bytesOf.
// isPlainFileName is applied at both ends, because a learner's copy must not rely on how the rows
// were put there. What goes wrong while reading for publishing is a Setup error.
ClassError setupError(const std::string& text)
{
    return ClassError(ClassError::Kind::Setup, text);
}

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw setupError(path + ": cannot be read");
    std::ostringstream content;
    // For an empty file this inserts nothing and sets the stream's failbit, but str() still
    // returns an empty string, so an empty file is no error.
    content << in.rdbuf();
    return content.str();
}

// bytea in and out as PostgreSQL's hexadecimal text form.
std::string byteaText(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text = "\\x";
    text.reserve(2 + bytes.size() * 2);
    for (const char byte : bytes) {
        // The cast comes before the shift because char may be signed: 0xE3 would otherwise be
        // negative and index before the table. As it is, it gives "e" and then "3".
        text += digits[static_cast<unsigned char>(byte) >> 4];
        text += digits[static_cast<unsigned char>(byte) & 0xF];
    }
    return text;
}

std::string bytesOf(const std::string& bytea)
{
    // Setting bit 0x20 folds upper case to lower: "F" (0x46) becomes "f" and gives 15. The pair
    // "e3" then makes 14 << 4 | 3, or 227.
    const auto value = [](char digit) { return digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10; };
    // An odd length would leave a digit without its partner. The prefix alone is valid and means
    // no bytes.
    if (bytea.size() < 2 || bytea.compare(0, 2, "\\x") != 0 || bytea.size() % 2 != 0)
        throw ClassError(ClassError::Kind::Server, "unexpected bytea text from the server");
    std::string bytes;
    bytes.reserve((bytea.size() - 2) / 2);
    for (size_t i = 2; i < bytea.size(); i += 2)
        bytes += static_cast<char>(value(bytea[i]) << 4 | value(bytea[i + 1]));
    return bytes;
}

// The bytes are taken by value because an iovec needs a pointer to non-const data; the copy lives
// until the write has returned.
void writeFile(const std::string& path, std::string bytes)
{
    try {
        std::vector<iovec> pieces{{bytes.data(), bytes.size()}};
        replaceFileDurably(path, pieces);
    } catch (const ToolkitError& failure) {
        throw ClassError(ClassError::Kind::LocalFile, failure.what());
    }
}

// Control characters: C0, DEL and, in UTF-8, C1.
bool holdsControl(const std::string& name)
{
    for (size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte < 0x20 || byte == 0x7F)
            return true;
        // UTF-8 writes U+0080 to U+009F as C2 80 to C2 9F, while C2 A0, the no-break space, is let
        // through. A byte following C2 in valid UTF-8 is at least 80, so the upper bound is
        // enough.
        if (byte == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) <= 0x9F)
            return true;
    }
    return false;
}

// The marks that turn text around or embed it (U+061C, U+200E, U+200F,
// U+202A to U+202E, U+2066 to U+2069): a name with one shows other than it is.
bool holdsDirectionMark(const std::string& name)
{
    // Voice names keep the question file's own CP932 bytes, where a run equal to one of these
    // marks would be chance.
    if (!isValidUtf8(name))
        return false;
    for (const char* mark : {"\u061C", "\u200E", "\u200F", "\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066",
                             "\u2067", "\u2068", "\u2069"})
        if (name.find(mark) != std::string::npos)
            return true;
    return false;
}

} // namespace

bool isPlainFileName(const std::string& name)
{
    // The explicit length of 2 keeps the NUL in the search set; built from the literal alone, the
    // string would end after the slash. The limit of 255 counts bytes, not characters.
    return !name.empty() && name.size() <= 255 && name != "." && name != ".."
           && name.find_first_of(std::string("/\0", 2)) == std::string::npos && !holdsControl(name)
           && !holdsDirectionMark(name);
}

FileToPublish readForPublishing(const std::string& path)
{
    FileToPublish file;
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name. A path ending in a slash gives an empty name, which the next check refuses.
    file.name = path.substr(path.find_last_of('/') + 1);
    if (!isValidUtf8(file.name) || !isPlainFileName(file.name))
        throw setupError(path + ": a published file's name must be UTF-8");
    // The file is read twice: here as raw bytes, which are what learners get, and below as lines,
    // to find the title and the voices.
    file.content = readBytes(path);
    LineList lines;
    try {
        lines.loadFromFile(path);
    } catch (const ToolkitError& failure) {
        throw setupError(failure.what());
    }
    file.title = lines.count() > 0 ? serverTextFromCp932(lines.get(0)) : std::string();
    std::set<std::string> named;
    for (int record = 0; record < question::quizRecordCount(lines.count()); ++record) {
        const question::JapaneseCut cut =
            question::cutJapanese(lines.get(question::lineOf(record, question::Japanese)));
        // insert tells whether the name is new, so a voice named by several records is read and
        // stored once.
        if (!cut.hasVoice() || !named.insert(cut.voiceFile).second)
            continue;
        const std::string where = path + ": record " + std::to_string(record + 1) + ": voice " + cut.voiceFile;
        // Tested before the voice is read, so a name such as "../a.wav" never opens a file outside
        // the folder.
        if (!isPlainFileName(cut.voiceFile))
            throw setupError(where + " is named by a path; only voices named as files beside it are published");
        file.voices.emplace_back(cut.voiceFile, readBytes(voice_names::voicePath(path, cut.voiceFile)));
    }
    return file;
}

void publish(PgConnection& server, const FileToPublish& file)
{
    PgTransaction transaction(server);
    // Publishing a name again also renews published_at, which moves the file to the front of
    // publishedFiles.
    server.run("INSERT INTO plivor.published_files(name, title, content) VALUES ($1, $2, $3::bytea) "
               "ON CONFLICT (name) DO UPDATE SET title = excluded.title, content = excluded.content, "
               "published_at = now()",
               {file.name, file.title, byteaText(file.content)});
    // The statement above may have updated an existing row, whose old voices are still there;
    // without this, voices the new content no longer names would stay.
    server.run("DELETE FROM plivor.published_voices WHERE file = $1", {file.name});
    for (const auto& [name, content] : file.voices)
        server.run("INSERT INTO plivor.published_voices(file, name, content) VALUES ($1, $2::bytea, $3::bytea)",
                   {file.name, byteaText(name), byteaText(content)});
    transaction.commit();
}

bool unpublish(PgConnection& server, const std::string& name)
{
    return server.run("DELETE FROM plivor.published_files WHERE name = $1", {name}).affected() > 0;
}

std::vector<PublishedFile> publishedFiles(PgConnection& server)
{
    const PgResult rows = server.run("SELECT name, title, (extract(epoch FROM published_at) * 1000)::bigint "
                                     "FROM plivor.published_files ORDER BY published_at DESC, name");
    std::vector<PublishedFile> files;
    for (int row = 0; row < rows.rows(); ++row)
        files.push_back({rows.text(row, 0), rows.text(row, 1), rows.integer(row, 2)});
    return files;
}

std::string fetchPublished(PgConnection& server, const std::string& name, const std::string& folder)
{
    const auto unsafe = [](const std::string& what) {
        return ClassError(ClassError::Kind::UnsafeName, "the class offers a file with an unsafe name: " + what);
    };
    if (!isPlainFileName(name))
        throw unsafe(validUtf8(name));
    // One snapshot, so that the file and its voices are of the same publishing.
    PgTransaction transaction(server);
    // PostgreSQL accepts this only before the transaction's first query. Under its default level
    // each SELECT has a snapshot of its own, and a publish between the two could pair an old file
    // with new voices.
    server.run("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ");
    const PgResult file = server.run("SELECT content FROM plivor.published_files WHERE name = $1", {name});
    if (file.rows() == 0)
        throw ClassError(ClassError::Kind::NotPublished, name + " is no longer published");
    const PgResult voices =
        server.run("SELECT name, content FROM plivor.published_voices WHERE file = $1 ORDER BY name", {name});
    // The rows are held in the two results, so the transaction need not stay open during the disk
    // work.
    transaction.commit();

    // Every name is checked before anything is written.
    std::vector<std::string> voiceNames;
    // This loop only decodes and checks; a bad name in the last row still stops the copy before
    // the first voice is written.
    for (int row = 0; row < voices.rows(); ++row) {
        voiceNames.push_back(bytesOf(voices.text(row, 0)));
        if (!isPlainFileName(voiceNames.back()))
            throw unsafe(validUtf8(voiceNames.back()));
    }
    if (const std::error_code failure = folders::makePrivate(folder))
        throw ClassError(ClassError::Kind::LocalFile, folder + ": " + failure.message());
    for (int row = 0; row < voices.rows(); ++row)
        writeFile(folder + "/" + voiceNames[static_cast<size_t>(row)], bytesOf(voices.text(row, 1)));
    const std::string path = folder + "/" + name;
    // Written last: when a voice fails, the folder gets no new question file naming voices that
    // are not there.
    writeFile(path, bytesOf(file.text(0, 0)));
    return path;
}

std::optional<std::string> readPublished(PgConnection& server, const std::string& name)
{
    const PgResult file = server.run("SELECT content FROM plivor.published_files WHERE name = $1", {name});
    // A published file of no bytes gives an empty string, which is not the same as nothing.
    return file.rows() ? std::optional(bytesOf(file.text(0, 0))) : std::nullopt;
}

std::optional<std::string> readPublishedVoice(PgConnection& server, const std::string& file, const std::string& voice)
{
    // The name is compared as bytes, in the same form publish stored it, so it needs no conversion
    // to UTF-8.
    const PgResult found = server.run(
        "SELECT content FROM plivor.published_voices WHERE file = $1 AND name = $2::bytea", {file, byteaText(voice)});
    return found.rows() ? std::optional(bytesOf(found.text(0, 0))) : std::nullopt;
}
