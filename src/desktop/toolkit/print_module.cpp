// SPDX-License-Identifier: GPL-3.0-or-later
#include "print_module.h"

#include <QPrintDialog>
#include <QPrinter>
#include <memory>

extern "C" __attribute__((visibility("default"))) QPagedPaintDevice*
plivorChoosePrinter(QWidget* parent, const QString& documentName, int pageCount)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setMinMax(1, pageCount);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer.release();
}

// The entry point has the type the program calls it by.
static_assert(std::is_same_v<decltype(&plivorChoosePrinter), ChoosePrinter>);
