// The site's service worker: the site's own files, kept under a cache named
// by the build's content hash, answer every request for them, from the cache
// first; a new build is a new worker with a new cache, which deletes the old
// ones once it takes over. Nothing the player does is kept: the game stores
// nothing, and this keeps only what the site sent. The build fills in the
// cache's name and the list of files (web/worker.mjs).
const CACHE = "@CACHE@";
const FILES = "@FILES@";
const PREFIX = "kvelbar2-";

self.addEventListener("install", (event) => {
    event.waitUntil(
        caches
            .open(CACHE)
            .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" }))))
            .then(() => self.skipWaiting()),
    );
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) => Promise.all(names.filter((name) => name.startsWith(PREFIX) && name !== CACHE).map((name) => caches.delete(name))))
            .then(() => self.clients.claim()),
    );
});

// The page by every address it has: its folder's and index.html, either
// with a query ("?lang=en"); it is kept as its folder's.
const PAGE = new URL("./", self.location.href).pathname;
const isThePage = (request, url) => request.mode === "navigate" && (url.pathname === PAGE || url.pathname === `${PAGE}index.html`);

// The page's own files from the cache; any other request goes to the
// network untouched.
self.addEventListener("fetch", (event) => {
    const { request } = event;
    const url = new URL(request.url);
    if (request.method !== "GET" || url.origin !== self.location.origin) return;
    event.respondWith(
        caches
            .open(CACHE)
            .then((cache) => cache.match(isThePage(request, url) ? PAGE : request, { ignoreSearch: request.mode === "navigate" }))
            .then((kept) => kept ?? fetch(request)),
    );
});
