// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's shared cases (tests/core/web_drill/cases.json) played on the
// page, by the mouse or by the keyboard alone, and checked as the table says.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";

export const casesFolder = join(import.meta.dirname, "../../tests/core/web_drill");
export const table = JSON.parse(readFileSync(join(casesFolder, "cases.json"), "utf8"));

// The place in the grid (0 to 6) of the enabled piece that shows this text.
export async function placeOf(page, text) {
  const place = await page.$$eval(
    "button.piece[data-place]",
    (buttons, wanted) => buttons.findIndex((b) => !b.disabled && b.querySelector(".text").textContent === wanted),
    text,
  );
  assert.ok(place >= 0, `an enabled piece "${text}"`);
  return place;
}

// Presses Tab until the control has the focus, then Space.
async function pressByTab(page, selector) {
  for (let i = 0; i < 40; ++i) {
    if (await page.$eval(selector, (element) => element === document.activeElement)) {
      await page.keyboard.press("Space");
      return;
    }
    await page.keyboard.press("Tab");
  }
  assert.fail(`Tab never reached ${selector}`);
}

const byMouse = {
  next: (page) => page.click("#next"),
  press: async (page, text) => page.click(`button.piece[data-place="${await placeOf(page, text)}"]`),
  end: (page) => page.click("#sentence-end"),
  back: (page) => page.keyboard.press("Backspace"),
  clear: (page) => page.click("#clear"),
  return: (page) => page.click("#return"),
  retry: (page) => page.click("#retry"),
};

const byKeys = {
  next: (page) => page.keyboard.press("Enter"),
  press: async (page, text) => page.keyboard.press(String((await placeOf(page, text)) + 1)),
  end: (page) => page.keyboard.press("Enter"),
  back: (page) => page.keyboard.press("Backspace"),
  clear: (page) => page.keyboard.press("Escape"),
  return: (page) => pressByTab(page, "#return"),
  retry: (page) => pressByTab(page, "#retry"),
};

async function check(page, expected, where, clock) {
  const text = (selector) => page.$eval(selector, (element) => element.textContent);
  if (expected.banner !== undefined) assert.equal(await text("#banner"), expected.banner, where);
  if (expected.answer !== undefined) assert.equal(await text("#answer"), expected.answer, where);
  if (expected.englishLine !== undefined) assert.equal(await text("#english"), expected.englishLine, where);
  if (expected.score !== undefined) {
    const shown = [];
    for (const name of ["records", "asked", "right", "percent", "wrong"])
      shown.push(Number.parseInt(await text(`#counter-${name}`), 10));
    assert.deepEqual(shown, expected.score, where);
  }
  if (expected.retryOffered !== undefined)
    assert.equal(await page.$eval("#retry", (b) => !b.disabled), expected.retryOffered, where);
  if (expected.log !== undefined) {
    // The table's clock is the program's test clock; the page stamps its own.
    const log = expected.log.map((line) => line.replaceAll(table.clock.date, clock.date).replaceAll(table.clock.time, clock.time));
    assert.deepEqual((await text("#log")).split("\n"), log, where);
  }
}

// Plays one case on the drill shown; `clock` is the date and time the page's
// results read (its clock held still by the test).
export async function playCase(page, sharedCase, { keys = false, clock }) {
  const actions = keys ? byKeys : byMouse;
  for (const [index, step] of sharedCase.steps.entries()) {
    if (typeof step === "string") {
      const [action, argument] = step.split(/:(.*)/s);
      await actions[action](page, argument);
    } else {
      await check(page, step.expect, `${sharedCase.name}, after step ${index}`, clock);
    }
  }
}
