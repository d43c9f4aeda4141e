// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes load as lines; saving and loading again gives the same lines.
#include "data/line_list.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LineList first;
    first.assignText(std::string_view(reinterpret_cast<const char*>(data), size));
    LineList second;
    second.assignText(first.toText());
    if (!(first == second))
        std::abort();
    // Edits in the middle keep the list consistent with its text form.
    if (first.count() > 2) {
        first.insert(first.count() / 2, "x");
        first.remove(1);
        LineList third;
        third.assignText(first.toText());
        if (!(first == third))
            std::abort();
    }
    return 0;
}
