// SPDX-License-Identifier: GPL-3.0-or-later
#include "button_accessibility.h"

#include "t_button.h"
#include "t_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>

namespace {

// Where the '&' marking the caption's mnemonic stands ("&&" is a plain '&'),
// or -1.
qsizetype mnemonicMark(const QString& caption)
{
    for (qsizetype i = caption.indexOf(u'&'); i >= 0 && i + 1 < caption.size(); i = caption.indexOf(u'&', i + 2)) {
        if (caption[i + 1] != u'&')
            return i;
    }
    return -1;
}

// The caption as it reads: the mnemonic's mark left out, "&&" read as '&'.
QString withoutMnemonicMark(QString caption)
{
    if (const qsizetype mark = mnemonicMark(caption); mark >= 0)
        caption.remove(mark, 1);
    return caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The mnemonic as a reader says it: Alt and the marked character as written.
QString mnemonicKey(const QString& caption)
{
    const qsizetype mark = mnemonicMark(caption);
    return mark < 0 ? QString() : QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + caption[mark + 1];
}

// A control that assistive technology presses as a button: enabled, it offers
// Press, and every Press is one click of its own, queued to run as soon as
// the call returns. A hidden control has no place on the screen.
class AccessiblePressable : public QAccessibleWidget {
public:
    explicit AccessiblePressable(QWidget* control) : QAccessibleWidget(control, QAccessible::Button) {}

    QRect rect() const override { return widget()->isVisible() ? QAccessibleWidget::rect() : QRect(); }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (!widget()->isEnabled())
            return;
        if (action == pressAction())
            queueClick();
        else
            QAccessibleWidget::doAction(action);
    }

protected:
    virtual void queueClick() = 0;
};

class AccessibleTButton : public AccessiblePressable {
public:
    explicit AccessibleTButton(TButton* button) : AccessiblePressable(button) {}

    QString text(QAccessible::Text t) const override
    {
        QString read;
        if (t == QAccessible::Name)
            read = widget()->accessibleName().isEmpty() ? withoutMnemonicMark(button()->text())
                                                        : widget()->accessibleName();
        else if (t == QAccessible::Accelerator)
            read = button()->isDefault() ? QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText)
                                         : mnemonicKey(button()->text());
        return read.isEmpty() ? QAccessibleWidget::text(t) : read;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        state.defaultButton = button()->isDefault();
        return state;
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction())
            return {button()->shortcut().toString()};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

protected:
    void queueClick() override { QMetaObject::invokeMethod(button(), &QAbstractButton::click, Qt::QueuedConnection); }

private:
    TButton* button() const { return static_cast<TButton*>(widget()); }
};

// A label that acts on a click (the editor's タイトル stores the title) is a
// button to assistive technology: its caption as the name, and a Press that
// is one click, queued as a button's is. Other labels keep Qt's own reading.
class AccessibleClickableLabel : public AccessiblePressable {
public:
    explicit AccessibleClickableLabel(TLabel* label) : AccessiblePressable(label) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

protected:
    void queueClick() override { QMetaObject::invokeMethod(label(), &TLabel::clicked, Qt::QueuedConnection); }

private:
    TLabel* label() const { return static_cast<TLabel*>(widget()); }
};

QAccessibleInterface* accessibleButton(const QString&, QObject* object)
{
    if (auto* button = qobject_cast<TButton*>(object))
        return new AccessibleTButton(button);
    auto* label = qobject_cast<TLabel*>(object);
    if (label && label->actsOnClick())
        return new AccessibleClickableLabel(label);
    return nullptr;
}

} // namespace

void installButtonAccessibility()
{
    QAccessible::installFactory(accessibleButton);
}
