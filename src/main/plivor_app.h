#pragma once

#include "about/about_box.h"
#include "editor/pliv_edit.h"
#include "main/form1.h"
#include "results/form2.h"

#include <memory>

// The application object: creates the four windows once, in their order, and
// hands each the others it talks to. Tests create a fresh one per test.
class PlivorApp {
public:
    enum class Start {
        // All four windows at once.
        AllWindows,
        // Only the main window; the others come with createOtherWindows, or
        // the first time the main window needs one of them. The program
        // starts so, to show its main window sooner.
        MainWindowFirst,
    };

    explicit PlivorApp(Platform& platform, Start start = Start::AllWindows);
    ~PlivorApp();

    // The About box, the results window and the editor, in that order; does
    // nothing once they exist.
    void createOtherWindows();

    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TPlivEdit> PlivEdit;

private:
    Platform& platform_;
};
