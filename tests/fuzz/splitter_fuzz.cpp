// SPDX-License-Identifier: GPL-3.0-or-later
// The splitter on any marked line: no crash, no read outside the line, and
// every piece it gives back is part of the line (a choice less its first byte).
#include "data/splitter.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte seeds the draws; the rest is the marked line.
    uint32_t state = data[0];
    const std::string marked(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto split = splitter::splitMarkedSentence(marked, [&] {
        state = state * 1103515245u + 12345u;
        return static_cast<int32_t>(state >> 1);
    });
    auto isPart = [&](const std::string& piece) { return marked.find(piece) != std::string::npos; };
    if (!isPart(split.sentenceStart) || (split.sentenceEnd && !isPart(*split.sentenceEnd)))
        std::abort();
    for (const auto& choice : split.choices)
        if (!isPart(choice))
            std::abort();
    return 0;
}
