// Keeps the whole build on the device, so a second visit plays with the network off. The build's
// files are cached when this worker installs and answered from the cache first; scripts/build-web
// writes the build's fingerprint below, so a new build installs a new worker and a new cache.
const BUILD = "@BUILD@";
const CACHE = "pairsiege-" + BUILD;
const FILES = ["./", "index.html", "page.js", "pairsiege.js", "pairsiege.wasm", "pairsiege.data",
               "manifest.webmanifest", "icon-192.png", "icon-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith("pairsiege-") && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  // The page's address carries the game's options (?seed=7): the page is the same file.
  const page = request.mode === "navigate";
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(page ? "index.html" : request, { ignoreSearch: page }))
      .then((cached) => cached || fetch(request)));
});
