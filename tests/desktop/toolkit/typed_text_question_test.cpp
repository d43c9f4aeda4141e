// SPDX-License-Identifier: GPL-3.0-or-later
// The question about text typed into the editor's boxes, as Qt shows it: its
// buttons answer the question asked (変更 / 破棄 / キャンセル), each with its
// meaning, the first the default and キャンセル the one Esc presses.
#include "toolkit/qt_platform.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Shown {
    QString text;
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
};

// What the question shows; then the button captioned press is clicked.
Shown askAndPress(const QString& press, UnsavedChoice& choice)
{
    Shown shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown.text = box->text();
        for (QAbstractButton* button : box->buttons()) {
            shown.buttons << button->text();
            if (button->text() == press)
                QTimer::singleShot(0, button, &QAbstractButton::click);
        }
        shown.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        shown.escapeButton = box->escapeButton() ? box->escapeButton()->text() : QString();
    });
    QtDialogs dialogs;
    choice = dialogs.askToStoreTypedText(nullptr, QStringLiteral("問題 3 を変更しますか？"), QStringLiteral("変更"));
    return shown;
}

} // namespace

TEST(TypedTextQuestion, ItsButtonsAnswerTheQuestionAsked)
{
    const std::pair<const char*, UnsavedChoice> cases[] = {
        {"変更", UnsavedChoice::Save},
        {"破棄", UnsavedChoice::Discard},
        {"キャンセル", UnsavedChoice::Cancel},
    };
    for (const auto& [press, expected] : cases) {
        SCOPED_TRACE(press);
        UnsavedChoice choice = UnsavedChoice::Save;
        const Shown shown = askAndPress(QString::fromUtf8(press), choice);
        EXPECT_EQ(shown.text, QStringLiteral("問題 3 を変更しますか？"));
        QStringList buttons = shown.buttons;
        buttons.sort();
        QStringList expectedButtons{QStringLiteral("変更"), QStringLiteral("破棄"), QStringLiteral("キャンセル")};
        expectedButtons.sort();
        EXPECT_EQ(buttons, expectedButtons);
        EXPECT_EQ(shown.defaultButton, QStringLiteral("変更"));
        EXPECT_EQ(shown.escapeButton, QStringLiteral("キャンセル"));
        EXPECT_EQ(choice, expected);
    }
}
