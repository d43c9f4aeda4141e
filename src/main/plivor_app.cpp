#include "plivor_app.h"

PlivorApp::PlivorApp(Platform& platform)
    : Form1(std::make_unique<TForm1>(platform)),
      AboutBox(std::make_unique<TAboutBox>(platform)),
      Form2(std::make_unique<TForm2>(platform, *Form1)),
      PlivEdit(std::make_unique<TPlivEdit>(platform))
{
    Form1->attach(*AboutBox, *Form2, *PlivEdit);
}

PlivorApp::~PlivorApp() = default;
