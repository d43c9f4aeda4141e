// SPDX-License-Identifier: GPL-3.0-or-later
// The record on screen and the buttons that move between records.
#include "pliv_edit.h"

#include "toolkit/t_edit.h"
#include "toolkit/t_label.h"

using question::RecordLines;

void TPlivEdit::ShowRecord()
{
    Edit13->hide();
    const int32_t lineCount = EditList.count();
    // Field by field, so that an incomplete last group fails at its first
    // missing line with the boxes before it already filled.
    if (lineCount > RecordLines) {
        Edit1->setTextBytes(EditList.get(0));
        const auto boxes = recordBoxes();
        for (int field = 0; field < RecordLines; ++field)
            boxes[static_cast<size_t>(field)]->setTextBytes(EditList.get(EditPos + field));
    }
    Label1->setCaption(std::to_string(EditPos / RecordLines + 1));
    Label2->setCaption(std::to_string(question::editorRecordCount(lineCount)));
}

// Start of the last group of 11 lines; a group of only ten lines at the end
// counts as a record too.
int32_t TPlivEdit::lastRecordStart() const
{
    const int32_t lineCount = EditList.count();
    return lineCount - lineCount % RecordLines - (RecordLines - 1);
}

// 進む: the next record, from the last one back to the first.
void TPlivEdit::BitBtn4Click()
{
    EditPos = EditPos + RecordLines <= lastRecordStart() ? EditPos + RecordLines : 1;
    ShowRecord();
}

// 戻る: the previous record, from the first one round to the last.
void TPlivEdit::BitBtn8Click()
{
    EditPos = EditPos >= 2 ? EditPos - RecordLines : lastRecordStart();
    ShowRecord();
}

// 最後: the last record.
void TPlivEdit::BitBtn7Click()
{
    EditPos = lastRecordStart();
    ShowRecord();
}
