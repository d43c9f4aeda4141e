// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

class PlivorApp;

// The class's windows over a class of three learners with six weeks of the
// sample's answers, on a throw-away server made and removed here: the files
// handed out, and the teacher's record. The program joins as the teacher.
void saveClassWindows(PlivorApp& app, const std::string& sampleFile, const QString& out);
