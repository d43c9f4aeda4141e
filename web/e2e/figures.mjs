// SPDX-License-Identifier: GPL-3.0-or-later
// The learners' page's figures, against their targets: the first question
// drawn after the page is asked for (< 1 s on loopback), the page's code and
// the WebAssembly core together, compressed (<= 300 KB), and a piece pressed
// to its answer drawn, for the next frame to paint (< 16 ms). Exit status 1
// when one misses its target.
// Run as: node web/e2e/figures.mjs (PLIVOR_WEB_FIXTURE names the class's program).
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { launchChromium, newLearnerContext } from "./chromium.mjs";
import { startClass } from "./fixture.mjs";
import { handedOutFile } from "./handed_out.mjs";
import { placeOf } from "./steps.mjs";

const dist = join(import.meta.dirname, "../dist");
let missed = false;
function figure(name, value, unit, target, within) {
  const ok = within(value);
  missed ||= !ok;
  console.log(`page: ${name}: ${value.toFixed(unit === "KB" ? 1 : 2)} ${unit} (target ${target})${ok ? "" : "  MISSED"}`);
}

// The code a learner's browser loads: the page's script, style and markup,
// the service worker and the core's WebAssembly, each compressed as a web
// server sends it.
const code = ["index.html", "sw.js", ...readdirSync(join(dist, "assets")).map((name) => join("assets", name))];
const compressed = code.reduce((sum, name) => sum + gzipSync(readFileSync(join(dist, name)), { level: 9 }).length, 0);
figure("code and core, compressed", compressed / 1024, "KB", "<= 300 KB", (kb) => kb <= 300);

const handedOut = handedOutFile();
const school = await startClass(dist, [handedOut.file]);
const browser = await launchChromium(school.certificate);
try {
  const context = await newLearnerContext(browser);
  const page = await context.newPage();
  await page.goto(school.url);
  await page.fill("#login-name", school.learners.a.login);
  await page.fill("#login-password", school.learners.a.password);
  await page.click("#login-button");
  await page.waitForSelector("button.file");

  // A learner already logged in asks for the page, opens the file and presses START.
  const firstQuestion = [];
  for (let round = 0; round < 5; ++round) {
    const started = performance.now();
    await page.goto(school.url);
    await page.click("button.file");
    await page.click("#next");
    await page.waitForFunction(() => document.querySelector("#banner").textContent.includes("毎朝"));
    firstQuestion.push(performance.now() - started);
  }
  figure("first question drawn after the page is asked for (slowest of 5)", Math.max(...firstQuestion) / 1000, "s",
    "< 1 s", (s) => s < 1);

  // In the page: from the press to its answer drawn into the page, which the
  // next frame paints; under 16 ms, the press is on screen in the frame after it.
  const handled = [];
  for (const piece of ["get up", "at", "seven", "every"]) {
    const place = await placeOf(page, piece);
    handled.push(
      await page.evaluate((place) => {
        const started = performance.now();
        document.querySelector(`button.piece[data-place="${place}"]`).click();
        return performance.now() - started;
      }, place),
    );
  }
  figure("a piece pressed to its answer drawn (slowest of 4)", Math.max(...handled), "ms", "< 16 ms", (ms) => ms < 16);
  await context.close();
} finally {
  await browser.close();
  await school.close();
  handedOut.remove();
}
process.exit(missed ? 1 : 0);
