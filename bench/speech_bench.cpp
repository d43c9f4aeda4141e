// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech_bench.h"

#include "bench_platform.h"
#include "data/line_list.h"
#include "data/question_file.h"
#include "main/plivor_app.h"
#include "timing.h"
#include "toolkit/t_button.h"

#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

namespace {

// Measures speech synthesis twice: straight through the Speech interface for one sentence, and
// through the editor for a whole question file. The editor run works on a copy of the sample file
// whose voice names are removed, so that every record needs a new voice. Afterwards the editor's
// lines are checked, because a quick run that made too few voices must not pass.
const std::string kTenWords = "My brother and I went to the park by bike last Sunday.";
constexpr int kRuns = 7;

// The sample questions with every voice name taken off their Japanese lines.
int writeSampleWithoutVoices(const std::string& path)
{
    LineList lines;
    lines.loadFromFile(PLIVOR_SAMPLE_FILE);
    const int records = question::quizRecordCount(lines.count());
    for (int record = 0; record < records; ++record) {
        const int line = question::lineOf(record, question::Japanese);
        // Just the Japanese line of each record is replaced; its other lines are saved as loaded.
        lines.set(line, question::cutJapanese(lines.get(line)).japaneseText);
    }
    lines.saveToFile(path);
    return records;
}

bool benchOneVoice(Speech& speech, const std::string& folder)
{
    const std::string path = folder + "/one.ogg";
    // The first call also pays for loading, so it is timed apart and kept out of the median.
    const double first = secondsOf([&] { speech.saveVoice("Hello.", {}, path); });
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run)
        times.push_back(secondsOf([&] { speech.saveVoice(kTenWords, {}, path); }));
    reportValue("speech: first voice, loading the module and eSpeak NG", milliseconds(first), "ms");
    return reportFigure("speech: one voice of a ten-word sentence (median)", milliseconds(median(times)), "ms", 300.0);
}

bool benchAllVoices(const std::string& folder)
{
    BenchPlatform seams;
    const std::string sample = folder + "/sample.plv";
    const int records = writeSampleWithoutVoices(sample);
    // The path is queued before the click on BitBtn2, whose open dialog is answered from this
    // list.
    seams.dialogs.openPaths.push_back(sample);
    PlivorApp app(seams.platform);
    TPlivEdit& editor = *app.PlivEdit;
    editor.show();
    editor.BitBtn2->click();

    // The longest the event loop went without turning while the voices were made.
    QElapsedTimer sinceTick;
    double longestPause = 0;
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        // Each gap includes the timer's own 5 ms interval, so a value near 5 ms means the loop was
        // hardly held up.
        longestPause = std::max(longestPause, sinceTick.nsecsElapsed() / 1e9);
        sinceTick.restart();
    });
    ticks.start();
    sinceTick.start();
    const double all = secondsOf([&editor] { editor.MakeAllVoicesButton->click(); });
    ticks.stop();

    int named = 0;
    for (int record = 0; record < records; ++record)
        named += question::cutJapanese(editor.editing().lines().get(question::lineOf(record, question::Japanese)))
                     .hasVoice();
    // The minimum of 20 records keeps a missing or nearly empty sample from passing with few
    // voices or none.
    const bool asScripted = seams.errors.count == 0 && named == records && records >= 20;
    if (!asScripted)
        std::printf("the voices were not all made: %d of %d records named, %d errors\n", named, records,
                    seams.errors.count);
    reportValue("speech: longest pause of the editor's event loop meanwhile", milliseconds(longestPause), "ms");
    // The figure is reported before asScripted is tested, so its line is printed even when the
    // check failed.
    return reportFigure("speech: all voices of the sample questions", all, "s", 10.0) && asScripted;
}

} // namespace

bool benchSpeech(const std::string& folder)
{
    BenchPlatform seams;
    bool ok = benchOneVoice(seams.speech, folder);
    ok &= benchAllVoices(folder);
    return ok;
}
