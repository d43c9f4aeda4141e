#pragma once

#include <string>

// A large question file made on the fly: a title and `records` records of
// plausible lengths, every one answerable, as code page 932 bytes with CR LF.
std::string generateQuestionFile(int records);

// Writes it to path and returns its size in bytes.
size_t writeGeneratedFile(const std::string& path, int records);
