// SPDX-License-Identifier: GPL-3.0-or-later
#include "retention_dialog.h"

#include "history/fsrs.h"
#include "toolkit/look.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Asks for the desired retention and passes it to the callback given at construction. The
// constructor builds the controls once, and each call of ask loads a value and opens the dialog
// without waiting. The answer comes later through the accepted signal, so the callback must stay
// usable as long as the dialog does.
RetentionDialog::RetentionDialog(QWidget* parent, std::function<void(double)> apply)
    : QDialog(parent), apply_(std::move(apply))
{
    setWindowTitle(QStringLiteral("復習の設定"));
    setFont(look::font(11));
    auto* layout = new QVBoxLayout(this);

    auto* explanation =
        new QLabel(QStringLiteral("文の復習は、その文を思い出せる見込みがこの値まで下がる日に来ます。"
                                  "高くすると復習が早く来て回数が増え、低くすると間隔が広がって回数が減ります。"
                                  "標準は 0.90 です。"),
                   this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    RetentionBox = new QDoubleSpinBox(this);
    RetentionBox->setRange(fsrs::LowestRetention, fsrs::HighestRetention);
    RetentionBox->setDecimals(2);
    RetentionBox->setSingleStep(0.01);
    RetentionBox->setAccessibleName(QStringLiteral("復習の時に思い出せる見込み"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("復習の時に思い出せる見込み(&R):"), RetentionBox);
    layout->addLayout(form);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    layout->addWidget(Buttons);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Only accepting emits this signal, so after a rejection the callback is not run.
    connect(this, &QDialog::accepted, this, [this] {
        // A value typed but not yet confirmed counts as typed.
        RetentionBox->interpretText();
        apply_(RetentionBox->value());
    });
    resize(420, sizeHint().height());
}

void RetentionDialog::ask(double retention)
{
    // The box clamps the value to its range and rounds it to two decimals: 0.876 becomes 0.88, and
    // OK hands that on even if nothing was edited.
    RetentionBox->setValue(retention);
    RetentionBox->selectAll();
    RetentionBox->setFocus();
    open();
}
