#include "form2.h"

#include "main/form1.h"
#include "toolkit/display_text.h"
#include "toolkit/t_button.h"
#include "toolkit/t_label.h"
#include "toolkit/t_memo.h"

TForm2::TForm2(Platform& platform, TForm1& form1)
    : TForm(platform, sjis(" ＰＬＩＶＯＲ ２．３")), form1_(form1)
{
    Memo1 = new TMemo(client());
    Label2 = new TLabel(client(), "Label2");
    Label3 = new TLabel(client(), "Label3");
    Memo2 = new TMemo(client());
    Memo2->hide();
    Memo2->appendLine("Memo2");
    Button1 = new TButton(client(), TButton::Kind::Push, sjis("誤答のやり直し"));
    Button1->setEnabled(false);
    BitBtn3 = new TButton(client(), TButton::Kind::Push, sjis("誤答保存"));
    BitBtn3->setEnabled(false);
}

void TForm2::FormClose()
{
    form1_.ResetScore();
}
