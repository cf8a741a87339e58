// The site's service worker: the site's own files, kept under a cache named
// by the build's content hash, answer every request for them, from the cache
// first; a new build is a new worker with a new cache, which deletes the old
// ones once it takes over. Nothing the player does is kept: the game stores
// nothing, and this keeps only what the site sent. The build fills in the
// cache's name and the site's files, each with the SHA-256 of its content
// and who needs it (web/make/worker.mjs).
const CACHE = "@CACHE@";
const FILES = "@FILES@";
const PREFIX = "kvelbar2-";

// The page by every address it has: its folder's and index.html, either
// with a query ("?lang=en"); it is kept as its folder's.
const PAGE = new URL("./", self.location.href).pathname;
const isThePage = (request, url) => request.mode === "navigate" && (url.pathname === PAGE || url.pathname === `${PAGE}index.html`);
const fileOf = (url) => (url.pathname === PAGE ? "./" : url.pathname.startsWith(PAGE) ? url.pathname.slice(PAGE.length) : null);

const hex = (buffer) => [...new Uint8Array(buffer)].map((byte) => byte.toString(16).padStart(2, "0")).join("");
// Whether the response is the file of this build (an HTTP cache may still
// hold an older build's).
async function isOfThisBuild(file, response) {
    if (!response?.ok || !FILES[file]) return false;
    return hex(await crypto.subtle.digest("SHA-256", await response.clone().arrayBuffer())) === FILES[file].hash;
}

// Keeps `file` when `response` is this build's; tells whether it did.
async function keep(cache, file, response) {
    if (!(await isOfThisBuild(file, response))) return false;
    await cache.put(file, response);
    return true;
}

// What the page fetched a moment ago is in the browser's HTTP cache: taken
// from there, never downloaded again.
const fromHttpCache = (file) => fetch(new Request(file, { cache: "only-if-cached", mode: "same-origin" })).catch(() => null);

// On install: every file the page has fetched, from the HTTP cache; then
// those the player needs that a host kept from caching, from the network:
// what every player needs to start (the page, its script and style, the
// engine), and the pictures at the density of the ones the page showed (at
// both when none was found). The fonts are kept only as the page fetched
// them (it has loaded every face before it registers this worker): a
// player whose system has the faces never fetches them, and plays offline
// with the system's. The rest (other languages, the licences, an installed
// game's icons) is kept only once the page asks for it: a player never
// downloads what they do not use.
const DENSE = /@2x\.png$/;
self.addEventListener("install", (event) => {
    const files = Object.entries(FILES);
    const fromNetwork = (cache, file) =>
        fetch(new Request(file, { cache: "reload" })).then(async (response) => {
            if (!(await keep(cache, file, response))) throw new Error(`${file} did not arrive whole`);
        });
    event.waitUntil(
        caches
            .open(CACHE)
            .then(async (cache) => {
                const found = new Set();
                await Promise.all(files.map(async ([file]) => (await keep(cache, file, await fromHttpCache(file))) && found.add(file)));
                const shown = files.filter(([file, { need }]) => need === "picture" && found.has(file));
                const dense = shown.some(([file]) => DENSE.test(file));
                const plain = shown.some(([file]) => !DENSE.test(file));
                const needed = ([file, { need }]) =>
                    need === "start" || (need === "picture" && (DENSE.test(file) ? dense || !plain : plain || !dense));
                await Promise.all(files.filter((entry) => !found.has(entry[0]) && needed(entry)).map(([file]) => fromNetwork(cache, file)));
            })
            .then(() => self.skipWaiting()),
    );
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) =>
                Promise.all(names.filter((name) => name.startsWith(PREFIX) && name !== CACHE).map((name) => caches.delete(name))),
            )
            .then(() => self.clients.claim()),
    );
});

// The page's own files from the cache, a file not kept yet kept as it
// comes; any other request goes to the network untouched.
self.addEventListener("fetch", (event) => {
    const { request } = event;
    const url = new URL(request.url);
    if (request.method !== "GET" || url.origin !== self.location.origin) return;
    const page = isThePage(request, url);
    event.respondWith(
        caches.open(CACHE).then(async (cache) => {
            const kept = await cache.match(page ? "./" : request, { ignoreSearch: request.mode === "navigate" });
            if (kept) return kept;
            const response = await fetch(request);
            const file = fileOf(url);
            if (file && !url.search) event.waitUntil(keep(cache, file, response.clone()));
            return response;
        }),
    );
});
