// SPDX-License-Identifier: GPL-3.0-or-later
// The class the page is tried against: a throw-away PostgreSQL cluster with
// a class of learners a and b and the shared cases' file handed out, behind
// plivor-web on a free loopback port, run by the program named in
// PLIVOR_WEB_FIXTURE. It prints one line of JSON (the address, the learners'
// logins and passwords), then answers one line of JSON per command; it
// removes everything when its input closes.
import { spawn } from "node:child_process";
import { createInterface } from "node:readline";

export async function startClass(pageFolder, questionFiles) {
  const program = process.env.PLIVOR_WEB_FIXTURE;
  if (!program) throw new Error("PLIVOR_WEB_FIXTURE names no fixture program");
  const child = spawn(program, [pageFolder, ...questionFiles], { stdio: ["pipe", "pipe", "inherit"] });
  const lines = createInterface({ input: child.stdout });
  const waiting = [];
  const queued = [];
  lines.on("line", (line) => {
    const reply = JSON.parse(line);
    const next = waiting.shift();
    if (next) next(reply);
    else queued.push(reply);
  });
  const nextReply = () =>
    new Promise((resolve, reject) => {
      if (queued.length) return resolve(queued.shift());
      waiting.push(resolve);
      child.once("exit", (code) => reject(new Error(`the class fixture ended (${code})`)));
    });
  const started = await nextReply();
  return {
    url: started.url,
    certificate: started.certificate,
    learners: started.learners, // { a: {login, password}, b: {...} }
    // A command and its reply: "answers <login>", "visible <login>", "stop-server", "start-server".
    async command(line) {
      child.stdin.write(`${line}\n`);
      return nextReply();
    },
    async close() {
      child.stdin.end();
      await new Promise((resolve) => (child.exitCode !== null ? resolve() : child.once("exit", resolve)));
    },
  };
}
