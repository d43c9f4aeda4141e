// SPDX-License-Identifier: GPL-3.0-or-later
// Saves one file again and again, alternating between two contents, until it
// is killed: the test kills it at random moments and looks at what is left.
//   save_forever PATH LINES
// Content A is LINES lines of "a...", content B LINES lines of "b..."; the
// first save writes B, so a test that starts from A sees when one completed.
#include "data/line_list.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const int lines = std::stoi(argv[2]);
    LineList contents[2];
    for (int i = 0; i < lines; ++i) {
        contents[0].append(std::string(100, 'a'));
        contents[1].append(std::string(100, 'b'));
    }
    std::puts("ready");
    std::fflush(stdout);
    for (unsigned round = 1;; ++round)
        contents[round % 2].saveToFile(argv[1]);
}
