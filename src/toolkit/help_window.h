#pragma once

#include "platform.h"

#include <memory>

class QTextBrowser;

// The program's help: its own HTML manual, compiled in, in a window of the
// program. The help file name only picks the manual; there is just one.
class HelpWindow : public HelpViewer {
public:
    HelpWindow();
    ~HelpWindow() override;
    void showContents(QWidget* owner, const std::string& helpFile) override;

private:
    std::unique_ptr<QTextBrowser> browser_;
};
