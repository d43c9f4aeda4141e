// SPDX-License-Identifier: GPL-3.0-or-later
// The core's WebAssembly module as Emscripten writes it (src/core/web_drill).
declare module "plivor-core/plivor_core.js" {
  const createPlivorCore: (options: Record<string, unknown>) => Promise<never>;
  export default createPlivorCore;
}
