// SPDX-License-Identifier: GPL-3.0-or-later
#include "cut_scores.h"

#include <optional>

namespace authoring {
namespace {

using namespace cut_score;

// A quotation of this many words or fewer stays in one piece.
constexpr size_t kShortQuotation = 4;

bool isOneOf(const SentenceWord& word, std::initializer_list<std::string_view> forms)
{
    for (const std::string_view form : forms)
        if (word.form == form)
            return true;
    return false;
}

// A word that can stand at the head of a noun phrase after an article or an
// adjective: a noun, a name, another adjective.
bool takesModifier(const SentenceWord& next)
{
    return next.kind == WordKind::Other || next.kind == WordKind::Modifier || next.kind == WordKind::Number
           || next.kind == WordKind::Title;
}

// How closely words[at] holds on to the next word, when it leans on it at all.
std::optional<int> leaning(const std::vector<SentenceWord>& words, size_t at)
{
    const SentenceWord& word = words[at];
    if (word.endsClause || at + 1 >= words.size())
        return std::nullopt;
    const SentenceWord& next = words[at + 1];
    const auto nextIsDeterminer = [&] {
        return next.kind == WordKind::Article || next.kind == WordKind::Number
               || (next.kind == WordKind::Pointer && leaning(words, at + 1));
    };
    switch (word.kind) {
    case WordKind::Title:
        return kNever;
    case WordKind::Article:
        return kArticle;
    case WordKind::Pointer: // this temple, some water; but "This is", "that he", "her a present"
        return takesModifier(next) ? std::optional(kArticle) : std::nullopt;
    case WordKind::Modifier: // My older sister, our English teacher
    case WordKind::Number: // four hundred years
        return next.kind == WordKind::Other || next.kind == WordKind::Modifier || next.kind == WordKind::Number
                   ? std::optional(kModifier)
                   : std::nullopt;
    case WordKind::Degree: // very happy, so tired, how old, very much; "so" before a clause is no degree
        return takesModifier(next) || next.kind == WordKind::Degree || next.kind == WordKind::Pointer
                       || next.kind == WordKind::PastVerb
                   ? std::optional(kDegree)
                   : std::nullopt;
    case WordKind::Preposition: // at seven, to play; but "before I go" starts a clause
        return isStrictSubject(next) ? std::nullopt : std::optional(kPreposition);
    case WordKind::Auxiliary: // has lived, Do you, have to go; but "is | a boy", "is | in the room"
        if (nextIsDeterminer() || (next.kind == WordKind::Preposition && next.form != "to"))
            return std::nullopt;
        return kAuxiliary;
    case WordKind::Particle: // up the hill
        return next.kind == WordKind::Article ? std::optional(kPreposition) : std::nullopt;
    case WordKind::Subject:
    case WordKind::Object:
    case WordKind::Conjunction:
    case WordKind::PastVerb:
    case WordKind::Other:
        return std::nullopt;
    }
    return std::nullopt;
}

// Whether a new clause starts at words[at]: a conjunction, a relative or
// question word that is no determiner, "before" and its kind before a subject.
bool startsClause(const std::vector<SentenceWord>& words, size_t at)
{
    const SentenceWord& word = words[at];
    const SentenceWord* next = at + 1 < words.size() ? &words[at + 1] : nullptr;
    if (word.kind == WordKind::Conjunction)
        return true;
    const bool leansOnNext = leaning(words, at).has_value();
    if (isOneOf(word, {"that", "which", "what", "whose"}))
        return !leansOnNext;
    if (isOneOf(word, {"so"}))
        return !leansOnNext;
    if (isOneOf(word, {"after", "before", "since", "until", "till"}))
        return next && isStrictSubject(*next);
    return false;
}

// For each word, whether the gap after it lies inside a short quotation.
std::vector<bool> insideShortQuotations(const std::vector<SentenceWord>& words)
{
    std::vector<bool> inside(words.size(), false);
    for (size_t open = 0; open < words.size(); ++open) {
        if (!words[open].opensQuote)
            continue;
        size_t close = open;
        while (close < words.size() && !words[close].closesQuote)
            ++close;
        if (close < words.size() && close - open + 1 <= kShortQuotation)
            for (size_t i = open; i < close; ++i)
                inside[i] = true;
        open = close;
    }
    return inside;
}

int gapScore(const std::vector<SentenceWord>& words, size_t at, bool insideShortQuotation)
{
    const SentenceWord& word = words[at];
    const SentenceWord& next = words[at + 1];
    if (word.kind == WordKind::Title)
        return kNever;
    if (word.endsClause)
        return kPunctuation;
    if (word.closesQuote || next.opensQuote)
        return kQuotationEdge;
    if (insideShortQuotation)
        return kQuoted;
    if (startsClause(words, at + 1))
        return kClause;
    if (const std::optional<int> held = leaning(words, at))
        return *held;
    // get up, went out: the particle stays with its verb, unless it starts a
    // phrase of its own (up the hill).
    if (next.kind == WordKind::Particle && (word.kind == WordKind::Other || word.kind == WordKind::PastVerb)
        && !leaning(words, at + 1))
        return kPreposition;
    if (next.kind == WordKind::Auxiliary || next.kind == WordKind::PastVerb)
        return kBeforeVerb;
    if (word.kind == WordKind::Subject)
        return kAfterSubject;
    if (next.kind == WordKind::Preposition)
        return kBeforePreposition;
    if (next.kind == WordKind::Article || next.kind == WordKind::Number
        || (next.kind == WordKind::Pointer && leaning(words, at + 1)))
        return kBeforeObject;
    return kPhrase;
}

} // namespace

std::vector<int> cutScores(const std::vector<SentenceWord>& words, Quotations quotations)
{
    std::vector<bool> inside = insideShortQuotations(words);
    std::vector<int> scores;
    for (size_t at = 0; at + 1 < words.size(); ++at)
        scores.push_back(gapScore(words, at, quotations == Quotations::KeptWhole && inside[at]));
    return scores;
}

} // namespace authoring
