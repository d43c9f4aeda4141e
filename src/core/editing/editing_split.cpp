// SPDX-License-Identifier: GPL-3.0-or-later
// The English sentence marked up and cut into the boxes.
#include "editing.h"

#include "data/splitter.h"

void Editing::markUp(const std::string& english)
{
    const Operation operation(operations_);
    screen_.markingLineShown = true;
    write(screen_.markingLine, english);
}

// Only fills boxes; storing the record is left to the author.
void Editing::splitMarkedLine(const std::string& marked, const std::function<int32_t()>& draw)
{
    const Operation operation(operations_);
    const splitter::Split split = splitter::splitMarkedSentence(marked, draw);
    if (split.sentenceEnd)
        write(screen_.fields[question::SentenceEnd], *split.sentenceEnd);
    write(screen_.fields[question::SentenceStart], split.sentenceStart);
    for (size_t i = 0; i < split.choices.size(); ++i)
        write(screen_.fields[question::Choice1 + i], split.choices[i]);
}
