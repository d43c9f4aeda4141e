// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Start-up by instruction counts, which do not depend on the machine's load:
// each start-up probe (in probeFolder) run once under Valgrind's callgrind,
// counting every instruction of every thread from the start of the process
// to the moment the probe learns of its first paint. Callgrind's files go
// into workFolder.
bool benchStartUpInstructions(const std::string& probeFolder, const std::string& workFolder);
