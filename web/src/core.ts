// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own drill, built to WebAssembly (src/core/web_drill): one
// drill per page. Every rule of the drill (dealing, joining, judging,
// scoring, the log, the wrong answers and their retry) runs there; the page
// only draws what it says and plays what it asks for.
import { decode } from "./bytes";

// What the drill asks of the page: a pseudo-random number below 2^31, a cue
// started (the drill does not wait for it), a voice started (its path as the
// drill resolves it, and its name as the record writes it, a byte string).
export interface CoreHost {
  draw(): number;
  playCue(fileName: string): void;
  playVoice(path: string, name: string): void;
}

export interface Button {
  text: string; // byte string
  enabled: boolean;
}

export interface Score {
  records: number;
  asked: number;
  right: number;
  percent: number;
  wrong: number;
}

// The main window's screen, as the core's DrillScreen; texts are byte
// strings, null where the window keeps its first caption.
export interface Screen {
  windowCaption: string | null;
  banner: string | null;
  bannerInBlack: boolean;
  answer: string;
  englishLine: string | null;
  englishShown: boolean;
  voiceName: string | null;
  fileTitle: string | null;
  score: Score | null;
  pieces: Button[];
  sentenceEnd: { text: string | null; enabled: boolean };
  next: { text: string | null; enabled: boolean };
  clearEnabled: boolean;
  reopenEnabled: boolean;
  resultEnabled: boolean;
  listenEnabled: boolean;
  listenShown: boolean;
  limitBoxEnabled: boolean;
  listOrder: boolean;
  autoPlayStopped: boolean;
  dealAfresh: boolean;
  canTakeBack: boolean;
}

export interface Results {
  revision: number;
  lineCount: number;
  from: number;
  lines: string[]; // byte strings
  retryOffered: boolean;
  wrongAnswers: number;
}

export type CoreEvent =
  | { kind: "posed" }
  | {
      kind: "answer";
      file: string;
      recordNumber: number;
      record: string[];
      english: string;
      answer: string;
      right: boolean;
    }
  | { kind: "drillEnd"; file: string; asked: number; right: number; percent: number };

// An action the drill refused, with its reason as the error box would say it.
export class CoreError extends Error {}

interface Module {
  ccall(name: string, returns: string | null, args: string[], values: unknown[]): unknown;
  _malloc(size: number): number;
  _free(pointer: number): void;
  HEAPU8: Uint8Array;
  UTF8ToString(pointer: number): string;
  plivorHost: CoreHost;
}

type ModuleFactory = (options: Record<string, unknown>) => Promise<Module>;

export class Core {
  private constructor(private readonly module: Module) {}

  // factory: the module's createPlivorCore; wasm: where its .wasm lies, or
  // its bytes.
  static async load(factory: ModuleFactory, host: CoreHost, wasm: string | Uint8Array): Promise<Core> {
    const options: Record<string, unknown> = { plivorHost: host };
    if (typeof wasm === "string") options.locateFile = () => wasm;
    else options.wasmBinary = wasm;
    return new Core(await factory(options));
  }

  open(fileName: string, bytes: Uint8Array): void {
    const pointer = this.module._malloc(Math.max(1, bytes.length));
    try {
      this.module.HEAPU8.set(bytes, pointer);
      this.act("plivor_open", ["string", "number", "number"], [fileName, pointer, bytes.length]);
    } finally {
      this.module._free(pointer);
    }
  }

  next(): void { this.act("plivor_next"); }
  pressPiece(place: number): void { this.act("plivor_press_piece", ["number"], [place]); }
  completeAnswer(): void { this.act("plivor_complete_answer"); }
  takeBackPiece(): void { this.act("plivor_take_back_piece"); }
  clearAnswer(): void { this.act("plivor_clear_answer"); }
  reopen(): void { this.act("plivor_reopen"); }
  listen(): void { this.act("plivor_listen"); }
  setQuestionLimit(text: string): void { this.act("plivor_set_question_limit", ["string"], [text]); }
  toggleListOrder(): void { this.act("plivor_toggle_list_order"); }
  toggleAutoPlay(): void { this.act("plivor_toggle_auto_play"); }
  setDealAfresh(on: boolean): void { this.act("plivor_set_deal_afresh", ["number"], [on ? 1 : 0]); }
  reportScore(): void { this.act("plivor_report_score"); }
  retryWrongAnswers(): void { this.act("plivor_retry_wrong_answers"); }
  setClock(date: string, time: string): void { this.act("plivor_set_clock", ["string", "string"], [date, time]); }

  screen(): Screen { return this.reply("plivor_screen") as Screen; }
  results(fromLine: number): Results { return this.reply("plivor_results", ["number"], [fromLine]) as Results; }
  takeEvents(): CoreEvent[] { return this.reply("plivor_take_events") as CoreEvent[]; }
  // The voices the records of the list drilled name, as byte strings.
  voiceNames(): string[] { return this.reply("plivor_voice_names") as string[]; }

  private act(name: string, types: string[] = [], values: unknown[] = []): void {
    if (this.module.ccall(name, "number", types, values) === 1) return;
    const error = this.module.ccall("plivor_error", "number", [], []) as number;
    throw new CoreError(decode(this.cString(error)));
  }

  private reply(name: string, types: string[] = [], values: unknown[] = []): unknown {
    // The JSON is ASCII: every byte of a text from 0x80 up is escaped.
    return JSON.parse(this.module.ccall(name, "string", types, values) as string);
  }

  // The bytes of a C string, as a byte string.
  private cString(pointer: number): string {
    let text = "";
    for (let at = pointer; this.module.HEAPU8[at] !== 0; ++at) text += String.fromCharCode(this.module.HEAPU8[at]);
    return text;
  }
}
