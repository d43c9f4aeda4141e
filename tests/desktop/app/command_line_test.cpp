// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: what it answers by itself, and a question file
// named on it opened as OPEN opens the file chosen in its dialog.
#include "app/command_line.h"
#include "main/form1.h"
#include "results/form2.h"
#include "support/program_fixture.h"
#include "toolkit/display_text.h"
#include "toolkit/t_button.h"
#include "toolkit/t_label.h"

#include <QDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Checks the command line in two stages. First readCommandLine gets argument lists and two string
// streams, and its result says whether to stop with an exit status or go on, perhaps with a file.
// Then openFromCommandLine opens such a file in a running application, and the tests read the
// outcome from the window, the drill, the log and the reported errors. The second stage works with
// names relative to the current folder and changes that folder when a file opens.
struct Case {
    QStringList arguments;
    // Empty means the program goes on to start; 0 follows a question answered in standard output,
    // 2 a command line that was refused.
    std::optional<int> exitStatus;
    QString file;
    std::string out; // found in standard output ("" for none at all)
    std::string err; // found in standard error ("" for none at all)
};

// Nothing at all when expected is empty; otherwise expected among the text.
void expectWritten(const std::string& written, const std::string& expected)
{
    if (expected.empty()) {
        EXPECT_EQ(written, "");
    } else {
        EXPECT_NE(written.find(expected), std::string::npos) << written;
    }
}

} // namespace

TEST(CommandLine, AnswersOrPassesTheFileOn)
{
    // The first argument is the program's own name. After "--" a name may begin with a dash, so
    // "-odd.plv" is a file there. Help wins over a file named beside it: the file comes back
    // empty.
    const Case cases[] = {
        {{"plivor"}, std::nullopt, "", "", ""},
        {{"plivor", "lesson 1.plv"}, std::nullopt, "lesson 1.plv", "", ""},
        {{"plivor", "--", "-odd.plv"}, std::nullopt, "-odd.plv", "", ""},
        {{"plivor", "--help"}, 0, "", "Usage: plivor [options] [FILE]", ""},
        {{"plivor", "-h", "a.plv"}, 0, "", "--version", ""},
        {{"plivor", "--version"}, 0, "", "plivor 2.3\n", ""},
        {{"plivor", "--bogus"}, 2, "", "", "plivor: Unknown option 'bogus'."},
        {{"plivor", "-platform", "xcb"}, 2, "", "", "plivor: Unknown option"},
        {{"plivor", "a.plv", "b.plv"}, 2, "", "", "one question file at most, not 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        std::ostringstream out;
        std::ostringstream err;
        const CommandLine line = readCommandLine(c.arguments, out, err);
        EXPECT_EQ(line.exitStatus, c.exitStatus);
        EXPECT_EQ(line.file, c.file);
        expectWritten(out.str(), c.out);
        expectWritten(err.str(), c.err);
        // A refusal also points to the help, besides its own message.
        if (c.exitStatus == 2) {
            EXPECT_NE(err.str().find("Try 'plivor --help'"), std::string::npos);
        }
    }
}

TEST(CommandLine, TeacherAsksForTheClassesRecordBesideAFile)
{
    std::ostringstream out;
    std::ostringstream err;
    const CommandLine teacher = readCommandLine({"plivor", "--teacher", "unit1.plv"}, out, err);
    // The exit status is an optional: false means that it holds no value and the program starts,
    // not that it holds 0.
    EXPECT_FALSE(teacher.exitStatus);
    EXPECT_TRUE(teacher.teacher);
    EXPECT_EQ(teacher.file, QStringLiteral("unit1.plv"));
    // The same file without the option, to show that the option alone turns the teacher's mode on.
    EXPECT_FALSE(readCommandLine({"plivor", "unit1.plv"}, out, err).teacher);
    readCommandLine({"plivor", "--help"}, out, err);
    EXPECT_NE(out.str().find("--teacher"), std::string::npos) << out.str();
}

TEST(CommandLineFile, OpensLikeAConfirmedOpenDialog)
{
    Program session;
    std::filesystem::create_directory(session.folder.file("lessons"));
    session.writeQuestionFile("lessons/one.plv", sjis("第一課"), {numberedRecord(1), numberedRecord(2)});
    const std::string expectedPath = session.folder.file("lessons/one.plv");

    // The name is given relative to the temporary folder, and the drill must end up with the full
    // path.
    openFromCommandLine(session.app, session.test.errors, QStringLiteral("lessons/one.plv"));

    EXPECT_TRUE(session.test.errors.texts.isEmpty()) << session.test.errors.texts.join('\n').toStdString();
    EXPECT_EQ(session.form().caption(), sjis(" Kavri Rura - 第一課"));
    EXPECT_EQ(session.drill().fileName(), expectedPath);
    EXPECT_EQ(session.form().NEXT->caption(), "START");
    // The number of records in the file.
    EXPECT_EQ(session.form().soumon->caption(), "2");
    EXPECT_EQ(session.logLines().size(), 2u) << "the date-and-time line and an empty line";
    // Opening moves the current folder from the temporary folder into lessons, so a relative name
    // used afterwards means something else than before.
    EXPECT_EQ(std::filesystem::current_path(), session.folder.path() / "lessons")
        << "voices and dame.txt resolve beside the file";
    EXPECT_TRUE(session.test.dialogs.openRequests.empty()) << "no dialog is shown";
}

TEST(CommandLineFile, IsStampedInTheLogWithTheClockNotTheClockLabelsFirstCaptions)
{
    // As the program starts: the results window just built, its clock not yet ticked.
    ScopedTempDir folder;
    TestPlatform test;
    // This start leaves the results window unbuilt, the state in which the OPEN button logs the
    // label captions "Label2  Label3" in place of a date and time.
    PlivorApp app(test.platform, PlivorApp::Start::MainWindowFirst);
    writeBytes(folder.file("one.plv"), questionFile("One", {numberedRecord(1)}));

    openFromCommandLine(app, test.errors, QStringLiteral("one.plv"));

    EXPECT_TRUE(test.errors.texts.isEmpty()) << test.errors.texts.join('\n').toStdString();
    // The date and time are those of the test platform's clock, so the expected line is fixed.
    EXPECT_EQ(app.results.logLines().toVector(), (std::vector<std::string>{"2026/12/15  13:14:15", ""}));
    // Form2 is null right after this kind of start, so reading its label relies on the opening
    // having built the window.
    EXPECT_EQ(app.Form2->Label2->caption(), "2026/12/15");
}

TEST(CommandLineFile, AFileThatCannotBeOpenedIsReportedAndTheWindowStaysAsItWas)
{
    // One name that does not exist and one that exists but is a folder. Both must end in a single
    // reported error that contains the name.
    for (const char* name : {"missing.plv", "a folder"}) {
        SCOPED_TRACE(name);
        // A new session for each name, so that the error count and the untouched window are judged
        // from a fresh start.
        Program session;
        std::filesystem::create_directory(session.folder.file("a folder"));

        openFromCommandLine(session.app, session.test.errors, QString::fromUtf8(name));

        // Stops here unless there is exactly one error, because the next line reads the first one.
        ASSERT_EQ(session.test.errors.texts.size(), 1);
        EXPECT_TRUE(session.test.errors.texts.constFirst().contains(QString::fromUtf8(name)))
            << session.test.errors.texts.constFirst().toStdString();
        EXPECT_EQ(session.form().caption(), "Kavri Rura");
        // An empty name means that no file is open; with none, NEXT stays disabled.
        EXPECT_EQ(session.drill().fileName(), "");
        EXPECT_FALSE(session.form().NEXT->isEnabled());
        EXPECT_TRUE(session.form().isVisible());
    }
}
