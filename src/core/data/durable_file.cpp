// SPDX-License-Identifier: GPL-3.0-or-later
#include "durable_file.h"

#include "program_error.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes all pieces, in batches the system accepts.
bool writePieces(int fd, std::vector<iovec>& pieces)
{
    size_t next = 0;
    while (next < pieces.size()) {
        const int batch = static_cast<int>(std::min<size_t>(pieces.size() - next, IOV_MAX));
        const ssize_t n = ::writev(fd, pieces.data() + next, batch);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        size_t written = static_cast<size_t>(n);
        while (written > 0 && next < pieces.size()) {
            iovec& piece = pieces[next];
            const size_t take = std::min(written, piece.iov_len);
            piece.iov_base = static_cast<char*>(piece.iov_base) + take;
            piece.iov_len -= take;
            written -= take;
            if (piece.iov_len == 0)
                ++next;
        }
        while (next < pieces.size() && pieces[next].iov_len == 0)
            ++next;
    }
    return true;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name part that marks this program's temporary files beside a file.
std::string temporaryNamePrefix(const std::string& fileName)
{
    return "." + fileName + ".plivor-save-";
}

// The file that receives the content: the path itself, or the file a
// symbolic link finally points to.
std::string fileBehind(const std::string& path)
{
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode))
        return path;
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (!resolved)
        throw cannotCreateError(path); // a link that points nowhere
    return resolved.get();
}

// Temporary files of earlier saves of this file that were killed before their
// rename. A temporary file of ours is never anything but a leftover once a new
// save of the same file starts.
void removeLeftovers(const std::string& folder, const std::string& fileName)
{
    struct CloseDir {
        void operator()(DIR* dir) const { ::closedir(dir); }
    };
    const std::unique_ptr<DIR, CloseDir> dir(::opendir(folder.c_str()));
    if (!dir)
        return;
    const std::string prefix = temporaryNamePrefix(fileName);
    const int folderFd = ::dirfd(dir.get());
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0)
            ::unlinkat(folderFd, name.c_str(), 0);
    }
}

mode_t modeFor(const struct stat& existing, bool exists)
{
    if (exists)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The rename is kept by the disk only once the folder's entry is flushed. A
// file system that cannot flush a folder (EINVAL) keeps its entries by itself.
bool flushFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool flushed = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return flushed;
}

} // namespace

void replaceFileDurably(const std::string& path, const std::function<bool(int fd)>& writeContent)
{
    const std::string file = fileBehind(path);
    struct stat existing {};
    const bool exists = ::stat(file.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        throw cannotCreateError(path);

    const std::string folder = folderOf(file);
    removeLeftovers(folder, baseNameOf(file));
    std::string temporary = folder + "/" + temporaryNamePrefix(baseNameOf(file)) + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        throw cannotCreateError(path);
    const bool written = ::fchmod(fd, modeFor(existing, exists)) == 0 && writeContent(fd) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        throw cannotCreateError(path);
    }
    // The new content is in place; a folder that could not be flushed means
    // it may not survive a power cut, which the user must hear of.
    if (!flushFolder(folder))
        throw cannotCreateError(path);
}

void replaceFileDurably(const std::string& path, std::vector<iovec>& pieces)
{
    replaceFileDurably(path, [&pieces](int fd) { return writePieces(fd, pieces); });
}
