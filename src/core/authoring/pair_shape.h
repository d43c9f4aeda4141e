// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What a line of a list looks like when it is no sentence pair: a spreadsheet's
// header row, or the Japanese and the English in each other's columns.
namespace authoring {

// Why the line is no pair, in Japanese; empty when it may be one. Both fields
// are code page 932 bytes, trimmed.
std::string whyNoSentencePair(const std::string& japanese, const std::string& english);

} // namespace authoring
