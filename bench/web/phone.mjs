// The web edition's benchmark on a phone: Chromium emulating a 360 x 740
// phone (device pixel ratio 3, touch) on a slow mobile link (150 ms round
// trip, 1.6 Mbit/s down, 750 kbit/s up) with its processor slowed 4 times,
// as Chromium's DevTools emulate them; the site and the blank page served
// with gzip as a web host serves them. Alternating, after a warm-up, each
// first visit in a browser context of its own (no cache, no worker):
//   first painted window: the first contentful paint, of the game and of
//     the blank page (bench/web/baseline.html);
//   first accepted input: the moment the game takes input (the page marks
//     it "kvelbar-input"), against the blank page's first paint;
//   the whole first visit: the bytes on the wire (what the server sent,
//     headers included) and the files asked for more than once, until the
//     service worker has installed and taken over;
//   what the first visit asks for before the game takes input: per file
//     its bytes on the wire and when it arrived (resource timing);
//   second load: the game opened again in the same context once its
//     service worker is in place, the same two moments, and how many of
//     the page's requests reached the server (the worker's own check for a
//     new build apart).
// Medians, and the ratios against the blank page of the same run.
//
//   node bench/web/phone.mjs [ROUNDS]     (./bench.sh --web runs it)
import { fileURLToPath } from "node:url";
import { launch, serve } from "../../testing/web/browser.mjs";
import { PHONES, emulatePhone } from "../../testing/web/phone.mjs";
import { siteDir } from "../../testing/web/script.mjs";
import { goalsLine, writeFigures, writeGoals } from "./figures.mjs";

const rounds = Number(process.argv[2] ?? 11);
const warmUp = 2;
const PHONE = PHONES[0];
const NETWORK = { download: 1.6e6 / 8, upload: 750e3 / 8, latency: 150 };
const CPU_SLOWDOWN = 4;

const baselineDir = fileURLToPath(new URL(".", import.meta.url));
// Served as a host that has every file checked each time serves them.
const { server, address } = await serve({ "/baseline/": baselineDir, "/": siteDir }, { cacheControl: "no-cache", gzip: true });

// The first paint, the first input and, for the game, the moments of its
// start's phases (PHASES) since the navigation began.
function measuredInPage(game) {
    const paint = performance.getEntriesByName("first-contentful-paint")[0];
    const input = performance.getEntriesByName("kvelbar-input")[0];
    if (!paint || (game && !input)) return null;
    const at = (name) => performance.getEntriesByName(name)[0]?.startTime ?? null;
    const wasm = performance.getEntriesByType("resource").find((entry) => entry.name.endsWith("/engine.wasm"));
    const phases = {
        page: performance.getEntriesByType("navigation")[0]?.responseEnd ?? null,
        script: at("kvelbar-script"),
        "wasm asked": wasm?.startTime ?? null,
        "wasm arrived": wasm?.responseEnd ?? null,
        compiled: at("kvelbar-engine-compiled"),
        created: at("kvelbar-engine-created"),
        input: input?.startTime ?? null,
    };
    // Every file asked for before the game took input, the page first:
    // what it cost on the wire (headers included) and when it had come.
    const navigation = performance.getEntriesByType("navigation")[0];
    const files = [navigation, ...performance.getEntriesByType("resource")]
        .filter((entry) => entry && (!input || entry.startTime < input.startTime))
        .map((entry) => ({ file: new URL(entry.name).pathname, bytes: entry.transferSize, arrived: entry.responseEnd }));
    return { painted: paint.startTime, input: input?.startTime ?? null, phases, files };
}
// The start's phases as the table names them.
const PHASES = {
    page: "the page arrived",
    "wasm asked": "the wasm asked for",
    script: "the page's script runs",
    "wasm arrived": "the wasm arrived (compiled as it came)",
    compiled: "the engine compiled and instantiated",
    created: "the engine's runtime ready",
    input: "the game takes input",
};

async function open(context, url, game) {
    const page = await context.newPage();
    await emulatePhone(page, PHONE);
    await page.emulateNetworkConditions(NETWORK);
    await page.emulateCPUThrottling(CPU_SLOWDOWN);
    server.requests = [];
    server.sent = 0;
    await page.goto(url);
    const measured = await (await page.waitForFunction(measuredInPage, { timeout: 60000 }, game)).jsonValue();
    return { page, measured };
}

const browser = await launch();
const version = await browser.version();
const first = { painted: [], input: [], bytes: [], twice: [], phases: [], files: [] };
const second = { painted: [], input: [], requests: [] };
const blank = { painted: [] };
for (let round = -warmUp; round < rounds; round += 1) {
    for (const which of round % 2 ? ["blank", "game"] : ["game", "blank"]) {
        const context = await browser.createBrowserContext();
        if (which === "blank") {
            const { measured } = await open(context, `${address}/baseline/baseline.html`, false);
            if (round >= 0) blank.painted.push(measured.painted);
        } else {
            const { page, measured } = await open(context, `${address}/`, true);
            await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 });
            await new Promise((resolve) => setTimeout(resolve, 500)); // the last bytes of the install
            const { requests, sent } = server;
            const visit = { bytes: sent, twice: new Set(requests.filter((file, at) => requests.indexOf(file) !== at)).size };
            await page.close();
            const again = await open(context, `${address}/`, true);
            const fromServer = server.requests.filter((file) => file !== "/sw.js").length;
            if (round >= 0) {
                for (const key of ["painted", "input"]) first[key].push(measured[key]);
                first.bytes.push(visit.bytes);
                first.twice.push(visit.twice);
                first.phases.push(measured.phases);
                first.files.push(measured.files);
                for (const key of ["painted", "input"]) second[key].push(again.measured[key]);
                second.requests.push(fromServer);
            }
        }
        await context.close();
    }
}
await browser.close();
server.close();

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (value) => `${value.toFixed(0)} ms`;
const lines = [];
const row = (...cells) => lines.push(`| ${cells.join(" | ")} |`);
const base = median(blank.painted);
const goals = [];
// "met" or "missed", the goal kept for the goals' line in docs/performance.md.
const verdict = (goal, met) => (goals.push({ goal, met }), met ? "met" : "missed");
const judged = (value, most, goal) => `${(value / base).toFixed(2)} | at most ${most} | ${verdict(goal, value / base <= most)}`;
lines.push(
    `On a phone: ${PHONE.width} x ${PHONE.height} at ${PHONE.viewport.deviceScaleFactor}x, ${NETWORK.latency} ms, ` +
        `${(NETWORK.download * 8) / 1e6} Mbit/s, CPU slowed ${CPU_SLOWDOWN}x; ${rounds} alternating rounds after ${warmUp} of warm-up; medians. ${version}.`,
    "",
);
row("measure", "web edition", "blank page", "ratio", "goal", "");
row("---", "---", "---", "---", "---", "---");
row(
    "first visit: first painted window",
    ms(median(first.painted)),
    ms(base),
    judged(median(first.painted), 1.3, "first visit's first paint"),
);
row("first visit: first accepted input", ms(median(first.input)), ms(base), judged(median(first.input), 2.5, "first visit's first input"));
const visitBytes = median(first.bytes);
row(
    "first visit, the worker's install included: bytes on the wire",
    `${(visitBytes / 1024).toFixed(1)} KB`,
    "",
    "",
    "at most 150 KB",
    verdict("first visit's bytes", visitBytes <= 150 * 1024),
);
const twice = Math.max(...first.twice);
row(
    "first visit, the worker's install included: files asked for twice",
    String(twice),
    "",
    "",
    "none",
    verdict("no file asked for twice", twice === 0),
);
row(
    "second load, from the worker: first painted window",
    ms(median(second.painted)),
    ms(base),
    judged(median(second.painted), 1.2, "second load's first paint"),
);
row(
    "second load, from the worker: first accepted input",
    ms(median(second.input)),
    ms(base),
    judged(median(second.input), 1.2, "second load's first input"),
);
const most = Math.max(...second.requests);
row(
    "second load: the page's requests that reached the server",
    String(most),
    "",
    "",
    "none",
    verdict("second load from the worker alone", most === 0),
);
lines.push("", "Where the first visit's time goes, since the navigation began (medians):", "");
row("phase", "at");
row("---", "---");
for (const [phase, said] of Object.entries(PHASES)) {
    const times = first.phases.map((phases) => phases[phase]).filter((value) => value !== null);
    row(said, times.length ? ms(median(times)) : "not measured");
}
// Per file, the medians of the rounds that asked for it before the input.
lines.push("", "What the first visit asks for before the game takes input, in the order asked (medians):", "");
row("file", "bytes on the wire", "arrived", "rounds");
row("---", "---", "---", "---");
const asked = [...new Set(first.files.flatMap((files) => files.map(({ file }) => file)))];
let total = 0;
for (const file of asked) {
    const seen = first.files.flatMap((files) => files.filter((entry) => entry.file === file));
    const bytes = median(seen.map((entry) => entry.bytes));
    total += bytes;
    row(file, `${(bytes / 1024).toFixed(1)} KB`, ms(median(seen.map((entry) => entry.arrived))), `${seen.length} of ${rounds}`);
}
row("all of them", `${(total / 1024).toFixed(1)} KB`, "", "");
writeFigures("phone", lines);
writeGoals("phone", `On a phone: ${goalsLine(goals)}.`);
