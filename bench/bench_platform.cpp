// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_platform.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

// Stands in for the user while a benchmark drives the windows: queued paths are used up front to
// back, progress gets a silent object, and an error is printed and counted without stopping the
// run.
std::optional<std::string> QueuedDialogs::openFile(QWidget*, const FileDialogRequest&)
{
    if (openPaths.empty())
        return std::nullopt;
    std::string path = openPaths.front();
    openPaths.pop_front();
    QDir::setCurrent(QFileInfo(QString::fromStdString(path)).absolutePath());
    return path;
}

std::unique_ptr<Progress> QueuedDialogs::showProgress(QWidget*, const QString&, int)
{
    return std::make_unique<SilentProgress>();
}

void CountingErrors::showError(const QString& text)
{
    ++count;
    std::fprintf(stderr, "error box: %s\n", qPrintable(text));
}
