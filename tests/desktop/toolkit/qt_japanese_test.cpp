// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own dialogs speak Japanese once the program has installed Qt's
// Japanese translation, whatever the locale says.
#include "toolkit/qt_japanese.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Installs Qt's Japanese translation before each test and removes it afterwards, so that the
// dialogs built in between can be read for Japanese texts. The default locale is set to American
// English first, which shows that the Japanese does not come from the locale. Translators and the
// default locale belong to the whole process, so both are put back for later tests.
class QtJapanese : public testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // A fatal failure here skips the test's body, but TearDown still runs and restores the
        // locale.
        ASSERT_TRUE(installQtJapanese(*qApp)) << "qt6-translations-l10n is needed";
    }
    void TearDown() override
    {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::system());
    }
};

} // namespace

TEST_F(QtJapanese, MessageBoxButtonsOfTheUnsavedChangesQuestion)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("plivor23"), QStringLiteral("?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Save)->text(), QStringLiteral("保存"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
    EXPECT_EQ(box.button(QMessageBox::Discard)->text(), QStringLiteral("変更を破棄"));
}

TEST_F(QtJapanese, FileDialogLabelsAndButtons)
{
    QFileDialog dialog;
    // A native dialog would have no Qt labels or buttons to look through.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("ファイル名(&N):"))) << labels.join('|').toStdString();
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text(), QStringLiteral("開く(&O)"));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    // SetUp made English the default, so Japanese here can only come from the installation.
    EXPECT_EQ(QLocale().language(), QLocale::Japanese) << "for the kinds of files in the list";
}
