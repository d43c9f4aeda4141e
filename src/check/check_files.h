#pragma once

#include <ostream>
#include <string>
#include <vector>

// Checks question files for records that the quiz can never accept. Prints one
// line per such record ("file:record: reason") and returns the exit status:
// 0 all answerable, 1 some record is not, 2 a file could not be read.
int checkQuestionFiles(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err);
