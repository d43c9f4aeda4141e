// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentence_pieces.h"

#include "data/cp932.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace authoring {
namespace {

using Words = std::vector<std::string>;

enum class Leaning { None, OnAnyWord, OnOwnWord };

constexpr std::array kDeterminers{"a", "an", "the", "my", "your", "his", "her", "its", "our", "their"};
constexpr std::array kPrepositions{
    "about",  "above",      "across", "after",   "against", "along",   "among",  "around", "at",
    "before", "behind",     "below",  "beneath", "beside",  "between", "beyond", "by",     "during",
    "except", "for",        "from",   "in",      "inside",  "into",    "near",   "of",     "on",
    "onto",   "outside",    "over",   "since",   "through", "till",    "to",     "toward", "towards",
    "under",  "underneath", "until",  "upon",    "with",    "within",  "without"};
constexpr std::array kAuxiliaries{
    "am",     "is",     "are",   "was",      "were",   "be",        "been",   "do",      "does",     "did",
    "have",   "has",    "had",   "will",     "would",  "shall",     "should", "can",     "could",    "may",
    "might",  "must",   "isn't", "aren't",   "wasn't", "weren't",   "don't",  "doesn't", "didn't",   "haven't",
    "hasn't", "hadn't", "won't", "wouldn't", "shan't", "shouldn't", "can't",  "cannot",  "couldn't", "mustn't"};

template <size_t N>
bool isOneOf(const std::string& word, const std::array<const char*, N>& list)
{
    return std::any_of(list.begin(), list.end(), [&](const char* entry) { return word == entry; });
}

// The word as the lists hold it: ASCII lower case, a full-width apostrophe (as
// a word processor writes "don’t") made the ASCII one.
std::string lookupForm(const std::string& word)
{
    std::string form;
    for (size_t i = 0; i < word.size(); ++i) {
        if (word.compare(i, 2, "\x81\x66") == 0) {
            form += '\'';
            ++i;
        } else {
            const char c = word[i];
            form += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    return form;
}

bool endsPhrase(const std::string& word)
{
    static constexpr std::string_view marks = ",;:.!?\")";
    return !word.empty() && marks.find(word.back()) != std::string_view::npos;
}

Leaning leaningOf(const std::string& word)
{
    if (endsPhrase(word))
        return Leaning::None;
    const std::string form = lookupForm(word);
    if (isOneOf(form, kDeterminers) || isOneOf(form, kPrepositions))
        return Leaning::OnAnyWord;
    if (isOneOf(form, kAuxiliaries))
        return Leaning::OnOwnWord;
    return Leaning::None;
}

// An auxiliary leans on a verb, a pronoun or another auxiliary ("can swim",
// "Do you", "will have been"), and on "to" ("have to go"), but not on a word
// that starts a phrase of its own ("is | a boy", "is | in the room").
bool leansOn(const std::string& word, const std::string& next)
{
    switch (leaningOf(word)) {
    case Leaning::OnAnyWord:
        return true;
    case Leaning::OnOwnWord: {
        const std::string form = lookupForm(next);
        return form == "to" || (!isOneOf(form, kDeterminers) && !isOneOf(form, kPrepositions));
    }
    case Leaning::None:
        return false;
    }
    return false;
}

std::string joined(const Words& words, size_t from, size_t to)
{
    std::string text;
    for (size_t i = from; i < to; ++i)
        text += (i == from ? "" : " ") + words[i];
    return text;
}

Words wordsOf(const std::string& sentence)
{
    Words words;
    for (size_t at = 0; at < sentence.size();) {
        const size_t space = std::min(sentence.find(' ', at), sentence.size());
        words.push_back(sentence.substr(at, space - at));
        at = space + 1;
    }
    return words;
}

// Phrases of words[from, to) as runs of word counts. A word leans on the next
// one inside the range only; a run that ends in a leaning word lost the word it
// leant on (the last piece, say) and falls apart into single words.
std::vector<size_t> phraseLengths(const Words& words, size_t from, size_t to)
{
    std::vector<size_t> lengths;
    for (size_t at = from; at < to;) {
        size_t end = at + 1;
        while (end < to && leansOn(words[end - 1], words[end]))
            ++end;
        const bool headless = end == to && leaningOf(words[end - 1]) != Leaning::None;
        if (headless)
            lengths.insert(lengths.end(), end - at, 1);
        else
            lengths.push_back(end - at);
        at = end;
    }
    return lengths;
}

// Joins neighbouring phrases, the pair with the fewest words (then the fewest
// bytes, then the first) each time, until no more than seven are left.
Words joinedDownToSeven(const Words& words, size_t from, std::vector<size_t> lengths)
{
    std::vector<std::string> phrases;
    for (const size_t length : lengths) {
        phrases.push_back(joined(words, from, from + length));
        from += length;
    }
    while (phrases.size() > kMostMiddlePieces) {
        size_t best = 0;
        for (size_t i = 1; i + 1 < phrases.size(); ++i) {
            const auto cost = [&](size_t k) {
                return std::pair(lengths[k] + lengths[k + 1], phrases[k].size() + phrases[k + 1].size());
            };
            if (cost(i) < cost(best))
                best = i;
        }
        phrases[best] += " " + phrases[best + 1];
        lengths[best] += lengths[best + 1];
        phrases.erase(phrases.begin() + static_cast<long>(best) + 1);
        lengths.erase(lengths.begin() + static_cast<long>(best) + 1);
    }
    return phrases;
}

std::string quoted(const std::string& bytes)
{
    return "「" + cp932::toUtf8(bytes) + "」";
}

} // namespace

std::string withSingleSpaces(const std::string& text)
{
    std::string result;
    bool space = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t') {
            space = !result.empty();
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
    const Words words = wordsOf(english);
    if (words.size() < 3)
        return {std::nullopt, "英文が 3 語未満です。書き出し・並べる語句・最後の語に分けられません"};
    const size_t last = words.size() - 1;

    size_t startWords = 0;
    if (!openingWords.empty()) {
        const Words opening = wordsOf(openingWords);
        if (opening.size() > words.size() || !std::equal(opening.begin(), opening.end(), words.begin()))
            return {std::nullopt, "書き出し" + quoted(openingWords) + "が英文の始まりの語と一致しません"};
        if (opening.size() >= last)
            return {std::nullopt, "書き出し" + quoted(openingWords) + "のあとに、並べる語句が残りません"};
        startWords = opening.size();
    } else {
        // The first phrase, as long as it leaves a word to put in order.
        startWords = phraseLengths(words, 0, last).front();
        if (startWords >= last)
            startWords = 1;
    }

    SentencePieces pieces;
    pieces.start = joined(words, 0, startWords);
    pieces.middle = joinedDownToSeven(words, startWords, phraseLengths(words, startWords, last));
    pieces.end = " " + words[last];
    return {pieces, ""};
}

} // namespace authoring
