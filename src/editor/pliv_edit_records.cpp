// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that store the boxes into the list: 変更, 追加, クリア, 移動
// and a click on タイトル.
#include "pliv_edit.h"

#include "toolkit/t_edit.h"

using question::RecordLines;

// 変更: the boxes over the record on screen, which stays the current one.
void TPlivEdit::BitBtn5Click()
{
    const RecordTexts texts = recordTexts();
    unsavedChanges_ = true;
    for (int field = 0; field < RecordLines; ++field)
        EditList.set(EditPos + field, texts[static_cast<size_t>(field)]);
    unanswerable_.recordReplaced(recordOnScreen());
    showFileVerdict();
    ShowRecord();
    clearBoxes();
}

// 追加: the boxes as a new record right after the one on screen, which becomes
// the current one; a series of adds keeps the order of entry.
void TPlivEdit::BitBtn6Click()
{
    const RecordTexts texts = recordTexts();
    unsavedChanges_ = true;
    EditPos += RecordLines;
    if (EditPos < EditList.count()) {
        for (int field = 0; field < RecordLines; ++field)
            EditList.insert(EditPos + field, texts[static_cast<size_t>(field)]);
        unanswerable_.recordInserted(recordOnScreen());
    } else {
        const int firstNewLine = EditList.count();
        for (const std::string& text : texts)
            EditList.append(text);
        unanswerable_.linesAppended(firstNewLine);
    }
    showFileVerdict();
    ShowRecord();
    clearBoxes();
}

// クリア: empty boxes for the next entry; the list is not touched.
void TPlivEdit::BitBtn9Click()
{
    clearBoxes();
}

// 移動: the record on screen to the end of the file, line by line in its
// order; the record that followed it comes to the screen.
void TPlivEdit::BitBtn10Click()
{
    unsavedChanges_ = true;
    for (int moved = 0; moved < RecordLines; ++moved) {
        EditList.append(EditList.get(EditPos));
        EditList.remove(EditPos);
    }
    // To the check the record left its place and came back at the end.
    unanswerable_.recordRemoved(recordOnScreen());
    unanswerable_.linesAppended(EditList.count() - RecordLines);
    showFileVerdict();
    ShowRecord();
}

// タイトル: the title box into line 0; nothing else.
void TPlivEdit::Label4Click()
{
    const std::string title = Edit1->textBytes();
    unsavedChanges_ = true;
    EditList.set(0, title);
}
