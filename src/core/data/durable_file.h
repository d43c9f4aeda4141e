// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <sys/uio.h>
#include <vector>

// Replaces a file's content so that, whatever happens (the program killed,
// the disk full, the power cut), the file holds either its old content or the
// whole new one:
// - the new content goes into a temporary file in the same folder, which is
//   flushed to the disk before it is renamed over the file, and the folder is
//   flushed after the rename, so the rename itself survives a power cut;
// - a symbolic link is followed: the file it points to receives the content
//   and the link stays; a link that points nowhere is refused;
// - an existing file keeps its permission bits; a new one gets the usual ones;
// - a temporary file left behind by an earlier save that was killed is
//   removed by the next save of the same file.
// Throws "ファイル %s を作成できません" (with the path as given) when the file
// cannot be written; the file is then left as it was.
// writeContent writes the whole new content into the open temporary file and
// says whether it succeeded; it must not close the file.
void replaceFileDurably(const std::string& path, const std::function<bool(int fd)>& writeContent);

// The same, for content in pieces, written with as few calls as the system allows.
void replaceFileDurably(const std::string& path, std::vector<iovec>& pieces);
