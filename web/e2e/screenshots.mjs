// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the learners' page for people to look at, at the sizes of a
// phone (390 x 844), a tablet (768 x 1024) and a laptop (1366 x 768): the
// login, the files handed out, a question being answered and the results.
// Run as: node web/e2e/screenshots.mjs OUTPUT_FOLDER (PLIVOR_WEB_FIXTURE names the class's program).
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { launchChromium, newLearnerContext } from "./chromium.mjs";
import { startClass } from "./fixture.mjs";
import { handedOutFile } from "./handed_out.mjs";
import { placeOf } from "./steps.mjs";

const output = process.argv[2] ?? "screenshots";
mkdirSync(output, { recursive: true });
const handedOut = handedOutFile();
const school = await startClass(join(import.meta.dirname, "../dist"), [handedOut.file]);
const browser = await launchChromium(school.certificate);
try {
  for (const [width, height] of [[390, 844], [768, 1024], [1366, 768]]) {
    const context = await newLearnerContext(browser, { width, height });
    const page = await context.newPage();
    const shot = (name) => page.screenshot({ path: join(output, `page-${name}-${width}x${height}.png`), fullPage: true });
    await page.goto(school.url);
    await page.fill("#login-name", school.learners.a.login);
    await shot("login");
    await page.fill("#login-password", school.learners.a.password);
    await page.click("#login-button");
    await page.waitForSelector("button.file");
    await shot("files");
    await page.click("button.file");
    await page.click("#next");
    for (const piece of ["get up", "at"]) await page.keyboard.press(String((await placeOf(page, piece)) + 1));
    await shot("drill");
    for (const piece of ["seven", "every"]) await page.keyboard.press(String((await placeOf(page, piece)) + 1));
    await page.keyboard.press("Enter");
    await shot("verdict");
    await page.click("#result");
    await shot("results");
    await context.close();
  }
} finally {
  await browser.close();
  await school.close();
  handedOut.remove();
}
