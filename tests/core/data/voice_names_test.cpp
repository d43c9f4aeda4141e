// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/voice_names.h"

#include <gtest/gtest.h>

using namespace voice_names;

// Checks the three steps by which a record gets its voice file: finding the path for a name,
// deriving a name from the question file and record number, and appending that name to the
// Japanese line. All work on strings alone, so the paths in the cases need not exist.
TEST(VoicePath, RelativeNamesLieBesideTheQuestionFile)
{
    struct Case {
        std::string questionFile, voiceName, path;
    };
    // An absolute voice name replaces the folder altogether, and ".." is passed on unresolved. A
    // question file without a folder part gives the bare name, with no "./" or "/" in front.
    for (const Case& c : std::vector<Case>{
             {"/home/k/drills/u5.plv", "q01.ogg", "/home/k/drills/q01.ogg"},
             {"/home/k/drills/u5.plv", "voice/q01.wav", "/home/k/drills/voice/q01.wav"},
             {"/home/k/drills/u5.plv", "../common/hello.mp3", "/home/k/drills/../common/hello.mp3"},
             {"/home/k/drills/u5.plv", "/srv/voices/q01.ogg", "/srv/voices/q01.ogg"},
             {"drills/u5.plv", "q01.ogg", "drills/q01.ogg"},
             {"u5.plv", "q01.ogg", "q01.ogg"},
             {"", "q01.ogg", "q01.ogg"},
         }) {
        EXPECT_EQ(voicePath(c.questionFile, c.voiceName), c.path) << c.questionFile << " + " << c.voiceName;
    }
}

TEST(DerivedVoiceName, FileNameWithoutExtensionAndRecordNumber)
{
    struct Case {
        std::string questionFile;
        int record;
        std::string name;
    };
    // The number is padded to three digits but never cut, so 1234 stays whole. Only the last
    // extension is removed, and a dot in a folder name does not count. The path is UTF-8 while the
    // derived name is in code page 932, with "_" for each letter that cannot be converted.
    for (const Case& c : std::vector<Case>{
             {"/a/b/unit5.plv", 1, "unit5_001.ogg"},
             {"/a/b/unit5.plv", 25, "unit5_025.ogg"},
             {"/a/b/unit5.plv", 1234, "unit5_1234.ogg"},
             {"/a/b.d/unit5", 3, "unit5_003.ogg"},
             {"/a/b/my.unit.5.dat", 2, "my.unit.5_002.ogg"},
             {"/a/b/.plv", 1, ".plv_001.ogg"},
             {"/a/第5課.plv", 1,
              "\x91\xE6"
              "5\x89\xDB_001.ogg"}, // 第5課 in code page 932
             {"/a/\xED\x95\x9C\xEA\xB8\x80 5.plv", 1, "__ 5_001.ogg"}, // Korean letters the code page lacks
         }) {
        EXPECT_EQ(derivedName(c.questionFile, c.record), c.name) << c.questionFile;
    }
}

TEST(WithVoiceName, AddsTheNameOnlyWhereTheQuizReadsItBack)
{
    const std::string sentence = "\x8C\x5A\x82\xC6\x8E\x84\x81\x42"; // 兄と私。
    struct Case {
        std::string japanese;
        std::optional<std::string> line;
    };
    // An empty sentence is accepted, since the cut gives back an empty text and the full name.
    // Where the joined line would be read back differently the result is nullopt.
    for (const Case& c : std::vector<Case>{
             {sentence, sentence + "/u_001.ogg"},
             {"", "/u_001.ogg"},
             {"A/B", std::nullopt}, // a "/" of its own would cut the sentence there
             {"A/", std::nullopt},
             {"u_001.ogg", std::nullopt}, // the same text on both sides reads as no voice
             {"\x8C", std::nullopt}, // an unpaired lead byte swallows the "/"
         }) {
        EXPECT_EQ(withVoiceName(c.japanese, "u_001.ogg"), c.line) << c.japanese;
    }
}
