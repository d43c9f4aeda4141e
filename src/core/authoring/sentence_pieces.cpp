// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentence_pieces.h"

#include "cut_scores.h"
#include "data/cp932.h"

#include <algorithm>
#include <tuple>

namespace authoring {
namespace {

using namespace cut_score;
using Words = std::vector<SentenceWord>;

// A cut of the sentence as the places where pieces start, in order: the
// opening words are words[0, cuts.front()), the last piece is
// words[cuts.back(), size), and each middle piece lies between two cuts.
using Cuts = std::vector<size_t>;

std::string joined(const Words& words, size_t from, size_t to)
{
    std::string text;
    for (size_t i = from; i < to; ++i)
        text += (i == from ? "" : " ") + words[i].text;
    return text;
}

std::string quoted(const std::string& bytes)
{
    return "「" + cp932::toUtf8(bytes) + "」";
}

// The last word with the words that belong to it (the party., very much.,
// Dr. Sato.), leaving at least `least` words before it.
size_t lastPieceFrom(const std::vector<int>& scores, size_t wordCount, size_t least)
{
    size_t from = wordCount - 1;
    while (from > least && scores[from - 1] <= kMostToLastWord)
        --from;
    return from;
}

// A phrase that sets the scene before a comma, with no subject or verb of its
// own (Once upon a time, / Every Sunday,): its words, when it is one.
std::optional<size_t> introductionEnd(const Words& words, const std::vector<int>& scores)
{
    constexpr size_t kLongest = 4;
    for (size_t at = 0; at < kLongest && at + 1 < words.size(); ++at) {
        const WordKind kind = words[at].kind;
        if (kind == WordKind::Subject || kind == WordKind::Auxiliary || kind == WordKind::PastVerb
            || kind == WordKind::Conjunction)
            return std::nullopt;
        if (scores[at] == kPunctuation)
            return words[at].text.back() == ',' ? std::optional(at + 1) : std::nullopt;
    }
    return std::nullopt;
}

// The words of the introduction or the first phrase, or the first word when
// that would leave nothing to put in order.
size_t firstPhraseEnd(const Words& words, const std::vector<int>& scores, size_t before)
{
    if (const std::optional<size_t> introduction = introductionEnd(words, scores);
        introduction && *introduction < before)
        return *introduction;
    for (size_t gap = 0; gap + 1 < before; ++gap)
        if (scores[gap] >= kPhrase)
            return gap + 1;
    return 1;
}

// Cuts wherever a phrase ends between the opening words and the last piece.
void cutIntoPhrases(const std::vector<int>& scores, Cuts& cuts)
{
    const size_t from = cuts.front(), to = cuts.back();
    for (size_t at = from + 1; at < to; ++at)
        if (scores[at - 1] >= kPhrase)
            cuts.insert(cuts.end() - 1, at);
}

size_t middleCount(const Cuts& cuts)
{
    return cuts.size() - 1;
}

// Joins neighbouring middle pieces where the cut between them is weakest
// (then the fewest words, the fewest bytes, the first), until no more than
// seven are left.
void joinDownToSeven(const Words& words, const std::vector<int>& scores, Cuts& cuts)
{
    // bytesBefore[i]: the bytes of words[0, i), a space after each.
    std::vector<size_t> bytesBefore{0};
    for (const SentenceWord& word : words)
        bytesBefore.push_back(bytesBefore.back() + word.text.size() + 1);
    while (middleCount(cuts) > kMostMiddlePieces) {
        // Taking out cuts[k] joins the pieces on either side of it.
        const auto cost = [&](size_t k) {
            return std::tuple(scores[cuts[k] - 1], cuts[k + 1] - cuts[k - 1],
                              bytesBefore[cuts[k + 1]] - bytesBefore[cuts[k - 1]]);
        };
        size_t best = 1;
        for (size_t k = 2; k + 1 < cuts.size(); ++k)
            if (cost(k) < cost(best))
                best = k;
        cuts.erase(cuts.begin() + static_cast<long>(best));
    }
}

// The gap where one more cut would add a middle piece, the gap with the highest
// score first, where the opening words were not given by the list. Titles never
// part from their names.
std::optional<size_t> gapToOpen(const Cuts& cuts, const std::vector<int>& scores, const std::vector<int>& plainScores,
                                bool openingGiven)
{
    const size_t wordCount = scores.size() + 1;
    std::optional<size_t> best;
    for (size_t gap = openingGiven ? cuts.front() : 0; gap + 1 < wordCount; ++gap) {
        const bool isCut = std::find(cuts.begin(), cuts.end(), gap + 1) != cuts.end();
        if (isCut || scores[gap] == kNever)
            continue;
        if (!best
            || std::tuple(scores[gap], plainScores[gap], gap) > std::tuple(scores[*best], plainScores[*best], *best))
            best = gap;
    }
    return best;
}

// The number of words the opening words take, when they are the sentence's
// first words.
std::optional<size_t> openingWordCount(const Words& words, const std::string& openingWords)
{
    std::string text;
    for (size_t count = 1; count <= words.size(); ++count) {
        text += (count == 1 ? "" : " ") + words[count - 1].text;
        if (text == openingWords)
            return count;
        if (text.size() >= openingWords.size())
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::string withSingleSpaces(const std::string& text)
{
    const std::vector<cp932::ByteKind> kinds = cp932::byteKinds(text);
    std::string result;
    bool space = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool fullWidthSpace = kinds[i] == cp932::ByteKind::Lead && text.compare(i, 2, "\x81\x40") == 0;
        if (c == ' ' || c == '\t' || fullWidthSpace) {
            space = !result.empty();
            i += fullWidthSpace ? 1 : 0;
            continue;
        }
        if (space)
            result += ' ';
        space = false;
        result += c;
    }
    return result;
}

PiecesOrReason cutIntoPieces(const std::string& english, const std::string& openingWords)
{
    const Words words = sentenceWords(english);
    if (words.size() < 3)
        return {std::nullopt, "英文が 3 語未満です。書き出し・並べる語句・最後の語に分けられません"};
    const std::vector<int> scores = cutScores(words);
    const std::vector<int> plainScores = cutScores(words, Quotations::Ignored);

    size_t startEnd = 0, endFrom = 0;
    if (!openingWords.empty()) {
        const std::optional<size_t> count = openingWordCount(words, openingWords);
        if (!count)
            return {std::nullopt, "書き出し" + quoted(openingWords) + "が英文の始まりの語と一致しません"};
        if (*count >= words.size() - 1)
            return {std::nullopt, "書き出し" + quoted(openingWords) + "のあとに、並べる語句が残りません"};
        startEnd = *count;
        endFrom = lastPieceFrom(scores, words.size(), startEnd + 1);
    } else {
        endFrom = lastPieceFrom(scores, words.size(), 2);
        startEnd = firstPhraseEnd(words, scores, endFrom);
    }
    Cuts cuts{startEnd, endFrom};
    cutIntoPhrases(scores, cuts);
    joinDownToSeven(words, scores, cuts);
    // Something to put in order, from four words on.
    while (middleCount(cuts) < 2 && words.size() >= 4) {
        const std::optional<size_t> gap = gapToOpen(cuts, scores, plainScores, !openingWords.empty());
        if (!gap)
            break;
        cuts.insert(std::upper_bound(cuts.begin(), cuts.end(), *gap + 1), *gap + 1);
    }

    SentencePieces pieces;
    pieces.start = joined(words, 0, cuts.front());
    for (size_t k = 0; k + 1 < cuts.size(); ++k)
        pieces.middle.push_back(joined(words, cuts[k], cuts[k + 1]));
    pieces.end = " " + joined(words, cuts.back(), words.size());
    return {pieces, ""};
}

} // namespace authoring
