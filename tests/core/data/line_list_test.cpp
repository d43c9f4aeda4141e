// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/line_list.h"
#include "data/program_error.h"
#include "support/temp_folder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using Lines = std::vector<std::string>;

// Checks the line container from three sides: cutting text into lines and joining them again,
// editing by index, and loading and saving real files. Expected contents are plain string vectors,
// so most tests end by comparing toVector(), and the saved form is compared byte for byte. Bad
// indexes and file errors must arrive as ToolkitError with an exact message, and the tests then
// look at the list or the target file to see that the failure changed nothing.
TEST(LineListLoading, CutsAtEveryKindOfBreak)
{
    struct Case {
        std::string text;
        Lines lines;
    };
    // A break ends a line instead of separating two, so "a\r\nb\r\n" gives two lines with no empty
    // third, while "\r\n" alone gives one empty line. CR LF counts once but LF CR counts twice,
    // hence the empty line in "a\n\rb". A NUL ends the whole text: "l5 before" is the last line
    // and l6 never appears.
    const std::vector<Case> cases{
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"\n\n", {"", ""}},
        {"l0\r\nl1\r\nl2\r\nl3\r\nl4\r\nl5 before" + std::string(1, '\0') + " after\r\nl6\r\n",
         {"l0", "l1", "l2", "l3", "l4", "l5 before"}},
        {std::string(1, '\0') + "x", {}},
        {"  kept  \t\r\n\x83\x5C\x81\r\n", {"  kept  \t", "\x83\x5C\x81"}},
    };
    for (const auto& c : cases) {
        LineList list;
        list.assignText(c.text);
        EXPECT_EQ(list.toVector(), c.lines) << testing::PrintToString(c.text);
    }
}

TEST(LineListLoading, FindsBreaksAtEveryPlaceOfALongText)
{
    // Lines of 1 to 23 bytes between breaks of each kind, so that the breaks
    // (a CR LF split between them too) fall at every place of the sixteen
    // bytes the text is searched in at a time.
    const Lines breaks{"\r\n", "\n", "\r"};
    Lines lines;
    std::string text;
    // Lengths repeat every 23 lines and breaks every 3, so each length meets each kind of break
    // within 69 lines. No line is empty, which keeps a lone "\r" from running into a following
    // "\n" and being read as one break.
    for (size_t i = 0; i < 500; ++i) {
        lines.push_back(std::string(1 + i % 23, static_cast<char>('a' + i % 26)));
        text += lines.back() + breaks[i % breaks.size()];
    }
    // The last line has i = 499, and 499 % 3 = 1 picks "\n". Cutting one byte therefore removes
    // the whole final break, and the unended last line must still be loaded.
    for (const std::string& ending : {text, text.substr(0, text.size() - 1)}) {
        LineList list;
        list.assignText(ending);
        EXPECT_EQ(list.toVector(), lines);
    }
}

TEST(LineListSaving, EndsEveryLineWithCrLf)
{
    // No lines and one empty line stay distinct when saved: the first gives no bytes, the second a
    // single break.
    EXPECT_EQ(LineList(Lines{}).toText(), "");
    EXPECT_EQ(LineList(Lines{""}).toText(), "\r\n");
    EXPECT_EQ(LineList(Lines{"a", "", "b"}).toText(), "a\r\n\r\nb\r\n");
}

TEST(LineListOperations, EditAnywhereAndReportBadIndex)
{
    LineList list(Lines{"a", "b", "c"});
    // Inserting at 4 when there are four lines is allowed and appends. The list goes start a b c
    // end, then start a B c end, then remove(3) takes out "c".
    list.insert(0, "start");
    list.insert(4, "end");
    list.set(2, "B");
    list.remove(3);
    list.append("last");
    EXPECT_EQ(list.toVector(), (Lines{"start", "a", "B", "end", "last"}));

    struct Case {
        const char* what;
        std::function<void()> call;
        const char* text;
    };
    // With five lines, 5 is the first bad index for get, set and remove, but insert accepts 5 as
    // the end, so its first bad index is 6. The calls capture the list by reference and thus all
    // act on the same one.
    const std::vector<Case> cases{
        {"get past end", [&] { list.get(5); }, "リストのインデックスが範囲を超えています (5)"},
        {"get negative", [&] { list.get(-1); }, "リストのインデックスが範囲を超えています (-1)"},
        {"set past end", [&] { list.set(5, "x"); }, "リストのインデックスが範囲を超えています (5)"},
        {"delete past end", [&] { list.remove(7); }, "リストのインデックスが範囲を超えています (7)"},
        {"insert past end", [&] { list.insert(6, "x"); }, "リストのインデックスが範囲を超えています (6)"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << " did not fail";
        } catch (const ToolkitError& error) {
            EXPECT_STREQ(error.what(), c.text) << c.what;
        }
    }
    EXPECT_EQ(list.count(), 5) << "failed calls change nothing";
    list.clear();
    EXPECT_EQ(list.count(), 0);
}

TEST(LineListOperations, RotatingRecordsThroughManyBlocksKeepsOrder)
{
    // Enough lines to span several storage blocks, loaded from text with mixed
    // breaks; move records to the end as the quiz does, edit, and compare with
    // a plain vector doing the same, in memory and as saved text.
    Lines model;
    std::string text;
    for (int i = 0; i < 5000; ++i) {
        model.push_back("line " + std::to_string(i));
        text += model.back() + (i % 700 == 3 ? "\n" : "\r\n");
    }
    LineList list;
    list.assignText(text);
    model[4100] = "changed";
    list.set(4100, "changed");
    // Both sides must be edited in the same order, since each removal shifts the indexes behind
    // it.
    model.erase(model.begin() + 2047);
    list.remove(2047);
    model.erase(model.begin() + 1024);
    list.remove(1024);
    for (int start : {1, 12, 2000, 4980, 1}) {
        // Eleven moves from the same index carry one whole record to the end, because each removal
        // pulls the record's next line into place at start. The copy is appended first, while
        // start still names the line to be moved.
        for (int k = 0; k < 11; ++k) {
            model.push_back(model[static_cast<size_t>(start)]);
            model.erase(model.begin() + start);
            list.append(list.get(start));
            list.remove(start);
        }
    }
    for (int i = 0; i < 3000; ++i) {
        model.insert(model.begin() + 7, "ins");
        list.insert(7, "ins");
    }
    EXPECT_EQ(list.toVector(), model);
    std::string expected;
    for (const auto& line : model)
        expected += line + "\r\n";
    EXPECT_EQ(list.toText(), expected);
    ScopedTempDir dir;
    list.saveToFile(dir.file("saved.plv"));
    EXPECT_EQ(readBytes(dir.file("saved.plv")), expected);
}

// GoogleTest builds a new fixture object for each test, so every test gets its own folder and can
// count the files in it.
class LineListFiles : public testing::Test {
protected:
    ScopedTempDir dir;
};

TEST_F(LineListFiles, LoadSaveLoadKeepsEveryByte)
{
    // The text mixes LF, CR and LF CR and ends without a break. Saving turns each break into CR LF
    // and adds one at the end; the bytes within the lines must survive, even those that form no
    // valid text.
    const std::string text = "title\n\x83\x7C\x83\x5C/v.wav\rline with \xFF\xFE bytes\n\rlast";
    writeBytes(dir.file("in.plv"), text);
    LineList first;
    first.loadFromFile(dir.file("in.plv"));
    first.saveToFile(dir.file("out.plv"));
    EXPECT_EQ(readBytes(dir.file("out.plv")),
              "title\r\n\x83\x7C\x83\x5C/v.wav\r\nline with \xFF\xFE bytes\r\n\r\nlast\r\n");
    LineList second;
    second.loadFromFile(dir.file("out.plv"));
    EXPECT_TRUE(first == second);
}

TEST_F(LineListFiles, OneLongLineLoadsWhole)
{
    const std::string line(20 * 1024 * 1024, 'x');
    writeBytes(dir.file("long.txt"), line);
    LineList list;
    list.loadFromFile(dir.file("long.txt"));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.view(0).size(), line.size());
}

TEST_F(LineListFiles, UnreadablePathsFailWithTheOpenError)
{
    // On Linux a folder can be opened for reading and fails only when read, so it is tried beside
    // the missing path.
    std::filesystem::create_directory(dir.file("folder"));
    for (const std::string& path : {dir.file("missing.plv"), dir.file("folder")}) {
        LineList list(Lines{"kept"});
        try {
            list.loadFromFile(path);
            ADD_FAILURE() << path << " loaded";
        } catch (const ToolkitError& error) {
            EXPECT_EQ(error.what(), "ファイル " + path + " は開けません");
        }
        EXPECT_EQ(list.toVector(), Lines{"kept"});
    }
}

TEST_F(LineListFiles, SaveThatRunsOutOfSpaceLeavesTheEarlierFileIntact)
{
    // A file size limit makes the write fail part-way, as a full disk does,
    // and holds for root too.
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser's file system, in memory, has no size limit to run into";
#endif
    writeBytes(dir.file("target.plv"), "old\r\n");
    LineList big;
    big.append(std::string(1 << 16, 'y'));

    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    // SIGXFSZ ends the process by default. Ignoring it makes the oversized write return an error
    // instead, so this must come before the limit is lowered.
    auto* previousHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, which lets an unprivileged
    // process raise the soft one again below.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    // The outcome is kept in a flag so that the limit and the signal handler, which apply to the
    // whole process, are restored before it is checked.
    bool failed = false;
    try {
        big.saveToFile(dir.file("target.plv"));
    } catch (const ToolkitError& error) {
        failed = true;
        EXPECT_EQ(error.what(), "ファイル " + dir.file("target.plv") + " を作成できません");
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(failed);
    EXPECT_EQ(readBytes(dir.file("target.plv")), "old\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";
    // With the limit gone the same list saves completely: 65536 bytes of text plus the closing CR
    // LF.
    big.saveToFile(dir.file("target.plv"));
    EXPECT_EQ(readBytes(dir.file("target.plv")).size(), (1u << 16) + 2);
}
