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
    explicit PlivorApp(Platform& platform);
    ~PlivorApp();

    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TPlivEdit> PlivEdit;
};
