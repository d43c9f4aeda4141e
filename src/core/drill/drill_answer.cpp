// SPDX-License-Identifier: GPL-3.0-or-later
// Building the answer from the pieces, completing it, and judging it.

#include "drill.h"

#include "data/answer_joining.h"
#include "data/cp932.h"
#include "data/question_file.h"
#include "drill/drill_devices.h"
#include "drill/drill_listener.h"
#include "drill/log_entries.h"
#include "drill/results.h"

using question::RecordLines;

namespace {

// The English line shows it for a right answer; Return knows the verdict from
// the drill's own record of it (answerWasRight_), not from this text.
const std::string& rightVerdict()
{
    static const std::string verdict = cp932::fromUtf8("       正 解");
    return verdict;
}

} // namespace

void Drill::setAttemptOpen(bool open)
{
    attemptOpen_ = open;
    for (DrillScreen::Button& piece : screen_.pieces)
        piece.enabled = open;
    screen_.sentenceEndEnabled = open;
}

void Drill::pressPiece(int place)
{
    Operation operation(*this);
    const auto at = static_cast<size_t>(place);
    const std::string& piece = dealtPieces_.at(at);
    piecePresses_.push_back({answer_, place});
    setAnswer(answer::joinPiece(answer_, piece));
    screen_.pieces[at].enabled = false;
}

bool Drill::canTakeBack() const
{
    // Only within an attempt still open: its sentence end not yet pressed.
    return attemptOpen_ && !piecePresses_.empty();
}

bool Drill::takeBackPiece()
{
    if (!canTakeBack())
        return false;
    Operation operation(*this);
    const PiecePress last = piecePresses_.back();
    piecePresses_.pop_back();
    setAnswer(last.answerBefore);
    screen_.pieces.at(static_cast<size_t>(last.place)).enabled = true;
    return true;
}

void Drill::completeAnswer()
{
    Operation operation(*this);
    piecePresses_.clear();
    screen_.limitBoxEnabled = false;
    setAnswer(answer::joinSentenceEnd(answer_, dealtSentenceEnd_));
    tell([](DrillListener& listener) { listener.answerCompleted(); });
    screen_.nextEnabled = true;
    screen_.resultEnabled = true;
    screen_.clearEnabled = false;
    shownScore().asked = askedCount_;
    judgeAnswer();
    screen_.reopenEnabled = true;
    // The question on screen leaves the drill once. Completing it again after
    // Return, or after the score was reset while it was on screen (RecordStart
    // back at 1, or another list loaded by a retry), must never take a record
    // out of the drill that was not posed.
    if (!posedRecordRotated_ && posedRecordStillInList()) {
        recordStart_ = posedRecordStart_;
        rotateRecord();
    }
    posedRecordRotated_ = true;
}

bool Drill::posedRecordStillInList() const
{
    if (posedRecordStart_ < 1 || posedRecordStart_ + RecordLines > questions_.lines().count())
        return false;
    for (int offset = 0; offset < RecordLines; ++offset)
        if (questions_.lines().view(posedRecordStart_ + offset) != posedRecord_[static_cast<size_t>(offset)])
            return false;
    return true;
}

void Drill::judgeAnswer()
{
    const bool right = answer_ == english_;
    answerWasRight_ = right;
    if (right) {
        screen_.englishCopy = english_;
        screen_.englishShown = true;
        screen_.englishLine = rightVerdict();
        results_.appendToLog(log_entries::rightAnswer(japaneseText_, answer_));
        ++correctCount_;
        shownScore().right = correctCount_;
        devices_.playCue("seikai.wav");
    } else {
        ++wrongCount_;
        shownScore().wrong = wrongCount_;
        devices_.playCue("gotou.wav");
        results_.appendToLog(log_entries::wrongAnswerFirstLines(japaneseText_, answer_));
        screen_.englishShown = true;
        results_.appendToLog(log_entries::wrongAnswerCorrection(english_));
        // The record of the question on screen, also when it has already been
        // moved to the end of the list by an earlier completion.
        results_.addWrongAnswer(posedRecord_, posedRecordFile_);
    }
    scorePercentage();
    setAttemptOpen(false);

    const JudgedAnswer judged{posedRecordFile_, posedRecordNumber_, posedRecord_, english_, answer_, right};
    tell([&judged](DrillListener& listener) { listener.answerJudged(judged); });
}

void Drill::scorePercentage()
{
    // No question counted (the score was reset while a question was on
    // screen): nothing to divide by.
    percent_ = askedCount_ > 0 ? int64_t{correctCount_} * 100 / askedCount_ : 0;
    shownScore().percent = percent_;
}

void Drill::clearAnswer()
{
    Operation operation(*this);
    piecePresses_.clear();
    setAnswer(sentenceStart_);
    for (DrillScreen::Button& piece : screen_.pieces)
        piece.enabled = true;
}

void Drill::reopen()
{
    Operation operation(*this);
    piecePresses_.clear();
    // A right answer reopened is no longer counted right.
    if (answerWasRight_ == true) {
        --correctCount_;
        shownScore().right = correctCount_;
        scorePercentage();
    }
    answerWasRight_.reset();
    setAnswer(sentenceStart_);
    setAttemptOpen(true);
    screen_.englishLine = english_;
    screen_.englishShown = false;
    screen_.clearEnabled = true;
    screen_.reopenEnabled = false;
    tell([](DrillListener& listener) { listener.questionPosed(); });
}
