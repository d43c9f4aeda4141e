// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An answer the drill has just judged.
struct JudgedAnswer {
    // The question file the record belongs to (empty when none does).
    const std::string& file;
    // The record's place in the question file, from 1 (in a retry, its place
    // in the retry list when the file does not hold it).
    int32_t recordNumber = 0;
    // Its eleven lines as they were when it was posed.
    const std::vector<std::string>& record;
    const std::string& english;
    const std::string& answer;
    bool right = false;
};

// A drill that has just ended, as its summary line reports it.
struct DrillSummary {
    int32_t asked = 0;
    int32_t right = 0;
    int64_t percent = 0;
};

// Told of what happens in the drill. Every method has an empty default, so a
// listener takes only the moments it cares for.
class DrillListener {
public:
    virtual ~DrillListener() = default;
    // After every operation of the drill, also one that failed part-way: the
    // screen is due to show the drill's state.
    virtual void drillChanged() {}
    // A question file has been opened; its header is about to be logged.
    virtual void questionFileOpened() {}
    // A question awaits its answer: just put by START or NEXT, or opened again
    // by Return.
    virtual void questionPosed() {}
    // The answer is complete and about to be judged, whose cue blocks: the
    // answer should be on screen now.
    virtual void answerCompleted() {}
    virtual void answerJudged(const JudgedAnswer&) {}
    // The drill has ended and logged its summary; the results are due to be shown.
    virtual void drillEnded(const DrillSummary&) {}
};
