// SPDX-License-Identifier: GPL-3.0-or-later
// The main() of the WebAssembly test binaries. Emscripten's file system
// starts with a umask of 0777, which makes every new file unreadable; a
// machine's usual 022 is set first, as the page does.
#include <gtest/gtest.h>
#include <sys/stat.h>

int main(int argc, char** argv)
{
    umask(022);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
