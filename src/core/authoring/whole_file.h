// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace authoring {

// The bytes of a file (a list, a voice); throws "ファイル %s は開けません" when
// it cannot be read.
std::string readWholeFile(const std::string& path);

} // namespace authoring
