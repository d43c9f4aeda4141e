// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/line_list.h"
#include "data/nested_operations.h"
#include "drill/drill_listener.h"
#include "drill/drill_screen.h"
#include "drill/record_list.h"

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class DrillDevices;
class Results;

// The drill of the main window, without any window: the question list and the
// records still in play, the question on screen and the answer being built,
// the verdict and the counters, the layout sequence that deals the pieces, the
// question-count limit, the end of a drill and the retry. Its operations are
// what the learner does; after each the listeners are told, and the window
// draws screen().
class Drill {
public:
    Drill(Results& results, DrillDevices& devices);

    void addListener(DrillListener& listener);
    void removeListener(DrillListener& listener);

    // --- What the learner does.
    // OPEN: loads the question file and resets the score. A file that cannot be
    // read or holds no line throws and leaves the drill as it was.
    void open(const std::string& path);
    // Opens these records as a question file of that title, each record
    // belonging to its own file: its voice is found beside that file, its
    // answers are judged as that file's record. They come back at the end of
    // each drill, until a file is opened. No file is open meanwhile.
    void openReview(const std::string& title, const std::vector<DrillRecord>& records);
    // START or NEXT: poses the next question, or ends the drill when none is left.
    void next();
    // A piece button, by its place in the grid (0 to 6).
    void pressPiece(int place);
    // The sentence end: completes the answer, judges it, takes the record out of play.
    void completeAnswer();
    // Backspace: takes back the last piece of the attempt still open; false when
    // there is none.
    bool takeBackPiece();
    // CLEAR: starts the attempt again.
    void clearAnswer();
    // Return: reopens the judged question for another answer.
    void reopen();
    // Listen!: plays the question's voice.
    void listen();
    // The question-count box's text, at every change the learner makes.
    void setQuestionLimit(const std::string& text);
    void toggleListOrder();
    void toggleAutoPlay();
    // On, each question's pieces are dealt onto the grid in an order drawn
    // afresh every time it is posed; off (at first), by the layout sequence.
    void setDealAfresh(bool on);
    // Result: logs the score so far.
    void reportScore();
    // Counters and score to 0, every record back in play.
    void resetScore();
    // A retry: drills these records (a question file's lines, title first)
    // instead of the list opened last. `file` is the question file they come
    // from, whose records they are numbered by (recordNumbers, one for each);
    // the end of the retry drill brings that file back. Records of another
    // file than the one drilled so far (or records retried in a review) end
    // the question on screen, as OPEN does.
    void retry(const std::string& file, LineList questions, std::vector<int32_t> recordNumbers);
    // The results window's retry: the wrong answers last written to
    // "dame.txt", each keeping its number (and its file, in a review) when
    // the list drilled so far holds it; the list opened last comes back at the
    // end of the drill. Then the list of wrong answers starts afresh. A file
    // that cannot be read throws and changes nothing.
    void retryWrongAnswers();
    // The program ends: the question list is let go.
    void releaseQuestions();

    // --- What is there to see.
    const DrillScreen& screen() const { return screen_; }
    const LineList& questionList() const { return questions_.lines(); }
    // The question file opened last; empty while a review is open.
    const std::string& fileName() const { return fileName_; }
    // Whether the list drilled is a review (or a retry within one), which
    // comes back at the end of each drill.
    bool reviewOpen() const { return review_.has_value(); }
    // Leading lines of the question list still in play.
    int32_t activeLines() const { return activeLines_; }
    int32_t recordStart() const { return recordStart_; }
    int32_t askedCount() const { return askedCount_; }
    int32_t correctCount() const { return correctCount_; }
    int32_t wrongCount() const { return wrongCount_; }
    // The voice file of the question on screen, or "音声なし".
    const std::string& voiceFile() const { return voiceFile_; }
    bool canTakeBack() const;
    bool dealsAfresh() const { return dealAfresh_; }
    // The layout sequence's value that dealt the last question: 7073 for the
    // first question of the program's run; never reset.
    int32_t lastLayout() const { return layoutB_; }

private:
    // An operation of the drill: once the outermost one has ended, also by an
    // error, every listener hears that the drill changed, and the results'
    // window is told once of what the operation wrote there.
    class Operation {
    public:
        explicit Operation(Drill& drill);

    private:
        NestedOperations::Scope results_;
        NestedOperations::Scope drill_;
    };
    void tell(const std::function<void(DrillListener&)>& event);

    void showFileOpened();
    void reloadQuestions();
    void showRetry();
    void poseQuestion();
    void prepareVoice();
    int32_t nextLayout();
    using PiecePlaces = std::array<int, DrillScreen::PieceCount>;
    void dealPieces(int32_t layout);
    PiecePlaces drawnPlaces();
    void showDealtPieces();
    void endDrill();
    bool perfectScore() const;
    void judgeAnswer();
    void rotateRecord();
    bool posedRecordStillInList() const;
    void applyQuestionLimit();
    void scorePercentage();
    void appendSummary(int32_t right, int32_t asked);
    DrillScreen::Score& shownScore();
    void setAnswer(std::string answer);
    void setAttemptOpen(bool open);

    Results& results_;
    DrillDevices& devices_;
    std::vector<DrillListener*> listeners_;
    NestedOperations operations_;

    DrillScreen screen_;
    // The records still to be asked first, the list as opened last (a file's
    // name, or the review open, which comes back at the end of each drill).
    RecordList questions_;
    std::string fileName_;
    std::optional<RecordList> review_;
    int32_t activeLines_ = 0;
    int32_t recordStart_ = 0;
    int32_t askedCount_ = 0;
    int32_t correctCount_ = 0;
    int32_t wrongCount_ = 0;
    // Right answers over questions asked, in per cent, as last scored: at each
    // judging, at Return and when the score is reset.
    int64_t percent_ = 0;
    int32_t layoutA_ = 5781;
    int32_t layoutB_ = 1275;
    std::string limitText_;
    // The menu's switches.
    bool listOrder_ = true;
    bool autoPlayStopped_ = false;
    bool dealAfresh_ = false;

    // The question on screen: the parts of its record as posed, the pieces
    // as dealt onto the grid, the answer being built (after the drill's end,
    // the percentage the answer line reports), whether the attempt is still
    // open for pieces and the sentence end, and the outcome of its last judging.
    std::string japaneseText_;
    std::string voiceFile_;
    std::string sentenceStart_;
    // Empty once the drill has ended.
    std::string english_;
    std::array<std::string, DrillScreen::PieceCount> dealtPieces_;
    std::string dealtSentenceEnd_;
    std::string answer_;
    bool attemptOpen_ = false;
    // Nothing before its judging, and once Return has reopened it.
    std::optional<bool> answerWasRight_;

    // Its lines as posed, where it stood, its number and file, and whether it
    // has already left the drill.
    std::vector<std::string> posedRecord_;
    int32_t posedRecordStart_ = 0;
    int32_t posedRecordNumber_ = 0;
    std::string posedRecordFile_;
    bool posedRecordRotated_ = false;
    // A voice that failed to start while a question was posed; reported once
    // the question is completely on screen.
    std::exception_ptr pendingVoiceError_;

    // The pieces pressed in the attempt open, with the answer before each.
    struct PiecePress {
        std::string answerBefore;
        int place;
    };
    std::vector<PiecePress> piecePresses_;
};
