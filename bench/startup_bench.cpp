// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup_bench.h"

#include "timing.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kWarmUps = 2;
constexpr int kRuns = 15;

// Starts the probe and returns the seconds from just before its start to the
// first paint it reports; nothing when it failed. Its error output (Qt's
// notes about the offscreen platform) is dropped.
std::optional<double> secondsToFirstPaint(const std::string& probe)
{
    int out[2];
    if (::pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    char* const argv[] = {const_cast<char*>(probe.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now().time_since_epoch();
    pid_t child = 0;
    const bool spawned = ::posix_spawn(&child, probe.c_str(), &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);

    long long paintedAt = 0;
    FILE* reported = ::fdopen(out[0], "r");
    const bool read = reported && std::fscanf(reported, "%lld", &paintedAt) == 1;
    if (reported)
        std::fclose(reported);
    int status = 0;
    const bool ended =
        spawned && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!spawned || !read || !ended)
        return std::nullopt;
    return (paintedAt - std::chrono::nanoseconds(start).count()) / 1e9;
}

} // namespace

bool benchStartUp(const std::string& probeFolder)
{
    // The figure compares the program with a bare window showing one label of
    // Japanese text: the font system's floor that every Japanese window pays.
    // The empty window is shown beside it.
    struct Probe {
        const char* executable;
        const char* name;
    };
    const std::vector<Probe> probes{
        {"plivor_start_probe", "start-up, PLIVOR, median"},
        {"bare_start_probe", "start-up, bare Qt window, median"},
        {"label_start_probe", "start-up, bare window with one Japanese label, median"},
    };
    std::vector<std::vector<double>> times(probes.size());
    // In turns, so that all see the same load; the first runs fill the file
    // cache and are not counted.
    for (int run = 0; run < kWarmUps + kRuns; ++run) {
        for (size_t probe = 0; probe < probes.size(); ++probe) {
            const std::string path = probeFolder + "/" + probes[probe].executable;
            const std::optional<double> seconds = secondsToFirstPaint(path);
            if (!seconds) {
                std::printf("a start-up probe did not report its first paint: %s\n", path.c_str());
                return false;
            }
            if (run >= kWarmUps)
                times[probe].push_back(*seconds);
        }
    }
    std::vector<double> medians;
    for (size_t probe = 0; probe < probes.size(); ++probe) {
        medians.push_back(median(times[probe]));
        reportValue(probes[probe].name, milliseconds(medians.back()), "ms");
    }
    reportValue("start-up, PLIVOR / bare Qt window", medians[0] / medians[1], "x");
    return reportFigure("start-up to main window painted / bare window with one Japanese label",
                        medians[0] / medians[2], "x", 1.15);
}
