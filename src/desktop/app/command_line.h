// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>

class ErrorSink;
class PlivorApp;

// The program's command line: plivor [--help] [--version] [--teacher] [FILE].
struct CommandLine {
    // Set when the program only answers (help, version, a wrong command line)
    // and ends at once with this status.
    std::optional<int> exitStatus;
    // The question file to open at start; empty for none.
    QString file;
    // The class's record (the teacher's window) opened at start.
    bool teacher = false;
};

// Reads the arguments (the program's name first). Help and version are written
// to out with status 0; an unknown option or a second file is explained on err
// with status 2.
CommandLine readCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err);

// Opens the file named on the command line as OPEN opens a file whose dialog
// has been confirmed, the clock read first; a file that cannot be opened is
// shown in the error box and the program goes on.
void openFromCommandLine(PlivorApp& app, ErrorSink& errors, const QString& file);
