// SPDX-License-Identifier: GPL-3.0-or-later
// The print dialog, from the module the program loads at the first print.
#include "toolkit/qt_platform.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QPrinter>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Opens the print dialog through QtDialogs, once to cancel it and once to accept it. A timer set
// beforehand fires inside the dialog's event loop, notes the page range in a ShownDialog and
// closes the dialog. Only the accepted one may yield a printer.
struct ShownDialog {
    int firstPage = 0;
    int lastPage = 0;
};

TEST(PrintDialog, ComesFromItsModuleForTheDocumentsPages)
{
    QtDialogs dialogs(QString(), PLIVOR_PRINT_MODULE);
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accepted" : "cancelled");
        std::optional<ShownDialog> shown;
        QTimer::singleShot(0, [&shown, accept] {
            auto* dialog = qobject_cast<QAbstractPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown = ShownDialog{dialog->minPage(), dialog->maxPage()};
            accept ? dialog->accept() : dialog->reject();
        });
        const std::unique_ptr<QPagedPaintDevice> printer =
            dialogs.choosePrinter(nullptr, QStringLiteral("単語テスト"), 3);
        // A cancelled dialog also yields no printer, so this check tells it from a dialog that
        // never appeared.
        ASSERT_TRUE(shown.has_value()) << "no print dialog";
        EXPECT_EQ(shown->firstPage, 1);
        EXPECT_EQ(shown->lastPage, 3);
        ASSERT_EQ(printer != nullptr, accept);
        if (accept) {
            // The cast to a reference throws if the device is not a QPrinter, which fails the
            // test.
            EXPECT_EQ(dynamic_cast<QPrinter&>(*printer).docName(), QStringLiteral("単語テスト"));
        }
    }
}

} // namespace
