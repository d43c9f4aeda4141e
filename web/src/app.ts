// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the class's login, the files handed out, the drill on the core,
// and the outbox that takes every answer and drill end to the class's server.
import { ApiError, fileUrl, Gateway, type HandedOutFile, OfflineError, type Session, voiceUrl } from "./api";
import { base64Of } from "./bytes";
import type { Core, CoreEvent, CoreHost } from "./core";
import { h } from "./dom";
import { DrillView } from "./drill_view";
import { FilesView } from "./files_view";
import { LoginView } from "./login_view";
import { newRowId, Outbox } from "./outbox";
import { Sender, type SendingState } from "./sender";
import { Sound } from "./sound";

const rememberedLearner = "plivor.learner";

export class App {
  private readonly gateway = new Gateway();
  private session: Session | null = null;
  private learner = localStorage.getItem(rememberedLearner) ?? "";
  private drillView: DrillView | null = null;
  private readonly filesView = new FilesView((file) => void this.openFile(file));
  private readonly sound = new Sound((message) => this.drillView?.say(message));
  private sender!: Sender;
  private core!: Core;
  private questionFile = "";
  private readonly openedFiles = new Set<string>();
  private posedAt = performance.now();
  private readonly sendingLine = h("span", { class: "sending", id: "sending", role: "status", "aria-live": "polite" });
  private readonly learnerLine = h("span", { class: "learner", id: "learner" });
  private readonly logoutButton = h("button", { type: "button", id: "logout", class: "control" }, "ログアウト");

  constructor(
    private readonly root: HTMLElement,
    bar: HTMLElement,
  ) {
    bar.append(this.sendingLine, this.learnerLine, this.logoutButton);
    this.logoutButton.addEventListener("click", () => void this.logout());
    addEventListener("online", () => void this.reconnect());
    // The first visit's requests went out before the service worker kept
    // anything: once it is in charge, the list and the files opened are
    // fetched again through it, so that they are there offline.
    navigator.serviceWorker?.addEventListener("controllerchange", () => this.keepForOffline());
  }

  private keepForOffline(): void {
    void fetch("api/files", { credentials: "same-origin" }).catch(() => {});
    for (const name of this.openedFiles) void fetch(fileUrl(name), { credentials: "same-origin" }).catch(() => {});
    if (this.questionFile) this.keepVoicesForOffline(this.questionFile);
  }

  // Back online after a start without the network: the session, when the
  // gateway still holds it, lets the outbox go.
  private async reconnect(): Promise<void> {
    if (this.session) return;
    try {
      this.loggedIn(await this.gateway.session());
    } catch {
      // Still no session: the sender says so when it tries.
    }
  }

  async start(loadCore: (host: CoreHost) => Promise<Core>): Promise<void> {
    this.core = await loadCore({
      draw: () => crypto.getRandomValues(new Uint32Array(1))[0] >>> 1,
      playCue: (name: string) => this.sound.playCue(name),
      playVoice: (_path: string, name: string) => this.sound.playVoice(this.questionFile, name),
    });
    this.core.setClock(...clockNow());
    setInterval(() => this.core.setClock(...clockNow()), 1000);
    this.sender = new Sender(await Outbox.open(), this.gateway, (state) => this.showSending(state));
    try {
      this.loggedIn(await this.gateway.session());
      await this.showFiles();
    } catch (error) {
      if (error instanceof OfflineError && this.learner) {
        this.sender.setLearner(this.learner, false);
        await this.showFiles();
      } else {
        this.showLogin(error instanceof OfflineError ? error.message : "");
      }
    }
  }

  private loggedIn(session: Session): void {
    this.session = session;
    this.learner = session.learner;
    localStorage.setItem(rememberedLearner, session.learner);
    this.learnerLine.textContent = session.learner;
    this.logoutButton.hidden = false;
    this.sender.setLearner(session.learner, true);
  }

  private showLogin(message = ""): void {
    const drillOpen = this.drillView !== null && this.drillView.element.isConnected;
    this.closeDrill();
    this.session = null;
    this.logoutButton.hidden = true;
    const view = new LoginView(async (name, password) => {
      try {
        this.loggedIn(await this.gateway.login(name, password));
      } catch (error) {
        if (error instanceof ApiError || error instanceof OfflineError) throw error;
        throw new Error("ログインできませんでした。");
      }
      // A drill cut short by the end of the session goes on where it was.
      if (drillOpen && this.drillView && this.learner === name) this.root.replaceChildren(this.drillView.element);
      else await this.showFiles();
    }, this.learner);
    this.root.replaceChildren(view.element);
    if (message) view.element.querySelector(".message")!.textContent = message;
    view.focus();
  }

  private async showFiles(): Promise<void> {
    this.closeDrill();
    this.root.replaceChildren(this.filesView.element);
    try {
      this.filesView.show(await this.gateway.files(), this.session ? "" : "オフラインです。前に開いた問題で練習できます。");
    } catch (error) {
      if (error instanceof ApiError && error.status === 401) return this.showLogin();
      this.filesView.show([], "");
      this.filesView.say(error instanceof Error ? error.message : String(error));
    }
    this.filesView.focus();
  }

  private async openFile(file: HandedOutFile): Promise<void> {
    let bytes: Uint8Array;
    try {
      bytes = await this.gateway.file(file.name);
    } catch (error) {
      if (error instanceof ApiError && error.status === 401) return this.showLogin();
      this.filesView.say(
        error instanceof OfflineError
          ? "オフラインのため、この問題はまだ開けません。"
          : `問題ファイル ${file.name} を読めませんでした。`,
      );
      return;
    }
    if (!this.drillView) this.drillView = new DrillView(this.core, () => this.takeEvents(), () => void this.showFiles());
    try {
      this.questionFile = file.name;
      this.core.open(file.name, bytes);
    } catch (error) {
      this.filesView.say(error instanceof Error ? error.message : String(error));
      return;
    }
    this.openedFiles.add(file.name);
    this.keepVoicesForOffline(file.name);
    this.root.replaceChildren(this.drillView.element);
    this.drillView.fileOpened();
    this.takeEvents();
    (this.drillView.element.querySelector("#next") as HTMLButtonElement).focus();
  }

  private closeDrill(): void {
    this.root.replaceChildren();
  }

  // Every answer and drill end goes into the outbox before anything else.
  private takeEvents(): void {
    for (const event of this.core.takeEvents()) void this.keep(event);
  }

  private async keep(event: CoreEvent): Promise<void> {
    if (event.kind === "posed") {
      this.posedAt = performance.now();
      return;
    }
    // The end of a drill shows the results, as the program does.
    if (event.kind === "drillEnd") this.drillView?.results.show();
    const now = Date.now();
    const id = newRowId(now);
    if (event.kind === "answer") {
      await this.sender.keep({
        id,
        learner: this.learner,
        kind: "answer",
        row: {
          id,
          answeredAtMs: now,
          file: event.file,
          recordNumber: event.recordNumber,
          record: event.record.map(base64Of),
          english: base64Of(event.english),
          answer: base64Of(event.answer),
          right: event.right,
          seconds: Math.max(0, (performance.now() - this.posedAt) / 1000),
        },
      });
    } else if (event.asked > 0 && event.file) {
      await this.sender.keep({
        id,
        learner: this.learner,
        kind: "drill",
        row: { id, endedAtMs: now, file: event.file, asked: event.asked, right: event.right, percent: event.percent },
      });
    }
  }

  // The voices the file names, fetched once so that they play offline too.
  private keepVoicesForOffline(fileName: string): void {
    for (const name of this.core.voiceNames())
      void fetch(voiceUrl(fileName, name), { credentials: "same-origin" }).catch(() => {});
  }

  private showSending(state: SendingState): void {
    const parts: string[] = [];
    if (state.waiting > 0) parts.push(`送信待ち ${state.waiting} 件`);
    if (state.setAside > 0) parts.push(`送れない記録 ${state.setAside} 件`);
    if (state.trouble) parts.push(state.trouble);
    this.sendingLine.textContent = parts.join("　");
    if (state.loginNeeded && this.session) {
      this.session = null;
      this.showLogin(state.trouble);
    }
  }

  private async logout(): Promise<void> {
    try {
      await this.gateway.logout();
    } catch {
      // Offline: the session ends at the gateway by its idle time-out.
    }
    this.sender.setLearner(null, false);
    this.learnerLine.textContent = "";
    this.showLogin();
  }
}

// The results' clock as the program reads the system's: date and time.
function clockNow(): [string, string] {
  const now = new Date();
  const two = (n: number) => String(n).padStart(2, "0");
  return [
    `${now.getFullYear()}/${two(now.getMonth() + 1)}/${two(now.getDate())}`,
    `${now.getHours()}:${two(now.getMinutes())}:${two(now.getSeconds())}`,
  ];
}
