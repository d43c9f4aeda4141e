// SPDX-License-Identifier: GPL-3.0-or-later
// The one reader of tables as spreadsheets save them: CSV with its quotes,
// tab-separated text, and the rows a quoting fault spoils.
#include "data/csv_rows.h"

#include <gtest/gtest.h>

namespace csv {

// A row as a failure shows it: lines, fields, fault.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.line << "-" << row.lastLine << " " << testing::PrintToString(row.fields) << " fault "
         << static_cast<int>(row.fault);
}

} // namespace csv

namespace {

using csv::Fault;
using csv::Row;

TEST(CsvRows, ReadsCsvWithQuotesAsSpreadsheetsWriteIt)
{
    const std::string text = "a,b\r\n"
                             "\"Yes, I do.\",\"He said \"\"hi\"\".\"\r\n"
                             "  \"spaced\" ,x\n"
                             "\"two\nlines\",y\n"
                             "plain \"quote\" inside,z\r\n"
                             "\n"
                             ",,\r"
                             "a lone CR ends a line\r"
                             "last,line";
    const std::vector<Row> expected{
        {1, 1, {"a", "b"}},          {2, 2, {"Yes, I do.", "He said \"hi\"."}}, {3, 3, {"spaced", "x"}},
        {4, 5, {"two\nlines", "y"}}, {6, 6, {"plain \"quote\" inside", "z"}},   {7, 7, {""}},
        {8, 8, {"", "", ""}},        {9, 9, {"a lone CR ends a line"}},         {10, 10, {"last", "line"}},
    };
    EXPECT_EQ(csv::readRows(text), expected);
    EXPECT_TRUE(csv::readRows("").empty());
    EXPECT_EQ(csv::readRows("a\n"), (std::vector<Row>{{1, 1, {"a"}}})) << "the last line break ends the last row";
}

TEST(CsvRows, AQuotingFaultSpoilsOnlyItsRow)
{
    const std::vector<Row> expected{
        {1, 1, {"closed", "b"}, Fault::TextAfterClosingQuote},
        {2, 2, {"fine", "row"}},
        {3, 3, {"never closed,c"}, Fault::QuoteNeverClosed}, // up to the end of its own line
        {4, 4, {"d", "e"}}, // and no line after it taken in
        {5, 5, {"f", "g"}},
    };
    EXPECT_EQ(csv::readRows("\"closed\" then text,b\nfine,row\n\"never closed,c\r\nd,e\nf,g\n"), expected);
    EXPECT_EQ(csv::readRows("a,\"open"), (std::vector<Row>{{1, 1, {"a", "open"}, Fault::QuoteNeverClosed}}));

    // A quote closed lines later takes those lines in: the row says which.
    EXPECT_EQ(csv::readRows("\"left open,c\nd,e\nf,\"g\"\nh,i\n"),
              (std::vector<Row>{{1, 3, {"left open,c\nd,e\nf,"}, Fault::TextAfterClosingQuote}, {4, 4, {"h", "i"}}}));
}

TEST(CsvRows, TabSeparatedTextUnquotesOnlyWholeFields)
{
    const std::string text = "Yes, I do.\tはい。\n"
                             "\"He said \"\"hi\"\".\"\t\"a, b\"\r\n"
                             "\"Hello,\" she said.\tx\r"
                             "\"a \"lone\" quote\"\t\"\n"
                             "one column\n"
                             "\t\n";
    const std::vector<Row> expected{
        {1, 1, {"Yes, I do.", "はい。"}},
        {2, 2, {"He said \"hi\".", "a, b"}},
        {3, 3, {"\"Hello,\" she said.", "x"}},
        {4, 4, {"\"a \"lone\" quote\"", "\""}},
        {5, 5, {"one column"}},
        {6, 6, {"", ""}},
    };
    EXPECT_EQ(csv::readTabRows(text), expected);
}

} // namespace
