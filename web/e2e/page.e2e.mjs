// SPDX-License-Identifier: GPL-3.0-or-later
// The learners' page in Chromium against plivor-web and a real class: the
// login, the handed-out file drilled by the mouse and by the keyboard with
// the verdicts, counters and log lines of the drill's shared cases, the
// retry, the drill offline (a reload included) with every answer on the
// server exactly once afterwards, one learner's rows out of another's sight,
// and the gateway's refusals as the page meets them.
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { launchChromium, newLearnerContext } from "./chromium.mjs";
import { startClass } from "./fixture.mjs";
import { handedOutFile } from "./handed_out.mjs";
import { placeOf, playCase, table } from "./steps.mjs";

const pageFolder = process.env.PLIVOR_PAGE ?? join(import.meta.dirname, "../dist");
if (!existsSync(join(pageFolder, "index.html"))) {
  console.log(`no built page in ${pageFolder}: bash scripts/build-page makes it`);
  process.exit(77);
}
const handedOut = handedOutFile();
// The page's clock held at a moment the server takes, as the tests' program clock is.
const now = new Date();
now.setSeconds(15, 0);
const two = (n) => String(n).padStart(2, "0");
const tokyo = new Date(now.toLocaleString("en-US", { timeZone: "Asia/Tokyo" }));
const clock = {
  date: `${tokyo.getFullYear()}/${two(tokyo.getMonth() + 1)}/${two(tokyo.getDate())}`,
  time: `${tokyo.getHours()}:${two(tokyo.getMinutes())}:${two(tokyo.getSeconds())}`,
};

let school;
let browser;

before(async () => {
  school = await startClass(pageFolder, [handedOut.file]);
  browser = await launchChromium(school.certificate);
});

after(async () => {
  await browser?.close();
  await school?.close();
  handedOut.remove();
});

async function learnerPage(viewport) {
  const context = await newLearnerContext(browser, viewport);
  const page = await context.newPage();
  await page.clock.setFixedTime(now);
  page.on("pageerror", (error) => assert.fail(`the page failed: ${error.message}`));
  return { context, page };
}

async function logIn(page, learner, password = learner.password) {
  await page.goto(school.url);
  await page.fill("#login-name", learner.login);
  await page.fill("#login-password", password);
  await page.click("#login-button");
}

async function openCaseFile(page) {
  await page.click('button.file[data-name="three_records.plv"]');
  await page.waitForSelector("#next");
}

// Until the page has no answer waiting any more.
async function allSent(page) {
  await page.waitForFunction(() => !document.querySelector("#sending").textContent.includes("送信待ち"), null, {
    timeout: 20_000,
  });
}

test("a wrong password is refused in words, the right one lists the class's files", async () => {
  const { context, page } = await learnerPage();
  await logIn(page, school.learners.a, "not-the-password");
  await page.waitForFunction(() => document.querySelector("#login-message").textContent.includes("違います"));
  await page.fill("#login-password", school.learners.a.password);
  await page.click("#login-button");
  await page.waitForSelector('button.file[data-name="three_records.plv"]');
  assert.match(await page.textContent("button.file .title"), /共通の表の問題/);
  await context.close();
});

test("the shared cases play on the page as on the main window, and every answer reaches the server once", async () => {
  const { context, page } = await learnerPage();
  await logIn(page, school.learners.a);
  await openCaseFile(page);
  await playCase(page, table.cases[0], { clock });
  await page.click("#close-results");
  await page.click("#back");
  await openCaseFile(page);
  await playCase(page, table.cases[1], { keys: true, clock });
  await allSent(page);
  // Case one: four answers (a retry included) and two ends; case two: two answers.
  assert.deepEqual(await school.command(`answers ${school.learners.a.login}`), { answers: 6, drills: 2, distinct: 8 });
  await context.close();
});

test("offline the drill goes on, a reload included, and what was answered arrives once when the network is back", async () => {
  const { context, page } = await learnerPage();
  await logIn(page, school.learners.b);
  await openCaseFile(page);
  // Once the service worker is in charge, it keeps the page, the list and the file.
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.evaluate(async () => {
    while (!(await caches.match("api/files/three_records.plv"))) await new Promise((wake) => setTimeout(wake, 50));
  });
  const before = await school.command(`answers ${school.learners.b.login}`);
  await context.setOffline(true);
  await page.keyboard.press("Enter"); // START
  for (const piece of ["get up", "at", "seven", "every"]) await page.keyboard.press(String((await placeOf(page, piece)) + 1));
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.querySelector("#sending").textContent.includes("送信待ち 1 件"));
  await page.reload();
  await openCaseFile(page);
  await page.keyboard.press("Enter");
  await page.keyboard.press("1");
  await page.keyboard.press("Enter"); // a wrong answer, offline after the reload
  await page.waitForFunction(() => document.querySelector("#sending").textContent.includes("送信待ち 2 件"));
  await context.setOffline(false);
  await allSent(page);
  const afterwards = await school.command(`answers ${school.learners.b.login}`);
  assert.equal(afterwards.answers, before.answers + 2);
  assert.equal(afterwards.distinct, afterwards.answers + afterwards.drills);
  // Neither learner's rows are visible to the other.
  assert.equal((await school.command(`visible ${school.learners.b.login}`)).answers, afterwards.answers);
  assert.equal((await school.command(`visible ${school.learners.a.login}`)).answers, 6);
  await context.close();
});

test("the gateway's refusals: a request too large, one without its token, a stopped server", async () => {
  const { context, page } = await learnerPage();
  await logIn(page, school.learners.a);
  await page.waitForSelector("button.file");
  // Sent from the page itself, with its session cookie.
  const status = (body, headers) =>
    page.evaluate(
      async ([body, headers]) => (await fetch("api/answers", { method: "POST", headers, body })).status,
      [body, headers],
    );
  const batch = JSON.stringify({ answers: [], drills: [] });
  const big = JSON.stringify({ answers: [], drills: [], padding: "x".repeat(300 * 1024) });
  assert.equal(await status(big, { "Content-Type": "application/json", "X-CSRF-Token": "x" }), 413);
  assert.equal(await status(batch, { "Content-Type": "application/json" }), 403);
  await school.command("stop-server");
  const { context: other, page: late } = await learnerPage();
  await logIn(late, school.learners.b);
  await late.waitForFunction(() => document.querySelector("#login-message").textContent.includes("接続できません"));
  await school.command("start-server");
  await other.close();
  await context.close();
});
