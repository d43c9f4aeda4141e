// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_bench.h"

#include "bench_platform.h"
#include "main/plivor_app.h"
#include "timing.h"
#include "toolkit/t_button.h"

#include <cstdio>

namespace {

constexpr int kRounds = 20;

} // namespace

bool benchEditorCommands(const std::string& largeFile)
{
    BenchPlatform seams;
    seams.dialogs.openPaths.push_back(largeFile);
    PlivorApp app(seams.platform);
    TPlivEdit& editor = *app.PlivEdit;
    editor.show();
    const double open = secondsOf([&editor] { editor.BitBtn2->click(); });
    const int linesOpened = editor.editing().lines().count();

    // Each round: 最後 (last), 進む (forward, round to record 1), 追加 (add
    // after record 1), 戻る (back to record 1), 移動 (record 1 to the end).
    CallTimes commands;
    for (int round = 0; round < kRounds; ++round)
        for (TButton* button : {editor.BitBtn7, editor.BitBtn4, editor.BitBtn6, editor.BitBtn8, editor.BitBtn10})
            commands.time([button] { button->click(); });

    // Every round adds one record and moves one within the file.
    const bool asScripted =
        seams.errors.count == 0 && linesOpened > 11 && editor.editing().lines().count() == linesOpened + 11 * kRounds;
    if (!asScripted)
        std::printf("the editor did not run as scripted: %d lines opened, %d now, %d errors\n", linesOpened,
                    editor.editing().lines().count(), seams.errors.count);
    reportValue("editor: opening 100,000 records", milliseconds(open), "ms");
    reportValue("editor: mean command", milliseconds(commands.total() / commands.calls()), "ms");
    return reportFigure("editor commands, 100,000 records: slowest call", milliseconds(commands.slowest()), "ms", 16.0)
           && asScripted;
}
