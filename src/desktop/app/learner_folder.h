// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <filesystem>

// The installed program's samples lie where only the administrator may write
// (/usr/share/plivor/samples). The learner gets a copy of his own in the
// program's data folder ($XDG_DATA_HOME/plivor/samples), made on the first
// start. A program started in the home folder (as a desktop's menu starts it)
// or in a folder it cannot write into begins in that copy: its file dialogs
// open on the samples, and the drill's files ("dame.txt") are written beside
// them. Started anywhere else, it stays where it was started.
namespace learner_folder {

// The installed samples, found relative to the program's folder
// (PLIVOR_INSTALLED_SAMPLES_DIR: "../share/plivor/samples" under bin/); empty when
// there are none, as when the program runs from its build tree.
QString installedSamples(const QString& programFolder);

// Copies the samples folder to copy, unless copy exists already: a copy made
// on an earlier start stays as the learner left it. The copy is built under
// another name beside and renamed into place, so that a start cut short never
// leaves half a copy; the learner may write every file of it. The folder that
// holds it is kept to its owner (data/folders.h). Whether copy exists.
bool copyOnce(const std::filesystem::path& samples, const std::filesystem::path& copy);

// Makes folder the working folder when the working folder is home or cannot be
// written; otherwise leaves it.
void startIn(const QString& folder, const QString& home);

// All of it for the program's start: the copy of the installed samples in
// dataFolder, and the working folder moved there as startIn says. Returns the
// learner's folder: the copy, or the home folder when there is none.
QString prepare(const QString& programFolder, const std::filesystem::path& dataFolder);

} // namespace learner_folder
