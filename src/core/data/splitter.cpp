// SPDX-License-Identifier: GPL-3.0-or-later
#include "splitter.h"

#include "cp932.h"

#include <vector>

namespace splitter {
namespace {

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
    std::vector<std::string> pieces; // cut at "/" marks, the sentence start first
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
            pieces.emplace_back(marked.substr(rest, p - 1));
            rest += p;
            p = 1;
        }
    }

    if (pieces.empty())
        return split;
    split.sentenceStart = pieces.front();
    pieces.erase(pieces.begin());
    shuffleMiddlePieces(pieces, draw);

    // Nine or more marks give more pieces than boxes: the later ones are dropped.
    for (size_t i = 0; i < split.choices.size() && i < pieces.size(); ++i)
        split.choices[i] = withoutFirstByte(pieces[i]);
    return split;
}

void shuffleMiddlePieces(std::vector<std::string>& pieces, const std::function<int32_t()>& draw)
{
    // The draw ranges over one more value than there are middle pieces; the
    // extra value leaves the list as it is.
    const auto pieceCount = static_cast<int32_t>(pieces.size()) + 1;
    for (int32_t step = 2; step < pieceCount; ++step) {
        const int32_t r = draw() % pieceCount;
        if (r < pieceCount - 1) {
            std::string moved = std::move(pieces[static_cast<size_t>(r)]);
            pieces.erase(pieces.begin() + r);
            pieces.push_back(std::move(moved));
        }
    }
}

} // namespace splitter
