// The web edition's benchmark, in one Chromium run:
//   start-up: from navigation to the frame that shows the main window and the
//     introduction's box (fonts and pictures loaded), against a blank page
//     holding one empty 662 x 447 box; fresh pages, alternating, after a
//     warm-up; medians and their ratio; the same in English (?lang=en), whose
//     page also loads its translations;
//   transfer: the bytes of every file the page fetches, gzip-compressed as a
//     web host would send them, fonts apart;
//   response: from each click of a whole play-through (both storylines won,
//     with the mouse, the answers typed) to the frame after it, which shows
//     its result; median and 95th percentile.
//
//   node bench/web/bench.mjs [ROUNDS]     (./bench.sh --web runs it)
import { gzipSync } from "node:zlib";
import { fileURLToPath } from "node:url";
import { launch, serve } from "../../testing/web/browser.mjs";
import { answerBox, input } from "../../testing/web/player.mjs";
import { loadEngine, loadRoads, playScript, siteDir } from "../../testing/web/script.mjs";

const rounds = Number(process.argv[2] ?? 21);
const warmUp = 3;
const playThroughs = 5;

// Installed before the page's own scripts: notes the time of the first frame
// after `ready` holds, and the time from each click to the frame after it.
function instrument(ready) {
    return `(() => {
        const ready = ${ready};
        const afterNextPaint = (done) => requestAnimationFrame(() => setTimeout(done));
        const watch = () => requestAnimationFrame(() => {
            if (ready()) setTimeout(() => { window.__paintedAt = performance.now(); });
            else watch();
        });
        watch();
        new MutationObserver(() => {
            if (document.documentElement?.dataset.engine && !window.__inputAt) window.__inputAt = performance.now();
        }).observe(document, { attributes: true, subtree: true });
        window.__responses = [];
        addEventListener("click", (event) => {
            const started = event.timeStamp;
            afterNextPaint(() => window.__responses.push(performance.now() - started));
        }, true);
    })();`;
}

const gameReady = `() => {
    const main = document.querySelector('#desktop > .window[data-window="Hlavni"]:not([hidden])');
    return Boolean(main && document.querySelector("#message-box[open]") &&
        [...document.fonts].every((font) => font.status === "loaded" || font.status === "unloaded") &&
        [...main.querySelectorAll("img")].every((image) => image.complete));
}`;
const baselineReady = `() => Boolean(document.getElementById("box"))`;

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const percentile = (values, p) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
};

const baselineDir = fileURLToPath(new URL(".", import.meta.url));
const { server, address } = await serve({ "/baseline/": baselineDir, "/": siteDir });
const browser = await launch();

async function startUp(url, ready) {
    const page = await browser.newPage();
    await page.setCacheEnabled(false);
    await page.evaluateOnNewDocument(instrument(ready));
    await page.goto(url, { waitUntil: "load" });
    const painted = await (await page.waitForFunction(() => window.__paintedAt, { polling: "raf" })).jsonValue();
    const input = ready === gameReady ? await (await page.waitForFunction(() => window.__inputAt)).jsonValue() : 0;
    await page.close();
    return { painted, input };
}

const pages = {
    game: () => startUp(`${address}/`, gameReady),
    english: () => startUp(`${address}/?lang=en`, gameReady),
    baseline: () => startUp(`${address}/baseline/baseline.html`, baselineReady),
};
for (let i = 0; i < warmUp; i += 1) for (const measure of Object.values(pages)) await measure();
const times = { game: [], english: [], baseline: [] };
const takesInput = { game: [], english: [] };
for (let round = 0; round < rounds; round += 1) {
    const order = round % 2 ? ["baseline", "english", "game"] : ["game", "english", "baseline"];
    for (const name of order) {
        const { painted, input } = await pages[name]();
        times[name].push(painted);
        if (name !== "baseline") takesInput[name].push(input);
    }
}

// What the page transfers, from a first visit through a whole play-through.
async function playThrough(engine, designs, script, transfer) {
    const page = await browser.newPage();
    await page.setCacheEnabled(false);
    await page.evaluateOnNewDocument(instrument(gameReady));
    if (transfer)
        page.on("response", async (response) => {
            const body = await response.buffer().catch(() => Buffer.alloc(0));
            const font = response.request().resourceType() === "font";
            const gzip = gzipSync(body, { level: 9 }).length;
            transfer.push({ url: response.url(), raw: body.length, gzip, font });
        });
    await page.goto(`${address}/`, { waitUntil: "load" });
    await page.waitForFunction(() => window.__paintedAt);
    // The game alongside, which tells what the page is waiting on.
    const game = new engine.Game(new Proxy({}, { get: () => () => {} }));
    game.start();
    await playScript(game, script, {
        input: ({ verb, rest }) => input(page, designs, verb, rest),
        box: (box, word) => answerBox(page, box.kind, word),
    });
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));
    const responses = await page.evaluate(() => window.__responses);
    game.delete();
    await page.close();
    return responses;
}

const engine = await loadEngine();
const designs = JSON.parse(engine.designs());
const both = (await loadRoads()).find((road) => road.name === "both storylines won");
const transfer = [];
const responses = [];
for (let i = 0; i < playThroughs; i += 1)
    responses.push(...(await playThrough(engine, designs, both.script, i === 0 ? transfer : null)));
const version = await browser.version();
await browser.close();
server.close();

const kb = (bytes) => (bytes / 1024).toFixed(1);
const game = median(times.game);
const baseline = median(times.baseline);
const sent = transfer.filter((file) => !file.font);
const gzip = sent.reduce((sum, file) => sum + file.gzip, 0);
const fonts = transfer.filter((file) => file.font).reduce((sum, file) => sum + file.raw, 0);
const p95 = percentile(responses, 95);
const verdict = (met) => (met ? "met" : "MISSED");
const row = (...cells) => console.log(`| ${cells.join(" | ")} |`);
const ms = (value) => `${value.toFixed(1)} ms`;
console.log(`${version}; ${rounds} alternating rounds after ${warmUp} of warm-up; ${playThroughs} play-throughs.\n`);
row("measure", "web edition", "baseline", "ratio or figure", "goal", "");
row("---", "---", "---", "---", "---", "---");
const ratio = game / baseline;
row("start-up to the main window and the introduction painted (median)", ms(game), ms(baseline),
    ratio.toFixed(2), "at most 1.5", verdict(ratio <= 1.5));
row("start-up until the game takes input (median)", ms(median(takesInput.game)), "", "", "", "");
const english = median(times.english);
row("the same in English: painted (median)", ms(english), ms(baseline), (english / baseline).toFixed(2), "at most 1.5",
    verdict(english / baseline <= 1.5));
row("the same in English: until the game takes input (median)", ms(median(takesInput.english)), "", "", "", "");
row(`bytes transferred, gzip, fonts apart (${sent.length} files)`, `${kb(gzip)} KB`, "", `${kb(gzip)} KB`,
    "at most 100 KB", verdict(gzip <= 100 * 1024));
row(`response to a click, to the next frame (${responses.length} clicks)`, `median ${ms(median(responses))}`, "",
    `95th percentile ${ms(p95)}`, "at most 16.7 ms at the 95th percentile", verdict(p95 <= 16.7));
const files = sent.map((file) => `${file.url.replace(address, "")} ${kb(file.gzip)} KB`).join(", ");
console.log(`\nFiles (gzip): ${files}; fonts fetched: ${kb(fonts)} KB, as they are.`);
