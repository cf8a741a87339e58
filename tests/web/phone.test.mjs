// The web edition on emulated phones in Debian's Chromium: every road of the
// shared table (testing/outcomes.h) played by taps alone, in portrait and
// held sideways, the page agreeing with a game played alongside after every
// input, never wider than the screen, every tapped control wholly on the
// screen when tapped (after scrolling up or down at most), every target
// large enough for a finger and every text large enough to read; then the
// site installed and played with the network cut, a new build replacing
// the old one's files, and Chromium's own check that the game is installable.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";
import { launch, serve } from "../../testing/web/browser.mjs";
import { missingFaces, withoutFonts } from "../../testing/web/fonts.mjs";
import { PHONES, emulatePhone, lookProblems, looked, screenProblems, tapAnswer, tapInput } from "../../testing/web/phone.mjs";
import { disagreement, drawnElements, frameDifferences, nextFrame, pageState, reachable } from "../../testing/web/player.mjs";
import { loadEngine, loadRoads, outcomeMismatch, playScript, siteDir, translator } from "../../testing/web/script.mjs";

// The page's own files, and the scripts of the site's build.
const pageSource = fileURLToPath(new URL("../../web/page", import.meta.url));
const siteMaker = fileURLToPath(new URL("../../web/make", import.meta.url));
// What a static host tells browsers of its files: kept for ten minutes.
const HOST_CACHING = "max-age=600";

let server;
let address;
// A folder of the same server that is not the site's: what the page fetches
// from it must never be kept.
let notTheSite;
let browser;
let engine;
let designs;
let roads;
// A listener of every view event, for a game alongside that is told nothing.
let quiet;

before(async () => {
    notTheSite = mkdtempSync(path.join(tmpdir(), "kvelbar-not-the-site-"));
    writeFileSync(path.join(notTheSite, "note.txt"), "not one of the site's files\n");
    ({ server, address } = await serve({ "/not-the-site/": notTheSite, "/": siteDir }));
    browser = await launch();
    engine = await loadEngine();
    designs = JSON.parse(engine.designs());
    quiet = Object.fromEntries(engine.viewEvents().map((event) => [event, () => {}]));
    roads = await loadRoads();
});

after(async () => {
    await browser?.close();
    server?.close();
    if (notTheSite) rmSync(notTheSite, { recursive: true, force: true });
});

// The addresses the worker may keep: every file of the site (the language
// tables under lang/ too) but the worker itself, the page by its folder's.
function siteFiles(folder = siteDir, prefix = "/") {
    return readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
        entry.isDirectory() ? siteFiles(path.join(folder, entry.name), `${prefix}${entry.name}/`) : [`${prefix}${entry.name}`],
    );
}
const keptFiles = () =>
    siteFiles()
        .filter((file) => file !== "/sw.js")
        .map((file) => (file === "/index.html" ? "/" : file))
        .sort();

// A page on `phone` in a browser context of its own (its own service
// worker and caches), or in the browser's own profile (`profile`: where a
// game can be installed), with the game started.
// `beforeLoad(page)`, when given, is awaited before the page loads.
// `on` is the browser, when not the suite's.
async function openOnPhone(phone, url = `${address}/`, { profile = false, beforeLoad, on = browser } = {}) {
    const context = profile ? on.defaultBrowserContext() : await on.createBrowserContext();
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
    await emulatePhone(page, phone);
    await beforeLoad?.(page);
    await page.goto(url);
    await page.waitForSelector("html[data-engine=ready] #message-box[open]");
    const game = new engine.Game(quiet);
    game.start();
    return { page, game, errors, context };
}

async function closeOnPhone({ page, game, errors, context }) {
    assert.deepEqual(errors, [], "the page reports no error");
    game.delete();
    await page.close();
    if (context !== context.browser().defaultBrowserContext()) await context.close();
}

async function agree(page, game, after, tr) {
    await nextFrame(page);
    assert.equal(disagreement(await pageState(page), game, designs, tr), null, `after ${after}`);
    assert.equal(await screenProblems(page), null, `after ${after}`);
}

// Where the player looks since `before` (looked()): the story on the screen.
async function inSight(page, game, before, after) {
    assert.equal(await lookProblems(page, game, designs, before), null, `after ${after}`);
}

// Plays a road's script by taps on the page and in the game alongside
// (playScript, as the C++ tests play it), the answers typed in the page's
// language (`tr`); returns the texts of the boxes after the introduction.
// After every input and before every box, the story is where the player
// looks (lookProblems).
async function playByTaps({ page, game, tr = translator("cs") }, script) {
    let before = { front: null, shown: {} };
    const seen = await playScript(game, script, {
        async input({ verb, rest }) {
            before = await looked(page, game);
            // A window brought to the front by the window list shows its top too.
            await tapInput(page, designs, verb, rest, async () => {
                await inSight(page, game, before, `the window list brought ${rest}'s window to the front`);
                before = await looked(page, game);
            });
        },
        async refused({ verb, rest }) {
            assert.equal(await reachable(page, verb, rest), false, `${verb} ${rest} is within the player's reach`);
        },
        async box(box, word) {
            await agree(page, game, `before "${box.text}"`, tr);
            await inSight(page, game, before, `before "${box.text}"`);
            before = await looked(page, game);
            await tapAnswer(page, box.kind, word === undefined ? undefined : tr(box.window, word));
        },
        async after({ verb, rest }) {
            await agree(page, game, `${verb} ${rest}`, tr);
            await inSight(page, game, before, `${verb} ${rest}`);
        },
    });
    await agree(page, game, "the script", tr);
    return seen.slice(1);
}

async function playRoad(opened, road) {
    const boxes = await playByTaps(opened, road.script);
    assert.equal(outcomeMismatch(opened.game, designs, road, boxes), null);
}

// The suite runs this file in three parts side by side (tests/CMakeLists.txt),
// named by KVELBAR_PHONE_PART: "roads-a" and "roads-b" each play the road
// table on half of the phones, "others" runs every other test; without it,
// the whole file runs.
const PART = process.env.KVELBAR_PHONE_PART;
const PARTS = { "roads-a": PHONES.slice(0, 2), "roads-b": PHONES.slice(2), others: [] };
if (PART !== undefined && !(PART in PARTS)) throw new Error(`KVELBAR_PHONE_PART: no part "${PART}"`);
const roadPhones = PART === undefined ? PHONES : PARTS[PART];
const otherTest = PART === undefined || PART === "others" ? test : () => {};

describe("the page on phones", () => {
    for (const phone of roadPhones)
        test(`every road of the shared table by taps, ${phone.name}`, async (t) => {
            for (const road of roads)
                await t.test(road.name, async () => {
                    const opened = await openOnPhone(phone);
                    await playRoad(opened, road);
                    await closeOnPhone(opened);
                });
        });

    // In English, whose texts are longer: the storylines won and help opened,
    // on every phone, the smallest too.
    for (const phone of PHONES)
        otherTest(`the storylines won and help opened in English by taps, ${phone.name}`, async (t) => {
            const english = roads.filter((road) => /\bHlavni\.Frame[12]\b/.test(road.onScreen) || road.name.startsWith("help and about"));
            assert.ok(english.length >= 3, "the table has winning roads and help");
            for (const road of english)
                await t.test(road.name, async () => {
                    const opened = await openOnPhone(phone, `${address}/?lang=en`);
                    assert.equal(await opened.page.evaluate(() => document.documentElement.lang), "en");
                    await playRoad({ ...opened, tr: translator("en") }, road);
                    await closeOnPhone(opened);
                });
        });

    // A phone turned, or a tablet: the windows follow the screen, as columns
    // on a small one and at their design boxes on a large one.
    // The first frame as index.html draws it (the page's script refused, so
    // that it stays) against the page once the engine has started: the
    // same elements where they were, the page's script going on from the
    // very elements that index.html drew as it was read.
    otherTest("the first frame is what the page draws, in the elements index.html drew", async (t) => {
        for (const phone of [PHONES[0], PHONES[3], PHONES[2]])
            // (The English heading, wider than its box and than a 320 px
            // screen, scales its block to it in the first frame too.)
            for (const language of ["cs", "en"]) {
                await t.test(`${phone.name}, ${language}`, async () => {
                    const url = `${address}/?lang=${language}`;
                    const context = await browser.createBrowserContext();
                    server.answer = (file) => !file.endsWith("/kvelbar.js");
                    let frame;
                    try {
                        const first = await context.newPage();
                        await emulatePhone(first, phone);
                        await first.goto(url);
                        frame = await drawnElements(first);
                    } finally {
                        server.answer = null;
                        await context.close();
                    }
                    const opened = await openOnPhone(phone, url, {
                        beforeLoad: (page) =>
                            page.evaluateOnNewDocument(() =>
                                document.addEventListener("readystatechange", () => {
                                    if (document.readyState === "interactive")
                                        self.drawnFirst = new Set(document.querySelectorAll("#desktop *, #message-box, #message-box *"));
                                }),
                            ),
                    });
                    const { page } = opened;
                    assert.deepEqual(frameDifferences(frame, await drawnElements(page)), []);
                    const made = await page.evaluate(
                        () =>
                            [...document.querySelectorAll("#desktop *, #message-box *")].filter((element) => !self.drawnFirst.has(element))
                                .length,
                    );
                    assert.equal(made, 0, "elements made anew");
                    await closeOnPhone(opened);
                });
            }
    });

    // On a screen of two pixels a pixel every picture shown is its file at
    // that density, once the page's script has taken over the first frame
    // that index.html drew and chose the files for.
    otherTest("the pictures stay at the screen's density when the page takes the first frame over", async () => {
        const phone = { ...PHONES[0], viewport: { ...PHONES[0].viewport, deviceScaleFactor: 2 } };
        const opened = await openOnPhone(phone);
        const { page } = opened;
        await page.waitForFunction(() => [...document.images].every((image) => image.complete));
        const shown = await page.evaluate(() =>
            [...document.querySelectorAll("#desktop img, #message-box img")]
                .filter((image) => !image.closest("[hidden]"))
                .map((image) => ({
                    picture: image.getAttribute("src"),
                    file: new URL(image.currentSrc || "none:", location.href).pathname,
                })),
        );
        assert.ok(shown.length > 0, "the first frame shows pictures");
        for (const { picture, file } of shown) assert.equal(file, `/${picture?.replace(/\.png$/, "@2x.png")}`, picture);
        await closeOnPhone(opened);
    });

    otherTest("the layout follows the screen as it turns", async () => {
        const opened = await openOnPhone(PHONES[2]);
        const { page, game } = opened;
        await playByTaps(opened, "select Hlavni.Option2; click Hlavni.mnuNová; click Form9.Command2(0)");
        // The windows the game has not opened yet are built ahead while the
        // page is idle, on the phone: one opened on the tablet is laid out
        // as the tablet's too.
        await page.waitForFunction(() => performance.getEntriesByName("kvelbar-windows-built").length > 0);
        const tablet = { ...PHONES[2], viewport: { ...PHONES[2].viewport, width: 768, height: 1024 } };
        await emulatePhone(page, tablet);
        await agree(page, game, "turned to a tablet");
        await playScript(game, "click Form9.Command6; click Form9.Command10(1)", {
            input: ({ verb, rest }) => tapInput(page, designs, verb, rest),
            after: ({ verb, rest }) => agree(page, game, `${verb} ${rest} on the tablet`),
        });
        const placed = await page.evaluate(() =>
            [...document.querySelectorAll("#desktop > .window:not([hidden]) .client")].flatMap((client) => [
                ...(client.querySelector(".block") ? [{ column: client.parentElement.dataset.window }] : []),
                ...[...client.querySelectorAll(":scope > [data-control]:not([hidden])")].map((control) => ({
                    window: client.parentElement.dataset.window,
                    ref: control.dataset.control,
                    left: control.offsetLeft,
                    top: control.offsetTop,
                })),
            ]),
        );
        const offDesign = placed.filter(({ column, window, ref, left, top }) => {
            if (column) return true;
            const control = designs.find((design) => design.name === window).controls.find((c) => c.ref === ref);
            const centred = control.kind === "Label" && control.autoSize && control.centred;
            return (!centred && left !== control.box.left) || top !== control.box.top;
        });
        assert.ok(placed.length >= 5, `${placed.length} controls placed`);
        assert.deepEqual(offDesign, []);
        await emulatePhone(page, PHONES[0]);
        await agree(page, game, "turned back to a phone");
        await playByTaps(opened, "click Form10.Command3(0)");
        await closeOnPhone(opened);
    });

    // The small screen's thresholds, played on both sides of each: a phone
    // held sideways is small however wide, a small tablet upright is not.
    otherTest("the layout's thresholds, on both sides of each", async () => {
        const sizes = [
            { name: "small tablet, a pixel narrower", width: 699, height: 800, small: true },
            { name: "small tablet upright", width: 700, height: 800, small: false },
            { name: "sideways, 499 px high", width: 700, height: 499, small: true },
            { name: "a pixel higher", width: 700, height: 500, small: false },
            { name: "a large phone sideways", width: 915, height: 412, small: true },
            { name: "a desktop's window", width: 1024, height: 600, small: false },
        ].map((size) => ({ ...size, viewport: { ...PHONES[0].viewport, width: size.width, height: size.height } }));
        const layout = (page) =>
            page.evaluate(() => ({
                small: document.documentElement.classList.contains("small"),
                columns: document.querySelector("#desktop > .window:not([hidden]) .client .block") !== null,
            }));
        const opened = await openOnPhone(sizes[0]);
        const { page } = opened;
        const seen = [];
        for (const size of sizes) {
            await emulatePhone(page, size);
            await nextFrame(page);
            seen.push({ name: size.name, ...(await layout(page)) });
        }
        // And as a page first opens, on the other side of the first threshold.
        const fresh = await openOnPhone(sizes[1]);
        seen.push({ name: "opened upright on a small tablet", ...(await layout(fresh.page)) });
        await closeOnPhone(fresh);
        assert.deepEqual(seen, [
            ...sizes.map(({ name, small }) => ({ name, small, columns: small })),
            { name: "opened upright on a small tablet", small: false, columns: false },
        ]);
        await closeOnPhone(opened);
    });

    // The answer is compared exactly: the phone's keyboard must neither
    // capitalise nor correct nor complete it.
    otherTest("the answer field asks the keyboard for the word as typed", async () => {
        const opened = await openOnPhone(PHONES[0]);
        const field = await opened.page.$eval("#input-text", (input) => ({
            autocapitalize: input.getAttribute("autocapitalize"),
            autocorrect: input.getAttribute("autocorrect"),
            autocomplete: input.getAttribute("autocomplete"),
            spellcheck: input.spellcheck,
            enterkeyhint: input.enterKeyHint,
        }));
        assert.deepEqual(field, {
            autocapitalize: "off",
            autocorrect: "off",
            autocomplete: "off",
            spellcheck: false,
            enterkeyhint: "done",
        });
        const viewport = await opened.page.$eval('meta[name="viewport"]', (meta) => meta.content);
        assert.doesNotMatch(viewport, /user-scalable\s*=\s*no|maximum-scale\s*=\s*1(\D|$)/, "pinching to zoom stays allowed");
        await closeOnPhone(opened);
    });

    otherTest("Chromium finds the game installable", async () => {
        const opened = await openOnPhone(PHONES[0], `${address}/`, { profile: true });
        const session = await opened.page.createCDPSession();
        await opened.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
        const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
        assert.deepEqual(installabilityErrors, []);
        const manifest = await session.send("Page.getAppManifest");
        assert.deepEqual(manifest.errors, []);
        const parsed = JSON.parse(manifest.data);
        assert.equal(parsed.display, "standalone");
        assert.deepEqual(
            parsed.icons.filter((icon) => icon.type === "image/png").map((icon) => icon.sizes),
            ["192x192", "512x512"],
        );
        await session.detach();
        await closeOnPhone(opened);
    });

    // A first visit downloads each file once, the worker's install included
    // (it takes what the page fetched from the browser's HTTP cache), and
    // nothing this player does not need: no other language, no licence, no
    // picture at another density, no icon of an installed game, and no font
    // file when the player's system has the faces (offline, the page plays
    // with the system's); without them, each font file once, and kept for
    // offline play. The browser fetches the page's icon by itself, a fetch
    // neither the page nor the worker can share: the pictures at the
    // screen's density, the title bar's too, and the host's caching (kept
    // for a while, or checked each time) must not bring any file a second
    // time.
    const FIRST_VISITS = [
        { phone: PHONES[0], cacheControl: HOST_CACHING, fonts: "installed" },
        { phone: PHONES[0], cacheControl: "no-cache", fonts: "installed" },
        {
            phone: { ...PHONES[0], name: "360 x 740 at one pixel a pixel", viewport: { ...PHONES[0].viewport, deviceScaleFactor: 1 } },
            cacheControl: "no-cache",
            fonts: "installed",
        },
        { phone: PHONES[0], cacheControl: HOST_CACHING, fonts: "none installed" },
    ];
    const FONT_FILES = readdirSync(path.join(siteDir, "fonts"))
        .filter((file) => file.endsWith(".woff2"))
        .map((file) => `/fonts/${file}`);
    for (const { phone, cacheControl, fonts } of FIRST_VISITS) {
        const missing = fonts === "installed" ? missingFaces() : [];
        const skip = missing.length ? `this machine lacks the faces ${missing.join(", ")}` : false;
        otherTest(
            `a first visit downloads each file once, and only what the player needs (${phone.name}, ${cacheControl}, fonts ${fonts})`,
            { skip },
            async () => {
                const dense = phone.viewport.deviceScaleFactor > 1;
                const own = await serve({ "/": siteDir }, { cacheControl });
                const asked = [];
                own.server.answer = (file) => {
                    asked.push(file);
                    return true;
                };
                const noFonts = fonts === "installed" ? null : withoutFonts();
                const on = noFonts ? await launch({ env: noFonts.env }) : browser;
                try {
                    const opened = await openOnPhone(phone, `${own.address}/`, { on });
                    const { page } = opened;
                    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
                    await playByTaps(opened, "select Hlavni.Option1; click Hlavni.mnuNová");
                    await nextFrame(page);
                    const twice = asked.filter((file, at) => asked.indexOf(file) !== at);
                    assert.deepEqual(twice, [], `asked for more than once (of ${asked.join(" ")})`);
                    const unneeded = asked.filter(
                        (file) =>
                            /^\/lang\/|\.txt$|^\/pictures\/icon-\d+\.png$/.test(file) ||
                            (file.startsWith("/pictures/") && file !== "/pictures/icon.svg" && file.includes("@2x") !== dense),
                    );
                    assert.deepEqual(unneeded, [], "fetched though this player does not need it");
                    const kept = await page.evaluate(async () =>
                        (await (await caches.open((await caches.keys())[0])).keys()).map((request) => new URL(request.url).pathname),
                    );
                    for (const file of ["/", "/kvelbar.js", "/engine.js", "/engine.wasm"])
                        assert.ok(kept.includes(file), `${file} is kept`);
                    const fontsAsked = asked.filter((file) => file.startsWith("/fonts/")).sort();
                    const fontsKept = kept.filter((file) => file.startsWith("/fonts/")).sort();
                    if (noFonts) {
                        assert.deepEqual(fontsAsked, FONT_FILES, "without the faces, every font file fetched");
                        assert.deepEqual(fontsKept, FONT_FILES, "without the faces, every font file kept for offline play");
                    } else {
                        assert.deepEqual(fontsAsked, [], "a font file fetched though the player's system has the faces");
                        assert.deepEqual(fontsKept, [], "a font file kept though the player's system has the faces");
                    }
                    await closeOnPhone(opened);
                } finally {
                    own.server.close();
                    if (noFonts) {
                        await on.close();
                        noFonts.remove();
                    }
                }
            },
        );
    }

    // Once the page has been opened, it loads and plays both storylines with
    // the network gone, and opens in English; what the worker keeps is
    // exactly the site's files, and nothing fetched later.
    otherTest("both storylines won offline, after one visit", async () => {
        // A server of its own, shut once the worker has the site: the
        // browser's offline mode does not reach the worker's own fetches.
        const own = await serve({ "/not-the-site/": notTheSite, "/": siteDir }, { cacheControl: HOST_CACHING });
        const opened = await openOnPhone(PHONES[1], `${own.address}/`);
        const { page } = opened;
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
        const cached = () =>
            page.evaluate(async () => {
                const names = await caches.keys();
                const files = [];
                for (const name of names)
                    for (const request of await (await caches.open(name)).keys()) files.push(new URL(request.url).pathname);
                return { names, files: files.sort() };
            });
        const kept = await cached();
        assert.equal(kept.names.length, 1);
        assert.match(kept.names[0], /^kvelbar2-[0-9a-f]{16}$/);
        // What this player needs: the site's files but the other languages'
        // tables, the licences, the icons of the page and of an installed
        // game, the pictures at a density other than the phone's ("@2x"),
        // and the font files (this machine has the faces).
        const needed = keptFiles().filter(
            (file) =>
                !/^\/lang\/|\.txt$|^\/pictures\/icon(-\d+\.png|\.svg)$|^\/fonts\//.test(file) &&
                (!file.startsWith("/pictures/") || file.includes("@2x")),
        );
        // The page's icon is the browser's to fetch: kept when that fetch
        // came before the install, from the browser's HTTP cache.
        const keptBut = (files) => files.filter((file) => file !== "/pictures/icon.svg");
        assert.deepEqual(keptBut(kept.files), needed, "the worker keeps the site's files this player needs, and only them");
        // Fetched through the worker, from the network: neither is kept.
        const fetched = await page.evaluate(() =>
            Promise.all(["not-the-site/note.txt", "sw.js"].map((file) => fetch(file).then((response) => response.status))),
        );
        assert.deepEqual(fetched, [200, 200]);
        const later = await cached();
        assert.deepEqual(
            { ...later, files: keptBut(later.files) },
            { ...kept, files: keptBut(kept.files) },
            "nothing fetched after the install is kept",
        );
        const stored = await page.evaluate(async () => ({
            local: localStorage.length,
            session: sessionStorage.length,
            cookie: document.cookie,
            databases: (await indexedDB.databases()).length,
        }));
        assert.deepEqual(stored, { local: 0, session: 0, cookie: "", databases: 0 }, "nothing of the player's is stored");
        opened.game.delete();

        own.server.close();
        own.server.closeAllConnections();
        await page.setOfflineMode(true);
        for (const name of ["easy storyline won", "hard storyline won"]) {
            await page.reload();
            await page.waitForSelector("html[data-engine=ready] #message-box[open]");
            const game = new engine.Game(quiet);
            game.start();
            opened.game = game;
            await playRoad(
                opened,
                roads.find((road) => road.name === name),
            );
            game.delete();
        }
        await page.goto(`${own.address}/index.html`);
        await page.waitForSelector("html[data-engine=ready] #message-box[open]");
        // English asked for online once: its table is kept as the page
        // fetches it; then every address the page has works offline, in
        // its language.
        await page.setOfflineMode(false);
        own.server.listen(new URL(own.address).port, "127.0.0.1");
        await page.goto(`${own.address}/?lang=en`);
        await page.waitForSelector("html[data-engine=ready] #message-box[open]");
        // Kept by the worker itself: offline, the page's own English and
        // the first frame would not show that it is missing.
        await page.waitForFunction(async () => Boolean(await caches.match("lang/en.json")), { timeout: 10000 });
        own.server.close();
        own.server.closeAllConnections();
        await page.setOfflineMode(true);
        const english = translator("en")("Web", "Okna");
        for (const [where, language, bar] of [
            ["/index.html", "cs", "Okna"],
            ["/?lang=en", "en", english],
            ["/index.html?lang=en", "en", english],
        ]) {
            await page.goto(`${own.address}${where}`);
            await page.waitForSelector("html[data-engine=ready] #message-box[open]");
            const shown = await page.evaluate(() => [
                document.documentElement.lang,
                document.querySelector("#window-list-button span").textContent,
            ]);
            assert.deepEqual(shown, [language, bar], `offline at ${where}`);
        }
        opened.game = new engine.Game(quiet);
        await closeOnPhone(opened);
    });

    // Opened offline in a language whose table this browser never kept, the
    // page is whole in a language it has: the game's own, every text and
    // every name a screen reader reads, with no error; and the reverse
    // (Czech offline after an English visit) whole in Czech.
    otherTest("offline in a language never kept, every text in one language", async (t) => {
        for (const { visited, asked } of [
            { visited: "/", asked: "/?lang=en" },
            { visited: "/?lang=en", asked: "/" },
        ])
            await t.test(`${asked} after a visit to ${visited}`, async () => {
                const own = await serve({ "/": siteDir }, { cacheControl: HOST_CACHING });
                const opened = await openOnPhone(PHONES[0], `${own.address}${visited}`);
                const { page } = opened;
                await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
                own.server.close();
                own.server.closeAllConnections();
                await page.setOfflineMode(true);
                const drawnAt = async (where) => {
                    await page.goto(`${own.address}${where}`);
                    await page.waitForSelector("html[data-engine=ready] #message-box[open]");
                    await nextFrame(page);
                    const drawn = await drawnElements(page);
                    const pageTexts = await page.$$eval("[data-page-text]", (all) => all.map((node) => node.textContent));
                    return {
                        lang: await page.evaluate(() => document.documentElement.lang),
                        pageTexts,
                        // (The introduction modal either way: kept open from
                        // the first frame, marked so, or opened anew.)
                        drawn: drawn.map(({ tag, attributes, text }) => `${tag} ${attributes.replace("aria-modal=true ", "")} ${text}`),
                    };
                };
                const czech = await drawnAt("/");
                assert.equal(czech.lang, "cs");
                assert.deepEqual(await drawnAt(asked), czech);
                await closeOnPhone(opened);
            });
    });

    // A new build is a new worker with a new cache: the next visit after it
    // has taken over gets the new files, and the old cache is gone.
    otherTest("a new build replaces the files the worker keeps", async () => {
        const copy = mkdtempSync(path.join(tmpdir(), "kvelbar-site-"));
        cpSync(siteDir, copy, { recursive: true });
        // A host that lets the browser cache: the old build's files are still
        // in the browser's HTTP cache when the new worker installs.
        const own = await serve({ "/": copy }, { cacheControl: HOST_CACHING });
        try {
            const opened = await openOnPhone(PHONES[0], `${own.address}/`);
            const { page } = opened;
            await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
            const [before] = await page.evaluate(() => caches.keys());
            // The next build: another browser check, so another content hash,
            // and the worker written for it as the build writes it.
            const changed = path.join(copy, "browsercheck.js");
            writeFileSync(changed, `${readFileSync(changed, "utf8")}\n// the next build\n`);
            const written = spawnSync(process.execPath, [path.join(siteMaker, "worker.mjs"), pageSource, copy], { encoding: "utf8" });
            assert.equal(written.status, 0, written.stderr);
            await page.reload();
            await page.waitForFunction(
                async (old) => {
                    const names = await caches.keys();
                    return names.length === 1 && names[0] !== old;
                },
                { timeout: 20000, polling: 100 },
                before,
            );
            await page.reload();
            await page.waitForSelector("html[data-engine=ready]");
            const served = await page.evaluate(() => fetch("browsercheck.js").then((response) => response.text()));
            assert.match(served, /the next build/);
            await closeOnPhone(opened);
        } finally {
            own.server.close();
            rmSync(copy, { recursive: true, force: true });
        }
    });
});
