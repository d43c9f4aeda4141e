// SPDX-License-Identifier: GPL-3.0-or-later
// Prints one line per performance figure, each against a baseline or target
// measured in the same run; exits non-zero when a figure misses its target.
#include "authoring_bench.h"
#include "class_bench.h"
#include "drill_bench.h"
#include "editor_bench.h"
#include "file_bench.h"
#include "generated_file.h"
#include "history_bench.h"
#include "review_bench.h"
#include "speech_bench.h"
#include "start_up_instructions.h"
#include "startup_bench.h"
#include "support/learner_machine.h"
#include "toolkit/look.h"
#include "web_gateway_bench.h"

#include <QApplication>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Qt's notes about what the offscreen platform cannot do (raise a window, ...)
// would break up the figures; only errors get through.
void keepErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--load-memory")
        return measureLoadMemory(argv[2]);
    if (argc > 1 && std::string(argv[1]) == "--class-learner")
        return runLearnerMachine(std::vector<std::string>(argv + 2, argv + argc));

    // The windows are driven offscreen, the start-up probes inherit it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    char folder[] = "/tmp/plivor-bench-XXXXXX";
    if (!::mkdtemp(folder))
        return 2;
    // The learning history of the drills below stays in the bench's folder.
    setenv("XDG_DATA_HOME", folder, 1);
    setenv("XDG_CONFIG_HOME", folder, 1);
    const std::string small = std::string(folder) + "/small.plv";
    const std::string big = std::string(folder) + "/large.plv";
    writeGeneratedFile(small, 1000);
    const size_t bigSize = writeGeneratedFile(big, 100000);
    std::printf("generated %s: %zu bytes\n", big.c_str(), bigSize);

    bool ok = benchLoadAndSave(big);
    ok &= benchLoadMemory(argv[0], big, bigSize);
    const std::string probes = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    ok &= benchStartUp(probes);
    ok &= benchStartUpInstructions(probes, folder);
    {
        qInstallMessageHandler(keepErrorsOnly);
        QApplication application(argc, argv);
        look::installFonts();
        ok &= benchAnswerLatency(small, big);
        ok &= benchEditorCommands(big);
        ok &= benchSpeech(folder);
        ok &= benchHistory(folder);
        ok &= benchReviews(folder);
        ok &= benchAuthoring(folder, PLIVOR_SAMPLE_FILE);
        ok &= benchClass(folder, std::filesystem::read_symlink("/proc/self/exe").string());
    }
    ok &= benchWebGateway(folder);

    std::filesystem::remove_all(folder);
    return ok ? 0 : 1;
}
