// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Speech synthesis: one voice of a ten-word sentence, and the editor's
// 全問の音声作成 over the sample questions, stripped of their voices.
bool benchSpeech(const std::string& folder);
