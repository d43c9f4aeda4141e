// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/program_fixture.h"
#include "toolkit/t_memo.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The program fixture with the results window under test.
class ResultsWindowTest : public testing::Test, public Program {
protected:
    TForm2& form2 = results();

    static std::vector<std::string> linesOf(const TMemo& memo) { return memo.lines().toVector(); }
};
