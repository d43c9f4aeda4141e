// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet_pdf.h"

#include "data/durable_file.h"
#include "worksheet.h"

#include <QBuffer>
#include <QPdfWriter>

// Renders the whole PDF in memory first, so a failure while painting throws before the target file
// is touched.
void writeWorksheetPdf(const Worksheet& worksheet, const std::string& path)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // This block destroys the writer before the buffer's bytes are handed on.
        QPdfWriter writer(&pdf);
        writer.setCreator(QStringLiteral("PLIVOR"));
        writer.setTitle(worksheet.title());
        writer.setResolution(600);
        worksheet.print(writer);
    }
    QByteArray& bytes = pdf.buffer();
    std::vector<iovec> content{{bytes.data(), static_cast<size_t>(bytes.size())}};
    replaceFileDurably(path, content);
}
