// SPDX-License-Identifier: GPL-3.0-or-later
// The question file the page is tried with, handed out with the voices its
// records name: the drill's shared cases' file and two of the samples' voices,
// in a folder of its own.
import { copyFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { casesFolder } from "./steps.mjs";

export function handedOutFile() {
  const folder = mkdtempSync(join(tmpdir(), "plivor-page-"));
  copyFileSync(join(casesFolder, "cases", "three_records.plv"), join(folder, "three_records.plv"));
  for (const voice of ["q01.ogg", "q03.ogg"])
    copyFileSync(join(import.meta.dirname, "../../samples", voice), join(folder, voice));
  return { file: join(folder, "three_records.plv"), remove: () => rmSync(folder, { recursive: true, force: true }) };
}
