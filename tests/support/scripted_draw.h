// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <gtest/gtest.h>

// The next of the generator's draws a test scripted, taken off the front;
// a draw the test did not script fails the test and gives 0.
inline int32_t takeScriptedDraw(std::deque<int32_t>& draws)
{
    if (draws.empty()) {
        ADD_FAILURE() << "a draw of the generator that the test did not script";
        return 0;
    }
    const int32_t draw = draws.front();
    draws.pop_front();
    return draw;
}
