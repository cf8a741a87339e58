// The site served on the loopback address for the web tests and the
// benchmark, as a static host serves it, and the browsers that load it
// (engines.mjs: Chromium unless KVELBAR_WEB_ENGINE names another).
import { readFileSync, statSync } from "node:fs";
import http from "node:http";
import path from "node:path";
import { gzipSync } from "node:zlib";

export { launch } from "./engines.mjs";

// What a static host sends each of the site's files as, by its extension.
const CONTENT_TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".webmanifest": "application/manifest+json",
    ".woff2": "font/woff2",
    ".txt": "text/plain; charset=utf-8",
};

// Files a host sends as they are: compressing them gains nothing.
const COMPRESSED = new Set([".png", ".woff2"]);

// Serves `folders` (URL prefix to folder), and without caching unless
// `cacheControl` allows it as most static hosts do; resolves to the server
// and its address. With `gzip`, every file but pictures and fonts is sent
// compressed to a browser that takes it so, as hosts do. The server keeps
// a log: `server.requests` (every path asked for) and `server.sent` (the
// bytes sent, the headers reckoned at 200 each), both to be reset at will.
// `server.link`, when set ({ latency (ms), bitsPerSecond }), makes it a
// slow link: each answer begun `latency` after its request, every body
// through one shared line of `bitsPerSecond` (unlimited when not given).
// `server.answer(path)`, when set, is asked first of each request: it may
// hold the request (a promise), and refuses it when it resolves to false,
// as a host would with 404, or gives a text to send instead of the file,
// or { headers } to send with it. The site's service worker (sw.js) is
// served as it is with `worker` true; without it (false) as one that keeps
// and answers nothing, so that every visit is a first one, from the
// server; with "none" not at all (404).
const IDLE_WORKER = "// A worker that keeps nothing and leaves every request to the network.\n";
export function serve(folders, { worker = true, cacheControl = "no-store", gzip = false } = {}) {
    const bodies = new Map();
    const bodyOf = (file, compressed) => {
        const { mtimeMs, size } = statSync(file);
        const key = `${file}\0${mtimeMs}\0${size}\0${compressed}`;
        if (!bodies.has(key)) bodies.set(key, compressed ? gzipSync(readFileSync(file), { level: 9 }) : readFileSync(file));
        return bodies.get(key);
    };
    const server = http.createServer(async (request, response) => {
        const url = new URL(request.url, "http://localhost");
        server.requests.push(url.pathname);
        if (server.link) await sleep(server.link.latency);
        const isWorker = url.pathname.endsWith("/sw.js");
        const idle = worker === false && isWorker;
        const allowed =
            worker === "none" && isWorker ? false : idle ? IDLE_WORKER : server.answer ? await server.answer(url.pathname) : true;
        for (const [prefix, folder] of Object.entries(folders)) {
            if (allowed === false || !url.pathname.startsWith(prefix)) continue;
            let file = path.join(folder, decodeURIComponent(url.pathname.slice(prefix.length)));
            if (!file.startsWith(folder)) break;
            try {
                if (statSync(file).isDirectory()) file = path.join(file, "index.html");
                const extension = path.extname(file);
                const compressed =
                    gzip &&
                    typeof allowed !== "string" &&
                    !COMPRESSED.has(extension) &&
                    /\bgzip\b/.test(request.headers["accept-encoding"] ?? "");
                const body = typeof allowed === "string" ? allowed : bodyOf(file, compressed);
                response.writeHead(200, {
                    "Content-Type": CONTENT_TYPES[extension] ?? "application/octet-stream",
                    "Cache-Control": cacheControl,
                    ...(compressed ? { "Content-Encoding": "gzip" } : {}),
                    ...(allowed?.headers ?? {}),
                });
                server.sent += Buffer.byteLength(body) + 200;
                await sendThrough(server, response, Buffer.from(body));
                return;
            } catch {
                break;
            }
        }
        response.writeHead(404);
        response.end();
    });
    server.requests = [];
    server.sent = 0;
    server.link = null;
    server.lineFreeAt = 0;
    return new Promise((resolve) =>
        server.listen(0, "127.0.0.1", () => resolve({ server, address: `http://127.0.0.1:${server.address().port}` })),
    );
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The body sent in pieces, each when the server's one line is free for it.
async function sendThrough(server, response, body) {
    const bitsPerSecond = server.link?.bitsPerSecond;
    if (!bitsPerSecond) return response.end(body);
    const chunk = 8192;
    for (let at = 0; at < body.length; at += chunk) {
        const piece = body.subarray(at, at + chunk);
        const start = Math.max(performance.now(), server.lineFreeAt);
        server.lineFreeAt = start + (piece.length * 8 * 1000) / bitsPerSecond;
        await sleep(server.lineFreeAt - performance.now());
        response.write(piece);
    }
    response.end();
}
