// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_recorder.h"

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
    // The error_code overload reports failure without throwing, and the path is then kept as
    // given. Normalising works on the text alone: /a/./b/../q.txt becomes /a/q.txt, and symbolic
    // links are not followed.
    const std::filesystem::path absolute = std::filesystem::absolute(path, failure);
    return failure ? path : absolute.lexically_normal().string();
}

} // namespace

HistoryRecorder::HistoryRecorder(Drill& drill, HistoryAccess& access, std::function<int64_t()> now)
    : drill_(drill), access_(access), now_(std::move(now))
{
    drill_.addListener(*this);
}

HistoryRecorder::~HistoryRecorder()
{
    // The drill must outlive the recorder, which is still calling it here.
    drill_.removeListener(*this);
}

void HistoryRecorder::setRecording(bool on)
{
    // Only the change from off to on clears a failure; repeating on leaves a failed history aside.
    if (on && !recording_)
        access_.tryAgain();
    recording_ = on;
}

void HistoryRecorder::setClassQueue(std::function<void()> queued)
{
    classQueued_ = std::move(queued);
}

void HistoryRecorder::write(const std::function<void(HistoryStore&, Sending)>& work)
{
    const Sending sending = classQueued_ ? Sending::ToClass : Sending::LocalOnly;
    // The callback runs only after use() succeeds, when the store has committed the entry; a
    // failed write announces nothing.
    if (access_.use([&](HistoryStore& store) { work(store, sending); }) && classQueued_)
        classQueued_();
}

void HistoryRecorder::questionPosed()
{
    // Noted even while recording is off, so that switching it on in the middle of a question still
    // gives the right seconds.
    posedAtMs_ = now_();
}

void HistoryRecorder::answerJudged(const JudgedAnswer& judged)
{
    if (!recording_ || judged.file.empty())
        return;
    const int64_t now = now_();
    // Posed at 10000 ms and answered at 12500 ms gives 2.5 seconds; a clock set back in between
    // gives 0, not a negative time.
    const AnsweredQuestion answer{now,
                                  fileKey(judged.file),
                                  judged.recordNumber,
                                  judged.record,
                                  judged.english,
                                  judged.right,
                                  judged.answer,
                                  static_cast<double>(std::max<int64_t>(0, now - posedAtMs_)) / 1000.0};
    write([&answer](HistoryStore& store, Sending sending) { store.recordAnswer(answer, sending); });
}

void HistoryRecorder::drillEnded(const DrillSummary& summary)
{
    // A drill that asked nothing says nothing about the learner. A review's
    // records belong to several files: its end is a drill of the review.
    if (!recording_ || summary.asked <= 0 || (drill_.fileName().empty() && !drill_.reviewOpen()))
        return;
    // ReviewDrills bypasses fileKey() because the store's totals() recognises it by comparing the
    // name as it stands.
    const std::string file = drill_.reviewOpen() ? std::string(ReviewDrills) : fileKey(drill_.fileName());
    const EndedDrill ended{now_(), file, summary.asked, summary.right, summary.percent};
    write([&ended](HistoryStore& store, Sending sending) { store.recordDrillEnd(ended, sending); });
}
