// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>

class QDialogButtonBox;
class QDoubleSpinBox;

// "復習の設定": the chance of recall the reviews are timed for (the desired
// retention), from 0.70 to 0.97. OK hands the value on; Cancel and Escape
// change nothing.
class RetentionDialog : public QDialog {
    Q_OBJECT
public:
    RetentionDialog(QWidget* parent, std::function<void(double)> apply);

    // Shows the dialog with this value, modal to its window, and returns at once.
    void ask(double retention);

    QDoubleSpinBox* RetentionBox;
    QDialogButtonBox* Buttons;

private:
    std::function<void(double)> apply_;
};
