// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QString>
#include <string>

// A one-line edit box. It returns the bytes it was given unchanged while it
// still shows the text those bytes decode to, however that text came about;
// other text is encoded to code page 932, refusing a character that cannot be
// held (ToolkitError naming it). Keys, an input method, paste, drag and drop,
// undo and assistive technology all change the shown text alike, so the text
// is compared, not the signals that fired.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent);

    std::string textBytes() const;
    void setTextBytes(const std::string& bytes);

private:
    std::string bytes_;
    QString shownForBytes_; // what the box showed right after bytes_ was set
};
