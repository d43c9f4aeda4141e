// SPDX-License-Identifier: GPL-3.0-or-later
// Sends the outbox to the gateway in batches, oldest first, whenever there is
// something to send and a session to send it in; after a failure it tries
// again after a pause that doubles up to a minute, and at once when the
// browser is back online. A row is removed only once the gateway has stored
// it; one the server refuses is set aside with the server's words.
import { ApiError, type AnswerRow, type DrillRow, Gateway } from "./api";
import type { Outbox, OutboxRow } from "./outbox";

export interface SendingState {
  waiting: number;
  setAside: number;
  // Why the last attempt failed, in words for the learner; empty once one went through.
  trouble: string;
  // The session has ended: the learner must log in again for the rest to go.
  loginNeeded: boolean;
}

const batchSize = 100;
const longestPauseMs = 60_000;

export class Sender {
  private learner: string | null = null;
  private running = false;
  private again = false;
  private pauseMs = 2_000;
  private timer: number | undefined;
  private state: SendingState = { waiting: 0, setAside: 0, trouble: "", loginNeeded: false };

  constructor(
    private readonly outbox: Outbox,
    private readonly gateway: Gateway,
    private readonly onState: (state: SendingState) => void,
  ) {
    addEventListener("online", () => this.wake());
  }

  // The learner whose rows are counted, and sent while `canSend`.
  setLearner(learner: string | null, canSend: boolean): void {
    this.learner = learner;
    this.state.loginNeeded = false;
    if (canSend) this.wake();
    else void this.count();
  }

  // A row made just now: kept in the outbox first, then sent when it can be.
  async keep(row: OutboxRow): Promise<void> {
    await this.outbox.add(row);
    this.wake();
  }

  wake(): void {
    clearTimeout(this.timer);
    if (this.running) {
      this.again = true;
      return;
    }
    void this.run();
  }

  private async run(): Promise<void> {
    this.running = true;
    try {
      do {
        this.again = false;
        await this.sendAll();
      } while (this.again);
    } finally {
      this.running = false;
    }
  }

  private async sendAll(): Promise<void> {
    const learner = this.learner;
    if (!learner || this.state.loginNeeded) return this.count();
    try {
      for (;;) {
        const rows = (await this.outbox.rowsOf(learner)).filter((row) => !row.setAside).slice(0, batchSize);
        if (rows.length === 0) break;
        await this.sendBatch(rows);
      }
      this.state.trouble = "";
      this.pauseMs = 2_000;
    } catch (error) {
      if (error instanceof ApiError && error.status === 401) {
        this.state.loginNeeded = true;
        this.state.trouble = "ログインの期限が切れました。ログインし直すと送ります。";
      } else {
        this.state.trouble = error instanceof Error ? error.message : String(error);
        this.timer = window.setTimeout(() => this.wake(), this.pauseMs);
        this.pauseMs = Math.min(this.pauseMs * 2, longestPauseMs);
      }
    }
    await this.count();
  }

  private async sendBatch(rows: OutboxRow[]): Promise<void> {
    const answers: AnswerRow[] = [];
    const drills: DrillRow[] = [];
    for (const row of rows) {
      if (row.kind === "answer") answers.push(row.row);
      else drills.push(row.row);
    }
    try {
      await this.gateway.send(answers, drills);
      await this.outbox.remove(rows.map((row) => row.id));
    } catch (error) {
      if (!(error instanceof ApiError) || error.status !== 422) throw error;
      // The server refused a row as impossible: that row waits aside, the rest goes on.
      const refused = rows.find((row) => row.id === error.id) ?? (rows.length === 1 ? rows[0] : undefined);
      if (refused) await this.outbox.setAside(refused.id, error.message);
      else for (const row of rows) await this.sendBatch([row]);
    }
  }

  private async count(): Promise<void> {
    const rows = this.learner ? await this.outbox.rowsOf(this.learner) : [];
    this.state.waiting = rows.filter((row) => !row.setAside).length;
    this.state.setAside = rows.length - this.state.waiting;
    this.onState({ ...this.state });
  }
}

