// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "app/plivor_app.h"
#include "toolkit/handler_guard.h"
#include "toolkit/qt_platform.h"

#include <QCommandLineParser>

CommandLine readCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("PLIVOR: English word-order drill for Japanese learners"));
    // Own help and version options: Qt's would also offer --help-all with
    // Qt's options, which this program does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption teacher(QStringLiteral("teacher"),
                                     QStringLiteral("Open the class's record, the teacher's window, at start."));
    parser.addOptions({help, version, teacher});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("question file (.plv) to open at start"),
                                 QStringLiteral("[FILE]"));

    const auto usageError = [&err](const QString& message) {
        err << "plivor: " << message.toStdString() << "\nTry 'plivor --help' for more information.\n";
        return CommandLine{2, {}};
    };
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        // The parser's usage line names the running executable as it was
        // called (or nothing, before the application object exists).
        QString text = parser.helpText();
        text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: plivor [options] [FILE]"));
        out << text.toStdString();
        return CommandLine{0, {}};
    }
    if (parser.isSet(version)) {
        out << "plivor " PLIVOR_VERSION "\n";
        return CommandLine{0, {}};
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usageError(QStringLiteral("one question file at most, not %1").arg(files.size()));
    return CommandLine{std::nullopt, files.value(0), parser.isSet(teacher)};
}

void openFromCommandLine(PlivorApp& app, ErrorSink& errors, const QString& file)
{
    HandlerGuard(errors).run([&] {
        // The results window's clock has not ticked yet at start: read it
        // now, so that the opening is stamped with the time, not with the
        // clock labels' first captions.
        app.createOtherWindows();
        app.Form2->Timer1Timer();
        app.drill.open(acceptChosenFile(file));
    });
}
