// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file leaves it holding its old or its whole new content, whatever
// stops the save, follows symbolic links, and reports every path it cannot
// write.
#include "data/line_list.h"
#include "data/program_error.h"
#include "support/read_only_folder.h"
#include "support/test_platform.h"

#include <chrono>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

// Each line takes 102 bytes with its line break, so 3,000 lines make 306,000 bytes. With a single
// letter throughout, a mixture of two contents or a shortened one cannot equal either.
std::string contentOf(char letter, int lines)
{
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += std::string(100, letter) + "\r\n";
    return text;
}

// The save_forever program, started with its output on a pipe.
class SavingChild {
public:
    // Returns only once the child has written five bytes, so the caller's delay before the kill is
    // counted from a running program and not from its start. It throws if the pipe, the start or
    // that first message fails.
    SavingChild(const std::string& path, int lines)
    {
        int out[2];
        if (::pipe(out) != 0)
            throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the pipe's write end; the read end is of no use to
        // it and is closed there.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string count = std::to_string(lines);
        // posix_spawn wants pointers to non-const char but does not change the strings, so the
        // casts are harmless. The count must stay in a named string to outlive the call.
        char* argv[] = {const_cast<char*>(SAVE_FOREVER), const_cast<char*>(path.c_str()),
                        const_cast<char*>(count.c_str()), nullptr};
        const int failed = posix_spawn(&pid_, SAVE_FOREVER, &actions, nullptr, argv, environ);
        // The parent gives up its own write end before it reads. Otherwise a child that died early
        // would leave the pipe open, and the read below would wait for ever instead of seeing the
        // end.
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (failed)
            throw std::runtime_error("cannot start save_forever");
        char ready[6] = {};
        if (::read(out[0], ready, 5) != 5)
            throw std::runtime_error("save_forever did not start");
        ::close(out[0]);
    }

    // Kills it with SIGKILL and waits until it is gone.
    void kill()
    {
        ::kill(pid_, SIGKILL);
        // Waiting also clears the dead process from the system's table, so 200 rounds leave no
        // zombies, and no child is still writing when the file is read.
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }

private:
    pid_t pid_ = 0;
};

} // namespace

// Each test gets a new fixture object, and with it a directory of its own.
class DurableSave : public testing::Test {
protected:
    ScopedTempDir dir;
};

// Starts from content A, lets a child save to the same path and kills it after a random delay, 200
// times over. After each kill the file must be exactly A or exactly B. A last undisturbed save
// then shows what is cleaned up.
TEST_F(DurableSave, AKilledSaveLeavesTheOldOrTheNewContentAndNoLeftoverAfterTheNextSave)
{
    // A file large enough that a kill often lands inside a write.
    constexpr int kLines = 3'000; // about 300 KB
    const std::string path = dir.file("big.plv");
    const std::string a = contentOf('a', kLines), b = contentOf('b', kLines);
    writeBytes(path, a);

    // The fixed seed repeats the same delays in each run, though where a kill lands still depends
    // on the machine.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> microseconds(0, 8'000);
    int sawA = 0, sawB = 0;
    for (int kill = 0; kill < 200; ++kill) {
        SavingChild child(path, kLines);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        child.kill();
        const std::string now = readBytes(path);
        // ASSERT ends the test at the first damaged file, as later rounds would start from it. The
        // size in the message tells a shortened file from a mixed one.
        ASSERT_TRUE(now == a || now == b) << "after kill " << kill << ": " << now.size() << " bytes";
        (now == a ? sawA : sawB)++;
    }
    EXPECT_GT(sawB, 0) << "the child never finished a save: the kills tested nothing";

    // The name joins a dot, the saved file's name and ".plivor-save-" with an ending, so the next
    // save of big.plv takes it for its own leftover. The second file shares only the beginning and
    // must survive, which keeps the cleaning from matching too widely.
    const fs::path leftover = dir.path() / ".big.plv.plivor-save-Ab12Cd";
    writeBytes(leftover.string(), "half a sav");
    writeBytes(dir.file(".big.plv.keep-me"), "the author's own");
    LineList(Lines{"final"}).saveToFile(path);
    EXPECT_EQ(readBytes(path), "final\r\n");
    EXPECT_EQ(folderContents(dir.path()), (std::vector<std::string>{".big.plv.keep-me", "big.plv"}))
        << "leftovers of killed saves are gone, other files stay";
}

TEST_F(DurableSave, ASymbolicLinkIsSavedThroughAndStays)
{
    fs::create_directory(dir.file("real"));
    const std::string target = dir.file("real/lesson.plv");
    writeBytes(target, "old\r\n");
    // A relative link is resolved from the folder of the link, not from the working directory of
    // the test.
    fs::create_symlink("real/lesson.plv", dir.file("link.plv"));
    fs::create_symlink("link.plv", dir.file("link-to-link.plv"));

    LineList(Lines{"new"}).saveToFile(dir.file("link.plv"));
    EXPECT_TRUE(fs::is_symlink(dir.file("link.plv")));
    EXPECT_EQ(readBytes(target), "new\r\n");

    // Two links have to be followed here; replacing either by a plain file would leave the target
    // with its old text.
    LineList(Lines{"newer"}).saveToFile(dir.file("link-to-link.plv"));
    EXPECT_TRUE(fs::is_symlink(dir.file("link-to-link.plv")));
    EXPECT_EQ(readBytes(target), "newer\r\n");
    // The target's folder must hold nothing else, so a temporary file left beside the target would
    // show.
    EXPECT_EQ(folderContents(dir.file("real")), std::vector<std::string>{"lesson.plv"});
}

// Builds each obstacle in a fresh directory, tries to save and expects the same error for all. The
// directory listing, and the old bytes where there was a file, must be as before.
TEST_F(DurableSave, APathThatCannotBeWrittenIsReportedAndNothingChanges)
{
    struct Case {
        const char* name;
        // Receives the directory from the loop, so each row describes its obstacle without owning
        // any files.
        std::function<std::string(ScopedTempDir&)> prepare; // returns the path to save to
        bool readOnlyFolder = false;
    };
    const std::vector<Case> cases{
        {"a link that points nowhere",
         [](ScopedTempDir& d) {
             fs::create_symlink("gone/lesson.plv", d.file("dangling.plv"));
             return d.file("dangling.plv");
         }},
        {"a link to a missing file in an existing folder",
         [](ScopedTempDir& d) {
             fs::create_symlink("missing.plv", d.file("dangling.plv"));
             return d.file("dangling.plv");
         }},
        {"a folder that cannot be written",
         [](ScopedTempDir& d) {
             fs::create_directory(d.file("locked"));
             writeBytes(d.file("locked/lesson.plv"), "old\r\n");
             return d.file("locked/lesson.plv");
         },
         true},
        {"no such folder", [](ScopedTempDir& d) { return d.file("no/such/folder.plv"); }},
        {"a folder",
         [](ScopedTempDir& d) {
             fs::create_directory(d.file("folder"));
             return d.file("folder");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTempDir place;
        const std::string path = c.prepare(place);
        const auto before = folderContents(place.path());
        // Dangling links, folders and missing paths are no regular files; for them this stays
        // empty and the comparison of bytes below is skipped.
        const std::string oldBytes = fs::is_regular_file(path) ? readBytes(path) : "";
        // Optional, so that the folder is locked only after prepare has written into it, and can
        // be released before the checks.
        std::optional<ReadOnlyFolder> locked;
        if (c.readOnlyFolder)
            locked.emplace(fs::path(path).parent_path());
        try {
            LineList(Lines{"new"}).saveToFile(path);
            // ADD_FAILURE does not leave the loop, so the checks below still show what an
            // unexpected save changed.
            ADD_FAILURE() << "saved";
        } catch (const ToolkitError& error) {
            // The message carries the path as the caller gave it, so for a dangling link it names
            // the link and not the missing target.
            EXPECT_EQ(error.what(), "ファイル " + path + " を作成できません");
        }
        locked.reset();
        EXPECT_EQ(folderContents(place.path()), before);
        if (!oldBytes.empty()) {
            EXPECT_EQ(readBytes(path), oldBytes);
        }
        // Looks inside the locked folder itself, where a temporary file would have been made next
        // to the lesson.
        if (c.readOnlyFolder) {
            EXPECT_EQ(folderContents(fs::path(path).parent_path()), std::vector<std::string>{"lesson.plv"});
        }
    }
}
