// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_list.h"

#include "durable_file.h"
#include "program_error.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Reads the whole file; false when it cannot be opened or read (a folder included).
bool readWholeFile(const std::string& path, std::string& out)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    // Opening a folder for reading succeeds, so the file type is checked here, before its size is
    // used.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok) {
        // One byte more than the file holds, so that the read that finds its
        // end needs no room of its own: growing a string of the whole file
        // would copy it into twice the memory.
        out.resize(static_cast<size_t>(info.st_size) + 1);
        size_t done = 0;
        while (ok) {
            if (done == out.size())
                out.resize(out.size() + 65536); // the file may have grown
            const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                ok = false;
            else if (n == 0)
                break;
            else
                done += static_cast<size_t>(n);
        }
        // Drops the spare byte, and more if the file turned out shorter than fstat said.
        out.resize(done);
    }
    ::close(fd);
    return ok;
}

const char kCrLf[] = "\r\n";

// Finds the CR and LF bytes of a text in order, sixteen bytes at a time: one
// pass over the text, where a search per line and per kind of break would
// cost a call for every few bytes of a question file.
class BreakFinder {
public:
    // The first chunk is scanned at once because next() expects breaks_ to describe chunk_
    // already.
    BreakFinder(const char* begin, const char* end) : end_(end), chunk_(begin) { scanChunk(); }

    // The first CR or LF at or after from, or the end. Calls go forward only.
    const char* next(const char* from)
    {
        // In "ab\r\ncd" a call from byte 0 finds the CR at 2; a call from byte 4 then clears bits
        // 0 to 3, finds nothing left and ends at end_.
        while (chunk_ < end_) {
            if (from < chunk_ + kChunk) {
                // Clears the bits of bytes before from for good, which is why a later call cannot
                // go back. The shift stays within 1 to 15.
                if (from > chunk_)
                    breaks_ &= ~0u << (from - chunk_);
                if (breaks_ != 0)
                    return chunk_ + std::countr_zero(breaks_);
            }
            chunk_ += kChunk;
            scanChunk();
        }
        return end_;
    }

private:
    static constexpr int kChunk = 16;

    // Bit i of breaks_ is set when byte i of the chunk is a CR or LF; the
    // last chunk is read byte by byte, never past the end.
    void scanChunk()
    {
        // Zero or negative once the chunk has moved past the text; the loop below then sets no
        // bit.
        const ptrdiff_t left = end_ - chunk_;
#if defined(__SSE2__)
        if (left >= kChunk) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk_));
            const __m128i isBreak =
                _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')));
            breaks_ = static_cast<unsigned>(_mm_movemask_epi8(isBreak));
            return;
        }
#endif
        breaks_ = 0;
        for (int i = 0; i < kChunk && i < left; ++i)
            if (chunk_[i] == '\r' || chunk_[i] == '\n')
                breaks_ |= 1u << i;
    }

    const char* end_;
    const char* chunk_;
    unsigned breaks_ = 0;
};

} // namespace

LineList::LineList(const std::vector<std::string>& lines)
{
    for (const auto& line : lines)
        append(line);
}

std::string_view LineList::Block::line(int i) const
{
    const auto k = static_cast<size_t>(i);
    return std::string_view(bytes() + starts[k], ends[k] - starts[k]);
}

// Copies the lines without their breaks, so that in own each line starts where the one before it
// ends. For "ab\r\ncd\r\n" the ranges [0,2) and [4,6) become [0,2) and [2,4). The editing methods
// count on this packing when they cut or shift bytes.
void LineList::Block::makeOwn()
{
    if (!text)
        return;
    std::string copy;
    // The span still includes the line breaks, so it is an upper bound. A loaded block can have
    // lost all its lines through remove(), hence the test for empty.
    copy.reserve(ends.empty() ? 0 : ends.back() - starts.front());
    for (int i = 0; i < lineCount(); ++i) {
        const auto k = static_cast<size_t>(i);
        // Must be taken before starts and ends are overwritten, as it still reads the loaded text
        // through the old offsets.
        const std::string_view bytesOfLine = line(i);
        starts[k] = static_cast<uint32_t>(copy.size());
        copy.append(bytesOfLine);
        ends[k] = static_cast<uint32_t>(copy.size());
    }
    own = std::move(copy);
    // Only now may this block let go of the loaded text; other unchanged blocks keep their own
    // share in it. From here bytes() answers from own.
    text.reset();
    base = 0;
    crlfRun = false;
}

void LineList::Block::shiftFrom(int line, long long delta)
{
    for (size_t i = static_cast<size_t>(line); i < ends.size(); ++i) {
        starts[i] = static_cast<uint32_t>(starts[i] + delta);
        ends[i] = static_cast<uint32_t>(ends[i] + delta);
    }
}

void LineList::checkIndex(int index, int limit) const
{
    if (index < 0 || index >= limit)
        throw listIndexError(index);
}

std::pair<size_t, int> LineList::locate(int index) const
{
    const auto it = std::upper_bound(firstLine_.begin(), firstLine_.end(), index);
    const size_t block = static_cast<size_t>(it - firstLine_.begin()) - 1;
    return {block, index - firstLine_[block]};
}

// Keeps count_ and the first indexes of all later blocks in step after lines came or went in one
// block; the block's own first index does not move.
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

std::string_view LineList::view(int index) const
{
    checkIndex(index, count_);
    const auto [b, line] = locate(index);
    return blocks_[b].line(line);
}

void LineList::set(int index, std::string_view text)
{
    checkIndex(index, count_);
    const auto [b, line] = locate(index);
    Block& block = blocks_[b];
    block.makeOwn();
    const auto k = static_cast<size_t>(line);
    const size_t oldLength = block.ends[k] - block.starts[k];
    block.own.replace(block.starts[k], oldLength, text);
    block.ends[k] = static_cast<uint32_t>(block.starts[k] + text.size());
    // The line count is unchanged, so only byte offsets within this block move; firstLine_ stays
    // valid.
    block.shiftFrom(line + 1, static_cast<long long>(text.size()) - static_cast<long long>(oldLength));
}

void LineList::insert(int index, std::string_view text)
{
    checkIndex(index, count_ + 1);
    // Adding at the end goes through append, which also copes with a list that has no block yet.
    if (index == count_) {
        append(text);
        return;
    }
    const auto [b, line] = locate(index);
    Block& block = blocks_[b];
    block.makeOwn();
    const uint32_t start = block.starts[static_cast<size_t>(line)];
    block.own.insert(start, text);
    // The shift comes before the new entry is put in: the old line at this position and those
    // after it move up, while the new line takes the old start.
    block.shiftFrom(line, static_cast<long long>(text.size()));
    block.starts.insert(block.starts.begin() + line, start);
    block.ends.insert(block.ends.begin() + line, static_cast<uint32_t>(start + text.size()));
    // Must precede the split, or the tail block's first index, already right, would be raised by
    // one more. The block reference is not used after the split, which may move the blocks.
    lineCountChanged(b, 1);
    if (block.lineCount() > 2 * kBlockLines)
        splitBlock(b);
}

void LineList::append(std::string_view text)
{
    // count_ is raised only afterwards, because a block opened here takes it as the index of its
    // first line.
    appendOwned(ownLastBlockWithRoom(), text);
    ++count_;
}

LineList::Block& LineList::ownLastBlockWithRoom()
{
    // Appending fills a block to 1024 lines; only insert lets one grow further, up to 2048.
    if (blocks_.empty() || blocks_.back().lineCount() >= kBlockLines) {
        blocks_.emplace_back();
        firstLine_.push_back(count_);
    }
    Block& block = blocks_.back();
    block.makeOwn();
    return block;
}

void LineList::appendOwned(Block& block, std::string_view text)
{
    block.starts.push_back(static_cast<uint32_t>(block.own.size()));
    block.own.append(text);
    block.ends.push_back(static_cast<uint32_t>(block.own.size()));
}

void LineList::remove(int index)
{
    checkIndex(index, count_);
    const auto [b, line] = locate(index);
    Block& block = blocks_[b];
    const auto k = static_cast<size_t>(line);
    if (block.text) {
        // Lines still in the loaded text are only forgotten, not moved; the
        // run of CR LF lines stays whole when one of its ends goes.
        block.crlfRun = block.crlfRun && (line == 0 || line == block.lineCount() - 1);
        block.starts.erase(block.starts.begin() + line);
        block.ends.erase(block.ends.begin() + line);
    } else {
        const size_t length = block.ends[k] - block.starts[k];
        block.own.erase(block.starts[k], length);
        block.starts.erase(block.starts.begin() + line);
        block.ends.erase(block.ends.begin() + line);
        // The entry is already erased, so this position now belongs to the line that followed.
        block.shiftFrom(line, -static_cast<long long>(length));
    }
    lineCountChanged(b, -1);
    // An emptied block goes, so that first indexes keep rising and locate finds the right block.
    // The last one may stay with no lines; append fills it again.
    if (block.lineCount() == 0 && blocks_.size() > 1) {
        blocks_.erase(blocks_.begin() + static_cast<long>(b));
        firstLine_.erase(firstLine_.begin() + static_cast<long>(b));
    }
}

// Moves the second half of a block into a new one right after it: 2049 lines become 1024 and 1025.
// The block must own its packed bytes, so that one cut at the first tail line's start divides
// them.
void LineList::splitBlock(size_t b)
{
    Block& old = blocks_[b];
    const int keep = old.lineCount() / 2;
    Block tail;
    const uint32_t cut = old.starts[static_cast<size_t>(keep)];
    tail.own = old.own.substr(cut);
    tail.starts.assign(old.starts.begin() + keep, old.starts.end());
    tail.ends.assign(old.ends.begin() + keep, old.ends.end());
    tail.shiftFrom(0, -static_cast<long long>(cut));
    old.own.erase(cut);
    old.starts.resize(static_cast<size_t>(keep));
    old.ends.resize(static_cast<size_t>(keep));
    const int tailFirst = firstLine_[b] + keep;
    // This may move the blocks in memory, so old must not be used from here on.
    blocks_.insert(blocks_.begin() + static_cast<long>(b) + 1, std::move(tail));
    firstLine_.insert(firstLine_.begin() + static_cast<long>(b) + 1, tailFirst);
}

void LineList::clear()
{
    blocks_.clear();
    firstLine_.clear();
    count_ = 0;
}

void LineList::assignText(std::string_view text)
{
    // The copy is complete before the list is cleared, so text may be a view into this very list.
    assignShared(std::make_shared<const std::string>(text));
}

void LineList::assignShared(std::shared_ptr<const std::string> shared)
{
    clear();
    std::string_view text(*shared);
    if (const void* nul = std::memchr(text.data(), '\0', text.size()))
        text = text.substr(0, static_cast<size_t>(static_cast<const char*>(nul) - text.data()));

    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* lineStart = begin;
    BreakFinder breaks(begin, end);
    Block* block = nullptr;
    // "a\r\nb\n\rc" gives "a", "b", an empty line and "c": LF is never joined with a CR after it.
    while (lineStart < end) {
        const char* lineEnd = breaks.next(lineStart);
        const char* next = lineEnd == end ? end : lineEnd + 1;
        const bool crLf = lineEnd < end && *lineEnd == '\r' && next < end && *next == '\n';
        if (crLf)
            ++next;

        // Offsets are 32-bit and relative to the block's base. A new block starts when the current
        // one is full or the line's end would no longer fit; a line too long even for a block
        // starting at it is refused.
        const size_t offset = static_cast<size_t>(lineStart - begin);
        if (!block || block->lineCount() >= kBlockLines
            || static_cast<size_t>(lineEnd - begin) - block->base > std::numeric_limits<uint32_t>::max()) {
            if (static_cast<size_t>(lineEnd - lineStart) > std::numeric_limits<uint32_t>::max())
                throw ToolkitError("4 GiB を超える行は読み込めません");
            blocks_.emplace_back();
            firstLine_.push_back(count_);
            block = &blocks_.back();
            block->text = shared;
            block->base = offset;
            block->crlfRun = true;
            // Every line but the last takes at least one byte of break, so a short text does not
            // reserve room for 1024 lines.
            const size_t linesLeftAtMost = static_cast<size_t>(end - lineStart) + 1;
            block->starts.reserve(std::min<size_t>(kBlockLines, linesLeftAtMost));
            block->ends.reserve(std::min<size_t>(kBlockLines, linesLeftAtMost));
        }
        block->starts.push_back(static_cast<uint32_t>(offset - block->base));
        block->ends.push_back(static_cast<uint32_t>(lineEnd - begin - block->base));
        // One other kind of break, or a last line with none, clears the flag for the whole block.
        block->crlfRun = block->crlfRun && crLf;
        ++count_;
        lineStart = next;
    }
}

void LineList::appendText(std::string& out, const Block& block) const
{
    for (int i = 0; i < block.lineCount(); ++i) {
        out.append(block.line(i));
        out += kCrLf;
    }
}

std::string LineList::toText() const
{
    size_t total = 0;
    // Exact for a block that owns its bytes; for a loaded one the old breaks are counted too, so
    // the result never outgrows the reserve.
    for (const auto& block : blocks_)
        if (!block.ends.empty())
            total += block.ends.back() - block.starts.front() + 2 * block.ends.size();
    std::string out;
    out.reserve(total);
    for (const auto& block : blocks_)
        appendText(out, block);
    return out;
}

void LineList::loadFromFile(const std::string& path)
{
    auto bytes = std::make_shared<std::string>();
    // A failed read throws before the list is touched, so the old lines remain.
    if (!readWholeFile(path, *bytes))
        throw cannotOpenError(path);
    assignShared(std::move(bytes));
}

void LineList::saveToFile(const std::string& path) const
{
    // Blocks whose loaded bytes already read "line CR LF ..." are written as
    // they are; the others are put together first.
    std::vector<std::string> assembled;
    // The pieces point into these strings. Without the reserve, growth could move them, and the
    // bytes of a short string held inside the object would move along.
    assembled.reserve(blocks_.size());
    std::vector<iovec> pieces;
    pieces.reserve(blocks_.size());
    for (const auto& block : blocks_) {
        if (block.ends.empty())
            continue;
        if (block.crlfRun) {
            const char* first = block.bytes() + block.starts.front();
            // The 2 takes in the CR LF after the last line, which crlfRun guarantees is there:
            // "ab\r\ncd\r\n" gives 6 + 2 - 0 = 8 bytes. The cast only suits iovec; the bytes are
            // read, not changed.
            pieces.push_back({const_cast<char*>(first), block.ends.back() + 2 - block.starts.front()});
        } else {
            assembled.emplace_back();
            appendText(assembled.back(), block);
            pieces.push_back({assembled.back().data(), assembled.back().size()});
        }
    }

    // An empty list gives no pieces and so an empty file.
    replaceFileDurably(path, pieces);
}

std::vector<std::string> LineList::toVector() const
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(count_));
    for (int i = 0; i < count_; ++i)
        lines.emplace_back(view(i));
    return lines;
}

bool LineList::operator==(const LineList& other) const
{
    if (count_ != other.count_)
        return false;
    // Compared by line, not by block, since equal lists can be divided into blocks differently.
    for (int i = 0; i < count_; ++i)
        if (view(i) != other.view(i))
            return false;
    return true;
}
