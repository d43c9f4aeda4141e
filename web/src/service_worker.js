// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page working offline once it has loaded: every file of the build
// (listed when it was built) is kept at installation; the class's files and
// voices are kept as they are fetched, and served from here when the network
// is gone. Answers never pass through here: the page keeps them in its
// outbox until the gateway has them.
const version = "__PLIVOR_VERSION__";
const pageCache = `plivor-page-${version}`;
const dataCache = "plivor-class-files";
const pageFiles = __PLIVOR_FILES__;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(pageCache).then((cache) => cache.addAll(pageFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("plivor-page-") && n !== pageCache).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

// The network's answer, kept for later; the kept one when there is no network.
async function networkFirst(request) {
  const cache = await caches.open(dataCache);
  try {
    const response = await fetch(request);
    if (response.ok) await cache.put(request, response.clone());
    return response;
  } catch (error) {
    const kept = await cache.match(request);
    if (kept) return kept;
    throw error;
  }
}

async function pageFile(request) {
  const cache = await caches.open(pageCache);
  const kept = await cache.match(request, { ignoreSearch: true });
  if (kept) return kept;
  if (request.mode === "navigate") {
    const index = await cache.match("./");
    if (index) return index;
  }
  return fetch(request);
}

// The page may live below a folder of the school's web server.
const apiPath = new URL("./api/", self.registration.scope).pathname;

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  if (url.pathname.startsWith(`${apiPath}files`)) event.respondWith(networkFirst(request));
  else if (!url.pathname.startsWith(apiPath)) event.respondWith(pageFile(request));
});
