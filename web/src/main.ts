// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start: the service worker that keeps it for offline use, the
// core's WebAssembly module, then the class's login or the files.
import createPlivorCore from "plivor-core/plivor_core.js";
import wasmUrl from "plivor-core/plivor_core.wasm?url";
import { App } from "./app";
import { Core } from "./core";
import "./style.css";

if ("serviceWorker" in navigator) void navigator.serviceWorker.register("./sw.js").catch(() => {});

const app = new App(document.getElementById("view")!, document.getElementById("bar")!);
void app.start((host) => Core.load(createPlivorCore, host, wasmUrl)).catch((error) => {
  document.getElementById("view")!.textContent = `ページを始められませんでした: ${error}`;
});
