// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The words of an English sentence as the phrase cutter sees them: what kind
// of word each is, by small lists of the words textbook sentences are made of,
// and the marks around it.
namespace authoring {

enum class WordKind {
    Title, // Mr. Ms. Dr. Mt. ...: always with the name after it
    Article, // a, the, my, every ...: always with the word after it
    Pointer, // this, that, some, many, her, which ...: with a noun after it, else a word of its own
    Modifier, // an adjective, a possessive (Tom's), a noun used as one (birthday)
    Number, // two, hundred, 1990
    Degree, // very, not, how ...: with the word they qualify
    Preposition, // at, in, of, than ...; "to" too
    Particle, // up, out, away ... after a verb: get up, went out
    Auxiliary, // is, can, don't, it's ...
    Subject, // I, he, she, we, they, you, it
    Object, // me, him, us, them ...
    Conjunction, // and, but, because, who, when ...: a new clause starts here
    PastVerb, // stayed, went, wrote ...: a verb, so the subject before it ends
    Other, // nouns, verbs, adverbs: whatever the lists do not name
};

struct SentenceWord {
    std::string text; // as written; a lone mark written apart (cats .) is part of the word before it
    std::string form; // lower case, without the marks around it, a full-width apostrophe made ASCII
    WordKind kind = WordKind::Other;
    bool endsClause = false; // ends in , ; : . ! or ? (a title's full stop does not count)
    bool opensQuote = false; // starts with a double quotation mark
    bool closesQuote = false; // ends with one, before its final marks
};

// The words of a sentence whose words are separated by single spaces.
std::vector<SentenceWord> sentenceWords(const std::string& sentence);

// Whether the subject pronoun starts a clause after a word that could also be
// a preposition ("before I go": before | I go).
bool isStrictSubject(const SentenceWord& word);

} // namespace authoring
