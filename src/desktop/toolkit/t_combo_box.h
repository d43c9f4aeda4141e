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
// Typed text is never completed from the list. Told to fit its text, it shows
// a text wider than its box in a smaller font rather than scrolled.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent);

    std::string textBytes() const;
    void setTextBytes(const std::string& bytes);
    void addItemBytes(const std::string& bytes);
    // From now on a text wider than the box is shown in the box's font made
    // smaller (fitting_font.h), so that all of it stays in view.
    void fitTextToBox();

    std::function<void()> onChange;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitFontToText();

    std::string bytes_;
    QString shownForBytes_; // what the box showed right after bytes_ was set
    bool updating_ = false;
    bool fitsText_ = false;
};
