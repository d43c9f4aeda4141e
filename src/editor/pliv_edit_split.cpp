// SPDX-License-Identifier: GPL-3.0-or-later
// 編集 and 切分け: the English sentence marked up and cut into the boxes.
#include "pliv_edit.h"

#include "data/splitter.h"
#include "toolkit/t_edit.h"

// 編集: a copy of the English sentence in the marking line, for the marks.
void TPlivEdit::SpeedButton2Click()
{
    const std::string english = Edit3->textBytes();
    Edit13->show();
    Edit13->setTextBytes(english);
    Edit13->setFocus();
}

// 切分け: the marking line cut into sentence start, shuffled choices and
// sentence end. It only fills boxes; 変更 or 追加 stores them.
void TPlivEdit::SpeedButton1Click()
{
    const splitter::Split split =
        splitter::splitMarkedSentence(Edit13->textBytes(), [this] { return platform().random.next(); });
    if (split.sentenceEnd)
        Edit11->setTextBytes(*split.sentenceEnd);
    Edit12->setTextBytes(split.sentenceStart);
    const auto boxes = recordBoxes();
    for (size_t i = 0; i < split.choices.size(); ++i)
        boxes[question::Choice1 + i]->setTextBytes(split.choices[i]);
}
