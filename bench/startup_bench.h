#pragma once

#include <string>

// Start-up: whole runs of the program's start until its main window is
// painted, against a bare Qt program that shows one empty window; both probes
// are executables built beside the benchmark in the folder given.
bool benchStartUp(const std::string& probeFolder);
