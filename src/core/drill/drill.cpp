// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's flow: opening a question file, posing its records one after
// another, moving answered records out of play, ending the drill, the retry.

#include "drill.h"

#include "data/cp932.h"
#include "data/program_error.h"
#include "data/question_file.h"
#include "data/voice_names.h"
#include "drill/drill_devices.h"
#include "drill/drill_listener.h"
#include "drill/log_entries.h"
#include "drill/question_limit.h"
#include "drill/results.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <string_view>
#include <utility>

using question::RecordLines;

namespace {

const std::string& noVoice()
{
    static const std::string text = cp932::fromUtf8("音声なし");
    return text;
}

// Whether two paths name one file; paths of files that are not there are
// compared as they are written.
bool sameFile(const std::string& first, const std::string& second)
{
    std::error_code error;
    const bool same = std::filesystem::equivalent(first, second, error);
    return error ? first == second : same;
}

} // namespace

Drill::Drill(Results& results, DrillDevices& devices)
    : results_(results), devices_(devices),
      operations_([this] { tell([](DrillListener& listener) { listener.drillChanged(); }); })
{
}

Drill::Operation::Operation(Drill& drill) : results_(drill.results_.changes()), drill_(drill.operations_)
{
}

void Drill::addListener(DrillListener& listener)
{
    listeners_.push_back(&listener);
}

void Drill::removeListener(DrillListener& listener)
{
    std::erase(listeners_, &listener);
}

void Drill::tell(const std::function<void(DrillListener&)>& event)
{
    for (DrillListener* listener : std::vector<DrillListener*>(listeners_))
        event(*listener);
}

DrillScreen::Score& Drill::shownScore()
{
    if (!screen_.score)
        screen_.score = DrillScreen::Score{};
    return *screen_.score;
}

void Drill::setAnswer(std::string answer)
{
    answer_ = std::move(answer);
    screen_.answer = answer_;
}

void Drill::open(const std::string& path)
{
    Operation operation(*this);
    // A file that cannot be read or holds no line leaves the drill as it was:
    // no later end of a drill reloads a bad path, no drill runs on an empty list.
    LineList opened;
    opened.loadFromFile(path);
    if (opened.empty())
        throw listIndexError(0);

    review_.reset();
    fileName_ = path;
    questions_ = RecordList::ofFile(std::move(opened), path);
    showFileOpened();
}

void Drill::openReview(const std::string& title, const std::vector<DrillRecord>& records)
{
    Operation operation(*this);
    review_ = RecordList::ofRecords(title, records);
    fileName_.clear();
    questions_ = *review_;
    showFileOpened();
}

// A question list of another file (or a review) has just come, its records
// numbered: the question on screen is put away, the list's title shown, the
// score reset, every record proposed as the question count and the opening
// logged. START begins the drill.
void Drill::showFileOpened()
{
    setAttemptOpen(false);
    screen_.listenEnabled = false;
    const std::string title = questions_.lines().get(0);
    screen_.windowCaption = " Kavri Rura - " + title;
    resetScore();
    screen_.englishLine = "";
    screen_.fileTitle = "Plivor   " + title;
    static const std::string titleOpening = cp932::fromUtf8("  ＰＬＩＶＯＲ   『");
    static const std::string titleClosing = cp932::fromUtf8("』 ");
    screen_.banner = titleOpening + title + titleClosing;
    screen_.limitBoxEnabled = true;
    // The question-count box proposes every record of the list.
    limitText_ = std::to_string(question::quizRecordCount(questions_.lines().count()));
    screen_.nextEnabled = true;
    screen_.nextText = "START";
    tell([](DrillListener& listener) { listener.questionFileOpened(); });
    results_.appendToLog(log_entries::header(results_.date(), results_.time()));
}

// The list opened last, as it was opened: the file read again, or the review.
void Drill::reloadQuestions()
{
    if (review_) {
        questions_ = *review_;
        return;
    }
    LineList reloaded;
    reloaded.loadFromFile(fileName_);
    questions_ = RecordList::ofFile(std::move(reloaded), fileName_);
}

void Drill::resetScore()
{
    Operation operation(*this);
    activeLines_ = questions_.lines().count();
    recordStart_ = 1;
    askedCount_ = 0;
    correctCount_ = 0;
    wrongCount_ = 0;
    percent_ = 0;
    screen_.score = DrillScreen::Score{question::quizRecordCount(questions_.lines().count()), 0, 0, 0, 0};
    // The question on screen belongs to the score just dropped (or to another
    // file): answering it again would be judged with no question counted.
    answerWasRight_.reset();
    screen_.reopenEnabled = false;
}

void Drill::next()
{
    Operation operation(*this);
    piecePresses_.clear();
    screen_.bannerInBlack = true;
    screen_.nextText = "NEXT";
    setAnswer("");
    english_.clear();
    answerWasRight_.reset();
    screen_.englishLine = "";
    shownScore().right = correctCount_;
    shownScore().asked = askedCount_;
    ++askedCount_;
    setAttemptOpen(true);
    screen_.englishShown = false;
    screen_.nextEnabled = false;
    screen_.resultEnabled = false;
    screen_.clearEnabled = true;
    screen_.listenEnabled = true;
    poseQuestion();
    // The hidden copy of the English sentence, from which Return restores it.
    screen_.englishCopy = english_;
    screen_.reopenEnabled = false;

    if (pendingVoiceError_)
        std::rethrow_exception(std::exchange(pendingVoiceError_, nullptr));
}

void Drill::poseQuestion()
{
    if (activeLines_ <= RecordLines) {
        endDrill();
        return;
    }
    screen_.bannerInBlack = true;
    const int32_t remaining = (activeLines_ - 1) / RecordLines;
    const int32_t picked = listOrder_ ? 0 : devices_.draw() % remaining;
    recordStart_ = RecordLines * picked + 1;
    posedRecordStart_ = recordStart_;
    posedRecord_.clear();
    for (int offset = 0; offset < RecordLines; ++offset)
        posedRecord_.push_back(questions_.lines().get(recordStart_ + offset));
    posedRecordNumber_ = questions_.numberAt(picked);
    const std::string& file = questions_.fileAt(picked);
    posedRecordFile_ = file.empty() ? fileName_ : file;
    posedRecordRotated_ = false;

    const question::JapaneseCut cut = question::cutJapanese(posedRecord_[question::Japanese]);
    japaneseText_ = cut.japaneseText;
    voiceFile_ = cut.voiceFile;
    prepareVoice();
    screen_.voiceName = voiceFile_;
    screen_.banner = japaneseText_;
    dealPieces(nextLayout() % 3);
    sentenceStart_ = posedRecord_[question::SentenceStart];
    setAnswer(sentenceStart_);
    english_ = posedRecord_[question::English];
    screen_.englishLine = english_;
    tell([](DrillListener& listener) { listener.questionPosed(); });
}

// Three ways of dealing the seven pieces onto the grid, picked by the layout
// sequence; every negative value takes the third. Dealt afresh, the places are
// drawn instead (the sequence still moves on, so that switching back keeps it).
void Drill::dealPieces(int32_t layout)
{
    // For Choice1 to Choice7, the grid place of its button.
    static constexpr PiecePlaces firstWay{5, 3, 6, 1, 0, 4, 2};
    static constexpr PiecePlaces secondWay{2, 1, 3, 6, 5, 4, 0};
    static constexpr PiecePlaces thirdWay{0, 1, 2, 3, 5, 4, 6};
    const PiecePlaces places = dealAfresh_   ? drawnPlaces()
                               : layout == 1 ? firstWay
                               : layout == 2 ? secondWay
                                             : thirdWay;
    for (int choice = 0; choice < question::ChoiceCount; ++choice)
        dealtPieces_[static_cast<size_t>(places[static_cast<size_t>(choice)])] =
            posedRecord_[static_cast<size_t>(question::Choice1 + choice)];
    dealtSentenceEnd_ = posedRecord_[question::SentenceEnd];
    showDealtPieces();
}

// The grid's places shuffled by the program's generator (Fisher and Yates).
Drill::PiecePlaces Drill::drawnPlaces()
{
    PiecePlaces places{};
    std::iota(places.begin(), places.end(), 0);
    for (int last = static_cast<int>(places.size()) - 1; last > 0; --last)
        std::swap(places[static_cast<size_t>(last)], places[static_cast<size_t>(devices_.draw() % (last + 1))]);
    return places;
}

void Drill::showDealtPieces()
{
    for (size_t place = 0; place < dealtPieces_.size(); ++place)
        screen_.pieces[place].text = dealtPieces_[place];
    screen_.sentenceEndText = dealtSentenceEnd_;
}

int32_t Drill::nextLayout()
{
    const uint32_t sum = static_cast<uint32_t>(layoutA_) + static_cast<uint32_t>(layoutB_) + 17u;
    layoutA_ = layoutB_;
    layoutB_ = static_cast<int32_t>(sum); // wraps around as 32-bit two's complement
    return layoutB_;
}

void Drill::prepareVoice()
{
    if (voiceFile_ == japaneseText_) {
        voiceFile_ = noVoice();
        screen_.listenShown = false;
        return;
    }
    screen_.listenShown = true;
    if (autoPlayStopped_)
        return;
    try {
        listen();
    } catch (const ToolkitError&) {
        // Pose the question completely first; next() reports it at its end.
        pendingVoiceError_ = std::current_exception();
    }
}

void Drill::listen()
{
    Operation operation(*this);
    if (voiceFile_ == japaneseText_) {
        voiceFile_ = noVoice();
        screen_.listenEnabled = false;
        return;
    }
    // The name is a file beside the question file (or an absolute path),
    // whatever it looks like, wherever a dialog has left the working folder.
    devices_.playVoice(voice_names::voicePath(posedRecordFile_, cp932::toUtf8(voiceFile_)));
}

void Drill::endDrill()
{
    static const std::string finished = cp932::fromUtf8("   終了しました｡");
    static const std::string percentSuffix = cp932::fromUtf8(" % でした。");
    static const std::string congratulations = cp932::fromUtf8("   おめでとうございます。 正解率：100 %");

    const int32_t posed = askedCount_ - 1;
    screen_.banner = finished;
    setAnswer(std::to_string(percent_) + percentSuffix);
    reloadQuestions();
    attemptOpen_ = false;
    screen_.sentenceEndEnabled = false;
    shownScore().asked = posed;
    if (perfectScore()) {
        screen_.banner = congratulations;
        devices_.playCue("Tada.wav");
    }
    appendSummary(correctCount_, posed);
    screen_.nextEnabled = true;
    screen_.nextText = "Start";
    screen_.clearEnabled = false;
    recordStart_ = 1;
    askedCount_ = 0;
    // The piece buttons stay enabled, empty: pressing one adds nothing.
    dealtPieces_.fill("");
    dealtSentenceEnd_.clear();
    showDealtPieces();
    applyQuestionLimit();
    const DrillSummary summary{posed, correctCount_, percent_};
    shownScore().right = correctCount_;
    correctCount_ = 0;
    results_.appendToLog({results_.date()});
    tell([&summary](DrillListener& listener) { listener.drillEnded(summary); });

    // After a drill without a wrong answer on record, a new drill needs OPEN.
    if (!results_.holdsWrongAnswer()) {
        screen_.nextEnabled = false;
        screen_.listenEnabled = false;
    }
    results_.closeDrill();
    screen_.limitBoxEnabled = true;
}

// Every question posed in the drill answered right, by the counts.
bool Drill::perfectScore() const
{
    const int32_t posed = askedCount_ - 1;
    return posed > 0 && correctCount_ == posed;
}

void Drill::rotateRecord()
{
    questions_.moveToEnd(recordStart_);
    activeLines_ -= RecordLines;
}

void Drill::setQuestionLimit(const std::string& text)
{
    Operation operation(*this);
    limitText_ = text;
    applyQuestionLimit();
}

void Drill::applyQuestionLimit()
{
    activeLines_ = question_limit::activeLines(question_limit::leadingInteger(limitText_), questions_.lines().count());
}

void Drill::toggleListOrder()
{
    Operation operation(*this);
    listOrder_ = !listOrder_;
    screen_.listOrder = listOrder_;
}

void Drill::toggleAutoPlay()
{
    Operation operation(*this);
    autoPlayStopped_ = !autoPlayStopped_;
    screen_.autoPlayStopped = autoPlayStopped_;
}

void Drill::setDealAfresh(bool on)
{
    Operation operation(*this);
    dealAfresh_ = on;
    screen_.dealAfresh = dealAfresh_;
}

void Drill::reportScore()
{
    Operation operation(*this);
    appendSummary(correctCount_, askedCount_);
}

// Right answers over questions asked, stamped with the clock.
void Drill::appendSummary(int32_t right, int32_t asked)
{
    results_.appendToLog(
        {log_entries::summaryLine(results_.date(), results_.time(), std::to_string(right), std::to_string(asked)), ""});
}

void Drill::retry(const std::string& file, LineList questions, std::vector<int32_t> recordNumbers)
{
    Operation operation(*this);
    // In a review no file is open: the records come from another file.
    const bool anotherFile = !sameFile(file, fileName_);
    review_.reset();
    fileName_ = file;
    questions_ = RecordList::numbered(std::move(questions), file, recordNumbers);
    if (anotherFile)
        showFileOpened();
    showRetry();
}

void Drill::retryWrongAnswers()
{
    Operation operation(*this);
    // Read before anything changes: a retry that cannot read the file changes
    // nothing, and the drill never runs on an empty list.
    LineList wrongAnswers = results_.readWrongAnswerFile();
    // A record the list drilled so far holds keeps its number and file there;
    // one it does not keeps its place in the retry list.
    questions_ = RecordList::retried(std::move(wrongAnswers), questions_, fileName_);
    showRetry();
    results_.startWrongAnswersAfresh();
}

// The retry list has replaced the list drilled so far, its records numbered.
void Drill::showRetry()
{
    static const std::string retryCaption = cp932::fromUtf8(" Kavri Rura - やり直し");
    screen_.windowCaption = retryCaption;
    resetScore();
    // Whatever ended the drill before, the retry starts with NEXT.
    screen_.nextEnabled = true;
}

void Drill::releaseQuestions()
{
    Operation operation(*this);
    questions_.clear();
    review_.reset();
}
