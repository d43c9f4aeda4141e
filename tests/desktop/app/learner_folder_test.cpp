// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's copy of the installed samples, and where the program begins.
#include "app/learner_folder.h"
#include "support/read_only_folder.h"
#include "support/temp_folder.h"

#include <QDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Tests the learner's folder on real directories below a temporary one. The samples are laid out
// as an installation would have them, copyOnce makes the copy, and the tests compare contents and
// permission bits. startIn is judged by the process's current folder, which it may change, and
// installedSamples by the path it finds from the program's own folder.
unsigned modeOf(const fs::path& path)
{
    struct stat info {};
    // The mask keeps the permission bits and drops the file type. A path that cannot be read gives
    // 0, which fails the checks below.
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

TEST(LearnerFolder, TheInstalledSamplesAreCopiedOnceAndTheCopyIsTheLearnersOwn)
{
    ScopedTempDir folder;
    const fs::path samples = folder.path() / "share/plivor/samples";
    fs::create_directories(samples);
    writeBytes((samples / "sample.plv").string(), "Samples\r\n");
    writeBytes((samples / "q01.ogg").string(), "voice");
    // Mode 0444, so a copy that merely kept the file's mode would leave the learner unable to
    // change it.
    fs::permissions(samples / "q01.ogg", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const fs::path data = folder.path() / "data/plivor";
    const fs::path copy = data / "samples";
    {
        // As a learner who cannot write where the samples are installed.
        const ReadOnlyFolder installed(samples);
        // An assertion, since the checks below would mean nothing without a copy.
        ASSERT_TRUE(learner_folder::copyOnce(samples, copy));
    }
    EXPECT_EQ(folderContents(copy), (std::vector<std::string>{"q01.ogg", "sample.plv"}));
    EXPECT_EQ(readBytes((copy / "q01.ogg").string()), "voice");
    // Bit 0200 is the owner's right to write; the other bits are left open here.
    EXPECT_EQ(modeOf(copy / "q01.ogg") & 0200u, 0200u) << "the learner may change his copy";
    EXPECT_EQ(modeOf(data), 0700u) << "the data folder is the learner's alone";
    EXPECT_EQ(folderContents(data), std::vector<std::string>{"samples"}) << "nothing left of the building";

    // The learner's changes stay on the next start.
    fs::remove(copy / "q01.ogg");
    writeBytes((copy / "sample.plv").string(), "Mine\r\n");
    // The result is true although nothing is copied: an existing copy is enough. It is not topped
    // up either, so the deleted q01.ogg stays away and the changed sample.plv keeps its text.
    EXPECT_TRUE(learner_folder::copyOnce(samples, copy));
    EXPECT_EQ(folderContents(copy), std::vector<std::string>{"sample.plv"});
    EXPECT_EQ(readBytes((copy / "sample.plv").string()), "Mine\r\n");
}

TEST(LearnerFolder, TheProgramBeginsInTheCopyWhenStartedAtHomeOrWhereItCannotWrite)
{
    ScopedTempDir folder;
    for (const char* name : {"home", "units", "shared", "copy"})
        fs::create_directories(folder.path() / name);
    const auto at = [&folder](const char* name) { return QString::fromStdString(folder.file(name)); };
    struct Case {
        const char* startedIn;
        bool readOnly;
        const char* beginsIn;
    };
    // The rows differ in one point each: home leads to the copy even though it can be written,
    // units is kept, and shared leads to the copy because it is read-only.
    const Case cases[] = {
        {"home", false, "copy"},
        {"units", false, "units"},
        {"shared", true, "copy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startedIn);
        // Set for each case, since startIn may have moved the process elsewhere in the case
        // before.
        QDir::setCurrent(at(c.startedIn));
        // Held outside the if so that the folder is still read-only when startIn looks at it; it
        // is let go at the end of each round.
        std::unique_ptr<ReadOnlyFolder> readOnly;
        if (c.readOnly)
            readOnly = std::make_unique<ReadOnlyFolder>(folder.file(c.startedIn));
        learner_folder::startIn(at("copy"), at("home"));
        EXPECT_EQ(QDir::currentPath(), at(c.beginsIn));
    }
}

TEST(LearnerFolder, TheBuildTreeHasNoInstalledSamples)
{
    ScopedTempDir folder;
    fs::create_directories(folder.path() / "bin");
    // With bin alone the result is an empty string. Once share/plivor/samples stands beside bin,
    // the same call returns that path, without a ".." in it.
    EXPECT_EQ(learner_folder::installedSamples(QString::fromStdString(folder.file("bin"))), QString());
    fs::create_directories(folder.path() / "share/plivor/samples");
    EXPECT_EQ(learner_folder::installedSamples(QString::fromStdString(folder.file("bin"))),
              QString::fromStdString(folder.file("share/plivor/samples")));
}
