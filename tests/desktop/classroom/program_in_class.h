// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "school/class/class_fixture.h"
#include "support/program_fixture.h"

#include <chrono>
#include <functional>
#include <string>

class TJoinDialog;

// The program on scripted seams beside a class of its own on the
// throw-away server: what every test of the class's windows starts from.
class ProgramInClass : public testing::Test, protected ClassOnServer {
protected:
    // Each test starts, and leaves the next one, without a saved password;
    // the program's clock reads the real time, as the class's server checks
    // the times it is sent against its own.
    ProgramInClass();
    ~ProgramInClass() override { forgetSavedPasswords(); }
    static void forgetSavedPasswords();

    TForm1& form() { return program.form(); }
    TJoinDialog& joinDialog() { return *program.app.classWindows.joinDialog(); }

    // What the File menu offers, as the user sees it when it opens.
    bool offered(TMenuItem* item);
    // Fills the join window for this login (UTF-8) and presses nothing.
    void fillIn(const std::string& user, const std::string& password);
    // Joins through the window; the test fails unless it closes.
    void join(const std::string& user, const std::string& password);
    void joinAsLearner(const std::string& shortName) { join(learner(shortName), passwords.at(learner(shortName))); }
    void joinAsTeacher() { join(roles.teacher, teacherPassword); }

    // Waits, with the events flowing, for the condition.
    bool eventually(const std::function<bool()>& condition,
                    std::chrono::milliseconds limit = std::chrono::milliseconds(30'000));
    int64_t onServer(const char* table = "plivor.answers");

    Program program;
};
