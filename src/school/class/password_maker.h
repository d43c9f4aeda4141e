// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A new password from the system's random source: three groups of four
// lower-case letters and digits (60 bits), leaving out the look-alikes l, o,
// 0 and 1, so that a learner types it from paper without doubt.
std::string makePassword();
