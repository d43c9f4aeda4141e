// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium, found on the PATH or named by PLIVOR_CHROMIUM, driven by
// Playwright; never a browser downloaded by a test tool.
import { execFileSync } from "node:child_process";
import { chromium } from "playwright-core";

function chromiumPath() {
  if (process.env.PLIVOR_CHROMIUM) return process.env.PLIVOR_CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("which", [name], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no chromium on the PATH (install Debian's chromium, or set PLIVOR_CHROMIUM)");
}

export function launchChromium() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    // Without these Chromium reaches out to Google's services at every start.
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
}

// A learner's browser: its own storage, the school's certificate trusted (the
// fixture's is its own authority), Tokyo time.
export function newLearnerContext(browser, viewport = { width: 1366, height: 768 }) {
  return browser.newContext({ ignoreHTTPSErrors: true, viewport, timezoneId: "Asia/Tokyo", locale: "ja-JP" });
}
