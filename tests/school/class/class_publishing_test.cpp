// SPDX-License-Identifier: GPL-3.0-or-later
// Handing question files out to the class: the teacher publishes, learners
// list and copy them, byte for byte, voices and all.
#include "class/class_error.h"
#include "class/class_publishing.h"
#include "class_fixture.h"
#include "support/records.h"

namespace {

// Follows a question file from the teacher's folder through the server into a learner's folder.
// The constructor adds two learners and writes unit1.plv with two voice files; the tests then
// publish as the teacher, and list or fetch as learner a. They compare bytes at both ends and
// check that withdrawn files, learners who try to publish, names that are not plain and missing
// voices are turned away. The teacher's folder must be complete before readForPublishing, which
// reads the voices along with the question file.
class HandingOut : public ClassTest {
protected:
    HandingOut()
    {
        addLearners({"a", "b"});
        std::filesystem::create_directory(folder.file("teacher"));
        // The length is given because the text holds a zero byte: 4 for OggS, 1 for the zero and 9
        // for the rest make 14. Without it the string would end after OggS, and the test would not
        // show that zero bytes survive the copy.
        writeBytes(folder.file("teacher/unit1_001.ogg"), std::string("OggS\0voice one", 14));
        writeBytes(folder.file("teacher/unit1_002.ogg"), "OggS voice two \xff\xfe");
        writeQuestions("\x91\xE6\x88\xEA\x89\xDB"); // 第一課
    }

    // unit1.plv with two records, each naming its voice.
    void writeQuestions(const std::string& title)
    {
        Record first = numberedRecord(1);
        // A record names its voice by a slash and the file name at the end of its Japanese text.
        // The third record is left without one, so the file mixes records with and without voices.
        first.japanese += "/unit1_001.ogg";
        Record second = numberedRecord(2);
        second.japanese += "/unit1_002.ogg";
        writeBytes(folder.file("teacher/unit1.plv"), questionFile(title, {first, second, numberedRecord(3)}));
    }

    PgConnection teacher = asTeacher();
};

TEST_F(HandingOut, ALearnerGetsTheFileAndItsVoicesByteForByte)
{
    publish(teacher, readForPublishing(folder.file("teacher/unit1.plv")));

    PgConnection a = asLearner("a");
    const std::vector<PublishedFile> listed = publishedFiles(a);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].name, "unit1.plv");
    // The title was written in the question file's own encoding and is listed as UTF-8, while the
    // copy below must keep the original bytes.
    EXPECT_EQ(listed[0].title, "第一課");

    const std::string copy = fetchPublished(a, "unit1.plv", folder.file("a/class"));
    EXPECT_EQ(copy, folder.file("a/class/unit1.plv"));
    // The whole folder is compared, so a file left over from the copying would fail the test as
    // well as a missing one.
    EXPECT_EQ(folderContents(folder.file("a/class")),
              (std::vector<std::string>{"unit1.plv", "unit1_001.ogg", "unit1_002.ogg"}));
    for (const char* name : {"unit1.plv", "unit1_001.ogg", "unit1_002.ogg"})
        EXPECT_EQ(readBytes(folder.file(std::string("a/class/") + name)),
                  readBytes(folder.file(std::string("teacher/") + name)))
            << name;
}

TEST_F(HandingOut, PublishingAgainReplacesTheFileAndTheLearnersCopy)
{
    publish(teacher, readForPublishing(folder.file("teacher/unit1.plv")));
    PgConnection a = asLearner("a");
    fetchPublished(a, "unit1.plv", folder.file("a/class"));

    writeQuestions("\x91\xE6\x93\xF1\x94\xC5"); // 第二版
    writeBytes(folder.file("teacher/unit1_002.ogg"), "OggS the second voice, recorded again");
    publish(teacher, readForPublishing(folder.file("teacher/unit1.plv")));
    // Still one entry: publishing under a name already handed out replaces that file instead of
    // adding a second.
    EXPECT_EQ(publishedFiles(a).size(), 1u);
    EXPECT_EQ(publishedFiles(a).at(0).title, "第二版");

    fetchPublished(a, "unit1.plv", folder.file("a/class"));
    EXPECT_EQ(readBytes(folder.file("a/class/unit1.plv")), readBytes(folder.file("teacher/unit1.plv")));
    EXPECT_EQ(readBytes(folder.file("a/class/unit1_002.ogg")), "OggS the second voice, recorded again");

    // The result tells whether there was a file to withdraw: true the first time, false once it is
    // gone.
    EXPECT_TRUE(unpublish(teacher, "unit1.plv"));
    EXPECT_FALSE(unpublish(teacher, "unit1.plv"));
    EXPECT_TRUE(publishedFiles(a).empty());
    // Withdrawing a file has to take its voices along, or their rows would stay behind without a
    // file.
    EXPECT_EQ(teacher.run("SELECT count(*) FROM plivor.published_voices").integer(0, 0), 0);
    try {
        fetchPublished(a, "unit1.plv", folder.file("a/class"));
        ADD_FAILURE() << "fetched a withdrawn file";
    } catch (const ClassError& error) {
        EXPECT_NE(std::string(error.what()).find("no longer published"), std::string::npos) << error.what();
    }
}

TEST_F(HandingOut, OnlyTheTeacherHandsOut)
{
    PgConnection a = asLearner("a");
    // Nothing is published in this test, so the DELETE and the UPDATE would touch no row.
    // PostgreSQL still refuses them with 42501, insufficient privilege, because it checks the
    // right to the table before it looks for rows.
    for (const char* sql : {"INSERT INTO plivor.published_files(name, title, content) VALUES ('x.plv', 'x', '')",
                            "DELETE FROM plivor.published_files", "UPDATE plivor.published_voices SET content = ''"}) {
        try {
            a.run(sql);
            ADD_FAILURE() << "a learner ran " << sql;
        } catch (const ClassError& error) {
            EXPECT_EQ(error.sqlState(), "42501") << sql;
        }
    }
    try {
        publish(a, readForPublishing(folder.file("teacher/unit1.plv")));
        ADD_FAILURE() << "a learner published";
    } catch (const ClassError& error) {
        EXPECT_EQ(error.sqlState(), "42501");
    }
}

TEST_F(HandingOut, NamesThatWouldLeaveTheLearnersFolderAreRefusedByTheServerAndTheLearner)
{
    for (const char* name : {"../evil.plv", ".", "..", ""})
        EXPECT_THROW(teacher.run("INSERT INTO plivor.published_files(name, title, content) VALUES ($1, 't', '')",
                                 {std::string(name)}),
                     ClassError)
            << name;
    // The file's name is a plain one here and the teacher may write to both tables, so it is the
    // voice's name that has to be refused.
    EXPECT_THROW(teacher.run("INSERT INTO plivor.published_files(name, title, content) VALUES ('ok.plv', 't', '')"
                             "; INSERT INTO plivor.published_voices(file, name, content) "
                             "VALUES ('ok.plv', '\\x2e2e2f78'::bytea, '')"),
                 ClassError);

    struct Case {
        const char* name;
        bool plain;
    };
    // U+202E turns the direction of the text after it: the name that ends in vlp.exe is shown as
    // rloexe.plv and would pass for a question file. The last case is plain although its bytes are
    // not UTF-8, as names need not be in that encoding.
    for (const Case& c :
         {Case{"unit1.plv", true}, Case{"第一課.plv", true}, Case{"../x.plv", false}, Case{"a/b.plv", false},
          Case{"..", false}, Case{".", false}, Case{"", false}, Case{"rlo\u202Evlp.exe", false},
          Case{"a\u2066b.plv", false}, Case{"tab\tname.plv", false}, Case{"line\nbreak.plv", false},
          Case{"c1\u0085.plv", false}, Case{"del\x7f.plv", false}, Case{"\x91\xE6\x88\xEA.ogg", true}})
        EXPECT_EQ(isPlainFileName(c.name), c.plain) << c.name;
    // The length 3 keeps the zero byte in the name; built from the bare literal, the string would
    // be just "a" and pass.
    EXPECT_FALSE(isPlainFileName(std::string("a\0b", 3)));
    EXPECT_FALSE(isPlainFileName(std::string(256, 'x')));
}

TEST_F(HandingOut, OneUnsafeVoiceNameStopsTheCopyBeforeAnythingIsWritten)
{
    // Written straight into the tables, as no PLIVOR would hand it out.
    teacher.run("INSERT INTO plivor.published_files(name, title, content) VALUES ('unit9.plv', 't', 'x')");
    // In name order the bad voice stands between two good ones. A copy that checked each name only
    // when its turn came would already have written a_first.ogg. The server takes all three rows,
    // so the learner's side has to find the bad name.
    for (const char* voice : {"a_first.ogg", "m\u202Egg.exe", "z_last.ogg"})
        teacher.run("INSERT INTO plivor.published_voices(file, name, content) "
                    "VALUES ('unit9.plv', convert_to($1, 'UTF8'), 'OggS')",
                    {std::string(voice)});
    PgConnection a = asLearner("a");
    try {
        fetchPublished(a, "unit9.plv", folder.file("a/class"));
        ADD_FAILURE() << "copied a voice with an unsafe name";
    } catch (const ClassError& error) {
        EXPECT_EQ(error.kind(), ClassError::Kind::UnsafeName) << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(folder.file("a/class/a_first.ogg")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("a/class/unit9.plv")));
}

TEST_F(HandingOut, AFileWithAVoiceMissingIsNotPublished)
{
    std::filesystem::remove(folder.file("teacher/unit1_002.ogg"));
    try {
        // The missing voice is found while reading the teacher's folder, before there is anything
        // to pass to publish.
        readForPublishing(folder.file("teacher/unit1.plv"));
        ADD_FAILURE() << "read a file whose voice is missing";
    } catch (const ClassError& error) {
        EXPECT_NE(std::string(error.what()).find("unit1_002.ogg: cannot be read"), std::string::npos) << error.what();
    }
}

} // namespace
