// SPDX-License-Identifier: GPL-3.0-or-later
// plivor-convert: lists of sentence pairs into question files, question files
// into worksheets and Moodle questions, for scripts and batches.
#include "convert_command.h"
#include "data/command_arguments.h"

#include <QGuiApplication>
#include <cstdio>
#include <iostream>

namespace {

// Qt's notes about the session it runs in (no runtime folder, say) are no
// business of the command's user; its errors still get through.
void keepErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "plivor-convert: %s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts for the worksheet come from the font system; no window is ever
    // shown, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepErrorsOnly);
    QGuiApplication application(argc, argv);
    return runConvert(argumentsAfterProgramName(argc, argv), std::cout, std::cerr);
}
