// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises_on_paper.h"

#include "data/answer_joining.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace authoring {
namespace {

// Tries before every order is looked at in turn.
constexpr int kDraws = 32;

// The same numbers for the same sentence (FNV-1a, then a linear congruential step).
class SentenceDraws {
public:
    explicit SentenceDraws(const std::string& sentence)
    {
        // Each byte goes in as unsigned: a negative char would sign-extend and flip the upper bits
        // of the state as well.
        for (const char c : sentence)
            state_ = (state_ ^ static_cast<unsigned char>(c)) * 1099511628211u;
    }
    size_t below(size_t bound)
    {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        // The low bits of such a generator repeat after few steps, so the upper 31 are used. bound
        // must not be 0.
        return static_cast<size_t>((state_ >> 33) % bound);
    }

private:
    uint64_t state_ = 14695981039346656037u;
};

// Tries the file's own order, then up to kDraws seeded shuffles, then every order from the sorted
// one on. Gives nullopt only when that last full pass finds nothing either.
std::optional<std::vector<std::string>> orderThatHidesTheAnswer(const Exercise& exercise)
{
    std::vector<std::string> pieces = exercise.shuffledPieces;
    if (!readsAsAnswer(exercise, pieces))
        return pieces;
    SentenceDraws draws(exercise.english);
    for (int attempt = 0; attempt < kDraws; ++attempt) {
        // Fisher-Yates from the back: slot i - 1 swaps with one of the first i. With fewer than
        // two pieces nothing moves.
        for (size_t i = pieces.size(); i > 1; --i)
            std::swap(pieces[i - 1], pieces[draws.below(i)]);
        if (!readsAsAnswer(exercise, pieces))
            return pieces;
    }
    // next_permutation stops after the last order in sorting sequence, so only a sorted start
    // reaches them all. Equal pieces are not permuted among themselves.
    std::sort(pieces.begin(), pieces.end());
    do {
        if (!readsAsAnswer(exercise, pieces))
            return pieces;
    } while (std::next_permutation(pieces.begin(), pieces.end()));
    return std::nullopt;
}

} // namespace

bool readsAsAnswer(const Exercise& exercise, const std::vector<std::string>& pieces)
{
    // One bit per piece, so there must be fewer than 32 pieces. The work doubles with each one.
    const uint32_t subsets = 1u << pieces.size();
    // Bit i of taken says whether piece i is used: with three pieces, 5 (binary 101) joins the
    // first and third and passes over the second.
    for (uint32_t taken = 0; taken < subsets; ++taken) {
        std::string answer = exercise.start;
        for (size_t i = 0; i < pieces.size(); ++i)
            if (taken & (1u << i))
                answer = answer::joinPiece(answer, pieces[i]);
        if (answer::joinSentenceEnd(answer, exercise.end) == exercise.english)
            return true;
    }
    return false;
}

Exercises exercisesOnPaper(Exercises exercises)
{
    Exercises onPaper;
    onPaper.faults = std::move(exercises.faults);
    for (Exercise& exercise : exercises.exercises) {
        std::optional<std::vector<std::string>> pieces = orderThatHidesTheAnswer(exercise);
        if (!pieces) {
            // Fewer than two pieces can never be reordered; with more, every order was tried and
            // read as the answer.
            onPaper.faults.push_back({exercise.number, exercise.shuffledPieces.size() < 2
                                                           ? "並べる語句が 2 つ以上ないため、並べかえの問題になりません"
                                                           : "並べる語句をどの順に置いても答えの順になるため、"
                                                             "並べかえの問題になりません"});
            continue;
        }
        exercise.shuffledPieces = std::move(*pieces);
        onPaper.exercises.push_back(std::move(exercise));
    }
    // The faults carried over stand before the new ones, so they are merged by number; the stable
    // sort keeps that sequence within one exercise.
    std::stable_sort(onPaper.faults.begin(), onPaper.faults.end(),
                     [](const ExerciseFault& a, const ExerciseFault& b) { return a.number < b.number; });
    return onPaper;
}

} // namespace authoring
