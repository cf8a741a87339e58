// The browser side of the web tests and the benchmark: the site served on
// the loopback address, and Debian's Chromium, found on PATH, headless with
// a fresh profile and nothing reaching out to the network.
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import http from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".ttf": "font/ttf",
    ".otf": "font/otf",
    ".txt": "text/plain; charset=utf-8",
};

// Serves `folders` (URL prefix to folder) as a static host would, without
// compression; resolves to the server and its address.
export function serve(folders) {
    const server = http.createServer((request, response) => {
        const url = new URL(request.url, "http://localhost");
        for (const [prefix, folder] of Object.entries(folders)) {
            if (!url.pathname.startsWith(prefix)) continue;
            let file = path.join(folder, decodeURIComponent(url.pathname.slice(prefix.length)));
            if (!file.startsWith(folder)) break;
            try {
                if (statSync(file).isDirectory()) file = path.join(file, "index.html");
                const body = readFileSync(file);
                response.writeHead(200, {
                    "Content-Type": TYPES[path.extname(file)] ?? "application/octet-stream",
                    "Cache-Control": "no-store",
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

function chromiumOnPath() {
    for (const name of ["chromium", "chromium-browser"]) {
        const found = spawnSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).stdout.trim();
        if (found) return found;
    }
    throw new Error("no chromium on PATH (tools/setup.sh installs Debian's)");
}

// Chromium with a fresh profile that is removed again on close, asking
// pages for `languages` (navigator.languages, "en-GB,en"); Czech unless told.
export async function launch({ languages = "cs" } = {}) {
    const profile = mkdtempSync(path.join(tmpdir(), "kvelbar-chromium-"));
    const args = [
        "--headless",
        "--disable-gpu",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--no-first-run",
        "--disable-quic",
        `--user-data-dir=${profile}`,
        "--window-size=1280,900",
        `--accept-lang=${languages}`,
    ];
    // Chromium refuses to start as root with its sandbox on.
    if (process.getuid?.() === 0) args.push("--no-sandbox");
    const browser = await puppeteer.launch({
        executablePath: chromiumOnPath(),
        headless: true,
        args,
        ignoreDefaultArgs: ["--enable-automation"],
        defaultViewport: { width: 1280, height: 900 },
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        rmSync(profile, { recursive: true, force: true });
    };
    return browser;
}
