// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces separated by newlines are joined by the quiz's rule; the answer only
// ever grows, and the answerability search accepts the answer it was built from.
#include "data/answer_joining.h"
#include "data/answerability.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> pieces;
    size_t start = 0;
    while (pieces.size() < 9) {
        const size_t end = text.find('\n', start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    const std::string sentenceStart = pieces.front();
    const std::string sentenceEnd = pieces.size() > 1 ? pieces.back() : "";
    const std::vector<std::string> middle(pieces.begin() + (pieces.size() > 1 ? 1 : 0),
                                          pieces.end() - (pieces.size() > 1 ? 1 : 0));
    std::string answer = sentenceStart;
    for (const auto& piece : middle) {
        const std::string next = answer::joinPiece(answer, piece);
        if (!answer.empty() && next.compare(0, answer.size(), answer) != 0)
            std::abort();
        answer = next;
    }
    answer = answer::joinSentenceEnd(answer, sentenceEnd);
    const auto verdict = answerability::check({answer, sentenceStart, middle, sentenceEnd});
    if (!verdict.answerable)
        std::abort();
    return 0;
}
