// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The learning history: recording one answer into a history that already
// holds 100,000, and the progress window opened and drawn over them.
bool benchHistory(const std::string& folder);
