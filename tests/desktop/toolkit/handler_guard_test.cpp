// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/program_error.h"
#include "support/test_platform.h"
#include "toolkit/handler_guard.h"

#include <gtest/gtest.h>

// Runs two handlers under one guard: the first throws after step 1, so step 2 is skipped and the
// error's text is recorded, and the guard still runs the second.
TEST(HandlerGuard, ShowsTheErrorAndStopsTheHandlerThere)
{
    TestPlatform test;
    HandlerGuard guard(test.errors);
    std::vector<int> steps;
    guard.run([&] {
        steps.push_back(1);
        throw cannotOpenError("/x/y.plv");
        steps.push_back(2);
    });
    guard.run([&] { steps.push_back(3); });
    EXPECT_EQ(steps, (std::vector<int>{1, 3}));
    EXPECT_EQ(test.errors.texts, QStringList{QStringLiteral("ファイル /x/y.plv は開けません")});
}
