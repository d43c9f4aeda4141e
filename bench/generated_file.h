// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// A large question file made on the fly: a title and `records` records of
// plausible lengths, every one answerable, as code page 932 bytes with CR LF.
// Record n reads "I run in the park every morning with n friends.".
std::string generateQuestionFile(int records);

// Writes it to path and returns its size in bytes.
size_t writeGeneratedFile(const std::string& path, int records);

// The seven pieces of the record whose number piece is `number`, in the order
// that rebuilds its English sentence (the last one empty); the file holds them
// scrambled.
std::vector<std::string> piecesInAnswerOrder(const std::string& number);
