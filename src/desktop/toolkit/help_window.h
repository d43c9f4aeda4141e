// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform.h"

#include <memory>

class QMainWindow;
class QTextBrowser;

// The program's help: its own HTML manual, compiled in, shown in a help window
// of the program beside the others (not modal). The help file name only picks
// the manual; there is just one.
class HelpWindow : public HelpViewer {
public:
    HelpWindow();
    ~HelpWindow() override;
    void showContents(QWidget* owner, const std::string& helpFile) override;

    // The page view, once the window has been opened.
    QTextBrowser* browser() const { return browser_; }

private:
    void create();

    std::unique_ptr<QMainWindow> window_;
    QTextBrowser* browser_ = nullptr;
};
