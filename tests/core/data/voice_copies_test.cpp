// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/voice_copies.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

// Checks what happens to a record's voice file when its questions go into a file in another
// folder. Each case builds a lessons folder with one voice and a review folder, calls bringAlong
// on a one-record list, then compares the record's first line and the contents of both folders.
TEST(VoiceCopies, OnlyWhatTheNewFileCannotReachIsCopiedOrRenamed)
{
    struct Case {
        const char* what;
        std::string japanese; // the record's first line, voice part included
        std::string target; // the new file, in the test's folder
        const char* alreadyThere; // content of "review/v.ogg" before, or nullptr
        std::string japaneseAfter;
        std::vector<std::string> reviewAfter; // the review folder's files afterwards
    };
    // A name taken by different content leads to a copy under "v_2.ogg" and a changed line. If the
    // content is the same, the file there is used and the line stays. A voice that does not exist
    // is no error: the line is kept and nothing is copied.
    const Case cases[] = {
        {"a relative voice", "A/v.ogg", "review/x.plv", nullptr, "A/v.ogg", {"v.ogg"}},
        {"its copy already there", "A/v.ogg", "review/x.plv", "voice", "A/v.ogg", {"v.ogg"}},
        {"another file under its name", "A/v.ogg", "review/x.plv", "other", "A/v_2.ogg", {"v.ogg", "v_2.ogg"}},
        {"the same folder", "A/v.ogg", "lessons/x.plv", nullptr, "A/v.ogg", {}},
        {"no voice", "A", "review/x.plv", nullptr, "A", {}},
        {"a missing voice", "A/gone.ogg", "review/x.plv", nullptr, "A/gone.ogg", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedTempDir folder;
        std::filesystem::create_directories(folder.file("lessons"));
        std::filesystem::create_directories(folder.file("review"));
        writeBytes(folder.file("lessons/v.ogg"), "voice");
        if (c.alreadyThere)
            writeBytes(folder.file("review/v.ogg"), c.alreadyThere);
        // A title and one record of eleven lines, so the Japanese line has index 1.
        LineList questions({"title", c.japanese, "B.", "", "", "", "", "", "", "", ".", "B"});

        voice_copies::bringAlong(questions, folder.file("lessons/unit.plv"), folder.file(c.target));

        EXPECT_EQ(questions.get(1), c.japaneseAfter);
        EXPECT_EQ(folderContents(folder.file("review")), c.reviewAfter);
        for (const std::string& name : c.reviewAfter) {
            // A file that was in the review folder beforehand must keep its own content; any other
            // file there must be a copy of the voice.
            const bool leftAsItWas = name == "v.ogg" && c.alreadyThere;
            EXPECT_EQ(readBytes(folder.file("review/" + name)), leftAsItWas ? c.alreadyThere : "voice") << name;
        }
        // The original must remain, since voices are copied and not moved.
        EXPECT_EQ(folderContents(folder.file("lessons")), std::vector<std::string>{"v.ogg"});
    }
}
