// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/line_list.h"

#include <QPlainTextEdit>
#include <string>

// A multi-line text box whose lines are code page 932 bytes. Lines the program
// put in come back unchanged; once the user has typed into the box, its text is
// encoded again (refusing characters code page 932 cannot hold).
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent);

    // The box's current lines; throws a ToolkitError for untypeable text.
    const LineList& lines() const;
    int lineCount() const { return lines().count(); }
    void appendLine(const std::string& line);
    void setLines(const LineList& lines);

private:
    void syncFromView() const;
    void showAll();

    mutable LineList lines_;
    mutable bool edited_ = false;
    bool updating_ = false;
};
