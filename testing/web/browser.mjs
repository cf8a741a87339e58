// The site served on the loopback address for the web tests and the
// benchmark, as a static host serves it, and the browsers that load it
// (engines.mjs: Chromium unless KVELBAR_WEB_ENGINE names another).
import { readFileSync, statSync } from "node:fs";
import http from "node:http";
import path from "node:path";

export { launch } from "./engines.mjs";

// What a static host sends each of the site's files as, by its extension;
// the benchmarks' servers send the same.
export const CONTENT_TYPES = {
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

// Serves `folders` (URL prefix to folder) without compression, and without
// caching unless `cacheControl` allows it as most static hosts do;
// resolves to the server and its address. `server.answer(path)`, when set,
// is asked first of each request: it may hold the request (a promise), and
// refuses it when it resolves to false, as a host would with 404, or gives
// a text to send instead of the file, or { headers } to send with it.
// Without `worker`, the site's service worker (sw.js) is served as one that
// keeps and answers nothing, so that every visit is a first one, from the
// server.
const IDLE_WORKER = "// A worker that keeps nothing and leaves every request to the network.\n";
export function serve(folders, { worker = true, cacheControl = "no-store" } = {}) {
    const server = http.createServer(async (request, response) => {
        const url = new URL(request.url, "http://localhost");
        const idle = !worker && url.pathname.endsWith("/sw.js");
        const allowed = idle ? IDLE_WORKER : server.answer ? await server.answer(url.pathname) : true;
        for (const [prefix, folder] of Object.entries(folders)) {
            if (allowed === false || !url.pathname.startsWith(prefix)) continue;
            let file = path.join(folder, decodeURIComponent(url.pathname.slice(prefix.length)));
            if (!file.startsWith(folder)) break;
            try {
                if (statSync(file).isDirectory()) file = path.join(file, "index.html");
                const body = typeof allowed === "string" ? allowed : readFileSync(file);
                response.writeHead(200, {
                    "Content-Type": CONTENT_TYPES[path.extname(file)] ?? "application/octet-stream",
                    "Cache-Control": cacheControl,
                    ...(allowed?.headers ?? {}),
                });
                response.end(body);
                return;
            } catch {
                break;
            }
        }
        response.writeHead(404);
        response.end();
    });
    return new Promise((resolve) =>
        server.listen(0, "127.0.0.1", () => resolve({ server, address: `http://127.0.0.1:${server.address().port}` })),
    );
}
