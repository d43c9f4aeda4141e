// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_bench.h"

#include "data/line_list.h"
#include "generated_file.h"
#include "timing.h"

#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The baseline: the whole file in one read, its line breaks found with memchr.
size_t baselineLoad(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    struct stat info {};
    ::fstat(fd, &info);
    std::string bytes(static_cast<size_t>(info.st_size), '\0');
    const ssize_t got = ::read(fd, bytes.data(), bytes.size());
    ::close(fd);
    size_t lines = 0;
    const char* p = bytes.data();
    const char* end = p + (got > 0 ? got : 0);
    while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p))))) {
        ++lines;
        ++p;
    }
    return lines;
}

// The baseline: the least a save that survives a power cut must do. One
// write of the whole text into a new file, its flush to the disk, the rename
// over the target and the flush of the folder.
void baselineSave(const std::string& path, const std::string& bytes)
{
    const std::string temporary = path + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0)
        std::perror("baseline write");
    ::close(fd);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        std::perror("baseline rename");
    const std::string folder = path.substr(0, path.find_last_of('/') + 1) + ".";
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (::fsync(folderFd) != 0)
        std::perror("baseline folder flush");
    ::close(folderFd);
}

long peakResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// The baseline's line count goes here: a result nobody reads would let the
// compiler drop the memchr loop and leave only the read to compete with.
volatile size_t baselineLines = 0;

// Saving waits for the disk, whose time varies from run to run more than
// anything else here: more runs.
constexpr int kRuns = 15;

} // namespace

bool benchLoadAndSave(const std::string& path)
{
    const double load = medianRatio(
        kRuns, [&] { LineList().loadFromFile(path); }, [&] { baselineLines = baselineLoad(path); });
    LineList list;
    list.loadFromFile(path);
    const std::string out = path + ".out";
    const std::string bytes = list.toText();
    const double save = medianRatio(
        kRuns, [&] { list.saveToFile(out); }, [&] { baselineSave(out + ".base", bytes); });
    bool ok = reportFigure("load 100,000 records / read+memchr baseline", load, "x", 2.0);
    ok &= reportFigure("save 100,000 records / durable one-write baseline", save, "x", 1.5);
    return ok;
}

int measureLoadMemory(const std::string& path)
{
    const long before = peakResidentKilobytes();
    LineList list;
    list.loadFromFile(path);
    const long after = peakResidentKilobytes();
    std::printf("%ld\n", after - before);
    return list.count() > 0 ? 0 : 1;
}

bool benchLoadMemory(const std::string& self, const std::string& path, size_t fileSize)
{
    // A fresh process, so that making the file does not raise the peak first.
    std::string command = "'" + self + "' --load-memory '" + path + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    long kilobytes = -1;
    if (pipe) {
        if (std::fscanf(pipe, "%ld", &kilobytes) != 1)
            kilobytes = -1;
        ::pclose(pipe);
    }
    const double ratio = kilobytes * 1024.0 / static_cast<double>(fileSize);
    return reportFigure("peak memory growth of a load / file size", ratio, "x", 3.0);
}
