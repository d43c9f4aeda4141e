// SPDX-License-Identifier: GPL-3.0-or-later
// The cut of the Japanese field never reads outside the line and only ever
// returns pieces of it.
#include "data/question_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string line(reinterpret_cast<const char*>(data), size);
    const auto cut = question::cutJapanese(line);
    if (line.find(cut.japaneseText) == std::string::npos)
        std::abort();
    if (line.size() < cut.voiceFile.size()
        || line.compare(line.size() - cut.voiceFile.size(), std::string::npos, cut.voiceFile) != 0)
        std::abort();
    return 0;
}
