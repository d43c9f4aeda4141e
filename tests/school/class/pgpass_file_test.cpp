// SPDX-License-Identifier: GPL-3.0-or-later
// The user's password file, as libpq reads it.
#include "class/pgpass_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Works on real files in temporary folders: remembering a connection replaces its own line in the
// password file, and forgetting it takes out that line alone. Each test makes its own folder, so
// nothing carries over between them; School is the connection that two of them use.
const ClassConnection School{"db.school.example", 5432, "class3a", "s001", "verify-full"};

mode_t modeOf(const std::string& path)
{
    struct stat file {};
    ::stat(path.c_str(), &file);
    return file.st_mode & 07777;
}

TEST(PgpassFile, KeepsOneLinePerConnectionAndEveryOtherLine)
{
    ScopedTempDir folder;
    const std::string path = folder.file("pgpass");
    // This starts the file with a foreign line and, after the chmod, mode 0644, so the 0600 found
    // below can only come from remember().
    writeBytes(path, "# my own servers\nother.example:5432:*:me:secret\n");
    ::chmod(path.c_str(), 0644);
    const PgpassFile file(path);

    file.remember(School, "first");
    file.remember(School, "second");
    EXPECT_EQ(readBytes(path),
              "# my own servers\nother.example:5432:*:me:secret\ndb.school.example:5432:class3a:s001:second\n");
    // libpq reads no file that others may read.
    EXPECT_EQ(modeOf(path), 0600u);

    file.forget(School);
    EXPECT_EQ(readBytes(path), "# my own servers\nother.example:5432:*:me:secret\n");
}

TEST(PgpassFile, EscapesColonsAndBackslashes)
{
    ScopedTempDir folder;
    const PgpassFile file(folder.file("pgpass"));
    const ClassConnection odd{"/run/pg:a", 5433, "db\\1", "s:1", "disable"};
    file.remember(odd, "pa:ss\\word");
    // A colon separates the fields, so one inside a value gets a backslash, and so does a
    // backslash itself: s:1 is written as s\:1.
    EXPECT_EQ(readBytes(file.path()), "/run/pg\\:a:5433:db\\\\1:s\\:1:pa\\:ss\\\\word\n");
    file.forget(odd);
    EXPECT_EQ(readBytes(file.path()), "");
}

TEST(PgpassFile, ForgettingWhatWasNeverRememberedLeavesNoFile)
{
    ScopedTempDir folder;
    PgpassFile(folder.file("pgpass")).forget(School);
    EXPECT_FALSE(std::filesystem::exists(folder.file("pgpass")));
}

} // namespace
