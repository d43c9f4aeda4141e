#include "pliv_edit.h"

TPlivEdit::TPlivEdit(Platform& platform) : TForm(platform, "PlivEdit  ")
{
    setFixedClientSize(671, 363);
    FormCreate();
}

void TPlivEdit::FormCreate()
{
    platform().random.seed(static_cast<uint32_t>(platform().clock.secondsSinceEpoch()));
    while (EditList.count() < 12)
        EditList.append("");
    EditPos = 1;
}

bool TPlivEdit::canClose()
{
    return true;
}
