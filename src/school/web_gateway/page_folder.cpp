// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_folder.h"

#include "web_gateway/content_types.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Serves files out of one folder, whose real path the constructor resolves once into root_. For a
// request, each segment is checked before it joins the path, the links are followed, and the
// result must still lie under root_ before the file is read whole. A failure at any of these steps
// gives the same NotFound reply, so the client does not learn which one it was.
bool isPlainSegment(const std::string& segment)
{
    return !segment.empty() && segment[0] != '.' && segment.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// A file needs a segment after "assets" to be kept: {"assets", "app.js"} gets the year (365 *
// 86400 seconds), {"assets"} alone gets no-cache.
std::string cachingOf(const std::vector<std::string>& segments)
{
    if (segments.size() > 1 && segments[0] == "assets")
        return "public, max-age=31536000, immutable";
    return "no-cache";
}

// The path with every link followed, or empty when there is none.
std::string resolved(const std::string& path)
{
    // realpath allocates its result with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : std::string();
}

// The whole regular file, or nothing.
std::optional<std::string> readRegularFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    std::optional<std::string> content;
    // Asks the open descriptor, not the path, so the file checked is the one read. A folder can be
    // opened for reading too and is turned away here.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        // An empty file gives an empty string, which differs from nothing.
        content.emplace();
        char buffer[65536];
        for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) != 0;) {
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                // A read that fails partway drops what was gathered, so no cut-off file is served.
                content.reset();
                break;
            }
            content->append(buffer, static_cast<size_t>(got));
        }
    }
    ::close(fd);
    return content;
}

} // namespace

PageFolder::PageFolder(const std::string& folder) : root_(resolved(folder))
{
    struct stat status {};
    if (root_.empty() || ::stat(root_.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        throw std::runtime_error("the page folder " + folder + " is not there");
}

Reply PageFolder::serve(const std::vector<std::string>& asked) const
{
    const std::vector<std::string> segments =
        asked.size() == 1 && asked[0].empty() ? std::vector<std::string>{"index.html"} : asked;
    std::string path = root_;
    for (const std::string& segment : segments) {
        if (!isPlainSegment(segment))
            return errorReply(ApiError::NotFound);
        path += "/" + segment;
    }
    // Links are followed, but only to what lies in the folder.
    const std::string real = resolved(path);
    // The added slash keeps a sibling out: with the root /srv/web, /srv/web2/a does not match
    // "/srv/web/". A path that does not resolve is empty and fails here too.
    if (!real.starts_with(root_ + "/"))
        return errorReply(ApiError::NotFound);
    std::optional<std::string> content = readRegularFile(real);
    if (!content)
        return errorReply(ApiError::NotFound);
    return {200, contentTypeOf(segments.back()), std::move(*content), {{"Cache-Control", cachingOf(segments)}}};
}
