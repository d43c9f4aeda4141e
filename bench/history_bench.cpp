// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_bench.h"

#include "app/plivor_app.h"
#include "bench_platform.h"
#include "history/history_store.h"
#include "main/form1.h"
#include "progress/progress_window.h"
#include "timing.h"
#include "toolkit/after_first_paint.h"
#include "toolkit/percentage_chart.h"
#include "toolkit/t_menu_item.h"

#include <QEventLoop>
#include <cstdio>

namespace {

// Fills a history database with 100,000 answers and measures recording one more answer and showing
// the progress window over them. The answers go in through one HistoryStore, and PlivorApp then
// gets a setup naming the same database, so the window reads what was just written. The fill has
// to come first, because both figures are stated for a full history. The result is true only if
// the window showed the filled data, no error was counted and both figures met their targets.
constexpr int kDrills = 1000;
constexpr int kAnswersPerDrill = 100;
constexpr int kRecords = 1000;
constexpr int64_t kStart = 1'700'000'000'000;
constexpr int64_t kHour = 60LL * 60 * 1000;

AnsweredQuestion answerTo(const std::string& file, int record, bool right, int64_t atMs)
{
    const std::string english = "I run in the park every morning with " + std::to_string(record) + " friends.";
    return {atMs,
            file,
            record,
            {"Japanese " + std::to_string(record), english, "run", "in", "the", "park", "every", "morning", "with",
             " friends.", "I"},
            english,
            right,
            right ? english : "I in run the park.",
            4.5};
}

// 1,000 drills of 100 answers each, an hour apart, about one answer in four wrong.
void fillHistory(HistoryStore& store, const std::string& file)
{
    // Each drill covers 100 consecutive records, so drill 10 starts again at record 1 and every
    // record is answered 100 times. Answers are 5 seconds apart and a drill ends after 500
    // seconds, well before the next one starts an hour later.
    for (int drill = 0; drill < kDrills; ++drill) {
        int right = 0;
        for (int answer = 0; answer < kAnswersPerDrill; ++answer) {
            const int record = (drill * kAnswersPerDrill + answer) % kRecords + 1;
            // Record 1 in drill 1 gives 8 % 4 = 0, a wrong answer. Any four consecutive records
            // hold one such case, so each drill has exactly 75 right.
            const bool isRight = (record * 7 + drill) % 4 != 0;
            right += isRight ? 1 : 0;
            store.recordAnswer(answerTo(file, record, isRight, kStart + drill * kHour + answer * 5000));
        }
        store.recordDrillEnd({kStart + drill * kHour + kAnswersPerDrill * 5000, file, kAnswersPerDrill, right, right});
    }
}

// From the menu item until the window has been drawn for the first time.
double openProgressWindow(PlivorApp& app)
{
    QEventLoop loop;
    return secondsOf([&] {
        app.Form1->History1->performClick();
        // The click must come first, as the window is dereferenced here. The local loop then runs
        // until the first paint quits it, so the time covers both creation and drawing.
        afterFirstPaint(*app.history.window(), [&loop] { loop.quit(); });
        loop.exec();
    });
}

} // namespace

bool benchHistory(const std::string& folder)
{
    const HistorySetup setup{HistoryPlaces::inFolder(folder + "/history"), PLIVOR_CHART_MODULE_PATH};
    const std::string file = folder + "/unit.plv";
    HistoryStore store(setup.places.database);
    const double fillSeconds = secondsOf([&] { fillHistory(store, file); });

    std::vector<double> answerTimes;
    // An odd count gives the median a true middle value. Time 0 puts these answers before every
    // drill, and no drill end is recorded for them, so the chart is still expected to show kDrills
    // points.
    for (int i = 0; i < 201; ++i)
        answerTimes.push_back(secondsOf([&] { store.recordAnswer(answerTo(file, i % kRecords + 1, i % 3 != 0, 0)); }));

    BenchPlatform seams;
    PlivorApp app(seams.platform, PlivorApp::Start::AllWindows, setup);
    app.Form1->show();
    const double firstOpen = openProgressWindow(app);
    const bool shown = app.history.window() && app.history.window()->chart()
                       && app.history.window()->chart()->shownPoints().size() == kDrills
                       && app.history.window()->missedRecords().size() == TProgressWindow::MostMissedRows;
    if (!shown)
        std::printf("the progress window did not show the history as filled\n");
    const auto refresh = medianTimes(
        5, [&] { app.history.window()->refresh(); }, [] {});

    reportValue("history: 100,000 answers written, one transaction each", fillSeconds, "s");
    reportValue("progress window: reading and drawing it again (median)", milliseconds(refresh.subject), "ms");
    bool ok = shown && seams.errors.count == 0;
    // The &= still calls reportFigure after an earlier failure, so both figures are printed.
    ok &= reportFigure("one answer and its review state recorded, 100,000 stored (median)",
                       milliseconds(median(answerTimes)), "ms", 1.0);
    ok &= reportFigure("progress window opened and drawn, 100,000 answers", milliseconds(firstOpen), "ms", 200.0);
    return ok;
}
