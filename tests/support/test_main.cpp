// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the tests offscreen and without a sound device, whatever the caller's
// environment says; a variable the caller set on purpose is kept. The user's
// learning history, settings and password file are never touched: the data
// and settings folders and the password file are this run's own, removed at
// its end.
#include "toolkit/button_accessibility.h"
#include "toolkit/look.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char userFolders[] = "/tmp/plivor-test-user-XXXXXX";
    if (!mkdtemp(userFolders))
        return 2;
    setenv("XDG_DATA_HOME", userFolders, 1);
    setenv("XDG_CONFIG_HOME", userFolders, 1);
    setenv("PGPASSFILE", (std::string(userFolders) + "/pgpass").c_str(), 1);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("plivor23"));
    look::installFonts();
    installButtonAccessibility();
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::filesystem::remove_all(userFolders);
    return result;
}
