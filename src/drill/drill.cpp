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
#include <unordered_map>
#include <utility>

using question::RecordLines;

namespace {

const std::string& noVoice()
{
    static const std::string text = cp932::fromUtf8("音声なし");
    return text;
}

// Each unasked record's number, from 1, for a list just loaded.
std::vector<int32_t> numbersInFileOrder(const LineList& list)
{
    std::vector<int32_t> numbers(static_cast<size_t>(std::max(0, question::quizRecordCount(list.count()))));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

} // namespace

Drill::Drill(Results& results, DrillDevices& devices) : results_(results), devices_(devices)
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

std::string Drill::fileFolder() const
{
    return std::filesystem::path(fileName_).parent_path().string();
}

DrillScreen::Score& Drill::score()
{
    if (!screen_.score)
        screen_.score.emplace();
    return *screen_.score;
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
    recordNumbers_ = numbersInFileOrder(opened);
    recordFiles_.clear();
    const std::string title = opened.get(0);
    startList(std::move(opened), title);
}

void Drill::openReview(const std::string& title, const std::vector<ReviewedRecord>& records)
{
    Operation operation(*this);
    Review review;
    review.questions.append(title);
    for (const ReviewedRecord& record : records) {
        for (const std::string& line : record.lines)
            review.questions.append(line);
        review.numbers.push_back(record.number);
        review.files.push_back(record.file);
    }
    review_ = std::move(review);
    fileName_.clear();
    recordNumbers_ = review_->numbers;
    recordFiles_ = review_->files;
    startList(review_->questions, title);
}

// What opening a list shows and logs, once its records are numbered.
void Drill::startList(LineList questions, const std::string& title)
{
    enablePieces(false);
    screen_.listenEnabled = false;
    questionList_ = std::move(questions);
    screen_.windowCaption = " Kavri Rura - " + title;
    resetScore();
    screen_.englishLine = "";
    screen_.fileTitle = "Plivor   " + title;
    static const std::string titleOpening = cp932::fromUtf8("  ＰＬＩＶＯＲ   『");
    static const std::string titleClosing = cp932::fromUtf8("』 ");
    screen_.banner = titleOpening + title + titleClosing;
    screen_.limitBoxEnabled = true;
    // The question-count box proposes every record of the file.
    limitText_ = std::to_string(score().records);
    screen_.nextEnabled = true;
    screen_.nextText = "START";
    tell([](DrillListener& listener) { listener.questionFileOpened(); });
    results_.appendToLog(log_entries::header(results_.date(), results_.time()));
}

// The list opened last, as it was opened: the file read again, or the review.
void Drill::reloadQuestions()
{
    if (review_) {
        questionList_ = review_->questions;
        recordNumbers_ = review_->numbers;
        recordFiles_ = review_->files;
        return;
    }
    questionList_.loadFromFile(fileName_);
    recordNumbers_ = numbersInFileOrder(questionList_);
    recordFiles_.clear();
}

void Drill::resetScore()
{
    Operation operation(*this);
    activeLines_ = questionList_.count();
    recordStart_ = 1;
    askedCount_ = 0;
    correctCount_ = 0;
    wrongCount_ = 0;
    screen_.score = DrillScreen::Score{question::quizRecordCount(questionList_.count()), 0, 0, 0, 0};
    // The question on screen belongs to the score just dropped (or to another
    // file): answering it again would be judged with no question counted.
    screen_.reopenEnabled = false;
}

void Drill::next()
{
    Operation operation(*this);
    piecePresses_.clear();
    screen_.bannerInBlack = true;
    screen_.nextText = "NEXT";
    screen_.answer.clear();
    screen_.englishLine = "";
    score().right = correctCount_;
    score().asked = askedCount_;
    ++askedCount_;
    enablePieces(true);
    screen_.englishShown = false;
    screen_.nextEnabled = false;
    screen_.resultEnabled = false;
    screen_.clearEnabled = true;
    screen_.listenEnabled = true;
    poseQuestion();
    screen_.englishCopy = screen_.englishLine;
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
    const int32_t picked = screen_.listOrder ? 0 : devices_.draw() % remaining;
    recordStart_ = RecordLines * picked + 1;
    posedRecordStart_ = recordStart_;
    posedRecord_.clear();
    for (int offset = 0; offset < RecordLines; ++offset)
        posedRecord_.push_back(questionList_.get(recordStart_ + offset));
    posedRecordNumber_ = picked < static_cast<int32_t>(recordNumbers_.size()) ? recordNumbers_[picked] : 0;
    posedRecordFile_ = picked < static_cast<int32_t>(recordFiles_.size()) ? recordFiles_[picked] : fileName_;
    posedRecordRotated_ = false;

    const question::JapaneseCut cut = question::cutJapanese(posedRecord_[question::Japanese]);
    japaneseText_ = cut.japaneseText;
    voiceFile_ = cut.voiceFile;
    prepareVoice();
    screen_.voiceName = voiceFile_;
    screen_.banner = japaneseText_;
    dealPieces(nextLayout() % 3);
    sentenceStart_ = posedRecord_[question::SentenceStart];
    screen_.answer = sentenceStart_;
    screen_.englishLine = posedRecord_[question::English];
    tell([](DrillListener& listener) { listener.questionPosed(); });
}

// Three ways of dealing the seven pieces onto the grid, picked by the layout
// sequence; every negative value takes the third.
void Drill::dealPieces(int32_t layout)
{
    using Places = std::array<int, question::ChoiceCount>;
    // For Choice1 to Choice7, the grid place of its button.
    static constexpr Places firstWay{5, 3, 6, 1, 0, 4, 2};
    static constexpr Places secondWay{2, 1, 3, 6, 5, 4, 0};
    static constexpr Places thirdWay{0, 1, 2, 3, 5, 4, 6};
    const Places& places = layout == 1 ? firstWay : layout == 2 ? secondWay : thirdWay;
    for (int choice = 0; choice < question::ChoiceCount; ++choice)
        screen_.pieces[static_cast<size_t>(places[static_cast<size_t>(choice)])].text =
            posedRecord_[static_cast<size_t>(question::Choice1 + choice)];
    screen_.sentenceEndText = posedRecord_[question::SentenceEnd];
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
    if (screen_.autoPlayStopped)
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

    screen_.banner = finished;
    screen_.answer = std::to_string(score().percent) + percentSuffix;
    reloadQuestions();
    screen_.sentenceEndEnabled = false;
    score().asked = askedCount_ - 1;
    if (score().percent == 100) {
        screen_.banner = congratulations;
        devices_.playCue("Tada.wav");
    }
    appendSummary();
    screen_.nextEnabled = true;
    screen_.nextText = "Start";
    screen_.clearEnabled = false;
    recordStart_ = 1;
    askedCount_ = 0;
    for (DrillScreen::Button& piece : screen_.pieces)
        piece.text.clear();
    screen_.sentenceEndText = "";
    applyQuestionLimit();
    score().right = correctCount_;
    correctCount_ = 0;
    results_.appendToLog({results_.date()});
    const DrillSummary summary{score().asked, score().right, score().percent};
    tell([&summary](DrillListener& listener) { listener.drillEnded(summary); });

    // After a drill without a wrong answer on record, a new drill needs OPEN.
    if (!results_.holdsWrongAnswer()) {
        screen_.nextEnabled = false;
        screen_.listenEnabled = false;
    }
    results_.closeDrill();
    screen_.limitBoxEnabled = true;
}

void Drill::rotateRecord()
{
    for (int line = 0; line < RecordLines; ++line) {
        questionList_.append(questionList_.get(recordStart_));
        questionList_.remove(recordStart_);
    }
    activeLines_ -= RecordLines;
    const auto place = static_cast<size_t>((recordStart_ - 1) / RecordLines);
    if (place < recordNumbers_.size())
        std::rotate(recordNumbers_.begin() + static_cast<std::ptrdiff_t>(place),
                    recordNumbers_.begin() + static_cast<std::ptrdiff_t>(place) + 1, recordNumbers_.end());
    if (place < recordFiles_.size())
        std::rotate(recordFiles_.begin() + static_cast<std::ptrdiff_t>(place),
                    recordFiles_.begin() + static_cast<std::ptrdiff_t>(place) + 1, recordFiles_.end());
}

void Drill::setQuestionLimit(const std::string& text)
{
    Operation operation(*this);
    limitText_ = text;
    applyQuestionLimit();
}

void Drill::applyQuestionLimit()
{
    activeLines_ = question_limit::activeLines(question_limit::leadingInteger(limitText_), questionList_.count());
}

void Drill::toggleListOrder()
{
    Operation operation(*this);
    screen_.listOrder = !screen_.listOrder;
}

void Drill::toggleAutoPlay()
{
    Operation operation(*this);
    screen_.autoPlayStopped = !screen_.autoPlayStopped;
}

void Drill::reportScore()
{
    Operation operation(*this);
    appendSummary();
}

// Right answers over questions asked, as last shown, stamped with the clock.
void Drill::appendSummary()
{
    results_.appendToLog({log_entries::summaryLine(results_.date(), results_.time(), std::to_string(score().right),
                                                   std::to_string(score().asked)),
                          ""});
}

void Drill::retry(LineList questions)
{
    Operation operation(*this);
    const std::vector<int> places = placesInDrilledList(questions);
    std::vector<int32_t> numbers = numbersInFileOrder(questions);
    std::vector<std::string> files(recordFiles_.empty() ? 0 : numbers.size());
    for (size_t record = 0; record < numbers.size(); ++record) {
        const int place = places[record];
        if (place < 0)
            continue;
        numbers[record] = recordNumbers_[static_cast<size_t>(place)];
        if (!files.empty())
            files[record] = recordFiles_[static_cast<size_t>(place)];
    }
    recordNumbers_ = std::move(numbers);
    recordFiles_ = std::move(files);
    questionList_ = std::move(questions);
    recordStart_ = 0;
    static const std::string retryCaption = cp932::fromUtf8(" Kavri Rura - やり直し");
    screen_.windowCaption = retryCaption;
    resetScore();
}

// The list drilled so far holds the question file's records (in any order,
// their numbers alongside). For each retry record, its place in that list, or
// -1 when the list does not hold it.
std::vector<int> Drill::placesInDrilledList(const LineList& retried) const
{
    std::vector<int> places(static_cast<size_t>(std::max(0, question::quizRecordCount(retried.count()))), -1);
    // Retry records by their English line, which few records share.
    std::unordered_multimap<std::string_view, size_t> byEnglish;
    for (size_t record = 0; record < places.size(); ++record)
        byEnglish.emplace(retried.view(question::lineOf(static_cast<int>(record), question::English)), record);
    const size_t drilled = std::min(recordNumbers_.size(),
                                    static_cast<size_t>(std::max(0, question::quizRecordCount(questionList_.count()))));
    for (size_t place = 0; place < drilled; ++place) {
        const int start = question::lineOf(static_cast<int>(place), 0);
        const auto [first, last] = byEnglish.equal_range(questionList_.view(start + question::English));
        for (auto match = first; match != last; ++match) {
            const size_t record = match->second;
            if (places[record] >= 0)
                continue;
            const int retriedStart = question::lineOf(static_cast<int>(record), 0);
            bool same = true;
            for (int offset = 0; offset < RecordLines && same; ++offset)
                same = questionList_.view(start + offset) == retried.view(retriedStart + offset);
            if (same)
                places[record] = static_cast<int>(place);
        }
    }
    return places;
}

void Drill::releaseQuestions()
{
    Operation operation(*this);
    questionList_.clear();
    recordNumbers_.clear();
    recordFiles_.clear();
    review_.reset();
}
