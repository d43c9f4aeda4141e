/*
 * Listens to a drill and passes its judged answers and ended drills to the history store. Opening
 * a question file indexes its records by their text, and posing a question notes the time;
 * answerJudged then uses both to give an answer its number in the file and its duration. Nothing
 * is stored while recording is off or the drill has no file name. The drill must outlive the
 * recorder, which registers with it on construction and leaves it on destruction.
 */
#include "history_recorder.h"

#include "data/question_file.h"
#include "drill/drill.h"
#include "history/history_access.h"
#include "history/history_store.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// The file as the history names it: the same file opened from different
// working folders is one file.
std::string fileKey(const std::string& path)
{
    std::error_code failure;
    const std::filesystem::path absolute = std::filesystem::absolute(path, failure);
    // Normalising works on the text alone, so "/q/./a.plv" and "/q/b/../a.plv" both become
    // "/q/a.plv", while symbolic links stay unresolved. If no absolute path can be made, the path
    // is used as given.
    return failure ? path : absolute.lexically_normal().string();
}

size_t recordHash(const std::vector<std::string>& lines)
{
    return std::hash<std::string>{}(joinRecordLines(lines));
}

} // namespace

HistoryRecorder::HistoryRecorder(Drill& drill, HistoryAccess& access, std::function<int64_t()> now)
    : drill_(drill), access_(access), now_(std::move(now))
{
    drill_.addListener(*this);
}

HistoryRecorder::~HistoryRecorder()
{
    drill_.removeListener(*this);
}

void HistoryRecorder::setRecording(bool on)
{
    // Only the change from off to on tries again; setting it on twice does nothing more.
    if (on && !recording_)
        access_.tryAgain();
    recording_ = on;
}

void HistoryRecorder::questionFileOpened()
{
    // Cleared even when recording is off, so numbers from the previous file cannot be matched
    // against this one.
    numbersByRecord_.clear();
    if (!recording_)
        return;
    const LineList& list = drill_.questionList();
    const int32_t records = question::quizRecordCount(list.count());
    numbersByRecord_.reserve(static_cast<size_t>(std::max(0, records)));
    std::vector<std::string> lines(question::RecordLines);
    for (int32_t number = 1; number <= records; ++number) {
        const int32_t start = 1 + (number - 1) * question::RecordLines;
        for (int line = 0; line < question::RecordLines; ++line)
            lines[static_cast<size_t>(line)] = list.get(start + line);
        // emplace keeps the entry already there, so of records with identical text the first one's
        // number counts.
        numbersByRecord_.emplace(recordHash(lines), number);
    }
}

void HistoryRecorder::questionPosed()
{
    posedAtMs_ = now_();
}

int32_t HistoryRecorder::numberInFile(const JudgedAnswer& judged) const
{
    const auto found = numbersByRecord_.find(recordHash(judged.record));
    // A record missing from the index, as when the file was opened with recording off, keeps the
    // number the drill gave it.
    return found != numbersByRecord_.end() ? found->second : judged.recordNumber;
}

void HistoryRecorder::answerJudged(const JudgedAnswer& judged)
{
    if (!recording_ || drill_.fileName().empty())
        return;
    const int64_t now = now_();
    // The time taken is in seconds, 2500 ms giving 2.5; a clock set back since the question was
    // posed gives 0 instead of a negative time.
    const AnsweredQuestion answer{now,
                                  fileKey(drill_.fileName()),
                                  numberInFile(judged),
                                  judged.record,
                                  judged.english,
                                  judged.right,
                                  judged.answer,
                                  static_cast<double>(std::max<int64_t>(0, now - posedAtMs_)) / 1000.0};
    access_.use([&answer](HistoryStore& store) { store.recordAnswer(answer); });
}

void HistoryRecorder::drillEnded(const DrillSummary& summary)
{
    // A drill that asked nothing says nothing about the learner.
    if (!recording_ || drill_.fileName().empty() || summary.asked <= 0)
        return;
    const EndedDrill ended{now_(), fileKey(drill_.fileName()), summary.asked, summary.right, summary.percent};
    access_.use([&ended](HistoryStore& store) { store.recordDrillEnd(ended); });
}
