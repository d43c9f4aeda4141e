// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium, found on the PATH or named by PLIVOR_CHROMIUM, driven by
// Playwright; never a browser downloaded by a test tool.
import { execFileSync } from "node:child_process";
import { createHash, X509Certificate } from "node:crypto";
import { readFileSync } from "node:fs";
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

// certificate: a PEM file whose key the browser trusts as a school's
// certificate (for the page's service worker, which Chromium registers only
// over a connection it trusts).
export function launchChromium(certificate) {
  const trusted = certificate
    ? [`--ignore-certificate-errors-spki-list=${createHash("sha256")
        .update(new X509Certificate(readFileSync(certificate)).publicKey.export({ type: "spki", format: "der" }))
        .digest("base64")}`]
    : [];
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    // Without these Chromium reaches out to Google's services at every start.
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", ...trusted],
  });
}

// A learner's browser: its own storage, Tokyo time.
export function newLearnerContext(browser, viewport = { width: 1366, height: 768 }) {
  return browser.newContext({ viewport, timezoneId: "Asia/Tokyo", locale: "ja-JP" });
}
