// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's shared cases (tests/core/web_drill/cases.json) played on the
// WebAssembly core under Node: the same verdicts, counters and log lines as
// the program's main window gives for them.
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { describe, expect, test } from "vitest";
import { decode } from "../src/bytes";
import { Core, type CoreHost, type Screen } from "../src/core";

const root = resolve(import.meta.dirname, "../..");
const casesFolder = join(root, "tests/core/web_drill");
const coreFolder = process.env.PLIVOR_CORE_DIR ?? join(root, "build-wasm/src/core/web_drill");

type Step = string | { expect: Expectation };
interface Expectation {
  banner?: string;
  answer?: string;
  englishLine?: string;
  score?: number[];
  retryOffered?: boolean;
  log?: string[];
}
interface SharedCase {
  name: string;
  file: string;
  steps: Step[];
}
const table = JSON.parse(readFileSync(join(casesFolder, "cases.json"), "utf8")) as {
  clock: { date: string; time: string };
  cases: SharedCase[];
};

async function loadCore(host: CoreHost): Promise<Core> {
  const { default: factory } = await import(pathToFileURL(join(coreFolder, "plivor_core.js")).href);
  return Core.load(factory, host, readFileSync(join(coreFolder, "plivor_core.wasm")));
}

function pressByText(core: Core, screen: Screen, text: string): void {
  const place = screen.pieces.findIndex((piece) => piece.enabled && decode(piece.text) === text);
  expect(place, `an enabled piece "${text}"`).toBeGreaterThanOrEqual(0);
  core.pressPiece(place);
}

function play(core: Core, step: string): void {
  const [action, argument] = step.split(/:(.*)/s);
  switch (action) {
    case "next": return core.next();
    case "press": return pressByText(core, core.screen(), argument);
    case "end": return core.completeAnswer();
    case "back": return core.takeBackPiece();
    case "clear": return core.clearAnswer();
    case "return": return core.reopen();
    case "retry": return core.retryWrongAnswers();
    default: throw new Error(`no such step: ${step}`);
  }
}

function check(core: Core, expectation: Expectation, where: string): void {
  const screen = core.screen();
  if (expectation.banner !== undefined) expect(decode(screen.banner ?? ""), where).toBe(expectation.banner);
  if (expectation.answer !== undefined) expect(decode(screen.answer), where).toBe(expectation.answer);
  if (expectation.englishLine !== undefined) expect(decode(screen.englishLine ?? ""), where).toBe(expectation.englishLine);
  if (expectation.score !== undefined) {
    const s = screen.score;
    expect(s && [s.records, s.asked, s.right, s.percent, s.wrong], where).toEqual(expectation.score);
  }
  const results = core.results(0);
  if (expectation.retryOffered !== undefined) expect(results.retryOffered, where).toBe(expectation.retryOffered);
  if (expectation.log !== undefined) expect(results.lines.map(decode), where).toEqual(expectation.log);
}

describe("the drill's shared cases on the WebAssembly core", () => {
  for (const sharedCase of table.cases) {
    test(sharedCase.name, async () => {
      const cues: string[] = [];
      const core = await loadCore({
        draw: () => { throw new Error("a draw the case does not expect"); },
        playCue: (name) => cues.push(name),
        playVoice: () => {},
      });
      core.setClock(table.clock.date, table.clock.time);
      core.open(sharedCase.file, readFileSync(join(casesFolder, "cases", sharedCase.file)));
      sharedCase.steps.forEach((step, index) => {
        if (typeof step === "string") play(core, step);
        else check(core, step.expect, `after step ${index}`);
      });
    });
  }
});
