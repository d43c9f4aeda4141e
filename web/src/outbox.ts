// SPDX-License-Identifier: GPL-3.0-or-later
// The answers and drill ends waiting for the class's server, in the
// browser's IndexedDB: each is kept there the moment it is made, with an id
// made here, and leaves only once the gateway has stored it. A row the
// server refuses as impossible is set aside (kept, said once) so that the
// rest flows. Rows belong to the learner who made them and are sent only in
// that learner's session.
import type { AnswerRow, DrillRow } from "./api";

export type OutboxRow =
  | { id: string; learner: string; kind: "answer"; row: AnswerRow; setAside?: string }
  | { id: string; learner: string; kind: "drill"; row: DrillRow; setAside?: string };

const databaseName = "plivor";
const storeName = "outbox";

function request<T>(r: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
}

function done(transaction: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error);
  });
}

export class Outbox {
  private constructor(private readonly db: IDBDatabase) {}

  static async open(): Promise<Outbox> {
    const opening = indexedDB.open(databaseName, 1);
    opening.onupgradeneeded = () => {
      const store = opening.result.createObjectStore(storeName, { keyPath: "id" });
      store.createIndex("learner", "learner");
    };
    return new Outbox(await request(opening));
  }

  async add(row: OutboxRow): Promise<void> {
    const transaction = this.db.transaction(storeName, "readwrite", { durability: "strict" });
    transaction.objectStore(storeName).put(row);
    await done(transaction);
  }

  // The learner's rows, oldest first (ids are made so that they sort by time).
  async rowsOf(learner: string): Promise<OutboxRow[]> {
    const store = this.db.transaction(storeName).objectStore(storeName);
    const rows = (await request(store.index("learner").getAll(learner))) as OutboxRow[];
    return rows.sort((a, b) => (a.id < b.id ? -1 : 1));
  }

  async remove(ids: string[]): Promise<void> {
    const transaction = this.db.transaction(storeName, "readwrite", { durability: "strict" });
    const store = transaction.objectStore(storeName);
    for (const id of ids) store.delete(id);
    await done(transaction);
  }

  async setAside(id: string, reason: string): Promise<void> {
    const transaction = this.db.transaction(storeName, "readwrite", { durability: "strict" });
    const store = transaction.objectStore(storeName);
    const row = (await request(store.get(id))) as OutboxRow | undefined;
    if (row) store.put({ ...row, setAside: reason });
    await done(transaction);
  }
}

// An id that sorts by the time it was made: the milliseconds in its first
// 48 bits, random bits after them (a UUID of version 7's layout).
export function newRowId(now = Date.now()): string {
  const bytes = crypto.getRandomValues(new Uint8Array(16));
  for (let i = 0; i < 6; ++i) bytes[i] = Math.floor(now / 2 ** (8 * (5 - i))) & 0xff;
  bytes[6] = (bytes[6] & 0x0f) | 0x70;
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  const hex = Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}
