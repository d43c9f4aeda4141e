// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line_list.h"

#include <functional>
#include <string>

// Records of one question file written into a new question file elsewhere
// keep their voices: a relative voice name resolves beside the question file
// that names it, so each such voice is copied beside the new file.
namespace voice_copies {

// Copies the voices that the records of `questions` (a title line, then
// records) name from beside `sourceFile` to beside `targetFile`, keeping their
// names. A voice that is already there with the same content is left; where
// another file holds its name, the copy gets a free name ("q01_2.ogg") and
// the record is changed to name it. Absolute names and voices that are missing
// beside the source stay as they are. Every copy is durable (durable_file.h).
// Throws "ファイル %s を作成できません" when a copy cannot be written.
void bringAlong(LineList& questions, const std::string& sourceFile, const std::string& targetFile);
// The same for records that come from several question files: sourceOf
// gives the file of each record (numbered from 0).
void bringAlong(LineList& questions, const std::function<std::string(int record)>& sourceOf,
                const std::string& targetFile);

} // namespace voice_copies
