// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the tests offscreen, on a screen of 1024 x 768 (the smallest the
// windows are made for), and without a sound device, whatever the caller's
// environment says; a variable the caller set on purpose is kept. The user's
// learning history, settings and password file are never touched: the data
// and settings folders and the password file are this run's own, removed at
// its end.
#include "toolkit/button_accessibility.h"
#include "toolkit/look.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// The offscreen platform's screen, described in a file of the run's folder.
std::string offscreenPlatform(const std::string& folder)
{
    const std::string screen = folder + "/screen.json";
    std::ofstream(screen) << R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1024, "height": 768,)"
                          << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    return "offscreen:configfile=" + screen;
}

} // namespace

int main(int argc, char** argv)
{
    char userFolders[] = "/tmp/plivor-test-user-XXXXXX";
    if (!mkdtemp(userFolders))
        return 2;
    setenv("QT_QPA_PLATFORM", offscreenPlatform(userFolders).c_str(), 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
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
