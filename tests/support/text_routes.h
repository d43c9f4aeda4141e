// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// Text brought into a box by the routes beside typed keys (typeText, in
// test_platform.h), for the tests that hold every route to the same result.
// Each acts where the box's cursor and selection stand.

// An input method: the text composed, then committed.
void commitThroughInputMethod(QWidget* box, const QString& text);
// The text on the clipboard, then Ctrl+V.
void pasteWithKeys(QWidget* box, const QString& text);
// What screen readers, voice input and automation tools do: the box's whole
// text replaced through its accessible editable text.
void replaceThroughAccessibility(QWidget* box, const QString& text);
