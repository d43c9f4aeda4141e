// SPDX-License-Identifier: GPL-3.0-or-later
// A learner's whole session over the sample questions: open, drill three
// questions with one wrong answer, see the results, retry the wrong one.
#include "main/form1.h"
#include "results/form2.h"
#include "support/program_fixture.h"
#include "support/read_only_folder.h"
#include "toolkit/display_text.h"
#include "toolkit/t_button.h"
#include "toolkit/t_label.h"
#include "toolkit/t_memo.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Loads through the program's own LineList, so the result can be compared directly with the
// drill's question list.
Lines fileLines(const std::string& path)
{
    LineList lines;
    lines.loadFromFile(path);
    return lines.toVector();
}

// Joins lines into the exact bytes expected on disk: each line, the last included, ends in CR LF,
// and no lines give an empty string.
std::string crlf(const Lines& lines)
{
    std::string bytes;
    for (const auto& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

} // namespace

TEST(SampleSession, DrillThenRetryTheWrongAnswer)
{
    Program session;
    const std::string sample = session.folder.file("sample.plv");
    // The drill writes "dame.txt" into the folder of the question file, so it runs on a copy.
    std::filesystem::copy_file(PLIVOR_SAMPLES_DIR "/sample.plv", sample);
    const Lines file = fileLines(sample);
    // The second question's 11 lines, indexes 12 to 22 counted from zero; the end iterator is
    // exclusive.
    const Lines record2(file.begin() + 12, file.begin() + 23);

    session.open(sample);
    session.typeLimit("3");
    session.click(session.form().NEXT);
    // The pieces leave out the sentence's first word and its ending, which come from the program:
    // "I" before them and "morning." after.
    session.answer({"get up", "at", "seven", "every"});
    session.click(session.form().NEXT);
    session.answer({}); // the sentence end alone: wrong
    session.click(session.form().NEXT);
    session.answer({"has", "lived", "in", "Tokyo", "for", "three"});
    session.click(session.form().NEXT); // ends the drill

    // The fixed time that the log is expected to carry at the start and beside the score; the two
    // spaces belong to the format.
    const std::string stamp = "2026/12/15  13:14:15";
    const std::string japanese2 = sjis("あなたは犬を飼っていますか。");
    const Lines expectedLog{
        stamp,
        "",
        sjis(" ○ 私は毎朝七時に起きます。"),
        "   I get up at seven every morning.",
        "",
        " X " + japanese2,
        " X Do?",
        "   Do you have a dog?",
        "",
        sjis(" ○ 彼女は三年間東京に住んでいます。"),
        "   She has lived in Tokyo for three years.",
        "",
        stamp + "   " + sjis("正答数／出題数  ") + "2 / 3",
        "",
        "2026/12/15",
    };
    // Compared whole, so the order of entries and the blank lines count too. The wrong answer
    // shows as "Do?", the given first word and the ending alone, with the right sentence under it.
    EXPECT_EQ(session.logLines(), expectedLog);
    // 2 of 3 is 66.67 percent, and the fraction is dropped, not rounded.
    EXPECT_EQ(session.form().pst->caption(), "66");
    EXPECT_TRUE(session.results().isVisible());
    // The list of wrong answers is a "Memo2" line followed by the missed record's lines,
    // unchanged.
    Lines wrongList{"Memo2"};
    wrongList.insert(wrongList.end(), record2.begin(), record2.end());
    EXPECT_EQ(readBytes(session.folder.file("dame.txt")), crlf(wrongList));
    EXPECT_EQ(session.drill().questionList().toVector(), file) << "the file is back in its order";

    session.click(session.results().Button1); // retry
    EXPECT_FALSE(session.results().isVisible());
    EXPECT_EQ(session.form().caption(), sjis(" Kavri Rura - やり直し"));
    EXPECT_EQ(session.form().soumon->caption(), "1");
    // Starting the retry leaves only this marker line in the file. It is checked again after the
    // retry, where a right answer must add no record.
    EXPECT_EQ(readBytes(session.folder.file("dame.txt")), "Yarinaoshi\r\n");

    session.click(session.form().NEXT);
    EXPECT_EQ(session.form().Label1->caption(), japanese2);
    session.answer({"you", "have", "a", "dog"});
    EXPECT_EQ(session.form().Label4->caption(), sjis("       正 解"));
    session.click(session.form().NEXT); // ends the retry drill
    EXPECT_EQ(readBytes(session.folder.file("dame.txt")), "Yarinaoshi\r\n");
    EXPECT_EQ(session.drill().questionList().toVector(), file) << "the question file opened last comes back";
    EXPECT_EQ(session.form().Label1->caption(), sjis("   おめでとうございます。 正解率：100 %"));
    // One cue for each of the four answers, the second one wrong, then "Tada.wav" for the retry's
    // full score. The first drill, ended at 66 percent, adds no cue of its own.
    EXPECT_EQ(session.test.sound.cues, (Lines{"seikai.wav", "gotou.wav", "seikai.wav", "seikai.wav", "Tada.wav"}));
}

// Same path as the session above, but with the question file in a folder that refuses writes, so
// the list of wrong answers has to go elsewhere and the retry has to find it there.
TEST(SampleSession, ALearnerWhoCannotWriteTheSamplesFolderDrillsASampleToTheEndAndRetries)
{
    Program session;
    // The samples as a package installs them: where the learner may not write.
    const std::filesystem::path installed = session.folder.path() / "share/plivor/samples";
    std::filesystem::create_directories(installed);
    std::filesystem::copy(PLIVOR_SAMPLES_DIR, installed);
    // Made only after the samples are copied in, since the copy needs to write there. Declared
    // after the session, it is destroyed first, while the session's folder still exists.
    const ReadOnlyFolder readOnly(installed);
    const std::string sample = (installed / "sample.plv").string();
    const Lines file = fileLines(sample);
    const Lines record2(file.begin() + 12, file.begin() + 23);

    session.open(sample);
    // With the working folder here, a bare "dame.txt" would also point into the read-only folder,
    // so a relative name cannot hide a wrong choice of place.
    std::filesystem::current_path(installed); // where the confirmed dialog leaves the working folder
    session.typeLimit("2");
    session.click(session.form().NEXT);
    session.answer({"get up", "at", "seven", "every"});
    session.click(session.form().NEXT);
    session.answer({}); // wrong
    session.click(session.form().NEXT); // ends the drill
    // Falling back to another folder must be silent: the learner sees no error message, neither
    // here nor after the retry.
    EXPECT_EQ(session.test.errors.texts, QStringList());
    EXPECT_EQ(session.form().pst->caption(), "50");

    // "dame.txt" went to the learner's own data folder, and the retry reads it there.
    const std::string spare = session.history.places.dataFolder + "/dame.txt";
    EXPECT_FALSE(std::filesystem::exists(installed / "dame.txt"));
    Lines wrongList{"Memo2"};
    wrongList.insert(wrongList.end(), record2.begin(), record2.end());
    EXPECT_EQ(readBytes(spare), crlf(wrongList));
    session.click(session.results().Button1);
    EXPECT_EQ(session.form().soumon->caption(), "1");
    // The retry replaces the list in the same spare file it was read from, leaving the marker line
    // alone.
    EXPECT_EQ(readBytes(spare), "Yarinaoshi\r\n");
    session.click(session.form().NEXT);
    session.answer({"you", "have", "a", "dog"});
    session.click(session.form().NEXT); // ends the retry drill
    EXPECT_EQ(session.form().Label1->caption(), sjis("   おめでとうございます。 正解率：100 %"));
    EXPECT_EQ(session.test.errors.texts, QStringList());
    EXPECT_EQ(folderContents(installed), folderContents(PLIVOR_SAMPLES_DIR)) << "nothing written beside the samples";
}
