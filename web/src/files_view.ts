// SPDX-License-Identifier: GPL-3.0-or-later
// The files the teacher handed out to the class (クラスの問題): title, file
// name and the day it was handed out; Enter or 開く on a row opens it.
import type { HandedOutFile } from "./api";
import { h } from "./dom";

function dayOf(ms: number): string {
  const day = new Date(ms);
  const two = (n: number) => String(n).padStart(2, "0");
  return `${day.getFullYear()}/${two(day.getMonth() + 1)}/${two(day.getDate())}`;
}

export class FilesView {
  readonly element: HTMLElement;
  private readonly list = h("ul", { class: "files", id: "files", "aria-labelledby": "files-heading" });
  private readonly message = h("p", { class: "message", id: "files-message", role: "status" });

  constructor(private readonly open: (file: HandedOutFile) => void) {
    this.element = h("section", { class: "files-view" }, h("h1", { id: "files-heading" }, "クラスの問題"), this.message, this.list);
  }

  show(files: HandedOutFile[], note = ""): void {
    this.list.replaceChildren(
      ...files.map((file) => {
        const button = h(
          "button",
          { type: "button", class: "file", "data-name": file.name },
          h("span", { class: "title" }, file.title || file.name),
          h("span", { class: "name" }, file.name),
          h("span", { class: "day" }, `配布日 ${dayOf(file.publishedAtMs)}`),
        );
        button.addEventListener("click", () => this.open(file));
        return h("li", {}, button);
      }),
    );
    this.message.textContent = files.length === 0 ? "配布された問題はまだありません。" : note;
  }

  say(message: string): void {
    this.message.textContent = message;
  }

  focus(): void {
    (this.list.querySelector("button") as HTMLButtonElement | null)?.focus();
  }
}
