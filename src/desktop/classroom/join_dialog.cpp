// SPDX-License-Identifier: GPL-3.0-or-later
#include "join_dialog.h"

#include "toolkit/display_text.h"
#include "toolkit/look.h"
#include "toolkit/message_label.h"
#include "toolkit/t_button.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Collects the connection details, tries them through the join_ callback and either closes with a
// confirmation or shows the reason for the failure. The try runs as a plain call inside
// tryJoining, while join_ keeps events flowing, so cancel() and FormClose() can run before that
// call has returned. The flag trying_, set through setBusy, tells them whether to stop a running
// try. Stopping only asks: the result still comes back through join_ into tryJoining.
std::string fieldText(const QLineEdit* box)
{
    return box->text().trimmed().toStdString();
}

} // namespace

TJoinDialog::TJoinDialog(Platform& platform, Join join, StopJoining stop)
    : TForm(platform, sjis("クラスに参加")), join_(std::move(join)), stop_(std::move(stop))
{
    setWindowModality(Qt::ApplicationModal);
    // Creates the controls that bindHandlers connects, so it has to run first.
    createControls();
    bindHandlers();
}

void TJoinDialog::createControls()
{
    setFont(look::font(11));
    auto* layout = new QVBoxLayout(client());
    auto* fields = new QFormLayout;
    const auto addField = [&](const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, client());
        label->setBuddy(field);
        // Screen readers get the caption without its shortcut: ポート(&P) becomes ポート. The pattern
        // needs an & and one character in the brackets, so 暗号化 (sslmode)(&E) keeps its (sslmode).
        field->setAccessibleName(QString(caption).remove(QRegularExpression(QStringLiteral("\\(&.\\)"))));
        fields->addRow(label, field);
    };
    ServerBox = new QLineEdit(client());
    PortBox = new QSpinBox(client());
    // The range comes before the value, since a new QSpinBox stops at 99 and would cut 5432 down
    // to that.
    PortBox->setRange(1, 65535);
    PortBox->setValue(5432);
    DatabaseBox = new QLineEdit(client());
    NameBox = new QLineEdit(client());
    PasswordBox = new QLineEdit(client());
    PasswordBox->setEchoMode(QLineEdit::Password);
    SslModeBox = new QComboBox(client());
    for (const char* mode : SslModes)
        SslModeBox->addItem(QString::fromLatin1(mode));
    // Preselects the mode a default ClassConnection carries; text that matches no item would leave
    // the first one selected.
    SslModeBox->setCurrentText(QString::fromStdString(ClassConnection{}.sslmode));
    addField(QStringLiteral("サーバー(&S)"), ServerBox);
    addField(QStringLiteral("ポート(&P)"), PortBox);
    addField(QStringLiteral("データベース(&D)"), DatabaseBox);
    addField(QStringLiteral("名前(&N)"), NameBox);
    addField(QStringLiteral("パスワード(&W)"), PasswordBox);
    addField(QStringLiteral("暗号化 (sslmode)(&E)"), SslModeBox);
    layout->addLayout(fields);

    Message = messageLabel(client());
    Message->setMinimumWidth(420);
    layout->addWidget(Message);

    auto* buttons = new QHBoxLayout;
    JoinButton = new TButton(client(), TButton::Kind::Push, sjis("参加(&J)"));
    JoinButton->setDefault(true);
    CancelButton = new TButton(client(), TButton::Kind::Push, sjis("キャンセル"));
    buttons->addStretch(1);
    buttons->addWidget(JoinButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
}

void TJoinDialog::bindHandlers()
{
    bind(JoinButton, [this] { tryJoining(); });
    bind(CancelButton, [this] { cancel(); });
    // Escape shares the button's path, so during a try it stops the join instead of closing the
    // window.
    pressOnEscape(CancelButton);
    // Enter in any box is 参加, as in a dialog.
    for (QLineEdit* box : {ServerBox, DatabaseBox, NameBox, PasswordBox})
        connect(box, &QLineEdit::returnPressed, JoinButton, &TButton::click);
}

// Server, port, database, name and mode stay as they were last left, so when a server is already
// filled in the focus goes straight to the password.
void TJoinDialog::showForJoining()
{
    PasswordBox->clear();
    Message->clear();
    setBusy(false);
    showAndRaise();
    (ServerBox->text().isEmpty() ? ServerBox : PasswordBox)->setFocus();
}

void TJoinDialog::FormClose()
{
    // Closing the window by another way than the button also ends a running try.
    if (trying_)
        stop_();
    PasswordBox->clear();
}

// During a try the window stays open, and tryJoining shows whatever join_ returns; a press after
// that closes it.
void TJoinDialog::cancel()
{
    if (trying_)
        stop_();
    else
        close();
}

void TJoinDialog::setBusy(bool busy)
{
    trying_ = busy;
    // キャンセル stays, to stop the try.
    for (QWidget* control :
         std::initializer_list<QWidget*>{ServerBox, PortBox, DatabaseBox, NameBox, PasswordBox, SslModeBox, JoinButton})
        control->setEnabled(!busy);
    // Disabling the box or button that had the focus would leave the keyboard without a useful
    // target.
    if (busy)
        CancelButton->setFocus();
}

void TJoinDialog::tryJoining()
{
    const ClassConnection connection{fieldText(ServerBox), PortBox->value(), fieldText(DatabaseBox), fieldText(NameBox),
                                     SslModeBox->currentText().toStdString()};
    // Unlike the other texts the password is not trimmed, as spaces may belong to it. It is a
    // copy, so clearing the box while join_ runs does not affect the try.
    const std::string password = PasswordBox->text().toStdString();
    // Port and mode need no check, because their controls always hold a value. A server name of
    // spaces alone counts as empty after trimming.
    if (connection.host.empty() || connection.database.empty() || connection.user.empty() || password.empty()) {
        Message->setText(QStringLiteral("サーバー、データベース、名前、パスワードを入れてください。"));
        return;
    }
    Message->setText(QStringLiteral("接続を確かめています…"));
    setBusy(true);
    const std::string failure = join_(connection, password);
    // Lowers trying_ before close(), so that FormClose does not call stop_ for a join that has
    // already finished.
    setBusy(false);
    if (failure.empty()) {
        close();
        // This window is already closed, so the message gets no parent.
        platform().dialogs.inform(
            nullptr, QStringLiteral("クラスに参加しました (%1)。").arg(QString::fromStdString(connection.database)));
        return;
    }
    // The boxes keep their contents, so the learner can correct one entry and try again.
    Message->setText(QString::fromStdString(failure));
    PasswordBox->setFocus();
}
