// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_up_instructions.h"

#include "timing.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program; it is handed to posix_spawnp so that the child
// gets this process's environment.
extern char** environ;

namespace {

// The probes end their run when they learn of the first paint: what callgrind
// has counted just before that is the start-up.
constexpr const char* EndOfStartUp = "--dump-before=QCoreApplication::exit(int)";

// Takes the first line that starts with "summary: " and reads the number after those nine
// characters: "summary: 123456" gives 123456. A file that cannot be opened yields no line and so
// no count.
std::optional<long long> countedInstructions(const std::string& dump)
{
    std::ifstream file(dump);
    std::string line;
    while (std::getline(file, line))
        if (line.rfind("summary: ", 0) == 0)
            return std::stoll(line.substr(9));
    return std::nullopt;
}

// The instructions of one run of the probe up to its first paint; nothing
// when valgrind or the probe failed.
std::optional<long long> instructionsToFirstPaint(const std::string& probe, const std::string& out)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both outputs are dropped, so that neither valgrind's notes nor the probe's own report get
    // between the benchmark's figures.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string outFile = "--callgrind-out-file=" + out;
    std::vector<std::string> arguments{"valgrind", "--tool=callgrind", EndOfStartUp, outFile, probe};
    // argv holds pointers into the strings of arguments, so that vector must stay unchanged until
    // the spawn. The null pointer ends the list.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // The p variant looks valgrind up in PATH. The call returns an error number rather than -1, so
    // only 0 means success.
    const bool spawned = ::posix_spawnp(&child, "valgrind", &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The order matters: after a failed spawn child may still be 0, and waitpid(0) would wait for
    // any child of the process group. The exit code has a meaning only once WIFEXITED holds.
    if (!spawned || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    // The first dump is the one taken at the first paint.
    return countedInstructions(out + ".1");
}

} // namespace

bool benchStartUpInstructions(const std::string& probeFolder, const std::string& workFolder)
{
    struct Probe {
        const char* executable;
        const char* name;
    };
    // The ratios below pick counts by position: 0 is the program, 1 the bare window, 2 the window
    // with a label. Keep this order.
    const std::vector<Probe> probes{
        {"plivor_start_probe", "start-up instructions, PLIVOR"},
        {"bare_start_probe", "start-up instructions, bare Qt window"},
        {"label_start_probe", "start-up instructions, bare window with one Japanese label"},
    };
    std::vector<double> counts;
    for (const Probe& probe : probes) {
        const std::optional<long long> count = instructionsToFirstPaint(probeFolder + "/" + probe.executable,
                                                                        workFolder + "/" + probe.executable + ".out");
        // Every ratio needs its counts, so the first probe that fails ends the benchmark.
        if (!count) {
            std::printf("no instruction count of %s (is valgrind installed?)\n", probe.executable);
            return false;
        }
        // Kept in millions for display; the ratios are unaffected, as 440 M over 400 M is still
        // 1.10, within the 1.15 allowed.
        counts.push_back(static_cast<double>(*count) / 1e6);
        reportValue(probe.name, counts.back(), "M");
    }
    reportValue("start-up instructions, PLIVOR / bare Qt window", counts[0] / counts[1], "x");
    return reportFigure("start-up instructions to main window painted / bare window with one Japanese label",
                        counts[0] / counts[2], "x", 1.15);
}
