// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class Worksheet;

// Writes the worksheet as a PDF file (A4, its Japanese font embedded) through
// the durable save: the file holds its old content or the whole new one.
// Throws "ファイル %s を作成できません" when it cannot be written.
void writeWorksheetPdf(const Worksheet& worksheet, const std::string& path);
