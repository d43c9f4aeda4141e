// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/sentence_pieces.h"

#include "data/answerability.h"
#include "data/line_list.h"
#include "data/question_file.h"

#include <gtest/gtest.h>

using authoring::cutIntoPieces;
using authoring::PiecesOrReason;
using authoring::SentencePieces;

namespace {

// Tests how an English sentence is cut into opening words, middle pieces for the learner to order,
// and an end. A table fixes the exact cut for one rule of grammar at a time, and further tests
// take a long sentence, refusals, a whole sample file and the tidying of spaces. Where a cut is
// expected to succeed, its pieces also go through the quiz's own check, so a cut that cannot be
// put together again fails.
struct Case {
    const char* what;
    // In code page 932, as the case with the full-width apostrophe shows: it is written as the two
    // bytes 81 66.
    std::string english;
    // Opening words that the list prescribes. When empty, the cutter chooses them itself.
    std::string opening;
    std::string start;
    // In the order of the sentence, as cutting does not shuffle.
    std::vector<std::string> middle;
    // Starts with its own space, while the pieces have none around them: I, get up, at seven and "
    // every morning." give the sentence when single spaces are put before the pieces only.
    std::string end;
};

// Whether the quiz accepts the pieces in their order, joined by its own rule.
bool answerable(const std::string& english, const SentencePieces& pieces)
{
    // Filled by position, so the values must stand in the order of RecordText's fields.
    answerability::RecordText record{english, pieces.start, pieces.middle, pieces.end};
    return answerability::check(record).answerable;
}

} // namespace

TEST(SentencePieces, KeepPhrasesTogetherAndTheLastWordWithItsPunctuation)
{
    const std::vector<Case> cases{
        {"a preposition stays with its word; the last word keeps the article or quantifier before it",
         "I get up at seven every morning.",
         "",
         "I",
         {"get up", "at seven"},
         " every morning."},
        {"a particle after its verb stays with it, but \"up\" before its noun is a preposition",
         "We went out and walked up the hill.",
         "",
         "We",
         {"went out", "and", "walked", "up"},
         " the hill."},
        {"an introduction before a comma, with no subject or verb, is the opening words",
         "Once upon a time, there was an old man in a small village.",
         "",
         "Once upon a time,",
         {"there", "was", "an old man", "in"},
         " a small village."},
        {"\"to\" stays with its verb, an auxiliary with its verb",
         "She has lived in Tokyo for three years.",
         "",
         "She",
         {"has lived", "in Tokyo", "for"},
         " three years."},
        {"Let's is the opening words alone, so that the verb is left to order",
         "Let's play tennis after school.",
         "",
         "Let's",
         {"play", "tennis", "after"},
         " school."},
        {"an auxiliary does not lean on a preposition",
         "He is in the garden now.",
         "",
         "He",
         {"is", "in the garden"},
         " now."},
        {"a title stays with the name, at the start and before the last word",
         "Ms. Tanaka told Mr. Smith about Mt. Fuji.",
         "",
         "Ms. Tanaka",
         {"told", "Mr. Smith", "about"},
         " Mt. Fuji."},
        {"a demonstrative or quantifier stays with its noun",
         "This temple was built many years ago.",
         "",
         "This temple",
         {"was built", "many years"},
         " ago."},
        {"a demonstrative before a verb is a word of its own, and so is a relative word",
         "This is the bag which I bought yesterday.",
         "",
         "This",
         {"is", "the bag", "which", "I", "bought"},
         " yesterday."},
        {"adjectives stay with the noun after them",
         "My older sister studies music at a famous college.",
         "",
         "My older sister",
         {"studies", "music", "at"},
         " a famous college."},
        {"no piece goes past a comma",
         "If it rains tomorrow, we will stay home.",
         "",
         "If",
         {"it", "rains", "tomorrow,", "we", "will stay"},
         " home."},
        {"no piece goes past the start of a clause",
         "I took a taxi because there was no time.",
         "",
         "I",
         {"took", "a taxi", "because", "there", "was"},
         " no time."},
        {"the subject ends before its verb",
         "The children in the park were very happy.",
         "",
         "The children",
         {"in the park", "were"},
         " very happy."},
        {"a short quotation stays whole with its quotation marks",
         "She said \"Good morning\" to everyone.",
         "",
         "She",
         {"said", "\"Good morning\"", "to"},
         " everyone."},
        {"a sentence of five words gets two middle pieces, the opening words giving up a word",
         "Do you have a dog?",
         "",
         "Do",
         {"you", "have"},
         " a dog?"},
        {"so does a four-word question", "Where do you live?", "", "Where", {"do", "you"}, " live?"},
        {"a lone article before the last word goes with it",
         "We enjoyed ourselves at the party.",
         "",
         "We",
         {"enjoyed", "ourselves", "at"},
         " the party."},
        {"a mark written apart is part of the word before it",
         "I have two black cats .",
         "",
         "I",
         {"have", "two black"},
         " cats ."},
        {"a four-word sentence gives up its article only when nothing else gives two pieces",
         "I have a dog.",
         "",
         "I",
         {"have", "a"},
         " dog."},
        {"but never a title", "I met Dr. Sato.", "", "I", {"met"}, " Dr. Sato."},
        {"a first phrase that would leave nothing to order gives way to the first word",
         "The boy runs.",
         "",
         "The",
         {"boy"},
         " runs."},
        {"opening words given in the list",
         "She has lived in Tokyo for three years.",
         "She has",
         "She has",
         {"lived", "in Tokyo", "for"},
         " three years."},
        {"eight phrases: the two neighbours with the weakest cut between them are joined",
         "My sister and I usually walk to school with our friends after breakfast in the morning.",
         "",
         "My sister",
         {"and I", "usually", "walk", "to school", "with our friends", "after breakfast", "in"},
         " the morning."},
        {"a full-width apostrophe counts as the ASCII one",
         "You don\x81\x66t need it now.",
         "",
         "You",
         {"don\x81\x66t need", "it"},
         " now."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PiecesOrReason cut = cutIntoPieces(c.english, c.opening);
        // Stops here when there are no pieces, as the lines below dereference them. The reason
        // then tells why the cut was refused.
        ASSERT_TRUE(cut.pieces) << cut.reason;
        EXPECT_EQ(cut.pieces->start, c.start);
        EXPECT_EQ(cut.pieces->middle, c.middle);
        EXPECT_EQ(cut.pieces->end, c.end);
        // This tests the table as well: expected pieces that do not rebuild the sentence fail here
        // even if the cutter returns exactly those.
        EXPECT_TRUE(answerable(c.english, *cut.pieces));
    }
}

TEST(SentencePieces, ALongSentenceIsJoinedDownToSevenPiecesThatStillRebuildIt)
{
    const std::string english = "Last summer my grandmother and my two little cousins from Osaka stayed with us for "
                                "three weeks and we went to the beach almost every day together.";
    const PiecesOrReason cut = cutIntoPieces(english, "");
    ASSERT_TRUE(cut.pieces) << cut.reason;
    // Equal, not just at most: joining has to stop as soon as the limit is reached, since each
    // further join would leave less to order.
    EXPECT_EQ(cut.pieces->middle.size(), authoring::kMostMiddlePieces);
    EXPECT_EQ(cut.pieces->end, " together.");
    // The exact pieces are left open for this sentence. What counts is that joining has neither
    // lost nor moved a word.
    EXPECT_TRUE(answerable(english, *cut.pieces));
}

TEST(SentencePieces, SentencesThatCannotBeCutSayWhy)
{
    // The opening must match whole words: "Sh" begins the same letters as "She" but is refused.
    // "She is happy." has enough words, yet with "She is" as its opening only the end is left, and
    // there is nothing to order.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"Thank you.", "", "3 語未満"},
        {"Hello.", "", "3 語未満"},
        {"She has lived here.", "He", "書き出し「He」が英文の始まりの語と一致しません"},
        {"She has lived here.", "Sh", "一致しません"},
        {"She is happy.", "She is", "並べる語句が残りません"},
    };
    for (const auto& [english, opening, reason] : cases) {
        SCOPED_TRACE(english + " / " + opening);
        const PiecesOrReason cut = cutIntoPieces(english, opening);
        EXPECT_FALSE(cut.pieces);
        EXPECT_NE(cut.reason.find(reason), std::string::npos) << cut.reason;
    }
}

TEST(SentencePieces, EverySampleSentenceGivesPiecesTheQuizAccepts)
{
    LineList sample;
    // The folder macro has to be a string literal, because it is joined with the file name at
    // compile time.
    sample.loadFromFile(PLIVOR_SAMPLES_DIR "/sample.plv");
    const int records = question::quizRecordCount(sample.count());
    // Without this, a sample that is empty or cut short would let the loop pass with little or
    // nothing checked.
    ASSERT_GT(records, 20);
    for (int record = 0; record < records; ++record) {
        const std::string english = sample.get(question::lineOf(record, question::English));
        SCOPED_TRACE(english);
        // The opening words stored in the sample are not passed on, so the cutter has to choose
        // its own for each sentence.
        const PiecesOrReason cut = cutIntoPieces(english, "");
        ASSERT_TRUE(cut.pieces) << cut.reason;
        // At most, as short sentences give fewer pieces than the limit.
        EXPECT_LE(cut.pieces->middle.size(), authoring::kMostMiddlePieces);
        EXPECT_TRUE(answerable(english, *cut.pieces));
    }
}

TEST(SentencePieces, SpacesAreMadeSingle)
{
    // Spaces at both ends go, and a tab counts as a space.
    EXPECT_EQ(authoring::withSingleSpaces("  I  get\tup  "), "I get up");
    // The bytes 81 40 are the full-width space in code page 932. It becomes one ASCII space
    // between words and disappears at the ends.
    EXPECT_EQ(authoring::withSingleSpaces("\x81\x40I like cats\x81\x40very much.\x81\x40"), "I like cats very much.")
        << "a full-width space is a space";
    EXPECT_EQ(authoring::withSingleSpaces("\x94\x4C\x81\x40"), "\x94\x4C") << "猫 and a full-width space";
    // The bytes 81 40 occur here too, but 81 is the second half of the pair 83 81. Only reading
    // character by character from the start tells this apart from a space; a plain byte search
    // would destroy the text.
    EXPECT_EQ(authoring::withSingleSpaces("\x83\x81\x40"), "\x83\x81\x40") << "メ then @: no space at all";
    EXPECT_EQ(authoring::withSingleSpaces(""), "");
}
