#include "form1.h"

#include "data/question_file.h"
#include "toolkit/display_text.h"

#include <QApplication>

TForm1::TForm1(Platform& platform) : TForm(platform, "Kavri Rura")
{
    setFixedClientSize(632, 406);
    FormCreate();
}

void TForm1::attach(TAboutBox& aboutBox, TForm2& form2, TPlivEdit& plivEdit)
{
    aboutBox_ = &aboutBox;
    form2_ = &form2;
    plivEdit_ = &plivEdit;
}

void TForm1::FormCreate()
{
    platform().random.seed(static_cast<uint32_t>(platform().clock.secondsSinceEpoch()));
}

void TForm1::ResetScore()
{
    ActiveLines = QuestionList.count();
    RecordStart = 1;
    AskedCount = 0;
    CorrectCount = 0;
    WrongCount = 0;
}

void TForm1::FormClose()
{
    QuestionList.clear();
    QApplication::quit();
}
