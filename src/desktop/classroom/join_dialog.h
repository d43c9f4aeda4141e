// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/class_connection.h"
#include "toolkit/t_form.h"

#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class TButton;

// "クラスに参加": where the class's server is and who the learner is. 参加
// tries the connection on the server first; only when it lets the learner in
// is anything kept and the window closed, otherwise it says why and keeps
// what was typed. While the server is tried every control but キャンセル
// waits; キャンセル stops the try. A join that worked is confirmed in a
// short message. Modal over the program while shown.
class TJoinDialog : public TForm {
    Q_OBJECT
public:
    // join tries the class and keeps it; returns why not in words (UTF-8), or
    // empty when joined. It may take seconds and keeps the events flowing.
    using Join = std::function<std::string(const ClassConnection& connection, const std::string& password)>;
    // Stops the join under way; join then returns.
    using StopJoining = std::function<void()>;

    TJoinDialog(Platform& platform, Join join, StopJoining stop);

    QLineEdit* ServerBox;
    QSpinBox* PortBox;
    QLineEdit* DatabaseBox;
    QLineEdit* NameBox;
    QLineEdit* PasswordBox; // shown as dots, never kept by this window
    QComboBox* SslModeBox; // libpq's sslmode
    QLabel* Message; // why the last try failed
    TButton* JoinButton;
    TButton* CancelButton; // closes, or stops the try under way

    // Shown afresh: the password box and the message empty.
    void showForJoining();

protected:
    void FormClose() override;

private:
    void createControls();
    void bindHandlers();
    void tryJoining();
    void setBusy(bool busy);
    void cancel();

    Join join_;
    StopJoining stop_;
    bool trying_ = false;
};
