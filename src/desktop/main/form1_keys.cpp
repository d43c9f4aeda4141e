// SPDX-License-Identifier: GPL-3.0-or-later
// Playing the quiz from the keyboard. The keys 1 to 7 press the piece buttons
// by their place in the grid, Enter the sentence end or NEXT, Escape CLEAR:
// each key runs the handler of its button exactly as a click does. Backspace
// takes back the last piece pressed.

#include "form1.h"

#include "drill/drill.h"
#include "toolkit/look.h"
#include "toolkit/t_button.h"
#include "toolkit/t_combo_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

// Drawn in the top-left corner of a piece button, over it but apart from its
// caption, and letting clicks through to the button. The numbers share one
// font and one palette, and each is one character: its box is the
// character's advance by the font's height, the size the label would find by
// laying its text out.
void showKeyNumber(TButton* piece, int number, const QFont& font, const QPalette& palette)
{
    const QChar digit = QChar(u'0' + number);
    auto* keyNumber = new QLabel(piece);
    keyNumber->setObjectName(QStringLiteral("keyNumber"));
    keyNumber->setTextFormat(Qt::PlainText);
    keyNumber->setText(digit);
    keyNumber->setFont(font);
    keyNumber->setPalette(palette);
    keyNumber->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QFontMetrics metrics(font);
    keyNumber->setGeometry(4, 2, metrics.horizontalAdvance(digit), metrics.height());
}

bool isPieceKey(int key)
{
    return key >= Qt::Key_1 && key <= Qt::Key_7;
}

} // namespace

void TForm1::setUpKeyboardPlay()
{
    const auto pieces = piecesByGridPlace();
    const QFont numberFont = look::font(12);
    QPalette numberPalette = pieces[0]->palette();
    look::setTextColour(numberPalette, QColor(140, 140, 140));
    for (size_t place = 0; place < pieces.size(); ++place)
        showKeyNumber(pieces[place], static_cast<int>(place) + 1, numberFont, numberPalette);

    // Enter belongs to the window: a focused button must not take it as well.
    for (TButton* button : answerButtons())
        button->setAutoDefault(false);
    NEXT->setAutoDefault(false);

    // Until the learner moves it, the focus rests on the window itself, so the
    // keys play the quiz from the start instead of typing into the question-count box.
    client()->setFocus();
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &TForm1::keepFocusForQuiz);
}

// A button disabled while it has the focus hands it on to the next control in
// the tab order, which after Btn8 is the question-count box: the next keys
// meant for the quiz would change the question limit. The window keeps the
// focus instead.
void TForm1::keepFocusForQuiz(QWidget* from, QWidget* to)
{
    if (from && !from->isEnabled() && client()->isAncestorOf(from) && to && limitBoxHolds(to))
        client()->setFocus();
}

bool TForm1::limitBoxHolds(const QWidget* widget) const
{
    return widget == ComboBox1 || ComboBox1->isAncestorOf(widget);
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    if (playKey(*event))
        event->accept();
    else
        TForm::keyPressEvent(event);
}

bool TForm1::playKey(const QKeyEvent& event)
{
    // A held key does not repeat a press: one press, one step of the drill.
    if (event.isAutoRepeat() || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    // Typing in the question-count box stays typing.
    if (const QWidget* focused = focusWidget(); focused && limitBoxHolds(focused))
        return false;

    const int key = event.key();
    if (isPieceKey(key))
        return pressByKey(piecesByGridPlace()[static_cast<size_t>(key - Qt::Key_1)]);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return pressByKey(Btn7) || pressByKey(NEXT);
    case Qt::Key_Escape:
        return pressByKey(Clear);
    case Qt::Key_Backspace:
        return drill_.takeBackPiece();
    default:
        return false;
    }
}

bool TForm1::pressByKey(TButton* button)
{
    if (!button->isEnabled())
        return false;
    guard().run([button] { button->performClick(); });
    return true;
}
