#pragma once

#include "main/plivor_app.h"
#include "support/test_platform.h"
#include "toolkit/t_memo.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// A fresh application in a temporary working folder; the results window under test.
class ResultsWindowTest : public testing::Test {
protected:
    ScopedTempDir dir;
    TestPlatform test;
    PlivorApp app{test.platform};
    TForm1& form1 = *app.Form1;
    TForm2& form2 = *app.Form2;

    static std::vector<std::string> linesOf(const TMemo& memo) { return memo.lines().toVector(); }
};
