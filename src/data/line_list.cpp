/*
 * Keeps a list of text lines in blocks, so that an edit moves the bytes of one block and not of
 * the whole text. A block joins its lines' bytes in one string and records where each line ends,
 * while firstLine_ holds the list index at which each block starts. Access by index checks the
 * range, locates the block and works on offsets inside it; an edit must then correct the later
 * ends, the later blocks' first lines and count_. Files are read whole and cut into lines, and are
 * saved through a temporary file renamed over the target.
 */
#include "line_list.h"

#include "toolkit_error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads the whole file; false when it cannot be opened or read (a folder included).
bool readWholeFile(const std::string& path, std::string& out)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok) {
        // The reported size is only a first guess. The loop grows the buffer whenever it is full,
        // so read always has room and a result of 0 can only mean the end of the file.
        out.resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        while (ok) {
            if (done == out.size())
                out.resize(out.size() + 65536); // the file may have grown
            const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
            // A signal interrupted the call before any byte came, so it is simply tried again.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                ok = false;
            else if (n == 0)
                break;
            else
                done += static_cast<size_t>(n);
        }
        // Drops the unused room, and also covers a file that turned out shorter than reported.
        out.resize(done);
    }
    ::close(fd);
    return ok;
}

// A single write may take only part of the bytes, so it goes on from where the last one stopped
// until all are written.
bool writeAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// "a/b" gives "a", "/b" gives "/" and a bare "b" gives ".", so a slash and a name can be added to
// each.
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

} // namespace

LineList::LineList(const std::vector<std::string>& lines)
{
    for (const auto& line : lines)
        append(line);
}

// Moves the end of fromLine and of every line after it in this block. The sum is done in a signed
// type because delta may be negative while the ends are unsigned.
void LineList::Block::shiftEnds(int fromLine, long long delta)
{
    for (size_t i = static_cast<size_t>(fromLine); i < ends.size(); ++i)
        ends[i] = static_cast<uint32_t>(static_cast<long long>(ends[i]) + delta);
}

// The limit itself is excluded; insert passes count_ + 1 so that the place after the last line is
// allowed.
void LineList::checkIndex(int index, int limit) const
{
    if (index < 0 || index >= limit)
        throw listIndexError(index);
}

std::pair<size_t, int> LineList::locate(int index) const
{
    const auto it = std::upper_bound(firstLine_.begin(), firstLine_.end(), index);
    size_t block = static_cast<size_t>(it - firstLine_.begin()) - 1;
    // Skip empty blocks (only a block emptied by deletions can be empty).
    while (index - firstLine_[block] >= blocks_[block].lineCount())
        ++block;
    return {block, index - firstLine_[block]};
}

// The changed block keeps its first line; only the blocks after it move.
void LineList::lineCountChanged(size_t block, int delta)
{
    count_ += delta;
    for (size_t b = block + 1; b < firstLine_.size(); ++b)
        firstLine_[b] += delta;
}

std::string LineList::get(int index) const
{
    return std::string(view(index));
}

// The view points into the block's bytes, so it must not be kept across a change to the list.
std::string_view LineList::view(int index) const
{
    checkIndex(index, count_);
    const auto [b, line] = locate(index);
    const Block& block = blocks_[b];
    const size_t start = block.start(line);
    return std::string_view(block.bytes).substr(start, block.ends[static_cast<size_t>(line)] - start);
}

void LineList::set(int index, std::string_view text)
{
    checkIndex(index, count_);
    const auto [b, line] = locate(index);
    Block& block = blocks_[b];
    const size_t start = block.start(line);
    const size_t oldLength = block.ends[static_cast<size_t>(line)] - start;
    block.bytes.replace(start, oldLength, text);
    block.shiftEnds(line, static_cast<long long>(text.size()) - static_cast<long long>(oldLength));
}

void LineList::insert(int index, std::string_view text)
{
    checkIndex(index, count_ + 1);
    // No block holds a line at count_, so locate can't be used for it.
    if (index == count_) {
        appendToLastBlock(text);
        return;
    }
    const auto [b, line] = locate(index);
    Block& block = blocks_[b];
    const size_t start = block.start(line);
    block.bytes.insert(start, text);
    block.ends.insert(block.ends.begin() + line, static_cast<uint32_t>(start));
    block.shiftEnds(line, static_cast<long long>(text.size()));
    lineCountChanged(b, 1);
    // Splitting comes last because it inserts into blocks_, after which the reference block may no
    // longer be valid.
    if (block.lineCount() > 2 * kBlockLines)
        splitBlock(b);
}

void LineList::append(std::string_view text)
{
    appendToLastBlock(text);
}

void LineList::appendToLastBlock(std::string_view text)
{
    if (blocks_.empty() || blocks_.back().lineCount() >= kBlockLines) {
        blocks_.emplace_back();
        // count_ is still the number of lines before this one, which is the new block's first
        // index.
        firstLine_.push_back(count_);
    }
    Block& block = blocks_.back();
    block.bytes.append(text);
    block.ends.push_back(static_cast<uint32_t>(block.bytes.size()));
    ++count_;
}

void LineList::remove(int index)
{
    checkIndex(index, count_);
    const auto [b, line] = locate(index);
    Block& block = blocks_[b];
    const size_t start = block.start(line);
    const size_t length = block.ends[static_cast<size_t>(line)] - start;
    block.bytes.erase(start, length);
    block.ends.erase(block.ends.begin() + line);
    block.shiftEnds(line, -static_cast<long long>(length));
    lineCountChanged(b, -1);
    // A sole block stays even when empty, and the next append fills it again.
    if (block.lineCount() == 0 && blocks_.size() > 1) {
        blocks_.erase(blocks_.begin() + static_cast<long>(b));
        firstLine_.erase(firstLine_.begin() + static_cast<long>(b));
    }
}

// The second half moves to a new block right after this one: of 5 lines, 2 stay and 3 move. The
// total and the later blocks' first lines don't change.
void LineList::splitBlock(size_t b)
{
    Block& old = blocks_[b];
    const int keep = old.lineCount() / 2;
    const size_t cut = old.start(keep);
    Block tail;
    tail.bytes = old.bytes.substr(cut);
    tail.ends.assign(old.ends.begin() + keep, old.ends.end());
    // The ends were counted from the start of the old block and must now count from the cut.
    for (auto& end : tail.ends)
        end -= static_cast<uint32_t>(cut);
    old.bytes.erase(cut);
    old.ends.resize(static_cast<size_t>(keep));
    const int tailFirst = firstLine_[b] + keep;
    blocks_.insert(blocks_.begin() + static_cast<long>(b) + 1, std::move(tail));
    firstLine_.insert(firstLine_.begin() + static_cast<long>(b) + 1, tailFirst);
}

void LineList::clear()
{
    blocks_.clear();
    firstLine_.clear();
    count_ = 0;
}

// Text stops at the first NUL. CR, LF and CR LF each end a line, and a break at the very end adds
// no empty line: "a\r\nb\n" gives two lines, "a\n\nb" three.
void LineList::assignText(std::string_view text)
{
    clear();
    if (const void* nul = std::memchr(text.data(), '\0', text.size()))
        text = text.substr(0, static_cast<size_t>(static_cast<const char*>(nul) - text.data()));

    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* lineStart = begin;
    // Next CR and next LF, each found with memchr and kept until passed.
    const char* nextCr = static_cast<const char*>(std::memchr(begin, '\r', text.size()));
    const char* nextLf = static_cast<const char*>(std::memchr(begin, '\n', text.size()));
    while (lineStart < end) {
        // A null pointer means no more of that character, so the rest isn't searched for it again.
        if (nextCr && nextCr < lineStart)
            nextCr = static_cast<const char*>(std::memchr(lineStart, '\r', static_cast<size_t>(end - lineStart)));
        if (nextLf && nextLf < lineStart)
            nextLf = static_cast<const char*>(std::memchr(lineStart, '\n', static_cast<size_t>(end - lineStart)));
        const char* lineEnd = end;
        if (nextCr && (!nextLf || nextCr < nextLf))
            lineEnd = nextCr;
        else if (nextLf)
            lineEnd = nextLf;
        appendToLastBlock(std::string_view(lineStart, static_cast<size_t>(lineEnd - lineStart)));
        if (lineEnd == end)
            break;
        lineStart = lineEnd + 1;
        if (*lineEnd == '\r' && lineStart < end && *lineStart == '\n')
            ++lineStart;
    }
}

std::string LineList::toText() const
{
    size_t total = 0;
    // Each line adds two bytes for its break, so the reserved size is exact.
    for (const auto& block : blocks_)
        total += block.bytes.size() + 2 * block.ends.size();
    std::string out;
    out.reserve(total);
    for (const auto& block : blocks_) {
        size_t start = 0;
        for (const uint32_t lineEnd : block.ends) {
            out.append(block.bytes, start, lineEnd - start);
            out += "\r\n";
            start = lineEnd;
        }
    }
    return out;
}

void LineList::loadFromFile(const std::string& path)
{
    std::string bytes;
    if (!readWholeFile(path, bytes))
        throw cannotOpenError(path);
    // Reached only after a full read, so a failed load leaves the list as it was.
    assignText(bytes);
}

void LineList::saveToFile(const std::string& path) const
{
    struct stat target {};
    const bool exists = ::stat(path.c_str(), &target) == 0;
    if (exists && !S_ISREG(target.st_mode))
        throw cannotCreateError(path);

    // The temporary file lies in the target's own folder, because rename can't cross file systems.
    // Until the rename, the target keeps its old content.
    std::string temporary = folderOf(path) + "/." + baseNameOf(path) + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        throw cannotCreateError(path);
    // mkstemp makes a file only its owner can use, so the target's permissions are copied, or for
    // a new file worked out from the umask.
    mode_t mode = exists ? (target.st_mode & 07777) : 0;
    if (!exists) {
        // The umask can only be read by setting it, so it is put back at once. A mask of 022 gives
        // mode 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    const bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, toText());
    // Closed whether or not the writing worked, and its result counts because some write errors
    // are reported only here.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        throw cannotCreateError(path);
    }
}

std::vector<std::string> LineList::toVector() const
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(count_));
    for (int i = 0; i < count_; ++i)
        lines.emplace_back(view(i));
    return lines;
}

// Compares line by line, since equal lists may be divided into blocks differently.
bool LineList::operator==(const LineList& other) const
{
    if (count_ != other.count_)
        return false;
    for (int i = 0; i < count_; ++i)
        if (view(i) != other.view(i))
            return false;
    return true;
}
