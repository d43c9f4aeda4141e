// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sentence_words.h"

#include <vector>

// How readily a sentence is cut between two neighbouring words: low between
// words that make one phrase (the park, Mr. Smith, has lived), high where a
// phrase ends (before a preposition, after a comma, before a new clause).
namespace authoring {

namespace cut_score {
constexpr int kNever = 0; // a title and its name
constexpr int kQuoted = 2; // inside a short quotation
constexpr int kArticle = 4; // an article and its noun
constexpr int kModifier = 8; // an adjective or number and its noun
constexpr int kDegree = 10; // very, not, how and what they qualify
constexpr int kPreposition = 20; // a preposition and its object; "to" and its verb
constexpr int kAuxiliary = 30; // an auxiliary and its verb or subject (has lived, Do you)
constexpr int kPhrase = 50; // two words of their own: the least that makes a cut
constexpr int kBeforeObject = 55; // before an article or a number (play | the piano)
constexpr int kBeforePreposition = 60; // before a preposition or "to"
constexpr int kAfterSubject = 65; // after a subject pronoun (I | get up)
constexpr int kBeforeVerb = 70; // before an auxiliary (the park | were)
constexpr int kQuotationEdge = 80; // before or after a quotation
constexpr int kClause = 90; // before a conjunction or relative word
constexpr int kPunctuation = 100; // after a comma, a semicolon, a full stop

// The words a phrase can end with before the last word, so that they come with
// it: an article, a modifier, a title, a short quotation.
constexpr int kMostToLastWord = kDegree;
} // namespace cut_score

enum class Quotations {
    KeptWhole, // the gaps inside a short quotation score kQuoted
    Ignored, // they score by their words, as any other gap
};

// The score of each gap: element i is the gap after words[i].
std::vector<int> cutScores(const std::vector<SentenceWord>& words, Quotations quotations = Quotations::KeptWhole);

} // namespace authoring
