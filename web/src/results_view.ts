// SPDX-License-Identifier: GPL-3.0-or-later
// The results window: the log of every answer, as the program writes it,
// and the retry of the wrong answers. The log is read from the core line by
// line as it grows, and afresh when the core replaced it.
import { bytesOf, decode } from "./bytes";
import type { Core } from "./core";
import { h } from "./dom";

export class ResultsView {
  readonly element: HTMLElement;
  private readonly log = h("pre", { class: "log", id: "log", tabindex: "0", "aria-label": "結果" });
  private readonly retry = h("button", { class: "control", id: "retry", type: "button" }, "誤答のやり直し");
  private readonly save = h("button", { class: "control", id: "save-log", type: "button" }, "結果保存");
  private revision = -1;
  private lines: string[] = [];

  constructor(
    private readonly core: Core,
    retryWrongAnswers: () => void,
  ) {
    this.retry.addEventListener("click", () => {
      retryWrongAnswers();
      this.hide();
    });
    this.save.addEventListener("click", () => this.download());
    const close = h("button", { class: "control", type: "button", id: "close-results" }, "閉じる");
    close.addEventListener("click", () => this.hide());
    this.element = h(
      "section",
      { class: "results", id: "results", "aria-label": "結果", hidden: true },
      h("h2", {}, "結果"),
      this.log,
      h("div", { class: "controls" }, this.retry, this.save, close),
    );
  }

  show(): void {
    this.element.hidden = false;
    this.render();
    this.log.scrollTop = this.log.scrollHeight;
  }

  hide(): void {
    this.element.hidden = true;
  }

  render(): void {
    const latest = this.core.results(this.revision < 0 ? 0 : this.lines.length);
    if (latest.revision !== this.revision) {
      const whole = this.core.results(0);
      this.revision = whole.revision;
      this.lines = whole.lines;
    } else {
      this.lines.push(...latest.lines);
    }
    this.lines.length = latest.lineCount;
    this.log.textContent = this.lines.map(decode).join("\n");
    this.retry.disabled = !latest.retryOffered;
  }

  // The log as the program saves it: code page 932 lines ending in CR LF.
  private download(): void {
    const text = this.lines.map((line) => `${line}\r\n`).join("");
    const link = h("a", { href: URL.createObjectURL(new Blob([bytesOf(text)], { type: "text/plain" })), download: "result.txt" });
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }
}
