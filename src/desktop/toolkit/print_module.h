// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPagedPaintDevice;
class QString;
class QWidget;

// The print dialog is a module (print_module.cpp) that the program loads the
// first time something is printed, so that Qt's print support is not loaded
// with the program. Its entry point shows the dialog for a document of that
// name and so many pages, and returns the printer chosen, set up as chosen,
// for the caller to own; null when cancelled.
using ChoosePrinter = QPagedPaintDevice* (*)(QWidget* parent, const QString& documentName, int pageCount);
inline constexpr const char* ChoosePrinterEntry = "plivorChoosePrinter";
