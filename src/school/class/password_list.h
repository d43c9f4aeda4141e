// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/learner_list.h"

#include <string>
#include <vector>

// A login with the password made for it, to hand out once.
struct IssuedPassword {
    Learner learner;
    std::string password;
};

// The file the passwords are handed out in: created anew (never over an
// existing file, never through a link) with mode 0600, so that only its
// creator reads it, and removed again unless kept: the passwords exist on
// paper only when the server has taken them too.
class PasswordList {
public:
    // Creates the empty file at once, so that a file that cannot be made stops
    // the work before the server is changed; throws a ClassError.
    explicit PasswordList(std::string path);
    ~PasswordList();
    PasswordList(const PasswordList&) = delete;
    PasswordList& operator=(const PasswordList&) = delete;

    // Writes the list (CSV in UTF-8 with a byte order mark, so that a
    // spreadsheet shows the names right: login,full name,password) and
    // flushes it to the disk.
    void write(const std::vector<IssuedPassword>& passwords);
    // The file stays from now on.
    void keep();
    const std::string& path() const { return path_; }

private:
    std::string path_;
    int fd_;
    bool kept_ = false;
};
