// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/exercises_on_paper.h"

#include "authoring/list_import.h"
#include "authoring/whole_file.h"
#include "data/line_list.h"

#include <algorithm>
#include <gtest/gtest.h>

using authoring::Exercise;
using authoring::Exercises;

namespace {

// Tests the reordering of exercises for a printed sheet, where the pieces must not read as the
// answer from left to right. One test fixes what counts as reading as the answer, one takes a
// whole textbook list through import, question file, reading and printing, and one covers small
// cases written by hand. The whole list is first put into answer order on purpose, so that each
// exercise starts in the state the printing has to change.
Exercise exercise(const std::string& english, const std::string& start, const std::vector<std::string>& pieces,
                  const std::string& end)
{
    Exercise exercise;
    exercise.number = 1;
    exercise.english = english;
    exercise.start = start;
    exercise.end = end;
    // Both orders start out the same. A test that needs a stored order other than the answer sets
    // orderedPieces afterwards.
    exercise.shuffledPieces = pieces;
    exercise.orderedPieces = pieces;
    return exercise;
}

// The list's records with their middle pieces stored in the sentence's own
// order, as no printed exercise may show them.
LineList inAnswerOrder(const authoring::ImportedList& list)
{
    LineList file(std::vector<std::string>{"title"});
    for (const authoring::ImportedLine& line : list.lines) {
        // A refused line has no record to write, so the file ends up with as many records as
        // recordCount() tells.
        if (!line.accepted())
            continue;
        authoring::RecordFields record = line.record;
        // Each choice is overwritten, with "" past the last piece, so nothing of the imported
        // shuffle is left. Two pieces fill the first two choices and empty the others.
        for (int i = 0; i < question::ChoiceCount; ++i)
            record[question::Choice1 + i] =
                static_cast<size_t>(i) < line.pieces.middle.size() ? line.pieces.middle[static_cast<size_t>(i)] : "";
        for (const std::string& field : record)
            file.append(field);
    }
    return file;
}

// Takes a copy, so the caller's order stays. Two lists sorted this way are equal only if they hold
// the same pieces equally often.
std::vector<std::string> sorted(std::vector<std::string> pieces)
{
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

} // namespace

TEST(ExercisesOnPaper, AnOrderReadsAsTheAnswerWhenItsPiecesGiveTheSentenceFromLeftToRight)
{
    const Exercise twoPieces = exercise("I like cats very much.", "I", {"like", "cats"}, " very much.");
    // Pieces may be passed over: like, dogs, cats still gives the sentence without dogs. In dogs,
    // cats, like there is no way to read like before cats.
    const std::vector<std::tuple<const char*, std::vector<std::string>, bool>> cases{
        {"the right order", {"like", "cats"}, true},
        {"the only other order", {"cats", "like"}, false},
        {"a piece the sentence does not need, in between", {"like", "dogs", "cats"}, true},
        {"the unneeded piece first", {"dogs", "cats", "like"}, false},
    };
    for (const auto& [what, pieces, reads] : cases)
        EXPECT_EQ(authoring::readsAsAnswer(twoPieces, pieces), reads) << what;
}

TEST(ExercisesOnPaper, NoExerciseOfAWholeFileIsPrintedInTheAnswerOrder)
{
    const authoring::ImportedList list =
        authoring::importList(authoring::readWholeFile(PLIVOR_TEXTBOOK_SENTENCES), [] { return int32_t{0}; });
    // Keeps the loops below from passing on a list that is nearly empty.
    ASSERT_GE(list.recordCount(), 50);
    const Exercises fromFile = authoring::readExercises(inAnswerOrder(list));
    ASSERT_EQ(fromFile.exercises.size(), static_cast<size_t>(list.recordCount()));
    for (const Exercise& exercise : fromFile.exercises)
        ASSERT_TRUE(authoring::readsAsAnswer(exercise, exercise.shuffledPieces)) << "the file as the test means it";

    const Exercises onPaper = authoring::exercisesOnPaper(fromFile);
    // No exercise may vanish unnoticed: it is either printed or named in a fault.
    EXPECT_EQ(onPaper.exercises.size() + onPaper.faults.size(), fromFile.exercises.size());
    for (const authoring::ExerciseFault& fault : onPaper.faults)
        EXPECT_NE(fault.reason.find("2 つ以上ない"), std::string::npos) << fault.number << ": " << fault.reason;
    // i walks the stored exercises and kept the printed ones. An exercise with fewer than two
    // pieces is not printed, so kept stands still for it and the pairs stay matched.
    for (size_t i = 0, kept = 0; i < fromFile.exercises.size(); ++i) {
        const Exercise& stored = fromFile.exercises[i];
        if (stored.shuffledPieces.size() < 2)
            continue;
        ASSERT_LT(kept, onPaper.exercises.size());
        const Exercise& printed = onPaper.exercises[kept++];
        SCOPED_TRACE(printed.english);
        EXPECT_EQ(printed.number, stored.number);
        EXPECT_FALSE(authoring::readsAsAnswer(printed, printed.shuffledPieces));
        EXPECT_EQ(sorted(printed.shuffledPieces), sorted(stored.shuffledPieces)) << "the same pieces";
        // Only the order shown may change, not the order of the answer.
        EXPECT_EQ(printed.orderedPieces, stored.orderedPieces);
    }
    EXPECT_EQ(authoring::exercisesOnPaper(fromFile).exercises.size(), onPaper.exercises.size());
    for (size_t i = 0; i < onPaper.exercises.size(); ++i)
        EXPECT_EQ(authoring::exercisesOnPaper(fromFile).exercises[i].shuffledPieces,
                  onPaper.exercises[i].shuffledPieces)
            << "the same sheet every time";
}

TEST(ExercisesOnPaper, AnOrderThatHidesTheAnswerStaysAndExercisesWithNothingToOrderAreLeftOut)
{
    Exercises exercises;
    // Number 1 is stored in answer order, 2 and 5 have a single piece, 3 has two equal pieces that
    // read the same either way, and 4 already hides its answer.
    exercises.exercises = {exercise("I get up at seven.", "I", {"get up", "at"}, " seven."),
                           exercise("It is so so", "It is", {"so"}, " so"),
                           exercise("It is very very good.", "It is", {"very", "very"}, " good."),
                           exercise("She has lived here.", "She", {"here", "has", "lived"}, "."),
                           exercise("We are here.", "We", {"are"}, " here.")};
    // The shown order is here, has, lived. With here passed over, nothing is left to follow lived,
    // so it does not read as the answer.
    exercises.exercises[3].orderedPieces = {"has", "lived", "here"};
    for (size_t i = 0; i < exercises.exercises.size(); ++i)
        exercises.exercises[i].number = static_cast<int>(i) + 1;
    exercises.faults = {{4, "a fault the file had"}};

    const Exercises onPaper = authoring::exercisesOnPaper(exercises);
    ASSERT_EQ(onPaper.exercises.size(), 2u);
    EXPECT_EQ(onPaper.exercises[0].shuffledPieces, (std::vector<std::string>{"at", "get up"})) << "two pieces swap";
    EXPECT_EQ(onPaper.exercises[1].shuffledPieces, (std::vector<std::string>{"here", "has", "lived"}))
        << "an order that hides the answer is the file's";
    ASSERT_EQ(onPaper.faults.size(), 4u);
    // The file's own fault 4 is expected between the new faults 3 and 5, so the merged list goes
    // by number.
    const std::vector<std::pair<int, std::string>> faults{
        {2, "2 つ以上ない"}, {3, "どの順に置いても"}, {4, "a fault the file had"}, {5, "2 つ以上ない"}};
    for (size_t i = 0; i < faults.size(); ++i) {
        EXPECT_EQ(onPaper.faults[i].number, faults[i].first);
        EXPECT_NE(onPaper.faults[i].reason.find(faults[i].second), std::string::npos) << onPaper.faults[i].reason;
    }
}
