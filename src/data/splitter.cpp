// SPDX-License-Identifier: GPL-3.0-or-later
#include "splitter.h"

#include "cp932.h"

#include <vector>

namespace splitter {
namespace {

// The pieces between the cut and the boxes. Reading a line past the end gives
// empty text and deleting one past the end does nothing, so a short sentence
// simply leaves the later boxes empty.
class WorkList {
public:
    void append(std::string line) { lines_.push_back(std::move(line)); }
    std::string line(int32_t index) const
    {
        return index < static_cast<int32_t>(lines_.size()) ? lines_[static_cast<size_t>(index)] : std::string();
    }
    void remove(int32_t index)
    {
        if (index < static_cast<int32_t>(lines_.size()))
            lines_.erase(lines_.begin() + index);
    }

private:
    std::vector<std::string> lines_;
};

std::string withoutFirstByte(const std::string& piece)
{
    return piece.empty() ? piece : piece.substr(1);
}

} // namespace

Split splitMarkedSentence(std::string_view marked, const std::function<int32_t()>& draw)
{
    const std::vector<cp932::ByteKind> kinds = cp932::byteKinds(marked);
    // Every cut ends right after a single-byte mark, so the kinds of the whole
    // text stay valid for the part that remains.
    const auto isMark = [&](size_t index, char mark) { return cp932::isSingleByteMark(kinds, marked, index, mark); };

    Split split;
    WorkList work;
    int32_t pieceCount = 0;
    size_t rest = 0; // offset of the text not cut yet

    // p counts the bytes of the remaining text from 1. After a cut the scan goes
    // on at its second byte; its first byte is tested only by the "/" test that
    // directly follows a "|" cut.
    for (size_t p = 0; p <= marked.size() - rest; ++p) {
        if (p >= 1 && isMark(rest + p - 1, '|')) {
            split.sentenceEnd = std::string(marked.substr(rest, p - 1));
            rest += p;
            p = 1;
        }
        if (p >= 1 && isMark(rest + p - 1, '/')) {
            work.append(std::string(marked.substr(rest, p - 1)));
            rest += p;
            ++pieceCount;
            p = 1;
        }
    }

    split.sentenceStart = work.line(0);
    work.remove(0);

    // The draw ranges over one more value than there are middle pieces; the
    // extra value leaves the list as it is.
    for (int32_t step = 2; step < pieceCount; ++step) {
        const int32_t r = draw() % pieceCount;
        if (r < pieceCount - 1) {
            work.append(work.line(r));
            work.remove(r);
        }
    }

    for (size_t i = 0; i < split.choices.size(); ++i)
        split.choices[i] = withoutFirstByte(work.line(static_cast<int32_t>(i)));
    return split;
}

} // namespace splitter
