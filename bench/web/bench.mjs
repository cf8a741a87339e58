// The web edition's benchmark: the game's start against a blank page, in
// Chromium, Firefox ESR and WebKitGTK, with the game's fonts installed and
// with none of them (a fontconfig that has only DejaVu Sans, the face the
// page falls back on), on the loopback link and on an emulated link of
// 40 ms and 10 Mbit/s; both pages served with gzip as a web host serves them,
// nothing cached, fresh pages, alternating, after a warm-up. Per case:
//   bytes on the wire: everything the server sent for the game's page,
//     headers included, until its start is drawn with its pictures;
//   first painted text: the browser's first contentful paint (every engine
//     reports it), of the game and of the blank page (one box and one line
//     of text in the browser's own face);
//   first accepted input: the moment the game takes input (the page marks
//     it "kvelbar-input"), against the blank page's first paint.
// Medians, and the ratios against the blank page of the same run. Then, in
// Chromium and Firefox (whose protocols run a script before the page's
// own): for every click of five play-throughs (both storylines won with the
// mouse, the answers typed, each input once the page has settled from the
// one before), the time from the click to the frame after it, which shows
// its result, against as many clicks on the blank page; and the three
// slowest controls to press; in Chromium again with its processor slowed
// CPU_SLOWDOWN times, as a phone's.
//
//   node bench/web/bench.mjs [ROUNDS]     (./bench.sh --web runs it; WebKit
//                                          needs an X display: bench.sh
//                                          starts one)
import { fileURLToPath } from "node:url";
import { serve } from "../../testing/web/browser.mjs";
import { withoutFonts } from "../../testing/web/fonts.mjs";
import { goalsLine, writeFigures, writeGoals } from "./figures.mjs";
import { answerBox, clickElement, input, nextFrame } from "../../testing/web/player.mjs";
import { loadEngine, loadRoads, playScript, siteDir } from "../../testing/web/script.mjs";

const rounds = Number(process.argv[2] ?? 11);
const warmUp = 2;
const ENGINES = (process.env.KVELBAR_BENCH_ENGINES ?? "chromium,firefox,webkit").split(",");
const CPU_SLOWDOWN = 4;

// The link: each response's first byte a round trip after its request, and
// every body through one shared line of `bitsPerSecond`.
const LINKS = {
    loopback: null,
    "40 ms, 10 Mbit/s": { latency: 40, bitsPerSecond: 10e6 },
};

const baselineDir = fileURLToPath(new URL(".", import.meta.url));
// Every load a first visit: no service worker to answer from its cache
// (bench/web/phone.mjs measures the second load with it).
const { server, address } = await serve({ "/baseline/": baselineDir, "/": siteDir }, { worker: "none", gzip: true });
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Only the fallback face.
const noFonts = withoutFonts();
const FONT_CASES = { installed: {}, "none installed": noFonts.env };

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// What the page has measured: its first contentful paint, the moment the
// game took input, and whether its pictures are in.
function measuredInPage(game) {
    const paint = performance.getEntriesByName("first-contentful-paint")[0];
    const input = performance.getEntriesByName("kvelbar-input")[0];
    const pictures = [...document.images].every((image) => image.complete || image.closest("[hidden]"));
    if (!paint || (game && (!input || !pictures))) return null;
    return { painted: paint.startTime, input: input?.startTime ?? null };
}

async function load(browser, url, game) {
    const page = await browser.newPage();
    server.sent = 0;
    await page.goto(url);
    const measured = await page.waitForFunction(measuredInPage, { timeout: 30000 }, game);
    const result = typeof measured.jsonValue === "function" ? await measured.jsonValue() : measured;
    await sleep(server.link ? 200 : 50); // the last bytes of what was asked for
    result.bytes = server.sent;
    await page.close();
    return result;
}

const { engines, launch } = await import("../../testing/web/engines.mjs");
const results = [];
for (const engineName of ENGINES) {
    for (const [fonts, env] of Object.entries(FONT_CASES)) {
        const browser = await launch({ name: engineName, env });
        const version = await browser.version();
        for (const [linkName, linkSpec] of Object.entries(LINKS)) {
            server.link = linkSpec;
            const game = { painted: [], input: [], bytes: [] };
            const blank = { painted: [] };
            for (let round = -warmUp; round < rounds; round += 1) {
                const order = round % 2 ? ["blank", "game"] : ["game", "blank"];
                for (const which of order) {
                    const measured =
                        which === "game"
                            ? await load(browser, `${address}/`, true)
                            : await load(browser, `${address}/baseline/baseline.html`, false);
                    if (round < 0) continue;
                    const into = which === "game" ? game : blank;
                    for (const key of Object.keys(into)) into[key].push(measured[key]);
                }
            }
            results.push({ engine: engines[engineName].title, version, fonts, link: linkName, game, blank });
            process.stderr.write(`${engines[engineName].title}, fonts ${fonts}, ${linkName}: done\n`);
        }
        await browser.close();
    }
}
// The time from each click to the frame after it, through a whole
// play-through, noted by a script installed before the page's own.
// Each click is named by what it pressed: its window and control, menu
// item or box button.
function noteResponses() {
    window.__responses = [];
    addEventListener(
        "click",
        (event) => {
            const started = event.timeStamp;
            const target = event.target.closest?.("[data-control], [data-menu], button");
            const within = target?.closest("[data-window], dialog");
            const words = target?.textContent.trim().replace(/\s+/g, " ") ?? "";
            const text = words.length > 20 ? `${words.slice(0, 19)}…` : words;
            const what = `${within?.dataset.window ?? within?.id ?? "page"} "${text}"`;
            requestAnimationFrame(() => setTimeout(() => window.__responses.push({ ms: performance.now() - started, what })));
        },
        true,
    );
}

// `slowdown`: the processor slowed that many times (Chromium alone).
async function playThrough(browser, gameEngine, designs, script, slowdown) {
    const page = await browser.newPage();
    if (slowdown > 1) await page.emulateCPUThrottling(slowdown);
    await page.evaluateOnNewDocument(noteResponses);
    await page.goto(`${address}/`);
    await page.waitForSelector("html[data-engine=ready] #message-box[open]");
    // The game alongside tells what the page is waiting on.
    const game = new gameEngine.Game(new Proxy({}, { get: () => () => {} }));
    game.start();
    // Each input once the page has settled from the one before, as the
    // player sees it: a window that went with the focus gone, a box's
    // button or field focused.
    await playScript(game, script, {
        input: async ({ verb, rest }) => {
            await nextFrame(page);
            await input(page, designs, verb, rest);
        },
        box: async (box, word) => {
            await nextFrame(page);
            await answerBox(page, box.kind, word);
        },
    });
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));
    const responses = await page.evaluate(() => window.__responses);
    game.delete();
    await page.close();
    return responses;
}

// As many clicks on the blank page, which does nothing with them, each
// made as the play-through makes them: the browser's own time from a click
// to its next frame, in the same run.
async function blankClicks(browser, count, slowdown) {
    const page = await browser.newPage();
    if (slowdown > 1) await page.emulateCPUThrottling(slowdown);
    await page.evaluateOnNewDocument(noteResponses);
    await page.goto(`${address}/baseline/baseline.html`);
    for (let i = 0; i < count; i += 1) {
        await nextFrame(page);
        await clickElement(page, "#box");
    }
    await nextFrame(page);
    const responses = await page.evaluate(() => window.__responses);
    await page.close();
    return responses;
}

server.link = null;
const gameEngine = await loadEngine();
const designs = JSON.parse(gameEngine.designs());
const both = (await loadRoads()).find((road) => road.name === "both storylines won");
const responses = [];
// Each engine as it is, and Chromium with its processor slowed as a
// phone's is (Chromium alone can slow it).
const CLICK_CASES = [
    ...ENGINES.filter((name) => engines[name].can.scriptBeforePage).map((name) => ({ name, slowdown: 1 })),
    ...(ENGINES.includes("chromium") ? [{ name: "chromium", slowdown: CPU_SLOWDOWN }] : []),
];
for (const { name: engineName, slowdown } of CLICK_CASES) {
    const browser = await launch({ name: engineName });
    const clicks = [];
    const blank = [];
    for (let i = 0; i < 5; i += 1) {
        const played = await playThrough(browser, gameEngine, designs, both.script, slowdown);
        clicks.push(...played);
        blank.push(...(await blankClicks(browser, played.length, slowdown)));
    }
    const title = engines[engineName].title;
    responses.push({ engine: slowdown > 1 ? `${title}, CPU slowed ${slowdown}x` : title, clicks, blank });
    await browser.close();
}
server.close();
noFonts.remove();

const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const ms = (value) => `${value.toFixed(1)} ms`;
const lines = [];
const row = (...cells) => lines.push(`| ${cells.join(" | ")} |`);
lines.push(`${rounds} alternating rounds after ${warmUp} of warm-up per case; medians.`, "");
row("engine", "fonts", "link", "bytes", "first text", "blank page", "ratio", "first input", "ratio", "");
row("---", "---", "---", "---", "---", "---", "---", "---", "---", "---");
// The goals, each against the blank page of the same run.
const GOALS = { kilobytes: { installed: 80, "none installed": 130 }, text: 1.3, input: 2, clickMs: 16.7 };
const goals = [];
for (const { engine, fonts, link: linkName, game, blank } of results) {
    const bytes = median(game.bytes);
    const text = median(game.painted);
    const base = median(blank.painted);
    const input = median(game.input);
    const missed = [];
    if (bytes > GOALS.kilobytes[fonts] * 1024) missed.push("bytes");
    if (text / base > GOALS.text) missed.push("first text");
    if (input / base > GOALS.input) missed.push("first input");
    for (const goal of ["bytes", "first text", "first input"]) goals.push({ group: engine, goal, met: !missed.includes(goal) });
    row(
        engine,
        fonts,
        linkName,
        kb(bytes),
        ms(text),
        ms(base),
        (text / base).toFixed(2),
        ms(input),
        (input / base).toFixed(2),
        missed.length ? `missed: ${missed.join(", ")}` : "met",
    );
}
const percentile = (values, p) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
};
lines.push("");
row("engine", "clicks", "median response", "95th percentile", "blank page: median, 95th percentile", "goal", "", "slowest (their median)");
row("---", "---", "---", "---", "---", "---", "---", "---");
for (const { engine, clicks, blank } of responses) {
    const times = clicks.map((click) => click.ms);
    const p95 = percentile(times, 95);
    const blankTimes = blank.map((click) => click.ms);
    // The three slowest of the controls pressed, by their median.
    const byWhat = new Map();
    for (const click of clicks) byWhat.set(click.what, [...(byWhat.get(click.what) ?? []), click]);
    const slowest = [...byWhat]
        .map(([what, same]) => ({ what, ms: median(same.map((click) => click.ms)) }))
        .sort((a, b) => b.ms - a.ms)
        .slice(0, 3)
        .map(({ what, ms: at }) => `${what.replaceAll("|", "/")} ${ms(at)}`);
    const base = `${ms(median(blankTimes))}, ${ms(percentile(blankTimes, 95))}`;
    const met = p95 <= GOALS.clickMs;
    goals.push({ group: engine, goal: "clicks", met });
    row(
        engine,
        clicks.length,
        ms(median(times)),
        ms(p95),
        base,
        `at most ${GOALS.clickMs} ms at the 95th percentile`,
        met ? "met" : "missed",
        slowest.join("; "),
    );
}
const versions = [...new Set(results.map((r) => r.version))].join("; ");
lines.push(
    "",
    `Goals: bytes at most ${GOALS.kilobytes.installed} KB with the fonts installed and ${GOALS.kilobytes["none installed"]} KB without; ` +
        `first text at most ${GOALS.text} x the blank page's; first input at most ${GOALS.input} x the blank page's first paint. ${versions}.`,
);
writeFigures("desktop browsers", lines);
writeGoals("desktop browsers", `Desktop browsers (fonts installed or not, loopback or 40 ms): ${goalsLine(goals)}.`);
