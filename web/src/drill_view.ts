// SPDX-License-Identifier: GPL-3.0-or-later
// The drill as the program's main window has it: the Japanese sentence, the
// answer line with the opening words, the English line (the verdict once
// judged right), the seven pieces and the sentence end, CLEAR, START/NEXT,
// Return, Listen!, the result, the counters and the question count. Every
// press is one call on the core; the view then draws the core's screen.
import { decode } from "./bytes";
import { type Core, CoreError, type Screen } from "./core";
import { h } from "./dom";
import { keyAction } from "./keys";
import { ResultsView } from "./results_view";

// The window's own first captions, shown while the core has none of its own.
const firstCaptions = {
  banner: "      PLIVOR ver 2.3      Kavri Rura",
  englishLine: "   Let's get started!",
  sentenceEnd: "PLIVOR ver 2.3",
  next: "ＮＥＸＴ",
  fileTitle: "PLIVOR",
  voiceName: "2003",
};

const counterNames = [
  ["records", "問題数"],
  ["asked", "出題"],
  ["right", "正解"],
  ["percent", "正解率"],
  ["wrong", "誤答"],
] as const;

export class DrillView {
  readonly element: HTMLElement;
  private readonly banner = h("p", { class: "banner", id: "banner", "aria-live": "polite" });
  private readonly answer = h("p", { class: "answer", id: "answer", "aria-live": "polite" });
  private readonly english = h("p", { class: "english", id: "english", "aria-live": "polite" });
  private readonly pieces: HTMLButtonElement[] = [];
  private readonly sentenceEnd = h("button", { class: "piece sentence-end", id: "sentence-end", type: "button" });
  private readonly next = h("button", { class: "next", id: "next", type: "button" });
  private readonly clear = h("button", { class: "control", id: "clear", type: "button" }, "CLEAR");
  private readonly reopen = h("button", { class: "control", id: "return", type: "button" }, "Return");
  private readonly listen = h("button", { class: "control", id: "listen", type: "button" }, "Listen!");
  private readonly result = h("button", { class: "control", id: "result", type: "button" }, "Result");
  private readonly limit = h("input", {
    id: "limit",
    type: "text",
    inputmode: "numeric",
    list: "limit-choices",
    autocomplete: "off",
  });
  private readonly counters = new Map<string, HTMLElement>();
  private readonly fileTitle = h("span", { class: "file-title", id: "file-title" });
  private readonly voiceName = h("span", { class: "voice-name", id: "voice-name" });
  private readonly message = h("p", { class: "message", id: "drill-message", role: "alert" });
  private readonly toggles = {
    listOrder: h("input", { type: "checkbox", id: "list-order" }),
    autoPlayStopped: h("input", { type: "checkbox", id: "auto-play-stopped" }),
    dealAfresh: h("input", { type: "checkbox", id: "deal-afresh" }),
  };
  readonly results: ResultsView;
  private readonly onKey = (event: KeyboardEvent) => this.keyPressed(event);

  constructor(
    private readonly core: Core,
    private readonly changed: () => void,
    back: () => void,
  ) {
    for (let place = 0; place < 7; ++place) {
      const piece = h("button", { class: "piece", type: "button", "data-place": String(place) });
      piece.append(h("span", { class: "key", "aria-hidden": "true" }, String(place + 1)), h("span", { class: "text" }));
      piece.addEventListener("click", () => this.act(() => core.pressPiece(place)));
      this.pieces.push(piece);
    }
    this.sentenceEnd.addEventListener("click", () => this.act(() => core.completeAnswer()));
    this.next.addEventListener("click", () => this.act(() => core.next()));
    this.clear.addEventListener("click", () => this.act(() => core.clearAnswer()));
    this.reopen.addEventListener("click", () => this.act(() => core.reopen()));
    this.listen.addEventListener("click", () => this.act(() => core.listen()));
    this.result.addEventListener("click", () => {
      this.act(() => core.reportScore());
      this.results.show();
    });
    this.limit.addEventListener("input", () => this.act(() => core.setQuestionLimit(this.limit.value)));
    this.toggles.listOrder.addEventListener("change", () => this.act(() => core.toggleListOrder()));
    this.toggles.autoPlayStopped.addEventListener("change", () => this.act(() => core.toggleAutoPlay()));
    this.toggles.dealAfresh.addEventListener("change", () =>
      this.act(() => core.setDealAfresh(this.toggles.dealAfresh.checked)),
    );
    this.results = new ResultsView(core, () => this.act(() => core.retryWrongAnswers()));

    const counterBox = h("dl", { class: "counters" });
    for (const [name, label] of counterNames) {
      const value = h("dd", { id: `counter-${name}` });
      this.counters.set(name, value);
      counterBox.append(h("div", {}, h("dt", {}, label), value));
    }
    const backButton = h("button", { class: "control back", type: "button", id: "back" }, "問題の一覧へ");
    backButton.addEventListener("click", back);
    this.element = h(
      "section",
      { class: "drill", "aria-label": "練習" },
      h("div", { class: "status" }, this.fileTitle, this.voiceName, counterBox),
      this.banner,
      this.answer,
      this.english,
      h("div", { class: "pieces", role: "group", "aria-label": "語句" }, ...this.pieces, this.sentenceEnd),
      h("div", { class: "controls" }, this.clear, this.listen, this.next, this.reopen, this.result),
      this.message,
      h(
        "div",
        { class: "settings" },
        h("label", { for: "limit" }, "出題数 "),
        this.limit,
        h("datalist", { id: "limit-choices" }, ...["10", "20", "30", "40", "50"].map((n) => h("option", { value: n }))),
        h("label", {}, this.toggles.listOrder, " リスト順"),
        h("label", {}, this.toggles.autoPlayStopped, " 自動再生停止"),
        h("label", {}, this.toggles.dealAfresh, " 毎回並べ替える"),
        backButton,
      ),
      this.results.element,
    );
    document.addEventListener("keydown", this.onKey);
  }

  // The file has just been opened: the question count proposes all its records.
  fileOpened(): void {
    this.limit.value = String(this.core.screen().score?.records ?? "");
    this.render();
  }

  close(): void {
    document.removeEventListener("keydown", this.onKey);
  }

  say(message: string): void {
    this.message.textContent = message;
  }

  private act(action: () => void): void {
    this.message.textContent = "";
    try {
      action();
    } catch (error) {
      if (!(error instanceof CoreError)) throw error;
      this.message.textContent = error.message;
    }
    this.render();
    this.changed();
  }

  private keyPressed(event: KeyboardEvent): void {
    // The keys play only the drill on screen; in the results and the
    // settings they work those controls.
    const target = event.target as Element | null;
    if (!this.element.isConnected || target?.closest(".results, .settings")) return;
    const action = keyAction(event);
    if (!action) return;
    const screen = this.core.screen();
    switch (action.kind) {
      case "piece":
        if (!screen.pieces[action.place].enabled) return;
        this.act(() => this.core.pressPiece(action.place));
        break;
      case "enter":
        if (screen.sentenceEnd.enabled) this.act(() => this.core.completeAnswer());
        else if (screen.next.enabled) this.act(() => this.core.next());
        else return;
        break;
      case "clear":
        if (!screen.clearEnabled) return;
        this.act(() => this.core.clearAnswer());
        break;
      case "takeBack":
        if (!screen.canTakeBack) return;
        this.act(() => this.core.takeBackPiece());
        break;
    }
    // The key played the drill: a focused button must not take it as well.
    event.preventDefault();
  }

  render(): void {
    const screen: Screen = this.core.screen();
    if (screen.windowCaption !== null) document.title = decode(screen.windowCaption);
    this.banner.textContent = screen.banner === null ? firstCaptions.banner : decode(screen.banner);
    this.banner.classList.toggle("first", !screen.bannerInBlack);
    this.answer.textContent = decode(screen.answer);
    this.english.textContent = screen.englishLine === null ? firstCaptions.englishLine : decode(screen.englishLine);
    this.english.hidden = !screen.englishShown;
    screen.pieces.forEach((piece, place) => {
      const button = this.pieces[place];
      (button.querySelector(".text") as HTMLElement).textContent = decode(piece.text);
      button.disabled = !piece.enabled;
    });
    this.sentenceEnd.textContent =
      screen.sentenceEnd.text === null ? firstCaptions.sentenceEnd : decode(screen.sentenceEnd.text);
    this.sentenceEnd.disabled = !screen.sentenceEnd.enabled;
    this.next.textContent = screen.next.text === null ? firstCaptions.next : decode(screen.next.text);
    this.next.disabled = !screen.next.enabled;
    this.clear.disabled = !screen.clearEnabled;
    this.reopen.disabled = !screen.reopenEnabled;
    this.result.disabled = !screen.resultEnabled;
    this.listen.disabled = !screen.listenEnabled;
    this.listen.hidden = !screen.listenShown;
    this.limit.disabled = !screen.limitBoxEnabled;
    this.fileTitle.textContent = screen.fileTitle === null ? firstCaptions.fileTitle : decode(screen.fileTitle);
    this.voiceName.textContent = screen.voiceName === null ? firstCaptions.voiceName : decode(screen.voiceName);
    const score = screen.score;
    for (const [name] of counterNames) {
      const value = score ? score[name] : { records: "000", asked: "00", right: "0", percent: "0", wrong: "R" }[name];
      this.counters.get(name)!.textContent = name === "percent" ? `${value} %` : String(value);
    }
    this.toggles.listOrder.checked = screen.listOrder;
    this.toggles.autoPlayStopped.checked = screen.autoPlayStopped;
    this.toggles.dealAfresh.checked = screen.dealAfresh;
    this.results.render();
  }
}
