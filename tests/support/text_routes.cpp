// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_routes.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

// Feeds text to a box by input method, clipboard and accessibility, sending the events directly so
// that the box has handled them on return.
void commitThroughInputMethod(QWidget* box, const QString& text)
{
    // The first event only shows the text as a composition; the commit replaces it with real text.
    QInputMethodEvent composing(text, {});
    QApplication::sendEvent(box, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
}

void pasteWithKeys(QWidget* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void replaceThroughAccessibility(QWidget* box, const QString& text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    // The range runs from 0 to the character count, so in an empty box this is a plain insertion.
    accessible->editableTextInterface()->replaceText(0, accessible->textInterface()->characterCount(), text);
}
