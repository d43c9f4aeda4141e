// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the teacher's class list, and the names a learner may have.
#include "class/class_error.h"
#include "class/csv_field.h"
#include "class/learner_list.h"

#include <gtest/gtest.h>

namespace {

TEST(LearnerList, ReadsLinesAsSpreadsheetsWriteThem)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<Learner> learners;
    };
    const std::vector<Case> cases = {
        {"logins alone", "s001\ns002\n", {{"s001", ""}, {"s002", ""}}},
        {"with full names, CRLF, no last line break",
         "s001,山田 太郎\r\ns002,鈴木 花子",
         {{"s001", "山田 太郎"}, {"s002", "鈴木 花子"}}},
        {"a header and a byte order mark", "\xEF\xBB\xBFLogin,Full name\ns001,A\n", {{"s001", "A"}}},
        {"quoted fields", "\"s001\",\"Tanaka, \"\"Ken\"\"\"\n", {{"s001", "Tanaka, \"Ken\""}}},
        {"blank lines, comments and empty columns", "# class 3A\n\ns001,A,,\n,,\n", {{"s001", "A"}}},
        {"a login further down named login is a learner", "s001\nlogin\n", {{"s001", ""}, {"login", ""}}},
        {"lines ended by a lone CR", "s001,A\rs002\r", {{"s001", "A"}, {"s002", ""}}},
        {"a quote inside a field is text", "s001,Ken \"the\" Tanaka\n", {{"s001", "Ken \"the\" Tanaka"}}},
        {"a comment's quote hides no learner", "# 3A \"old list\ns001\n", {{"s001", ""}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readLearnerList(c.text), c.learners) << c.what;
}

TEST(LearnerList, NamesTheLineOfTheFirstMistake)
{
    struct Case {
        std::string text;
        const char* saying;
    };
    const std::vector<Case> cases = {
        {"s001\ns001\n", "line 2: \"s001\" is in the list twice"},
        {"s001,A,extra\n", "line 1: expected login,full name but found 3 fields"},
        {"s001\npg_monitor\n", "line 2: names starting with \"pg_\" are PostgreSQL's own"},
        {"s001\n\n a\n", "line 3: the login name starts or ends with a space"},
        {",Nameless\n", "line 1: the login name is empty"},
        {std::string(64, 'x') + '\n', "line 1: the login name is longer than 63 bytes"},
        {"s\x01x\n", "line 1: the login name holds a control character"},
        {"s\xff\n", "line 1: the login name is not UTF-8"},
        {"s001\nCurrent_User\n", "line 2: \"Current_User\" is a word of SQL or pg_hba.conf, not a name"},
        {"public\n", "line 1: \"public\" is a word of SQL or pg_hba.conf, not a name"},
        {"all\n", "line 1: \"all\" is a word of SQL or pg_hba.conf, not a name"},
        {"s001\n\"s002,B\ns003\n", "line 2: a quote (\") is never closed"},
        {"s001\n\"s002\" x,B\n", "line 2: text follows a closing quote (\")"},
        {"s001,\"A\ns002,B\ns003,C\",\n", "line 1: a quoted field runs on to line 3 (a name holds no line break)"},
        {"s001\rs001\r", "line 2: \"s001\" is in the list twice"},
    };
    for (const Case& c : cases) {
        try {
            readLearnerList(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ClassError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(c.saying)) << error.what();
        }
    }
}

TEST(LearnerList, FieldsAreQuotedOnlyWhenTheyMustBe)
{
    EXPECT_EQ(csvField("plain"), "plain");
    EXPECT_EQ(csvField("a,b"), "\"a,b\"");
    EXPECT_EQ(csvField("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(csvField("two\nlines"), "\"two\nlines\"");
}

TEST(LearnerList, ASpreadsheetFormulaIsKeptAsText)
{
    struct Case {
        const char* text;
        const char* field;
    };
    const Case cases[] = {
        {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
        {"+1", "'+1"},
        {"-s001", "'-s001"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tx", "'\tx"},
        {"\rx", "\"'\rx\""},
        {"=a,b", "\"'=a,b\""},
        {"a=b", "a=b"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(csvField(c.text), c.field) << c.text;
}

} // namespace
