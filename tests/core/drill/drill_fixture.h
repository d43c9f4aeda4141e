// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/cp932.h"
#include "data/line_list.h"
#include "data/program_error.h"
#include "drill/drill.h"
#include "drill/drill_devices.h"
#include "drill/drill_listener.h"
#include "drill/results.h"
#include "support/records.h"
#include "support/temp_folder.h"

#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

// The generator and the sound, scripted and recorded.
class ScriptedDevices : public DrillDevices {
public:
    int32_t draw() override;
    void playCue(const std::string& fileName) override { cues.push_back(fileName); }
    void playVoice(const std::string& path) override;

    std::deque<int32_t> draws; // a draw with none left fails the test and gives 0
    Lines cues;
    Lines voices;
    std::string voiceError; // thrown by the next voices while not empty
};

// What the drill told its listener.
class HeardEvents : public DrillListener {
public:
    void drillChanged() override { ++changes; }
    void questionFileOpened() override { ++filesOpened; }
    void answerJudged(const JudgedAnswer& judged) override;
    void drillEnded(const DrillSummary& summary) override { ended.push_back(summary); }

    struct Judged {
        std::string file;
        int32_t recordNumber;
        std::string english;
        std::string answer;
        bool right;
    };
    int changes = 0;
    int filesOpened = 0;
    std::vector<Judged> judged;
    std::vector<DrillSummary> ended;
};

// A drill with its results on scripted devices, in a working folder of its own.
class DrillRules : public testing::Test {
protected:
    DrillRules() { drill.addListener(heard); }

    // Writes the records as a question file titled "Numbers" and opens it.
    void open(const std::vector<Record>& records, const std::string& name = "q.plv");
    void openNumbered(int count);
    // Presses these pieces in order, then the sentence end.
    void answer(const Lines& pieces);
    // Answers the numbered record on screen right, or wrong.
    void answerRight();
    void answerWrong();
    // The number of the numbered record on screen.
    std::string numberOnScreen() const;
    // The texts on the piece buttons in grid order, then the sentence end.
    Lines dealt() const;
    const DrillScreen& screen() const { return drill.screen(); }

    ScopedTempDir folder; // the test's files and "dame.txt"
    ScriptedDevices devices;
    Results results;
    Drill drill{results, devices};
    HeardEvents heard;
};
