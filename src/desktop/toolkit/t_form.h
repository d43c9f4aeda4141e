// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "handler_guard.h"
#include "platform.h"

#include <QMainWindow>
#include <functional>
#include <string>

class TButton;
class TMenuItem;
class TComboBox;
class TLabel;

// The base of every window of the program (the main window, the results, the
// editor, the About box, the history and the class's three): a caption kept as code page 932
// bytes, a client area in which controls sit at fixed pixel positions, and the
// binding of controls to handlers that run through the error guard.
class TForm : public QMainWindow {
    Q_OBJECT
public:
    TForm(Platform& platform, const std::string& caption);

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);

    QWidget* client() const { return client_; }
    // A fixed client area of this size, not resizable by dragging.
    void setFixedClientSize(int width, int height);
    // Fits the window within the screen's free area, title bar included, and
    // puts it in the middle (screen_fit.h).
    void centreOnScreen();
    // Shows the window modeless and brings it to the front.
    void showAndRaise();

    Platform& platform() const { return platform_; }
    const HandlerGuard& guard() const { return guard_; }

    // Runs handler as the control's event handler, through the error guard.
    void bind(TButton* button, std::function<void()> handler);
    void bind(TMenuItem* item, std::function<void()> handler);
    void bind(TLabel* label, std::function<void()> handler);
    void bind(TComboBox* combo, std::function<void()> handler);
    // Esc presses this button (the window's 閉じる or キャンセル), as in a
    // dialog; a control that uses Esc itself (an open list) keeps it.
    void pressOnEscape(TButton* button);

protected:
    // Runs when the window closes; the base window hides and stays alive.
    virtual void FormClose() {}
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Platform& platform_;
    HandlerGuard guard_;
    std::string caption_;
    QWidget* client_;
    TButton* escapeButton_ = nullptr;
};
