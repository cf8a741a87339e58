// The web edition's page in one browser engine (testing/web/engines.mjs:
// Chromium, Firefox ESR or WebKitGTK, as KVELBAR_WEB_ENGINE says), played as
// a player plays it:
// every road of the shared table (testing/outcomes.h) by clicking the
// page's real buttons, menus, option buttons and close boxes and typing into
// the real input box, both storylines and the losing endings among them; the
// hard storyline with the keyboard alone. After every input the page shows
// exactly what a game played alongside under Node holds. While a box is open
// nothing else takes input; the accessibility tree names every control with
// its role; the controls lie at their design boxes; the page asks for nothing
// but its own files and stores nothing. What an engine's protocol cannot
// give a test is said where that test stands.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { accessibilityViolations } from "../../testing/web/axe.mjs";
import { serve } from "../../testing/web/browser.mjs";
import { can, engine as browserEngine, launch, needs } from "../../testing/web/engines.mjs";
import {
    answerBox,
    clickElement,
    disagreement,
    drawnElements,
    frameDifferences,
    input,
    nextFrame,
    pageState,
    reachable,
} from "../../testing/web/player.mjs";
import {
    loadEngine,
    loadKeyboardRoad,
    loadNamedRoads,
    loadRoads,
    outcomeMismatch,
    playScript,
    siteDir,
    translations,
    translator,
} from "../../testing/web/script.mjs";

let server;
let address;
let browser;
let engine;
let designs;
let roads;
// A listener of every view event, for a game alongside that is told nothing.
let quiet;
let named;
let keyboard;

before(async () => {
    // Each page a first visit, its worker one that keeps nothing: the site's
    // own worker, which answers from its cache, is played on phones
    // (phone.test.mjs).
    ({ server, address } = await serve({ "/": siteDir }, { worker: false }));
    browser = await launch();
    engine = await loadEngine();
    designs = JSON.parse(engine.designs());
    quiet = Object.fromEntries(engine.viewEvents().map((event) => [event, () => {}]));
    roads = await loadRoads();
    named = await loadNamedRoads();
    keyboard = await loadKeyboardRoad();
});

after(async () => {
    await browser?.close();
    server?.close();
});

// A fresh page with the game started: the main window and the introduction,
// in `language` (Czech, the browser's, unless the query asks for another).
// What it fetches and every error it reports are checked at its close.
async function openGame({ query = "", language = "cs" } = {}) {
    const page = await browser.newPage();
    await page.goto(`${address}/${query}`);
    await page.waitForSelector("html[data-engine=ready] #message-box[open]");
    assert.equal(await page.evaluate(() => document.documentElement.lang), language);
    const game = new engine.Game(quiet);
    game.start();
    return { page, game, tr: translator(language) };
}

async function closeGame({ page, game }) {
    assert.deepEqual(await page.errors(), [], "the page reports no error");
    const foreign = (await page.fetched()).filter((url) => !url.startsWith(`${address}/`));
    assert.deepEqual(foreign, [], "the page asks for nothing but its own files");
    const stored = await page.evaluate(async () => ({
        local: localStorage.length,
        session: sessionStorage.length,
        cookie: document.cookie,
        databases: (await indexedDB.databases()).length,
        caches: (await caches.keys()).length,
    }));
    assert.deepEqual(stored, { local: 0, session: 0, cookie: "", databases: 0, caches: 0 }, "the page stores nothing");
    game.delete();
    await page.close();
}

async function agree(page, game, after, tr) {
    await nextFrame(page);
    const problem = disagreement(await pageState(page), game, designs, tr);
    assert.equal(problem, null, `after ${after}`);
    assert.deepEqual(await overlapsOnPage(page), [], `after ${after}: shown controls overlap`);
}

// The pairs of controls whose designs overlap, as "window: first and
// second", shared with the desktop's test.
const overlapsByDesign = Object.entries(
    JSON.parse(readFileSync(new URL("../../testing/overlaps.json", import.meta.url), "utf8")).overlaps,
).flatMap(([window, pairs]) => pairs.flatMap(([a, b]) => [`${window}: ${a} and ${b}`, `${window}: ${b} and ${a}`]));

// Every two shown controls of one window and one container (the client
// area or a frame) that overlap on the page, but those the designs overlap.
async function overlapsOnPage(page) {
    const found = await page.evaluate(() => {
        const pairs = [];
        for (const window of document.querySelectorAll("#desktop > .window")) {
            const shown = [...window.querySelectorAll(".client [data-control]")].filter((control) => control.checkVisibility());
            for (const [i, a] of shown.entries())
                for (const b of shown.slice(i + 1)) {
                    if (a.parentElement !== b.parentElement) continue;
                    const [p, q] = [a.getBoundingClientRect(), b.getBoundingClientRect()];
                    // Half a pixel of a text's width is no overlap.
                    const apart = p.right <= q.left + 0.5 || q.right <= p.left + 0.5 || p.bottom <= q.top + 0.5 || q.bottom <= p.top + 0.5;
                    if (!apart) pairs.push(`${window.dataset.window}: ${a.dataset.control} and ${b.dataset.control}`);
                }
        }
        return pairs;
    });
    return found.filter((pair) => !overlapsByDesign.includes(pair));
}

// Every input a page's controls can give, given without the mouse (as a
// script could): the game refuses them all while a box is open, and the
// page shows nothing new.
async function tryEverythingBehindTheBox(page, game, box, tr) {
    await page.evaluate(() => {
        const behind = document.querySelectorAll(
            "#desktop .client button, #desktop .client input, #desktop .menu-list button, #desktop .close",
        );
        for (const control of behind) if (control.checkVisibility()) control.click();
    });
    await agree(page, game, `inputs behind "${box.text}"`, tr);
}

// What a screen reader finds on the page, from Chromium's accessibility
// tree: per window on the page (by its name) its description; the live
// region's text; the open box's button's description and the field's
// name. And from the page: every window's shown story labels (all its shown
// labels, or in a window with a menu bar those of its frames).
async function heardState(page) {
    const labels = await page.evaluate(() => {
        const shown = {};
        for (const root of document.querySelectorAll("#desktop > .window:not([hidden])")) {
            const framedOnly = Boolean(root.querySelector(".menubar"));
            shown[root.dataset.window] = [...root.querySelectorAll(".label")]
                .filter((label) => label.checkVisibility() && (!framedOnly || label.closest("fieldset")))
                .map((label) => label.textContent);
        }
        return shown;
    });
    const tree = await page.accessibility.snapshot({ interestingOnly: false });
    const windows = {};
    let news = "";
    let box = null;
    const controlsDescribed = [];
    const textOf = (node) => [node.name ?? "", ...(node.children ?? []).map(textOf)].join(" ");
    const walk = async (node, window) => {
        if (node.role === "status") news = textOf(node);
        if (node.role === "dialog" || node.role === "alertdialog") {
            const handle = await node.elementHandle();
            const name = await handle?.evaluate((element) => element.dataset.window ?? element.id);
            if (name === "message-box" || name === "input-box") box = { description: node.description ?? "", field: "" };
            // A window is read by its name (its first quadrant's title) and
            // its description, and then the control the focus takes there.
            else if (name) {
                windows[name] = `${node.name ?? ""} ${node.description ?? ""}`;
                window = name;
            }
        }
        if (node.role === "textbox" && box) box.field = node.name;
        if (node.role === "button" && box && node.description) box.description = node.description;
        // A window's control described by what the input brought (the
        // opened window's texts, or after a box what it revealed).
        else if (node.description && !box && node.role !== "dialog") {
            controlsDescribed.push(node.description);
            if (window) windows[window] += ` ${node.description}`;
        }
        for (const child of node.children ?? []) await walk(child, window);
    };
    await walk(tree, null);
    const described = Object.entries(windows).map(([name, description]) => [name, squeeze(description)]);
    return {
        labels,
        windows: Object.fromEntries(described),
        news: squeeze([news, ...controlsDescribed].join(" ")),
        box: box && { description: squeeze(box.description), field: squeeze(box.field) },
    };
}

const squeeze = (text) => text.split(/\s+/).filter(Boolean).join(" ");

// After an input: every story label that came on screen is told, in the
// opened window's name and description, or in the live region (after a box,
// the description of the control the focus goes back to); an open box's
// text is its button's description, or its field's name.
async function assertHeard(page, game, before, after, tr) {
    await nextFrame(page);
    const now = await heardState(page);
    for (const [name, labels] of Object.entries(now.labels)) {
        const earlier = before?.labels[name];
        const fresh = labels.filter((label) => !earlier?.includes(label));
        const told = earlier ? now.news : (now.windows[name] ?? "");
        for (const label of fresh)
            assert.ok(told.includes(squeeze(label)), `after ${after}: "${label}" in ${name} is not told (told: "${told}")`);
    }
    const box = game.pendingBox();
    if (box) {
        const text = squeeze(tr(box.window, box.text));
        assert.ok(now.box, `after ${after}: no box in the accessibility tree`);
        const read = box.kind === "message" ? now.box.description : now.box.field;
        assert.equal(read, text, `after ${after}: the box is read as "${read}"`);
    }
    return now;
}

// The script's answer typed on the page as the player reads the game's
// words: in the page's language; the game is given the word itself.
const asShown = (tr) => (box, word) => [tr(box.window, word), word];

// Plays a script on the page and in the game alongside; returns the texts
// of the boxes after the introduction. `typeAs` gives, for a question and
// the script's answer, what is typed on the page and what the game alongside
// is given; `answer(page, kind, typed)` answers a box on the page (with the
// mouse unless told); `visit(after)` is called whenever page and game agree.
async function playAlongside(opened, script, { typeAs = asShown(opened.tr), answer = answerBox, visit } = {}) {
    const { page, game, tr } = opened;
    // What a screen reader found after the last input, kept with the page
    // from one script to the next; read from the accessibility tree, which
    // only Chromium's protocol gives.
    const hear = async (after) => {
        if (can.accessibilityTree) opened.heard = await assertHeard(page, game, opened.heard ?? null, after, tr);
    };
    const seen = await playScript(game, script, {
        input: ({ verb, rest }) => input(page, designs, verb, rest),
        async refused({ verb, rest }) {
            assert.equal(await reachable(page, verb, rest), false, `${verb} ${rest} is within the player's reach`);
        },
        async box(box, word) {
            await agree(page, game, `before "${box.text}"`, tr);
            await hear(`before "${box.text}"`);
            await visit?.(`before "${box.text}"`);
            await tryEverythingBehindTheBox(page, game, box, tr);
            await answer(page, box.kind, word === undefined ? undefined : typeAs(box, word)[0]);
        },
        typed: (box, word) => typeAs(box, word)[1],
        async after({ verb, rest }) {
            await agree(page, game, `${verb} ${rest}`, tr);
            if (!game.ended()) await hear(`${verb} ${rest}`);
            await visit?.(`${verb} ${rest}`);
        },
    });
    await agree(page, game, "the script", tr);
    return seen.slice(1);
}

describe(`the page in ${browserEngine.title}`, () => {
    test("every road of the shared table, played with the mouse", async (t) => {
        for (const road of roads) {
            await t.test(road.name, async (played) => {
                const opened = await openGame();
                const boxes = await playAlongside(opened, road.script);
                assert.equal(outcomeMismatch(opened.game, designs, road, boxes), null);
                // Heard along the road where the engine gives what a screen
                // reader finds; said as a skip where it does not.
                if (!can.accessibilityTree) await played.test("heard by a screen reader", needs("accessibilityTree"), () => {});
                if (road.ended) {
                    const over = await opened.page.$eval("#game-over", (panel) => ({
                        shown: panel.checkVisibility(),
                        text: [...panel.children].map((part) => part.textContent),
                        focused: document.activeElement.id,
                        windows: document.querySelectorAll("#desktop > .window").length,
                    }));
                    assert.deepEqual(over, {
                        shown: true,
                        text: ["Hra skončila.", "Hrát znovu"],
                        focused: "play-again",
                        windows: 0,
                    });
                }
                await closeGame(opened);
            });
        }
    });

    // The engine's wasm is asked for with the page's first files, not once
    // the page's script has run, and downloaded once: the page's script is
    // held back until the wasm has been asked for.
    test("the engine's wasm asked for in the first round trip, and once", async () => {
        const page = await browser.newPage();
        const asked = [];
        let wasmAsked;
        const wasm = new Promise((resolve) => (wasmAsked = resolve));
        server.answer = (path) => {
            asked.push(path);
            if (path.endsWith("/engine.wasm")) wasmAsked("the wasm first");
            if (!path.endsWith("/kvelbar.js")) return true;
            return Promise.race([wasm, new Promise((resolve) => setTimeout(() => resolve("the script first"), 5000))]).then((first) => {
                asked.push(first);
                return true;
            });
        };
        try {
            await page.goto(`${address}/`);
            await page.waitForSelector("html[data-engine=ready]");
        } finally {
            server.answer = null;
        }
        assert.ok(asked.includes("the wasm first"), `asked in this order: ${asked.join(" ")}`);
        assert.equal(asked.filter((path) => path.endsWith("/engine.wasm")).length, 1, asked.join(" "));
        await page.close();
    });

    // On a first visit the engine's wasm, the largest file the game needs to
    // take input, is the first the page asks for, before its scripts and the
    // pictures of its first frame; and until the game takes input nothing
    // is asked for that the first frame does not need: no picture at another
    // density than the screen's, no font file (the faces are installed
    // here), no language table, no icon of an installed game (Firefox took
    // the touch icon when the page named one).
    test("a first visit asks for the wasm first, and for nothing the first frame does not need", async (t) => {
        const page = await browser.newPage();
        const asked = [];
        let ready = false;
        server.answer = (path) => {
            if (!ready) asked.push(path);
            return true;
        };
        try {
            await page.goto(`${address}/`);
            await page.waitForSelector("html[data-engine=ready]");
            ready = true;
        } finally {
            server.answer = null;
        }
        const dense = (await page.evaluate(() => window.devicePixelRatio)) > 1;
        const firstFrame = (path) =>
            ["/", "/engine.wasm", "/engine.js", "/kvelbar.js", "/browsercheck.js"].includes(path) ||
            // The browser's own fetches, of the page's icon and manifest.
            ["/pictures/icon.svg", "/manifest.webmanifest"].includes(path) ||
            (/^\/pictures\/[^/]+\.png$/.test(path) && !/^\/pictures\/icon-\d+\.png$/.test(path) && path.includes("@2x") === dense);
        assert.deepEqual(
            asked.filter((path) => !firstFrame(path)),
            [],
            `asked in this order: ${asked.join(" ")}`,
        );
        await t.test("the wasm first after the page", needs("firstScriptFirst"), () => {
            assert.deepEqual(asked.slice(0, 2), ["/", "/engine.wasm"], `asked in this order: ${asked.join(" ")}`);
        });
        await page.close();
    });

    // The page draws the game's start as the engine gave it when the site
    // was built, before the engine has loaded; an OK given meanwhile is
    // given to the game once it is there.
    test("the introduction answered before the engine has loaded", async () => {
        const page = await browser.newPage();
        let releaseEngine;
        const engineHeld = new Promise((resolve) => (releaseEngine = resolve));
        // The engine's wasm held back (WebKit keeps the engine's module from
        // an earlier page in its memory cache, no-store or not).
        server.answer = (path) => (path.endsWith("/engine.wasm") ? engineHeld.then(() => true) : true);
        try {
            await page.goto(`${address}/`, { waitUntil: "domcontentloaded" });
            await page.waitForSelector('#desktop > .window[data-window="Hlavni"]:not([hidden])');
            await page.waitForSelector("#message-box[open]");
            assert.equal(await page.evaluate(() => document.documentElement.dataset.engine), undefined);
            await clickElement(page, "#message-box button[value=ok]");
        } finally {
            releaseEngine();
            server.answer = null;
        }
        await page.waitForSelector("html[data-engine=ready]");
        const game = new engine.Game(quiet);
        game.start();
        game.acknowledge();
        await agree(page, game, "OK before the engine");
        await input(page, designs, "select", "Hlavni.Option1");
        game.select("Hlavni", "Option1");
        await agree(page, game, "select Hlavni.Option1");
        game.delete();
        await page.close();
    });

    // What a player does on the first frame before the engine is there is
    // given to the game once it is, in order and once: at each moment of
    // the start (the file that ends it held back by the server, every
    // answer 40 ms late as over a slow link, the processor six times
    // slower where the engine can), the introduction's OK counts once, a
    // difficulty ticked early is the game's, and the next box is shown.
    const EARLY_MOMENTS = [
        // index.html's first frame alone: the page's script held back.
        { moment: "before the page's script runs", held: "/kvelbar.js", drawn: "#message-box[open].first" },
        // The page has taken the first frame over; the engine's wasm held back.
        { moment: "before the engine is ready", held: "/engine.wasm", drawn: "#message-box[open]:not(.first)" },
    ];
    // Per row what the player does and, per moment, what the game is given:
    // a difficulty ticked while the introduction is open counts once the
    // introduction is answered; Escape does nothing before the script runs
    // (the box stays open, answered once the page goes on from it).
    const EARLY_INPUTS = [
        {
            done: "a difficulty ticked, then OK",
            inputs: ["select Hlavni.Option2", "acknowledge"],
            given: { 0: ["acknowledge", "select Hlavni.Option2"] },
        },
        { done: "OK, then a difficulty ticked", inputs: ["acknowledge", "select Hlavni.Option1"], given: { 0: "inputs", 1: "inputs" } },
        {
            done: "OK, a difficulty and Nová hra",
            inputs: ["acknowledge", "select Hlavni.Option2", "click Hlavni.mnuNová"],
            given: { 1: "inputs" },
        },
        // The game's refusal, a box of its own, is shown and waits.
        { done: "OK, then Nová hra without a difficulty", inputs: ["acknowledge", "click Hlavni.mnuNová"], given: { 1: "inputs" } },
        { done: "Escape on the introduction", inputs: ["Escape"], given: { 0: [], 1: ["acknowledge"] } },
        // A menu's shortcut key: the help window.
        { done: "OK, then F2", inputs: ["acknowledge", "F2"], given: { 1: ["acknowledge", "click Hlavni.mnunápověda"] } },
    ];
    test("what the player does before the engine is ready counts, once", async (t) => {
        if (!can.slowCpu) await t.test("with a slow processor", needs("slowCpu"), () => {});
        for (const [at, { moment, held, drawn }] of EARLY_MOMENTS.entries())
            for (const { done, inputs, given: givenAt } of EARLY_INPUTS.filter((row) => at in row.given))
                await t.test(`${moment}: ${done}`, async () => {
                    const page = await browser.newPage();
                    if (can.slowCpu) await page.emulateCPUThrottling(6);
                    let release;
                    const holding = new Promise((resolve) => (release = resolve));
                    server.link = { latency: 40 };
                    server.answer = (path) => (path.endsWith(held) ? holding.then(() => true) : true);
                    let loading;
                    const game = new engine.Game(quiet);
                    game.start();
                    try {
                        loading = page.goto(`${address}/`, { waitUntil: "domcontentloaded" }).catch((error) => error);
                        await page.waitForSelector(drawn);
                        const ran = await page.evaluate(() => performance.getEntriesByName("kvelbar-script").length > 0);
                        assert.equal(ran, at > 0, "the page's script has run");
                        for (const given of inputs) {
                            if (given === "acknowledge") await clickElement(page, "#message-box button[value=ok]");
                            else if (given === "Escape" || given === "F2") await page.keyboard.press(given);
                            else if (at === 0) {
                                // The first frame's radio, under the introduction on a desktop.
                                const ref = given.split(".")[1];
                                await page.$eval(`[data-window="Hlavni"] [data-control="${ref}"] input`, (radio) => radio.click());
                            } else await input(page, designs, ...given.split(" "));
                            await nextFrame(page);
                        }
                        assert.equal(await page.evaluate(() => document.documentElement.dataset.engine), undefined, "the engine waits");
                    } finally {
                        release();
                        server.answer = null;
                        server.link = null;
                    }
                    await loading;
                    await page.waitForSelector("html[data-engine=ready]");
                    for (const given of givenAt[at] === "inputs" ? inputs : givenAt[at]) {
                        const [verb, rest] = given.split(" ");
                        if (verb === "acknowledge") game.acknowledge();
                        else game[verb](...rest.split("."));
                    }
                    await agree(page, game, `${done} ${moment}`);
                    // What the page's game holds shows in what it does next:
                    // a box answered, and Nová hra.
                    const answerAnyBox = async () => {
                        const box = game.pendingBox();
                        if (!box) return;
                        await answerBox(page, box.kind);
                        game.acknowledge();
                        await agree(page, game, `OK on "${box.text}"`);
                    };
                    await answerAnyBox();
                    if (game.windows().Hlavni?.shown) {
                        await input(page, designs, "click", "Hlavni.mnuNová");
                        game.click("Hlavni", "mnuNová");
                        await agree(page, game, "click Hlavni.mnuNová");
                        await answerAnyBox();
                    }
                    assert.deepEqual(await page.errors(), []);
                    game.delete();
                    await page.close();
                });
    });

    // Without JavaScript the line that says so is in view at once, on a
    // desktop and on phones, in every language it is written in.
    test("without JavaScript the page says it needs it, in view", needs("scriptOff"), async (t) => {
        for (const [width, height] of [
            [1280, 800],
            [360, 740],
            [320, 568],
        ])
            await t.test(`${width}x${height}`, async () => {
                const page = await browser.newPage();
                await page.setJavaScriptEnabled(false);
                await page.setViewport({ width, height });
                await page.goto(`${address}/`);
                const lines = await page.$$eval(".no-script", (all) =>
                    all.map((line) => {
                        const box = line.getBoundingClientRect();
                        return {
                            lang: line.lang,
                            inView: box.top >= 0 && box.left >= 0 && box.bottom <= innerHeight && box.right <= innerWidth,
                        };
                    }),
                );
                assert.deepEqual(
                    lines.map(({ lang }) => lang),
                    ["cs", ...Object.keys(translations)],
                );
                assert.deepEqual(
                    lines.filter(({ inView }) => !inView),
                    [],
                    "out of view",
                );
                await page.close();
            });
    });

    // A page with nothing to scroll has no scrollbar: the main window on a
    // desktop's screen, in every engine.
    test("no scrollbar on the main window's page", async (t) => {
        for (const [width, height] of [
            [1280, 800],
            [1920, 1080],
        ])
            await t.test(`${width}x${height}`, async () => {
                const opened = await openGame();
                const { page } = opened;
                await page.setViewport({ width, height });
                await page.keyboard.press("Escape");
                await nextFrame(page);
                const overflow = await page.evaluate(() => {
                    const { scrollWidth, scrollHeight, clientWidth, clientHeight } = document.documentElement;
                    return { scrollWidth, scrollHeight, clientWidth, clientHeight, innerWidth, innerHeight };
                });
                assert.ok(overflow.scrollHeight <= overflow.clientHeight, `no vertical scrollbar: ${JSON.stringify(overflow)}`);
                assert.ok(overflow.scrollWidth <= overflow.clientWidth, `no horizontal scrollbar: ${JSON.stringify(overflow)}`);
                assert.equal(overflow.innerHeight, overflow.clientHeight, `no space kept for a scrollbar: ${JSON.stringify(overflow)}`);
                opened.game.acknowledge();
                await closeGame(opened);
            });
    });

    test("Escape answers a message with OK and a question with the empty text", async () => {
        const opened = await openGame();
        const { page, game } = opened;
        await page.keyboard.press("Escape"); // the introduction
        game.acknowledge();
        await agree(page, game, "Escape on the introduction");
        await playAlongside(opened, named.toForm12);
        await clickElement(page, '[data-window="Form12"] [data-control="Command2"]');
        game.click("Form12", "Command2");
        await page.keyboard.type("nastartovat");
        await page.keyboard.press("Escape");
        game.answer("");
        await agree(page, game, "Escape on Kvíz 2");
        assert.equal(game.configuration("Form12"), "Q0", "the typed word is not given");
        await closeGame(opened);
    });

    test("a window moves by its title bar", async () => {
        const opened = await openGame();
        const { page } = opened;
        await playAlongside(opened, "click Hlavni.mnunápověda");
        const where = () => page.$eval('[data-window="Form13"]', (root) => [root.offsetLeft, root.offsetTop]);
        const [left, top] = await where();
        const caption = await (await page.$('[data-window="Form13"] .caption')).boundingBox();
        await page.mouse.move(caption.x + 20, caption.y + 5);
        await page.mouse.down();
        await page.mouse.move(caption.x + 140, caption.y + 65, { steps: 4 });
        await page.mouse.up();
        assert.deepEqual(await where(), [left + 120, top + 60]);
        await agree(page, opened.game, "the move");
        await closeGame(opened);
    });

    test("after the end the game starts again", async () => {
        const opened = await openGame();
        await playAlongside(opened, "click Hlavni.mnuKonec");
        await clickElement(opened.page, "#play-again");
        opened.game.delete();
        opened.game = new engine.Game(quiet);
        opened.game.start();
        await agree(opened.page, opened.game, "Hrát znovu");
        await playAlongside(opened, "select Hlavni.Option1; click Hlavni.mnuNová");
        await closeGame(opened);
    });

    test("while a box is open, nothing else takes the mouse or the keyboard", async () => {
        const opened = await openGame();
        const { page, game } = opened;
        await playAlongside(opened, named.toForm11);
        await clickElement(page, '[data-window="Form11"] [data-control="Command1"]');
        game.click("Form11", "Command1");
        assert.equal(game.pendingBox().kind, "ask");
        // The mouse on the buttons behind the box, on the close box and on another window's title bar.
        const spots = await page.evaluate(() =>
            [...document.querySelectorAll('[data-window="Form11"] .button, [data-window="Form11"] .close')]
                .filter((control) => control.checkVisibility())
                .map((control) => {
                    const rect = control.getBoundingClientRect();
                    return [rect.left + rect.width / 2, rect.top + rect.height / 2];
                }),
        );
        assert.ok(spots.length > 1);
        for (const [x, y] of spots) await page.mouse.click(x, y);
        await agree(page, game, "clicks behind the box");
        // The keyboard stays in the box, and the shortcuts do nothing.
        for (let i = 0; i < 6; i += 1) {
            await page.keyboard.press("Tab");
            assert.ok(await page.evaluate(() => document.querySelector("#input-box").contains(document.activeElement)));
        }
        for (const key of ["F1", "F2"]) await page.keyboard.press(key);
        await page.keyboard.down("Control");
        await page.keyboard.press("k");
        await page.keyboard.up("Control");
        await agree(page, game, "keys behind the box");
        await clickElement(page, "#input-text");
        await answerBox(page, "ask", "cokoliv");
        game.answer("cokoliv");
        await agree(page, game, "the answer");
        await closeGame(opened);
    });

    // The main window's keys, then the shared keyboard road's (the
    // desktop's keyboard-only test plays it too): each is pressed where the
    // focus must be, and Enter or Space on a control is the input the game
    // is given.
    test("the hard storyline with the keyboard alone", async () => {
        const opened = await openGame();
        const { page, game } = opened;
        const focused = () =>
            page.evaluate(() => {
                const here = document.activeElement;
                const window = here.closest(".window")?.dataset.window ?? "";
                const control = here.closest("[data-control], [data-menu]");
                return { window, name: control?.dataset.control ?? control?.dataset.menu ?? here.id };
            });
        const steps = [
            ["", "Enter"], // OK of the introduction
            ["Hlavni.Picture3", "Tab"],
            ["Hlavni.Picture2", "Tab"],
            ["Hlavni.Option1", "Tab"],
            ["Hlavni.Option2", "Space"], // "Těžká"
            ["Hlavni.Option2", "F10"],
            ["Hlavni.mnuSoubor", "Enter"],
            ["Hlavni.mnuNová", "Enter"], // "Nová hra"
            // From Form9 on, the keys of the desktop's test too.
            ...keyboard.presses,
        ];
        const questions = [];
        for (const [where, key, answer] of steps) {
            // After a box the focus comes back a moment later (a key
            // pressed meanwhile is tried below).
            let here = await focused();
            for (let tries = 0; where && `${here.window}.${here.name}` !== where && tries < 50; tries += 1) {
                await new Promise((resolve) => setTimeout(resolve, 20));
                here = await focused();
            }
            if (where) assert.equal(`${here.window}.${here.name}`, where, `focus before ${key}`);
            const design = designs.find((d) => d.name === here.window);
            const control = design?.controls.find((c) => c.ref === here.name);
            const isMenu = design?.menus.some((m) => m.name === here.name && m.parent);
            const presses = key === "Enter" || key === "Space";
            if (key === "Shift+Tab") {
                await page.keyboard.down("Shift");
                await page.keyboard.press("Tab");
                await page.keyboard.up("Shift");
            } else {
                await page.keyboard.press(key === "Space" ? " " : key);
            }
            if (!where) game.acknowledge();
            else if (presses && isMenu) game.click(here.window, here.name);
            else if (presses && control?.kind === "CommandButton") game.click(here.window, here.name);
            else if (key === "Space" && control?.kind === "OptionButton") game.select(here.window, here.name);
            if (answer !== undefined) {
                // Typed straight after the key that asks, as a player who
                // knows the question types: the field has the focus from
                // the first moment, and every letter is the field's.
                assert.equal((await focused()).name, "input-text", "the field has the focus as the box opens");
                await page.keyboard.type(answer);
                await agree(page, game, `${key} on ${where}`);
                questions.push((await pageState(page)).box.text);
                assert.equal((await focused()).name, "input-text", "the input box's field has the focus");
                assert.equal(await page.$eval("#input-text", (field) => field.value), answer, "every letter in the field");
                await page.keyboard.press("Enter");
                game.answer(answer);
            }
            await agree(page, game, `${key} on ${where}`);
        }
        // The same end as the table's road the keys end as.
        const won = roads.find((r) => r.name === keyboard.endsAs);
        assert.equal(outcomeMismatch(game, designs, won, questions), null);
        // The main window's shortcuts: F2 and F1 open the help and the about
        // window while it is the active one; Ctrl+K is "Konec".
        await page.keyboard.press("F2");
        game.click("Hlavni", "mnunápověda");
        await agree(page, game, "F2");
        assert.equal((await focused()).window, "Form13");
        await page.keyboard.press("F1"); // the help window is active: nothing
        await agree(page, game, "F1 on the help window");
        await page.keyboard.press("Enter"); // "Zpět"
        game.click("Form13", "Command1");
        await agree(page, game, "Zpět");
        await page.keyboard.press("F1");
        game.click("Hlavni", "mnuInformace");
        await agree(page, game, "F1");
        await clickElement(page, '[data-window="Hlavni"] .caption');
        await page.keyboard.down("Control");
        await page.keyboard.press("k");
        await page.keyboard.up("Control");
        game.click("Hlavni", "mnuKonec");
        await agree(page, game, "Ctrl+K");
        await closeGame(opened);
    });

    const treeNeeded = needs("accessibilityTree");
    test("the accessibility tree names every control with its role", treeNeeded, async () => {
        const opened = await openGame();
        const { page } = opened;
        const tree = async (window) => {
            const root = await page.$(`[data-window="${window}"]`);
            const flat = [];
            const walk = (node, depth) => {
                const checked = node.checked !== undefined ? ` checked=${node.checked}` : "";
                const description = node.description ? ` description=${node.description}` : "";
                flat.push(`${"  ".repeat(depth)}${node.role} ${node.name}${checked}${description}`);
                for (const child of node.children ?? []) walk(child, depth + 1);
            };
            walk(await page.accessibility.snapshot({ root, interestingOnly: true }), 0);
            return flat;
        };
        const introduction = await page.accessibility.snapshot({ interestingOnly: true });
        assert.deepEqual(
            introduction.children.map((node) => [node.role, node.name, node.modal]),
            [["dialog", "Kvelbar2", true]],
            "the open box alone is seen",
        );
        await playAlongside(opened, "");
        // The main window named by its caption and described by what the
        // player does there; the options by the heading of their group.
        assert.deepEqual(await tree("Hlavni"), [
            "dialog Kvelbar 2 description=Vyber obtížnost a hru začni v nabídce Soubor, Nová hra.",
            "  StaticText Kvelbar 2",
            "  button Zavřít",
            "  menubar ",
            "    menuitem Soubor",
            "    menuitem Nápověda",
            "  StaticText Kvelbar 2",
            "  StaticText Výběr obtížnosti",
            "  radio Lehká checked=false description=Výběr obtížnosti",
            "  radio Těžká checked=false description=Výběr obtížnosti",
            "  image Dodge Viper",
            "  image Škoda 120L",
            "  StaticText Auto",
            "  StaticText Typ:",
            "  StaticText Výkon:",
            "  StaticText Max.Rychlost:",
            "  StaticText Peníze",
            "  StaticText Dodge Viper",
            "  StaticText 450KW",
            "  StaticText 300Km/H",
            "  StaticText 350 000Kč",
            "  StaticText Škoda 120L",
            "  StaticText 38,5KW",
            "  StaticText 130Km/H",
            "  StaticText 650Kč",
        ]);
        await clickElement(page, '[data-window="Hlavni"] [data-menu="mnuSoubor"]');
        const menu = await page.accessibility.snapshot({
            root: await page.$('[data-window="Hlavni"] .menu-list:not([hidden])'),
            interestingOnly: true,
        });
        assert.deepEqual(
            [menu.role, menu.name, ...menu.children.map((item) => `${item.role} ${item.name} ${item.keyshortcuts ?? ""}`)],
            ["menu", "Soubor", "menuitem Nová hra ", "menuitem Konec Control+K"],
        );
        // A scene window named by its first shown quadrant's title; the
        // rest of what it shows describes the control the focus takes as
        // the window opens, not the window, which a screen reader reads
        // through with its texts.
        await playAlongside(opened, "select Hlavni.Option1; click Hlavni.mnuNová");
        assert.deepEqual(await tree("Form1"), [
            "dialog Po příchodu...",
            "  StaticText Kvelbar 2",
            "  button Zavřít",
            "  StaticText Po příchodu...",
            "  StaticText Hned u vchodu si potkal svýho kámoše(oslavence)Tvoje gorily zmlátily nějakýho typa na schodech...Co uděláš?",
            "  button Dar 5000 Kč description=Hned u vchodu si potkal svýho kámoše(oslavence)Tvoje gorily zmlátily nějakýho typa na schodech...Co uděláš?",
            "  button Flašku Vína(1880)",
            "  button nic",
        ]);
        // The name follows what the window shows.
        await playAlongside(opened, "click Form1.Command1(0)");
        assert.equal((await tree("Form1"))[0], "dialog Rozhlížíš se po Královce...");
        assert.deepEqual((await tree("Form1")).slice(3), [
            "  StaticText Rozhlížíš se po Královce...",
            "  StaticText Co budeš dělat chlape?",
            "  button Hrát Automat",
            "  button Jít Tancovat",
            "  button Začít Kalit",
        ]);
        await closeGame(opened);
    });

    test("the help window's frames are groups named by their captions, not read again as text", treeNeeded, async () => {
        const opened = await openGame();
        await playAlongside(opened, "click Hlavni.mnunápověda");
        const root = await opened.page.$('[data-window="Form13"]');
        const snapshot = await opened.page.accessibility.snapshot({ root, interestingOnly: false });
        const texts = (node) => (node.role === "StaticText" ? [node.name] : (node.children ?? []).flatMap((child) => texts(child)));
        const groups = [];
        const findGroups = (node) => {
            if (node.role === "group") groups.push([node.name, ...texts(node)]);
            else for (const child of node.children ?? []) findGroups(child);
        };
        findGroups(snapshot);
        assert.deepEqual(groups, [
            ["Použitá slova", "zaplatim", "nastartovat"],
            ["Co musíte znát před hraním,abyste měli šanci to dohrát", "1+1=2", "musíte vědět k čemu složí myš"],
        ]);
        await closeGame(opened);
    });

    test("every shown control lies at its design box, within a pixel", async () => {
        const opened = await openGame();
        const { page } = opened;
        await playAlongside(opened, "click Hlavni.mnunápověda; click Hlavni.mnuInformace");
        const measured = ["Hlavni", "Info", "Form13"];
        const scene = await openGame();
        await playAlongside(scene, "select Hlavni.Option1; click Hlavni.mnuNová");
        for (const [where, window] of [...measured.map((name) => [page, name]), [scene.page, "Form1"]]) {
            await where.waitForFunction(() => [...document.images].every((image) => image.complete));
            const design = designs.find((d) => d.name === window);
            const problems = await where.evaluate(
                (design, name) => {
                    const root = document.querySelector(`[data-window="${name}"]`);
                    const client = root.querySelector(".client").getBoundingClientRect();
                    const found = [];
                    if (client.width !== design.clientWidth || client.height !== design.clientHeight)
                        found.push(`client area ${client.width} x ${client.height}`);
                    const near = (a, b) => Math.abs(a - b) <= 1;
                    for (const control of design.controls) {
                        const made = root.querySelector(`[data-control="${control.ref}"]`);
                        if (!made.checkVisibility()) continue;
                        const origin = made.parentElement.getBoundingClientRect();
                        const rect = made.getBoundingClientRect();
                        const at = { left: rect.left - origin.left, top: rect.top - origin.top };
                        // The engine's boxes, in pixels as the desktop's are.
                        const want = control.box;
                        let fits;
                        // Centres as the desktop takes them, in whole pixels.
                        const centre = (left, width) => left + Math.floor((Math.round(width) - 1) / 2);
                        if (control.kind === "Label" && control.autoSize && control.centred)
                            fits = near(centre(at.left, rect.width), centre(want.left, want.width)) && near(at.top, want.top);
                        else if (control.kind === "Label" && control.autoSize) fits = near(at.left, want.left) && near(at.top, want.top);
                        else
                            fits =
                                near(at.left, want.left) &&
                                near(at.top, want.top) &&
                                near(rect.width, want.width) &&
                                near(rect.height, want.height);
                        if (!fits)
                            found.push(`${control.ref} at ${at.left},${at.top} ${rect.width}x${rect.height}, not ${JSON.stringify(want)}`);
                    }
                    return found;
                },
                design,
                window,
            );
            assert.deepEqual(problems, [], window);
        }
        await closeGame(scene);
        await closeGame(opened);
    });

    // A pointer click near each corner of an option button's design box
    // chooses it, far from its mark and its caption, each click the other
    // option so that every one changes the choice; the radio a screen reader
    // finds is that whole box.
    test("an option is chosen by a click anywhere in its box, which is the radio's", async () => {
        const opened = await openGame();
        const { page, game } = opened;
        await playAlongside(opened, "");
        const hlavni = designs.find((d) => d.name === "Hlavni");
        const inside = 2; // pixels in from the box's edges
        const corners = [
            ["top left", (box) => [box.left + inside, box.top + inside]],
            ["top right", (box) => [box.left + box.width - 1 - inside, box.top + inside]],
            ["bottom left", (box) => [box.left + inside, box.top + box.height - 1 - inside]],
            ["bottom right", (box) => [box.left + box.width - 1 - inside, box.top + box.height - 1 - inside]],
        ];
        for (const [corner, at] of corners) {
            for (const name of ["Option1", "Option2"]) {
                const control = hlavni.controls.find((c) => c.ref === name);
                const selector = `[data-window="Hlavni"] [data-control="${name}"]`;
                const radio = await page.$eval(selector, (option) => {
                    const origin = option.parentElement.getBoundingClientRect();
                    const box = option.querySelector("input").getBoundingClientRect();
                    return {
                        left: box.left - origin.left,
                        top: box.top - origin.top,
                        width: box.width,
                        height: box.height,
                        origin: [origin.left, origin.top],
                    };
                });
                const { origin, ...radioBox } = radio;
                assert.deepEqual(radioBox, control.box, `${name}'s radio is its design box`);
                const [x, y] = at(control.box);
                await page.mouse.click(origin[0] + x, origin[1] + y);
                game.select("Hlavni", name);
                assert.equal(await page.$eval(`${selector} input`, (input) => input.checked), true, `${name} clicked ${corner}`);
                await agree(page, game, `a click at ${name}'s ${corner}`);
            }
        }
        await closeGame(opened);
    });

    // index.html draws the start before the page's script runs: here the
    // script is refused, so that the first frame stays as drawn.
    test("the first frame in index.html is what the page draws, in every language", async (t) => {
        for (const language of ["cs", ...Object.keys(translations)]) {
            await t.test(language, async () => {
                const query = `?lang=${language}`;
                const before = await browser.newPage();
                server.answer = (path) => !path.endsWith("/kvelbar.js");
                let frame;
                try {
                    await before.goto(`${address}/${query}`);
                    frame = await drawnElements(before);
                } finally {
                    server.answer = null;
                    await before.close();
                }
                const opened = await openGame({ query, language });
                const drawn = await drawnElements(opened.page);
                assert.ok(
                    drawn.some((element) => element.text === opened.tr("Hlavni", "Výkon:")),
                    "the window's texts in the language",
                );
                assert.deepEqual(frameDifferences(frame, drawn), []);
                // Taken over, its pictures are not fetched again.
                const pictures = (await opened.page.fetched()).filter((url) => /\/pictures\/(?!icon)/.test(url));
                assert.deepEqual(pictures, [...new Set(pictures)], "each of the first frame's pictures fetched once");
                await closeGame(opened);
            });
        }
    });

    // The first frame's box as the page's script has it, not as the
    // engine's start opens it: the engine's box takes its place.
    test("a first frame whose box the engine does not open gives way to the engine's", async () => {
        const page = await browser.newPage();
        const script = readFileSync(path.join(siteDir, "kvelbar.js"), "utf8");
        const intro = '"box":{"kind":"message","text":"';
        assert.ok(script.includes(intro), "the first frame's box is in the script");
        const altered = script.replace(intro, `${intro}Byl pátek. `);
        server.answer = (path) => (path.endsWith("/kvelbar.js") ? altered : true);
        try {
            await page.goto(`${address}/`);
            await page.waitForSelector("html[data-engine=ready] #message-box[open]");
        } finally {
            server.answer = null;
        }
        assert.deepEqual(await page.errors(), []);
        const game = new engine.Game(quiet);
        game.start();
        await agree(page, game, "the engine's start");
        assert.equal(await page.$$eval("#desktop > .window", (all) => all.length), 1, "one main window");
        await clickElement(page, "#message-box button[value=ok]");
        game.acknowledge();
        await agree(page, game, "OK");
        game.delete();
        await page.close();
    });

    // A box opened from a window gives the focus back to the window's
    // control as it closes, and the page has it announced a moment later;
    // a key pressed at once is that control's: Enter presses it again, Tab
    // moves on from it, and the focus stays where the key put it.
    test("a key pressed as a box closes is the window's", async () => {
        const opened = await openGame();
        const { page, game } = opened;
        await playAlongside(opened, named.form1Q1);
        const slotMachine = '[data-window="Form1"] [data-control="Command4"]';
        await page.evaluate((selector) => document.querySelector(selector).focus(), slotMachine);
        const pressAtOnce = async (...keys) => {
            for (const key of keys) await page.keyboard.press(key);
        };
        // Enter on the slot machine, Enter on its box, and Enter again at once.
        await pressAtOnce("Enter");
        await page.waitForSelector("#message-box[open]");
        await new Promise((resolve) => setTimeout(resolve, 300));
        await pressAtOnce("Enter", "Enter");
        await page.waitForSelector("#message-box[open]", { timeout: 2000 });
        game.click("Form1", "Command4");
        game.acknowledge();
        game.click("Form1", "Command4");
        await agree(page, game, "the slot machine pressed again at once");
        // Its box answered, and Tab at once: the focus moves on from the slot machine.
        await new Promise((resolve) => setTimeout(resolve, 300));
        await pressAtOnce("Enter", "Tab");
        game.acknowledge();
        // And it stays there: the control's focus announced again later
        // takes nothing from the player.
        await new Promise((resolve) => setTimeout(resolve, 600));
        const next = await page.evaluate(() => document.activeElement.closest("[data-control]")?.dataset.control);
        const form1 = designs.find((d) => d.name === "Form1");
        const stops = form1.tabStops.filter((index) => game.isControlShown("Form1", index)).map((index) => form1.controls[index].ref);
        assert.equal(next, stops[(stops.indexOf("Command4") + 1) % stops.length], "Tab at once went on from the slot machine");
        await agree(page, game, "Tab at once");
        await closeGame(opened);
    });

    // The focus dropped to nothing while a box is open (the focused element
    // blurred: no focusin follows, so only the box's own focusout sees it)
    // comes back to the box: the very next Enter answers it.
    test("a box that loses the focus to nothing takes it back", async () => {
        const opened = await openGame();
        const { page, game } = opened;
        await playAlongside(opened, named.form1Q1);
        await page.evaluate(() => document.querySelector('[data-window="Form1"] [data-control="Command4"]').focus());
        await page.keyboard.press("Enter");
        await page.waitForSelector("#message-box[open]");
        game.click("Form1", "Command4");
        await new Promise((resolve) => setTimeout(resolve, 300));
        await page.evaluate(() => document.activeElement.blur());
        await nextFrame(page);
        await page.keyboard.press("Enter");
        await page.waitForSelector("#message-box:not([open])", { timeout: 2000 });
        game.acknowledge();
        await agree(page, game, "the box answered after its focus was dropped");
        await closeGame(opened);
    });

    // The menus with the keyboard: F10 on the menu bar, the arrow keys along
    // the titles and down a list and round, Escape back up and out.
    test("the menus answer the arrow keys", async () => {
        const opened = await openGame();
        const { page } = opened;
        await playAlongside(opened, "");
        const focus = () =>
            page.evaluate(() => {
                const here = document.activeElement;
                const open = document.querySelector(".menu-list:not([hidden])");
                return `${here.dataset.menu ?? here.closest("[data-control]")?.dataset.control ?? here.tagName}${
                    open ? ` open:${open.previousElementSibling.dataset.menu}` : ""
                }`;
            });
        const steps = [
            ["F10", "mnuSoubor"],
            ["ArrowRight", "mnuInfo"],
            ["ArrowRight", "mnuSoubor"], // round
            ["ArrowLeft", "mnuInfo"],
            ["ArrowDown", "mnunápověda open:mnuInfo"],
            ["ArrowDown", "mnuInformace open:mnuInfo"],
            ["ArrowDown", "mnunápověda open:mnuInfo"], // round
            ["ArrowUp", "mnuInformace open:mnuInfo"],
            ["ArrowRight", "mnuNová open:mnuSoubor"],
            ["ArrowUp", "mnuKonec open:mnuSoubor"],
            ["Escape", "mnuSoubor"],
            ["Escape", "Picture3"], // back to the control that had the focus
        ];
        for (const [key, expected] of steps) {
            await page.keyboard.press(key);
            assert.equal(await focus(), expected, `after ${key}`);
        }
        await agree(page, opened.game, "the menus");
        await closeGame(opened);
    });

    // New windows go as a desktop puts them: each a step down and to the
    // right of the one before.
    test("new windows cascade", async () => {
        const opened = await openGame();
        const { page } = opened;
        await playAlongside(opened, "click Hlavni.mnunápověda; click Hlavni.mnuInformace");
        const corner = (name) => page.$eval(`[data-window="${name}"]`, (root) => [root.offsetLeft, root.offsetTop]);
        const [main, help, about] = [await corner("Hlavni"), await corner("Form13"), await corner("Info")];
        const step = ([x, y], [nextX, nextY]) => [nextX - x, nextY - y];
        assert.deepEqual(step(main, help), [28, 28], "the help window a step from the main window");
        assert.deepEqual(step(help, about), [28, 28], "the about window a step from the help window");
        await closeGame(opened);
    });

    // The lines between the quadrants are drawn, one pixel wide, in the
    // text colour: the screen read back along every line of Form1.
    test("every line of a window is on the screen", async () => {
        const opened = await openGame();
        const { page } = opened;
        await playAlongside(opened, "select Hlavni.Option1; click Hlavni.mnuNová");
        const design = designs.find((d) => d.name === "Form1");
        assert.ok(design.lines.length > 0);
        const client = await page.$('[data-window="Form1"] .client');
        const shot = await client.screenshot({ encoding: "base64" });
        // Read back in a blank page of its own: the site lets in no data: pictures.
        const reader = await browser.newPage();
        const dark = await reader.evaluate(
            async (png, lines, width, height) => {
                const image = new Image();
                image.src = `data:image/png;base64,${png}`;
                await image.decode();
                const canvas = new OffscreenCanvas(image.width, image.height);
                const context = canvas.getContext("2d");
                context.drawImage(image, 0, 0);
                const pixels = context.getImageData(0, 0, image.width, image.height).data;
                const isDark = (x, y) => {
                    const at = (y * image.width + x) * 4;
                    return pixels[at] + pixels[at + 1] + pixels[at + 2] < 3 * 96;
                };
                // The share of each line's pixels inside the client area that are dark.
                return lines.map((line) => {
                    const steps = Math.max(Math.abs(line.x2 - line.x1), Math.abs(line.y2 - line.y1));
                    let inside = 0;
                    let found = 0;
                    for (let i = 0; i <= steps; i += 1) {
                        const x = Math.round(line.x1 + ((line.x2 - line.x1) * i) / steps);
                        const y = Math.round(line.y1 + ((line.y2 - line.y1) * i) / steps);
                        if (x < 0 || y < 0 || x >= width || y >= height) continue;
                        inside += 1;
                        if (isDark(x, y)) found += 1;
                    }
                    return inside ? found / inside : 1;
                });
            },
            shot,
            design.lines,
            design.clientWidth,
            design.clientHeight,
        );
        await reader.close();
        for (const [index, share] of dark.entries())
            assert.ok(share > 0.6, `line ${index} of Form1: ${Math.round(share * 100)} % of it drawn`);
        await closeGame(opened);
    });
});

// The page in each language of the translation files: what it shows is
// what the file says, under each text's window; the answers the desktop
// takes in a language are the ones the page takes; the browser's languages
// choose, and "?lang=" before them.
describe("the page in other languages", () => {
    const english = { query: "?lang=en", language: "en" };

    test("the storylines won in English, the answers typed as the translation gives them", async (t) => {
        // Every road of the table that ends with an evaluation on the main window.
        const wins = roads.filter((r) => /\bHlavni\.Frame[12]\b/.test(r.onScreen));
        assert.ok(wins.length > 0, "the table has winning roads");
        for (const road of wins) {
            await t.test(road.name, async (played) => {
                const opened = await openGame(english);
                const boxes = await playAlongside(opened, road.script);
                assert.equal(outcomeMismatch(opened.game, designs, road, boxes), null);
                // Heard along the road where the engine gives what a screen
                // reader finds; said as a skip where it does not.
                if (!can.accessibilityTree) await played.test("heard by a screen reader", needs("accessibilityTree"), () => {});
                await closeGame(opened);
            });
        }
    });

    // As the desktop's input box: the Czech word is no answer in English,
    // the English word is no answer in Czech.
    test("an answer in the other language is refused", async (t) => {
        const untilKviz2 = named.toForm12;
        const rows = [
            { name: "the Czech word in English", ...english, typed: (box, word) => word, given: "" },
            { name: "the English word in Czech", typed: (box, word) => translator("en")(box.window, word) },
        ];
        for (const row of rows) {
            await t.test(row.name, async () => {
                const opened = await openGame(row);
                const typeAs = (box, word) => [row.typed(box, word), row.given ?? row.typed(box, word)];
                await playAlongside(opened, `${untilKviz2} type nastartovat; click Form12.Command2`, { typeAs });
                assert.equal(opened.game.configuration("Form12"), "Q0", "the question is not passed");
                await closeGame(opened);
            });
        }
    });

    // Every text each of a few windows shows, as the page shows it.
    function shownTexts(page, window) {
        return page.$eval(`[data-window="${window}"]`, (root) => {
            const texts = { caption: root.querySelector(".caption").textContent };
            for (const control of root.querySelectorAll("[data-control]")) {
                const own = [...control.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE);
                const legend = control.querySelector(":scope > legend");
                texts[control.dataset.control] =
                    control.tagName === "IMG"
                        ? control.alt
                        : (legend ?? { textContent: own.map((n) => n.textContent).join("") }).textContent;
            }
            for (const item of root.querySelectorAll("[data-menu]"))
                texts[item.dataset.menu] = [...item.childNodes].find((node) => node.nodeType === Node.TEXT_NODE).textContent;
            return texts;
        });
    }

    test("every text of a window is its translation in the file", async (t) => {
        const rows = [
            { windows: ["Hlavni", "Form13", "Info"], script: "click Hlavni.mnunápověda; click Hlavni.mnuInformace" },
            { windows: ["Form1"], script: "select Hlavni.Option1; click Hlavni.mnuNová" },
            { windows: ["Form12"], script: named.hardWon },
        ];
        for (const [language, table] of Object.entries(translations)) {
            for (const { windows, script } of rows) {
                await t.test(`${language}: ${windows.join(", ")}`, async () => {
                    const opened = await openGame({ query: `?lang=${language}`, language });
                    await playAlongside(opened, script);
                    for (const window of windows) {
                        const design = designs.find((d) => d.name === window);
                        const want = (text) => (text ? (table[window]?.[text] ?? `(no translation of "${text}")`) : "");
                        const expected = { caption: want(design.caption) };
                        for (const control of design.controls)
                            expected[control.ref] = want(control.kind === "PictureBox" ? control.description : control.caption);
                        for (const menu of design.menus) expected[menu.name] = want(menu.caption);
                        assert.deepEqual(await shownTexts(opened.page, window), expected, window);
                    }
                    await closeGame(opened);
                });
            }
        }
    });

    // The page's own texts, the boxes' buttons among them, as a desktop in
    // that language shows them: "OK" and "Zrušit" in Czech.
    test("the page's own texts follow the language", async (t) => {
        const czech = { over: "Hra skončila.", again: "Hrát znovu", close: "Zavřít", buttons: ["OK", "OK", "Zrušit"] };
        const rows = [
            { language: "cs", query: "" },
            ...Object.keys(translations).map((language) => ({ language, query: `?lang=${language}` })),
        ];
        for (const row of rows) {
            await t.test(row.language, async () => {
                const tr = (text) => translator(row.language)("Web", text);
                const opened = await openGame(row);
                const { page } = opened;
                const buttons = () => page.$$eval(".box-buttons button", (all) => all.map((button) => button.textContent));
                const texts = () =>
                    page.evaluate(() => ({
                        over: document.getElementById("game-over-text").textContent,
                        again: document.getElementById("play-again").textContent,
                        close: document.querySelector('[data-window="Hlavni"] .close').getAttribute("aria-label"),
                    }));
                const shown = { ...(await texts()), buttons: await buttons() };
                assert.deepEqual(shown, {
                    over: tr(czech.over),
                    again: tr(czech.again),
                    close: tr(czech.close),
                    buttons: czech.buttons.map(tr),
                });
                if (row.language === "en") assert.deepEqual(shown.buttons, ["OK", "OK", "Cancel"]);
                await closeGame(opened);
            });
        }
    });

    // navigator.languages alone, in order: "en-GB" asks for "en-GB", then "en".
    // Chromium is asked per page; Firefox takes the languages as a setting of
    // the browser, so each row has a browser of its own there.
    const languagesNeeded = needs("languages");
    test("the browser's languages choose, ?lang= before them", languagesNeeded, async (t) => {
        const rows = [
            { asked: "en-GB,de", language: "en" },
            { asked: "de-DE,en-US,cs", language: "en" },
            { asked: "cs,en", language: "cs" },
            { asked: "de,fr", language: "cs" },
            { asked: "en-GB", query: "?lang=cs", language: "cs" },
            { asked: "cs", query: "?lang=EN", language: "en" },
        ];
        for (const { asked, query = "", language } of rows) {
            await t.test(`${asked} ${query}`, async () => {
                const own = can.languagesPerPage ? null : await launch({ languages: asked });
                const page = await (own ?? browser).newPage();
                if (!own) {
                    const client = await page.createCDPSession();
                    await client.send("Network.setUserAgentOverride", { userAgent: await browser.userAgent(), acceptLanguage: asked });
                }
                await page.goto(`${address}/${query}`);
                await page.waitForSelector("html[data-engine=ready] #message-box[open]");
                const shown = await page.evaluate(() => ({
                    asked: navigator.languages.join(","),
                    lang: document.documentElement.lang,
                    file: document.querySelector('[data-window="Hlavni"] [data-menu="mnuSoubor"]').textContent,
                }));
                assert.deepEqual(shown, { asked, lang: language, file: translator(language)("Hlavni", "Soubor") });
                await page.close();
                await own?.close();
            });
        }
    });
});

// Every shown control whose text does not fit it: a button's caption wraps
// within the button, a label's text within its box (as on the desktop).
function misfits(page) {
    return page.evaluate(() => {
        const found = [];
        for (const control of document.querySelectorAll("#desktop .button, #desktop .label:not(.auto-size)")) {
            if (control.getClientRects().length === 0) continue;
            if (control.scrollWidth > control.clientWidth + 1 || control.scrollHeight > control.clientHeight + 1)
                found.push(`${control.closest(".window").dataset.window}.${control.dataset.control} "${control.textContent}"`);
        }
        return found;
    });
}

// What a configuration of the whole page is: the windows shown, each with
// its controls' flags and selections, and the box open.
function configurationKey(game) {
    const windows = game.ended() ? {} : game.windows();
    const box = game.pendingBox();
    return JSON.stringify([windows, box && [box.kind, box.exclamation]]);
}

describe(`every configuration in ${browserEngine.title}`, () => {
    // Every window in every configuration the road table reaches, with each
    // kind of box open, and the main window's menus open.
    test("axe-core finds nothing against WCAG 2.2 AA, and every text fits its control", async (t) => {
        const checked = new Set();
        for (const road of roads) {
            await t.test(road.name, async () => {
                const opened = await openGame();
                const check = async (after) => {
                    const key = configurationKey(opened.game);
                    if (checked.has(key)) return;
                    checked.add(key);
                    assert.deepEqual(await accessibilityViolations(opened.page), [], `after ${after}`);
                    assert.deepEqual(await misfits(opened.page), [], `after ${after}`);
                };
                await playAlongside(opened, road.script, { visit: check });
                await closeGame(opened);
            });
        }
        await t.test("the menus open", async () => {
            const opened = await openGame();
            await playAlongside(opened, "");
            const menus = designs.find((design) => design.name === "Hlavni").menus.filter((menu) => !menu.parent);
            assert.equal(menus.length, 2);
            for (const { name: menu } of menus) {
                await clickElement(opened.page, `[data-window="Hlavni"] [data-menu="${menu}"]`);
                assert.equal(await opened.page.$eval(`[data-menu="${menu}"]`, (item) => item.getAttribute("aria-expanded")), "true");
                assert.deepEqual(await accessibilityViolations(opened.page), [], menu);
                await opened.page.keyboard.press("Escape");
            }
            await agree(opened.page, opened.game, "the menus");
            await closeGame(opened);
        });
        assert.ok(checked.size > 20, `${checked.size} configurations`);
    });

    // The English texts fit their controls too, in every configuration the
    // road table reaches (the roads played with the English answers).
    test("in English, every text fits its control", async (t) => {
        const checked = new Set();
        for (const road of roads) {
            await t.test(road.name, async () => {
                const opened = await openGame({ query: "?lang=en", language: "en" });
                const check = async (after) => {
                    const key = configurationKey(opened.game);
                    if (checked.has(key)) return;
                    checked.add(key);
                    assert.deepEqual(await misfits(opened.page), [], `after ${after}`);
                };
                await playAlongside(opened, road.script, { visit: check });
                await closeGame(opened);
            });
        }
        assert.ok(checked.size > 20, `${checked.size} configurations`);
    });

    // While a box is open, a press anywhere, on every other window, on the
    // page itself (the box's backdrop) and on the box's own caption and
    // text, leaves the focus on the box's button or field: the very next
    // Enter answers a message, the very next letters go into the field.
    // The last press before the answer goes round those places from one box
    // to the next, so that each is followed by the answer at once.
    test("a box keeps the focus whatever else is clicked, and answers by keyboard alone", async (t) => {
        // On each shown window, its title bar and its client area where the
        // box does not cover them, the page itself where no window and no
        // box lies, and the box's caption and text.
        // (The box's backdrop covers the page, so the mouse lands on it: the
        // spots are found by where the windows and the box lie.)
        const spotsAround = (page) =>
            page.evaluate(() => {
                const inside = (rect, x, y) => x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
                const dialog = document.querySelector("dialog[open]");
                const box = dialog.getBoundingClientRect();
                const windows = [...document.querySelectorAll("#desktop > .window:not([hidden])")];
                const spotIn = (rect, free) => {
                    for (let y = rect.top + 2; y < rect.bottom - 2; y += 9)
                        for (let x = rect.left + 2; x < rect.right - 2; x += 9) if (free(x, y)) return [x, y];
                    return null;
                };
                const spots = [];
                for (const window of windows)
                    for (const part of [".caption", ".client"]) {
                        const spot = spotIn(window.querySelector(part).getBoundingClientRect(), (x, y) => !inside(box, x, y));
                        if (spot) spots.push({ where: `${window.dataset.window} ${part}`, at: spot });
                    }
                const rects = [box, ...windows.map((window) => window.getBoundingClientRect())];
                const page = { left: 0, top: 0, right: innerWidth, bottom: innerHeight };
                const background = spotIn(page, (x, y) => !rects.some((rect) => inside(rect, x, y)));
                if (background) spots.push({ where: "the page", at: background });
                for (const part of [".titlebar", "#message-text", "#input-prompt"]) {
                    const shown = dialog.querySelector(part);
                    if (!shown) continue;
                    const rect = shown.getBoundingClientRect();
                    spots.push({ where: `the box's ${part}`, at: [rect.left + rect.width / 2, rect.top + rect.height / 2] });
                }
                return spots;
            });
        // The box's button or field has the focus, not the dialog itself.
        const onBoxControl = (page) =>
            page.evaluate(() => Boolean(document.activeElement?.matches("dialog[open] button, dialog[open] input")));
        let boxesAnswered = 0;
        if (!can.touch) await t.test("the boxes tapped", needs("touch"), () => {});
        const byKeyboard = async (page, kind, typed) => {
            const spots = await spotsAround(page);
            assert.ok(spots.length > 3, "something around the box to click");
            const last = spots[boxesAnswered % spots.length];
            boxesAnswered += 1;
            for (const { where, at } of [...spots.filter((spot) => spot !== last), last]) {
                await page.mouse.click(...at);
                assert.ok(await onBoxControl(page), `the focus left the box's controls on a click on ${where}`);
            }
            // Every other box, a tap there as well, last, where the engine
            // can tap.
            if (can.touch && boxesAnswered % 2 === 0) {
                await page.touchscreen.tap(...last.at);
                assert.ok(await onBoxControl(page), `the focus left the box's controls on a tap on ${last.where}`);
            }
            // Straight after the last click: no Tab, no other key between.
            if (kind === "ask") {
                if (typed === undefined) return page.keyboard.press("Escape");
                await page.keyboard.type(typed);
                assert.equal(await page.$eval("#input-text", (field) => field.value), typed, `typed after a click on ${last.where}`);
            }
            return page.keyboard.press("Enter");
        };
        for (const road of roads) {
            await t.test(road.name, async () => {
                const opened = await openGame();
                const boxes = await playAlongside(opened, road.script, { answer: byKeyboard });
                assert.equal(outcomeMismatch(opened.game, designs, road, boxes), null);
                await closeGame(opened);
            });
        }
    });
});

// When the page cannot play, it says so in the player's language, and no
// window or box is left on it.
describe(`a page that cannot play, in ${browserEngine.title}`, () => {
    const rows = [
        { language: "cs", query: "" },
        { language: "en", query: "?lang=en" },
    ];
    const notice = (page, id) =>
        page.evaluate((id) => {
            const shown = document.getElementById(id);
            return {
                shown: shown.getClientRects().length > 0,
                text: [...shown.querySelectorAll("h1, p, button")]
                    .filter((node) => node.getClientRects().length > 0)
                    .map((node) => node.textContent),
                windows: document.querySelectorAll("#desktop > .window").length,
                boxes: document.querySelectorAll("dialog[open]").length,
                lang: document.documentElement.lang,
            };
        }, id);

    test("an engine that could not load", async (t) => {
        for (const { language, query } of rows) {
            await t.test(language, async () => {
                server.answer = (path) => !path.endsWith("/engine.wasm");
                const page = await browser.newPage();
                try {
                    await page.goto(`${address}/${query}`);
                    await page.waitForSelector("#load-failed:not([hidden])");
                } finally {
                    server.answer = null;
                }
                const tr = (text) => translator(language)("Web", text);
                assert.deepEqual(await notice(page, "load-failed"), {
                    shown: true,
                    text: [tr("Hru se nepodařilo načíst."), tr("Zkusit znovu")],
                    windows: 0,
                    boxes: 0,
                    lang: language,
                });
                assert.equal(await page.evaluate(() => document.activeElement.id), "try-again");
                // Trying again, with the engine there, plays.
                await clickElement(page, "#try-again");
                await page.waitForSelector("html[data-engine=ready] #message-box[open]");
                await page.close();
            });
        }
    });

    // A browser that does not know the policy's 'wasm-unsafe-eval' refuses
    // to compile the engine: the page served with a policy without it.
    test("a browser that may not compile the engine", async (t) => {
        const page = readFileSync(`${siteDir}/index.html`, "utf8");
        const strict = page.replace(" 'wasm-unsafe-eval'", "");
        assert.notEqual(strict, page);
        const tooOld = "Tento prohlížeč hru nespustí. Hraje se v Chrome 97, Firefoxu 102, Safari 16 a novějších.";
        for (const { language, query } of rows) {
            await t.test(language, async () => {
                server.answer = (path) => (path === "/" ? strict : true);
                const opened = await browser.newPage();
                try {
                    await opened.goto(`${address}/${query}`);
                    await opened.waitForSelector("#too-old:not([hidden])");
                } finally {
                    server.answer = null;
                }
                assert.deepEqual(await notice(opened, "too-old"), {
                    shown: true,
                    text: [translator(language)("Web", tooOld)],
                    windows: 0,
                    boxes: 0,
                    lang: language,
                });
                await opened.close();
            });
        }
    });

    // A host that serves the page under a stricter policy of its own, one
    // that refuses the engine's wasm: the page says the game could not load,
    // not that the browser is too old.
    test("a host's policy that refuses the engine is not blamed on the browser", async () => {
        const page = readFileSync(`${siteDir}/index.html`, "utf8");
        const own = page.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)[1];
        const stricter = own.replace(" 'wasm-unsafe-eval'", "");
        server.answer = (path) => (path === "/" ? { headers: { "Content-Security-Policy": stricter } } : true);
        const opened = await browser.newPage();
        try {
            await opened.goto(`${address}/`);
            await opened.waitForSelector("#load-failed:not([hidden]), #too-old:not([hidden])");
        } finally {
            server.answer = null;
        }
        assert.deepEqual(await opened.evaluate(() => ["load-failed", "too-old"].map((id) => document.getElementById(id).hidden)), [
            false,
            true,
        ]);
        await opened.close();
    });

    // Without modal dialogs (Firefox before 98, Safari before 15.4) the page
    // starts no game: a script run before the page's own takes them away.
    const beforePage = needs("scriptBeforePage");
    test("a browser without modal dialogs", beforePage, async () => {
        const page = await browser.newPage();
        await page.evaluateOnNewDocument(() => delete HTMLDialogElement.prototype.showModal);
        await page.goto(`${address}/?lang=en`);
        await page.waitForSelector("#too-old:not([hidden])");
        const shown = await notice(page, "too-old");
        assert.deepEqual(shown, {
            shown: true,
            text: ["This browser cannot run the game. It runs in Chrome 97, Firefox 102, Safari 16 and later."],
            windows: 0,
            boxes: 0,
            lang: "en",
        });
        await page.close();
    });
});
