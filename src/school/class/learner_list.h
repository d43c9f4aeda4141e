// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A learner as the teacher's list names them: the login name and, for the
// teacher's eyes, the full name.
struct Learner {
    std::string name;
    std::string fullName;

    bool operator==(const Learner&) const = default;
};

// Reads a class list: CSV in UTF-8 (a byte order mark is skipped), one
// learner a line, "login,full name" (the full name may be left out; fields
// may be quoted as spreadsheets quote them, data/csv_rows.h). Blank lines and
// lines starting with "#" are skipped, and so is a first line whose first
// field is "login". Throws a ClassError naming the line of the first mistake:
// a login name that PostgreSQL would not keep as given, a name twice, a line
// of more fields, a quote never closed or followed by text, a quoted field
// that runs over several lines.
std::vector<Learner> readLearnerList(std::string_view text);

// Why a login name cannot be a learner's role, or empty when it can: 1 to 63
// bytes of UTF-8, no control characters, no spaces at either end, not
// starting with "pg_" (PostgreSQL's own roles), not a word that SQL or
// pg_hba.conf reads as something else (current_user, public, all, ...).
std::string loginNameProblem(std::string_view name);
