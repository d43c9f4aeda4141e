// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Answer latency: drills driven through the main window's own buttons, in
// random order, on a small and on a large question file made by
// generated_file.h.
bool benchAnswerLatency(const std::string& smallFile, const std::string& largeFile);
