// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QApplication;
class ErrorSink;
class QWidget;
class Sound;

// The program's start after the application object exists: its name, help
// file, fonts and icon, Qt's own texts in Japanese, the learner's copy of the
// installed samples (app/learner_folder.h), the real platform with the given
// sound, the main window centred and shown, and the other three windows right
// after its first paint. Then the message loop runs until the main
// window closes; its exit code is returned.
//
// whenShown runs right after the main window has been shown, before the loop;
// the start-up benchmark uses it to end the run there. A fileToOpen (from the
// command line) is opened as OPEN opens it, right after the first paint, and
// then the class's record is shown when asked for (--teacher).
int runProgram(QApplication& application, ErrorSink& errors, Sound& sound,
               const std::function<void(QWidget& mainWindow)>& whenShown = {}, const QString& fileToOpen = {},
               bool showClassRecord = false);
