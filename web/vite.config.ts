// SPDX-License-Identifier: GPL-3.0-or-later
// The page is built into dist/, with the core's WebAssembly module (built by
// emcmake into build-wasm/, or the folder PLIVOR_CORE_DIR names), the three
// cues from the program's resources and a service worker that keeps every
// file of this build for use offline.
import { readFileSync } from "node:fs";
import { createHash } from "node:crypto";
import { resolve } from "node:path";
import { defineConfig, type Plugin } from "vite";

const root = resolve(import.meta.dirname, "..");
const coreFolder = process.env.PLIVOR_CORE_DIR ?? resolve(root, "build-wasm/src/core/web_drill");
const cues = ["seikai.wav", "gotou.wav", "Tada.wav"];

// The cues, the icon and the service worker, which lists every file of the
// build it keeps; its version changes with any of them.
function offlinePage(): Plugin {
  return {
    name: "plivor-offline-page",
    generateBundle(_options, bundle) {
      for (const cue of cues)
        this.emitFile({ type: "asset", fileName: `cues/${cue}`, source: readFileSync(resolve(root, "resources/sounds", cue)) });
      this.emitFile({
        type: "asset",
        fileName: "icon.svg",
        source: readFileSync(resolve(root, "resources/art/hicolor/scalable/apps/plivor.svg")),
      });
      const files = ["./", ...Object.keys(bundle).map((name) => `./${name}`), ...cues.map((cue) => `./cues/${cue}`), "./icon.svg"];
      const version = createHash("sha256").update(files.join("\n")).digest("hex").slice(0, 16);
      const worker = readFileSync(resolve(import.meta.dirname, "src/service_worker.js"), "utf8")
        .replace("__PLIVOR_FILES__", JSON.stringify(files))
        .replace("__PLIVOR_VERSION__", version);
      this.emitFile({ type: "asset", fileName: "sw.js", source: worker });
    },
  };
}

export default defineConfig({
  base: "./",
  resolve: { alias: { "plivor-core": coreFolder } },
  build: { outDir: "dist", emptyOutDir: true, assetsInlineLimit: 0, target: "es2022" },
  server: { fs: { allow: [root] } },
  plugins: [offlinePage()],
});
