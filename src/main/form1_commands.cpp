// The main window's small commands: the About box, help, the editor, the
// interim result, and closing the program.

#include "form1.h"

#include "about/about_box.h"
#include "editor/pliv_edit.h"
#include "results/form2.h"

void TForm1::Button1Click()
{
    aboutBox().showAndRaise();
}

void TForm1::Button2Click()
{
    platform().help.showContents(this, "plivhelp.hlp");
}

void TForm1::BitBtn3Click()
{
    plivEdit().showAndRaise();
}

void TForm1::BitBtn5Click()
{
    appendSummary();
    form2().showAndRaise();
}

void TForm1::BitBtn2Click()
{
    close();
}
