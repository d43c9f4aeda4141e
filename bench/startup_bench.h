// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Start-up: the program's start until its main window is first painted,
// against a bare Qt program that shows one empty window; the probes
// are executables built beside the benchmark in the folder given.
bool benchStartUp(const std::string& probeFolder);
