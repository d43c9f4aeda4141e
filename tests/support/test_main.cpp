// Runs the tests offscreen and without a sound device, whatever the caller's
// environment says; a variable the caller set on purpose is kept.
#include "toolkit/look.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("plivor23"));
    look::installFonts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
