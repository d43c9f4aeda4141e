// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentence_words.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace authoring {
namespace {

using List = std::initializer_list<std::string_view>;

// Looked up with the marks kept, unlike the other lists, so "mr." and "mr" are separate entries.
const List kTitles{"mr.", "mrs.", "ms.", "dr.", "mt.", "prof.", "st.", "mr", "mrs", "ms", "dr"};
// These need a following word. "no" and "every" are here and not among the pointers, which can
// also stand alone.
const List kArticles{"a", "an", "the", "my", "your", "his", "its", "our", "their", "every", "no", "another"};
const List kPointers{"this", "that", "these", "those", "some", "any",   "many",  "much",  "all",
                     "both", "each", "few",   "her",   "what", "which", "whose", "other", "several"};
const List kAdjectives{
    "big",      "small",      "little",    "large",    "long",   "short",       "tall",      "high",      "low",
    "old",      "young",      "new",       "good",     "bad",    "nice",        "kind",      "happy",     "sad",
    "great",    "pretty",     "cute",      "hot",      "cold",   "warm",        "cool",      "busy",      "free",
    "easy",     "hard",       "red",       "blue",     "white",  "black",       "green",     "yellow",    "brown",
    "older",    "younger",    "elder",     "best",     "better", "first",       "second",    "third",     "next",
    "last",     "same",       "only",      "own",      "whole",  "favorite",    "favourite", "important", "popular",
    "famous",   "difficult",  "different", "special",  "dear",   "interesting", "exciting",  "boring",    "amazing",
    "english",  "japanese",   "american",  "chinese",  "french", "british",     "birthday",  "tennis",    "soccer",
    "baseball", "basketball", "tomorrow",  "yesterday"};
const List kNumbers{"one",       "two",      "three",    "four",    "five",     "six",      "seven",   "eight",
                    "nine",      "ten",      "eleven",   "twelve",  "thirteen", "fourteen", "fifteen", "sixteen",
                    "seventeen", "eighteen", "nineteen", "twenty",  "thirty",   "forty",    "fifty",   "sixty",
                    "seventy",   "eighty",   "ninety",   "hundred", "thousand", "million"};
// "so" and "how" could also join clauses, but they are listed here and not under the conjunctions.
const List kDegrees{"very", "so", "too", "really", "quite", "rather", "more", "most", "not", "how"};
const List kPrepositions{"about", "above",  "across",  "after",   "against", "along",      "among",   "around",
                         "at",    "before", "behind",  "below",   "beneath", "beside",     "between", "beyond",
                         "by",    "during", "except",  "for",     "from",    "in",         "inside",  "into",
                         "near",  "of",     "on",      "onto",    "outside", "over",       "since",   "through",
                         "till",  "to",     "toward",  "towards", "under",   "underneath", "until",   "upon",
                         "with",  "within", "without", "than"};
// Contractions such as "i'm" hold a subject and its auxiliary in one word and count as Auxiliary.
// Those ending in 's, such as "it's", must be listed, or kindOf would take them for possessives.
const List kAuxiliaries{
    "am",     "is",     "are",     "was",      "were",   "be",        "been",    "do",      "does",     "did",
    "have",   "has",    "had",     "will",     "would",  "shall",     "should",  "can",     "could",    "may",
    "might",  "must",   "isn't",   "aren't",   "wasn't", "weren't",   "don't",   "doesn't", "didn't",   "haven't",
    "hasn't", "hadn't", "won't",   "wouldn't", "shan't", "shouldn't", "can't",   "cannot",  "couldn't", "mustn't",
    "i'm",    "you're", "we're",   "they're",  "it's",   "he's",      "she's",   "that's",  "there's",  "what's",
    "here's", "who's",  "where's", "i've",     "you've", "we've",     "they've", "i'll",    "you'll",   "he'll",
    "she'll", "we'll",  "they'll", "it'll",    "i'd",    "you'd",     "he'd",    "she'd",   "we'd",     "they'd"};
const List kParticles{"up", "down", "out", "off", "away", "back"};
const List kSubjects{"i", "he", "she", "we", "they", "you", "it"};
// Leaves out "you" and "it", which have the same form as objects: "for you" is a whole phrase,
// while "before he" must start a clause.
const List kStrictSubjects{"i", "he", "she", "we", "they"};
// "her", "you" and "it" can be objects too, but kindOf makes "her" a Pointer and the other two
// Subjects.
const List kObjects{"me", "him", "us", "them", "myself", "yourself", "himself", "herself", "ourselves", "themselves"};
const List kConjunctions{"and",    "but",     "or",   "because", "if",  "while", "though", "although",
                         "unless", "whether", "when", "where",   "why", "who",   "whom"};

// Pasts that the "ed" ending in kindOf does not find. A verb whose past looks like its present,
// such as "put", is not listed and stays Other.
const List kIrregularPasts{"went",   "came",  "saw",    "took",    "got",   "made",  "ate",   "gave",  "bought",
                           "wrote",  "ran",   "met",    "told",    "found", "left",  "felt",  "began", "drank",
                           "sang",   "swam",  "sat",    "stood",   "spoke", "broke", "chose", "drove", "flew",
                           "forgot", "grew",  "heard",  "kept",    "knew",  "lost",  "paid",  "said",  "sent",
                           "slept",  "spent", "taught", "thought", "threw", "woke",  "won",   "wore",  "understood"};

// Compares exactly, so the form must already be in lower case with ASCII apostrophes.
bool isIn(const List& list, std::string_view form)
{
    return std::find(list.begin(), list.end(), form) != list.end();
}

bool endsWith(std::string_view text, std::string_view end)
{
    // The length is compared first: with a text shorter than the ending the subtraction would wrap
    // round and substr would throw.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A plain range test, which also works for the negative char values that code page 932 bytes can
// have.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// An adjective by its ending: the highest, beautiful, famous. Short words with
// these endings (best, rest) are named in the list or are no adjectives.
bool hasAdjectiveEnding(std::string_view form)
{
    return form.size() >= 6 && (endsWith(form, "est") || endsWith(form, "ful") || endsWith(form, "ous"));
}

// Tom's bike, my mother's car; not the contractions of "is" the auxiliaries
// list, nor the "us" of Let's.
bool isPossessive(std::string_view form)
{
    return form.size() > 2 && endsWith(form, "'s") && form != "let's";
}

// written: the whole word in lower case, its marks kept (a title keeps its full stop).
WordKind kindOf(std::string_view written, std::string_view form)
{
    // The first list that matches decides, so the order of these tests is part of the result.
    // Titles go first and are the one test on the written word, because "Mr." has lost its full
    // stop in form.
    if (isIn(kTitles, written))
        return WordKind::Title;
    if (isIn(kArticles, form))
        return WordKind::Article;
    if (isIn(kPointers, form))
        return WordKind::Pointer;
    if (isIn(kDegrees, form))
        return WordKind::Degree;
    if (isIn(kPrepositions, form))
        return WordKind::Preposition;
    if (isIn(kParticles, form))
        return WordKind::Particle;
    // Comes before the possessive test, so "it's" is an Auxiliary while "tom's" goes on to become
    // a Modifier.
    if (isIn(kAuxiliaries, form))
        return WordKind::Auxiliary;
    if (isIn(kSubjects, form))
        return WordKind::Subject;
    if (isIn(kObjects, form))
        return WordKind::Object;
    if (isIn(kConjunctions, form))
        return WordKind::Conjunction;
    // all_of is true for an empty range, so without the emptiness test a word of nothing but marks
    // would become a Number. "1990" is one; "10:30" is not, because of its colon. "hundred" must
    // be caught here, before the "ed" ending makes it a PastVerb.
    if (isIn(kNumbers, form) || (!form.empty() && std::all_of(form.begin(), form.end(), isDigit)))
        return WordKind::Number;
    if (isIn(kAdjectives, form) || hasAdjectiveEnding(form) || isPossessive(form))
        return WordKind::Modifier;
    // Five letters at least, so that "need" and "bed" are not taken for pasts while "stayed" is.
    if (isIn(kIrregularPasts, form) || (form.size() >= 5 && endsWith(form, "ed")))
        return WordKind::PastVerb;
    return WordKind::Other;
}

// Code page 932's quotation marks and apostrophe, as a word processor writes them.
constexpr std::string_view kOpeningQuote = "\x81\x67";
// The second bytes of these three marks are the ASCII letters g, h and f, so a mark has to be
// matched as a pair of bytes; looking at single bytes would see a letter in it.
constexpr std::string_view kClosingQuote = "\x81\x68";
constexpr std::string_view kApostrophe = "\x81\x66";

// The closing bracket counts here so that it is stripped from a word's end, but described() does
// not let it end a clause.
bool isFinalMark(char c)
{
    return std::string_view(",;:.!?)").find(c) != std::string_view::npos;
}

// Only marks, such as the "." of "cats ." or a quotation mark standing alone.
bool isMarksOnly(std::string_view word)
{
    // Works on a copy from which the two-byte quotation marks are taken out first, since the test
    // below looks at one byte at a time. A word with nothing left passes.
    std::string rest(word);
    for (const std::string_view quote : {kOpeningQuote, kClosingQuote})
        for (size_t at; (at = rest.find(quote)) != std::string::npos;)
            rest.erase(at, quote.size());
    return std::all_of(rest.begin(), rest.end(), [](char c) { return isFinalMark(c) || c == '"' || c == '('; });
}

// Makes the spelling the lists use: lower case, with the two-byte apostrophe as one ASCII byte.
// "Don't" typed with either apostrophe becomes "don't" and is found among the auxiliaries.
std::string lookupForm(std::string_view core)
{
    std::string form;
    for (size_t i = 0; i < core.size(); ++i) {
        if (core.substr(i, kApostrophe.size()) == kApostrophe) {
            form += '\'';
            // Skips the first byte of the mark; the loop's own step skips the second.
            i += kApostrophe.size() - 1;
        } else {
            const char c = core[i];
            form += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    return form;
}

// Narrows the view by one mark at the given end and tells whether it was there; when it was not,
// the view stays as it is.
bool stripped(std::string_view& text, std::string_view mark, bool atFront)
{
    if (atFront ? !text.starts_with(mark) : !text.ends_with(mark))
        return false;
    text = atFront ? text.substr(mark.size()) : text.substr(0, text.size() - mark.size());
    return true;
}

void stripFinalMarks(std::string_view& text)
{
    while (!text.empty() && isFinalMark(text.back()))
        text.remove_suffix(1);
}

SentenceWord described(std::string text)
{
    SentenceWord word;
    // The text moves in before any view is taken, because the views below point into word.text.
    word.text = std::move(text);
    // The word itself, without a mark written apart after it.
    const std::string_view written = std::string_view(word.text).substr(0, word.text.find(' '));
    std::string_view core = written;
    while (!core.empty() && core.front() == '(')
        core.remove_prefix(1);
    // The second test runs only when the first fails, so one opening mark at most is removed.
    word.opensQuote = stripped(core, "\"", true) || stripped(core, kOpeningQuote, true);
    // Final marks can stand on either side of the closing quotation mark, so they are stripped
    // before and after it: "Hello", loses the comma first, "Hello," loses it second, and both give
    // the form hello.
    stripFinalMarks(core);
    word.closesQuote = stripped(core, "\"", false) || stripped(core, kClosingQuote, false);
    stripFinalMarks(core);
    word.form = lookupForm(core);
    // The written word goes in with its marks for the title list, and the stripped form serves the
    // other lists.
    word.kind = kindOf(lookupForm(written), word.form);

    // "Hello," she said: a mark inside the closing quotation mark ends the clause too.
    std::string_view end = word.text;
    if (word.closesQuote && !stripped(end, "\"", false))
        stripped(end, kClosingQuote, false);
    // The whole text is tested here, so the mark written apart in "cats ." ends the clause
    // although form is just "cats". The kind must be known by now, or the full stop of "Mr." would
    // end one too.
    word.endsClause = word.kind != WordKind::Title && !end.empty() && isFinalMark(end.back()) && end.back() != ')';
    return word;
}

} // namespace

std::vector<SentenceWord> sentenceWords(const std::string& sentence)
{
    std::vector<std::string> texts;
    for (size_t at = 0; at < sentence.size();) {
        // find gives npos after the last space, and min turns that into the end of the sentence.
        const size_t space = std::min(sentence.find(' ', at), sentence.size());
        std::string text = sentence.substr(at, space - at);
        // Marks at the very beginning have no word before them to join, so they become a word of
        // their own.
        if (!texts.empty() && isMarksOnly(text))
            texts.back() += " " + text;
        else
            texts.push_back(std::move(text));
        at = space + 1;
    }
    // Words are described in a second pass, once the marks written apart have joined them;
    // described() needs the complete text to set endsClause.
    std::vector<SentenceWord> words;
    for (std::string& text : texts)
        words.push_back(described(std::move(text)));
    return words;
}

// Compares form, so "I" matches in spite of its capital and any marks around it.
bool isStrictSubject(const SentenceWord& word)
{
    return isIn(kStrictSubjects, word.form);
}

} // namespace authoring
