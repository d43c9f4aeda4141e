// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill/drill.h"
#include "drill/drill_listener.h"
#include "drill/results.h"

#include <string>
#include <string_view>

class DrillDevices;

// The main window's drill for a page in the browser: the same Drill and
// Results as the program's, over a folder of the page's own (where the
// question files it opens are written and "dame.txt" lies), with what the
// page draws and sends written as JSON (see byte_json.h).
class WebDrill : private DrillListener {
public:
    WebDrill(DrillDevices& devices, std::string folder);
    ~WebDrill() override;
    WebDrill(const WebDrill&) = delete;
    WebDrill& operator=(const WebDrill&) = delete;

    // OPEN, of a question file's bytes under this file name: written into
    // the folder, then opened as the program opens a file, so that its
    // voices are looked for beside it.
    void open(const std::string& fileName, std::string_view bytes);

    Drill& drill() { return drill_; }
    Results& results() { return results_; }

    // What the main window shows, each field as DrillScreen has it.
    std::string screenJson() const;
    // The results window: the log's lines from this one on, the log's
    // revision (raised when it was replaced rather than added to), whether
    // the retry is offered and how many wrong answers are listed.
    std::string resultsJson(int fromLine) const;
    // The voice files the records of the list drilled name, each once: their
    // names as the records write them.
    std::string voiceNamesJson() const;
    // What happened since the last call, in order: questions posed, answers
    // judged (with everything the class's server keeps of them) and drill
    // ends. Taken once.
    std::string takeEventsJson();

private:
    void questionPosed() override;
    void answerJudged(const JudgedAnswer& judged) override;
    void drillEnded(const DrillSummary& summary) override;

    std::string folder_;
    Results results_;
    Drill drill_;
    std::string events_;
};
