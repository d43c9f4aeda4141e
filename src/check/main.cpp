// SPDX-License-Identifier: GPL-3.0-or-later
// plivor-check FILE...: lists the records of question files that no answer can
// ever match, for checking many files at once.
#include "check_files.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "使い方: plivor-check 問題ファイル...\n";
        return 2;
    }
    return checkQuestionFiles(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
