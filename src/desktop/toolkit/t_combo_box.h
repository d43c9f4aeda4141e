// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QString>
#include <functional>
#include <string>

// An editable combo box whose text is code page 932 bytes. Like an edit box,
// it returns the bytes it was given while it still shows their text, whatever
// route the text took. onChange runs at every change of the text made by the
// user (typing, choosing an item, pasting...), not when the program sets it.
// Typed text is never completed from the list.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent);

    std::string textBytes() const;
    void setTextBytes(const std::string& bytes);
    void addItemBytes(const std::string& bytes);

    std::function<void()> onChange;

private:
    std::string bytes_;
    QString shownForBytes_; // what the box showed right after bytes_ was set
    bool updating_ = false;
};
