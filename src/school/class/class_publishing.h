// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class PgConnection;

// A question file the teacher handed out to the class.
struct PublishedFile {
    // The file's name, as learners' copies are named (UTF-8).
    std::string name;
    // Its first line (UTF-8).
    std::string title;
    int64_t publishedAtMs = 0;

    bool operator==(const PublishedFile&) const = default;
};

// A question file and the voice files its records name, read for publishing:
// bytes as they are on the disk.
struct FileToPublish {
    std::string name;
    std::string title;
    std::string content;
    // Each voice's name as the records write it, and its bytes.
    std::vector<std::pair<std::string, std::string>> voices;
};

// Reads the question file and every voice file its records name (beside it,
// as the drill finds them). Throws a ClassError naming what cannot be
// published: a file that cannot be read, a name that is not UTF-8, a voice
// named by a path rather than a plain name, a voice file that is missing.
FileToPublish readForPublishing(const std::string& path);

// Publishes the file with its voices in one transaction, replacing a file of
// the same name and all its voices. The server lets only the teacher do it.
void publish(PgConnection& server, const FileToPublish& file);
// Withdraws the file and its voices; false when none of that name was published.
bool unpublish(PgConnection& server, const std::string& name);

// The published files, the newest first.
std::vector<PublishedFile> publishedFiles(PgConnection& server);

// Copies a published file with its voices into the folder (made when missing,
// kept to its owner), each file written whole and durably, the voices first;
// a copy made earlier is replaced. Returns the question file's path. Names
// that are not plain file names are refused (ClassError) before anything is
// written, whatever the server holds.
std::string fetchPublished(PgConnection& server, const std::string& name, const std::string& folder);

// A published file's bytes as handed out, or nothing when none of that name is.
std::optional<std::string> readPublished(PgConnection& server, const std::string& name);
// The bytes of one voice of a published file (its name as the records write
// it), or nothing when the file has no voice of that name.
std::optional<std::string> readPublishedVoice(PgConnection& server, const std::string& file, const std::string& voice);

// Whether a name is a plain file name: not empty, no "/", no control
// character and no mark that turns the text's direction, not "." or "..", at
// most 255 bytes.
bool isPlainFileName(const std::string& name);
