// SPDX-License-Identifier: GPL-3.0-or-later
// The gateway's API (plivor-web): the learner's session, the files the
// teacher handed out and the answers sent. Every change carries the session's
// CSRF token; the session itself is an HttpOnly cookie the page never sees.

export interface HandedOutFile {
  name: string;
  title: string;
  publishedAtMs: number;
}

export interface Session {
  learner: string;
  csrfToken: string;
}

export interface AnswerRow {
  id: string;
  answeredAtMs: number;
  file: string;
  recordNumber: number;
  record: string[];
  english: string;
  answer: string;
  right: boolean;
  seconds: number;
}

export interface DrillRow {
  id: string;
  endedAtMs: number;
  file: string;
  asked: number;
  right: number;
  percent: number;
}

// A refusal of the gateway's, with its words for the learner.
export class ApiError extends Error {
  constructor(
    readonly status: number,
    readonly code: string,
    message: string,
    readonly id?: string,
  ) {
    super(message);
  }
}

// No network, or no gateway: the page goes on offline.
export class OfflineError extends Error {}

const messages: Record<string, string> = {
  offline: "ネットワークにつながっていません。",
  unknown: "サーバーが思いがけない答えを返しました。",
};

async function call(path: string, init: RequestInit = {}): Promise<Response> {
  let response: Response;
  try {
    response = await fetch(path, { credentials: "same-origin", cache: "no-store", ...init });
  } catch {
    throw new OfflineError(messages.offline);
  }
  if (response.ok) return response;
  let body: { error?: string; message?: string; id?: string } = {};
  try {
    body = await response.json();
  } catch {
    // not JSON: a proxy's page, say
  }
  if (response.status === 502 || response.status === 504) throw new OfflineError(messages.offline);
  throw new ApiError(response.status, body.error ?? "unknown", body.message ?? messages.unknown, body.id);
}

export class Gateway {
  private csrfToken = "";

  async login(login: string, password: string): Promise<Session> {
    const response = await call("api/login", {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ login, password }),
    });
    const session = (await response.json()) as Session;
    this.csrfToken = session.csrfToken;
    return session;
  }

  async session(): Promise<Session> {
    const session = (await (await call("api/session")).json()) as Session;
    this.csrfToken = session.csrfToken;
    return session;
  }

  async logout(): Promise<void> {
    await this.post("api/logout", {});
    this.csrfToken = "";
  }

  async files(): Promise<HandedOutFile[]> {
    return ((await (await call("api/files")).json()) as { files: HandedOutFile[] }).files;
  }

  async file(name: string): Promise<Uint8Array> {
    return new Uint8Array(await (await call(fileUrl(name))).arrayBuffer());
  }

  async send(answers: AnswerRow[], drills: DrillRow[]): Promise<void> {
    await this.post("api/answers", { answers, drills });
  }

  // A page started offline has no token yet: the session gives it, or
  // says that the learner must log in again.
  private async post(path: string, body: unknown): Promise<Response> {
    if (!this.csrfToken) await this.session();
    return call(path, {
      method: "POST",
      headers: { "Content-Type": "application/json", "X-CSRF-Token": this.csrfToken },
      body: JSON.stringify(body),
    });
  }
}

export function fileUrl(name: string): string {
  return `api/files/${encodeURIComponent(name)}`;
}

// A voice by its name as the record writes it: code page 932 bytes, each
// percent-encoded, since the gateway names voices by their bytes.
export function voiceUrl(fileName: string, voiceBytes: string): string {
  const encoded = Array.from(voiceBytes, (c) => {
    const byte = c.charCodeAt(0) & 0xff;
    return /[A-Za-z0-9._~-]/.test(c) && byte < 0x80 ? c : `%${byte.toString(16).toUpperCase().padStart(2, "0")}`;
  }).join("");
  return `${fileUrl(fileName)}/voices/${encoded}`;
}
