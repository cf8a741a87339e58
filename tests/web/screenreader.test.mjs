// A blind player at the web page: the roads played with real keys (xdotool
// on the X display) in a browser whose accessibility is on, heard through
// Orca, as the desktop's screenreader test hears the game. Run by
// tests/screenreader.sh --command, which gives the display, the buses and
// Orca, its debug log in ORCA_LOG; KVELBAR_WEB_ENGINE names the browser
// (chromium or firefox). After every key, each story text that came on
// screen (the game played alongside under Node tells which) must be among
// what Orca spoke after that key and before the next: a window's texts as
// it opens, a reveal's, every box's text; a typed answer must reach the
// field; the end must be spoken; no story text heard before may be read
// again unless the input brought it back; the page read through from its
// top, in say-all and line by line, reads each text of the first scene
// window that opens, of the main window back with its evaluation and of the
// help window beside the main window once, the window's name among them.
// The page is only asked where its focus is, to know how many Tabs reach a
// control.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { after, before, describe, test } from "node:test";
import { launch, serve } from "../../testing/web/browser.mjs";
import { engine as browserEngine, engineName } from "../../testing/web/engines.mjs";
import { loadEngine, loadRoads, outcomeMismatch, playScript, siteDir, translator } from "../../testing/web/script.mjs";

const ORCA_LOG = process.env.ORCA_LOG;
// KVELBAR_SPEECH_TRACE=1: every key, where the focus went and what Orca spoke.
const TRACE = Boolean(process.env.KVELBAR_SPEECH_TRACE);
// The roads of the road table, as the desktop's test plays them, and two
// whose boxes give the focus back to the button that opened them.
const ROADS = [
    "easy storyline won",
    "hard storyline won",
    "lost at the door, hard",
    "the slot machine, twice",
    "Kvíz 2 wrong, cancelled, then right",
];
const LANGUAGES = [
    { language: "cs", query: "" },
    { language: "en", query: "?lang=en" },
];

let server;
let address;
let engine;
let designs;
let roads;

before(async () => {
    assert.ok(ORCA_LOG, "ORCA_LOG: run under tests/screenreader.sh --command");
    ({ server, address } = await serve({ "/": siteDir }, { worker: false }));
    engine = await loadEngine();
    designs = JSON.parse(engine.designs());
    roads = await loadRoads();
});

after(() => server?.close());

// --- What Orca spoke --------------------------------------------------------

// Orca's speech from its log, from a mark on.
class Speech {
    constructor() {
        this.from = 0;
    }
    lines() {
        return readFileSync(ORCA_LOG, "latin1").split("\n");
    }
    mark() {
        this.from = this.lines().length;
    }
    // What was spoken since the mark, once Orca has been quiet a while.
    async settled(quietMs = 800, atMostMs = 8000) {
        const deadline = Date.now() + atMostMs;
        let count = -1;
        let since = Date.now();
        for (;;) {
            const spoken = this.spoken();
            if (spoken.length !== count) {
                count = spoken.length;
                since = Date.now();
            } else if (Date.now() - since >= quietMs || Date.now() > deadline) return spoken;
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
    }
    // What was spoken since the mark, once `done` holds of it and Orca has
    // then been quiet a while, or at the deadline.
    async settledUntil(done, quietMs = 800, atMostMs = 8000) {
        const deadline = Date.now() + atMostMs;
        while (!done(this.spoken()) && Date.now() < deadline) await new Promise((resolve) => setTimeout(resolve, 50));
        return this.settled(quietMs, Math.max(0, deadline - Date.now()));
    }
    spoken() {
        const said = [];
        for (const line of this.lines().slice(this.from)) {
            const at = line.indexOf("SPEECH OUTPUT: '");
            if (at < 0) continue;
            const text = line.slice(at + "SPEECH OUTPUT: '".length).replace(/'\s*(\{.*\})?\s*$/, "");
            said.push(Buffer.from(text, "latin1").toString("utf8"));
        }
        return said;
    }
}

// Texts compared without their white space: Orca joins a label's lines.
const bare = (text) => text.replace(/\s+/g, "");
const heard = (spoken, text) => bare(spoken.join(" ")).includes(bare(text));
const occurrences = (haystack, needle) => haystack.split(needle).length - 1;
// How many times `text` is in what was spoken, not counting where it is
// part of a longer text among `others` ("???" in "… udělat co???").
function timesSpoken(spoken, text, others) {
    const said = bare(spoken.join(" "));
    const own = bare(text);
    let times = occurrences(said, own);
    for (const other of new Set(others.map(bare)))
        if (other !== own && other.includes(own)) times -= occurrences(said, other) * occurrences(other, own);
    return times;
}

// --- Real keys --------------------------------------------------------------

const KEYS = { " ": "space", Enter: "Return", "Shift+Tab": "shift+Tab", Escape: "Escape" };
function key(name) {
    execFileSync("xdotool", ["key", "--clearmodifiers", KEYS[name] ?? name]);
}
// Letter by letter, as a player types (xdotool's keysym names for the
// letters with accents).
const KEYSYMS = {
    á: "aacute",
    é: "eacute",
    í: "iacute",
    ó: "oacute",
    ú: "uacute",
    ů: "uring",
    ý: "yacute",
    č: "ccaron",
    ď: "dcaron",
    ě: "ecaron",
    ň: "ncaron",
    ř: "rcaron",
    š: "scaron",
    ť: "tcaron",
    ž: "zcaron",
};
function keysymsOf(text) {
    return [...text].map((letter) => {
        const keysym = KEYSYMS[letter] ?? (/^[a-z0-9]$/i.test(letter) ? letter : null);
        if (!keysym) throw new Error(`no key known for ${JSON.stringify(letter)} of ${JSON.stringify(text)}`);
        return keysym;
    });
}
// The key that opens a question, and the answer typed straight after it
// (xdotool's 12 ms between keys), as a player who knows the question types.
function keyAndType(name, text) {
    execFileSync("xdotool", ["key", "--clearmodifiers", KEYS[name] ?? name, ...keysymsOf(text)]);
}

// Which of a road's inputs open a question, by their place among its
// inputs, and the answer the road types into it.
async function questionsOf(script) {
    const scratch = new engine.Game(Object.fromEntries(engine.viewEvents().map((event) => [event, () => {}])));
    scratch.start();
    const answers = new Map();
    let inputs = 0;
    let first = false;
    await playScript(scratch, script, {
        input: () => {
            inputs += 1;
            first = true;
        },
        box: (box, word) => {
            if (first && box.kind === "ask" && word !== undefined) answers.set(inputs - 1, word);
            first = false;
        },
    });
    scratch.delete();
    return answers;
}

// --- One game ----------------------------------------------------------------

class Player {
    constructor(page, game, tr, skipped) {
        this.page = page;
        // A check the browser cannot make, said with its reason.
        this.skipped = skipped;
        this.game = game;
        this.tr = tr;
        this.speech = new Speech();
        this.spoken = [];
        this.sinceInput = [];
        this.problems = [];
        // The story and box texts heard so far, by their bare form.
        this.heardTexts = new Map();
        // The texts the input being played brings on screen: its boxes'.
        this.boxTexts = [];
    }

    // The name a screen reader gives the control that has the focus.
    focusedName() {
        return this.page.evaluate(() => {
            const here = document.activeElement;
            if (here?.getAttribute("aria-label")) return here.getAttribute("aria-label");
            if (here?.tagName === "IMG") return here.alt;
            if (here?.type === "radio") return here.closest("label").textContent;
            return here?.textContent ?? "";
        });
    }

    // After a box has gone: the control that has the focus is announced,
    // unless another box or the end has taken its place.
    async expectFocusAnnounced(after) {
        const elsewhere = await this.page.evaluate(
            () =>
                Boolean(document.querySelector("dialog[open]")) ||
                !document.getElementById("game-over").hidden ||
                !document.querySelector(".window:not([hidden]):not(.leaving)"),
        );
        if (elsewhere) return;
        const name = await this.focusedName();
        await this.hear([name]);
        if (!heard(this.spoken, name))
            this.problems.push(`after ${after}: the focus, ${JSON.stringify(name)}, not announced (spoke ${JSON.stringify(this.spoken)})`);
    }

    focused() {
        return this.page.evaluate(() => {
            const here = document.activeElement;
            const window = here?.closest(".window")?.dataset.window ?? "";
            const control = here?.closest("[data-control], [data-menu]");
            return `${window}.${control?.dataset.control ?? control?.dataset.menu ?? here?.id ?? ""}`;
        });
    }

    // A key, and what Orca spoke after it, once quiet; with `typed`, the
    // letters of a question's answer straight after the key.
    async press(name, typed = null) {
        this.speech.mark();
        if (typed === null) key(name);
        else keyAndType(name, typed);
        this.spoken = await this.speech.settled();
        this.sinceInput.push(...this.spoken);
        if (TRACE) console.log(`${name} -> ${await this.focused()}: ${JSON.stringify(this.spoken)}`);
    }

    // A busy Orca can speak what came on screen after a pause longer than
    // the one press() waits for: texts not heard yet are waited for, a few
    // seconds at most, before they count as unspoken.
    async hear(texts) {
        if (texts.every((text) => heard(this.sinceInput, text) || heard(this.spoken, text))) return;
        const more = await this.speech.settledUntil((spoken) => texts.every((text) => heard(spoken, text)));
        this.sinceInput.push(...more.slice(this.spoken.length));
        this.spoken = more;
    }

    expect(text, after, spoken = this.spoken) {
        if (!heard(spoken, text))
            this.problems.push(`after ${after}: ${JSON.stringify(text)} not spoken (spoke ${JSON.stringify(this.spoken)})`);
    }

    // Once a window has opened: the page read from its top (Ctrl+Home,
    // then Orca's say-all, KP_Add, in browse mode) reads each story text
    // the window shows once, its name among them where a story text names
    // it (a scene window's first quadrant's title), and so does reading it
    // line by line. Read for the first scene window that opens and for the
    // main window as it comes back with its evaluation.
    async expectReadThroughOnce(after) {
        if (this.game.ended() || this.game.pendingBox()) return;
        this.readThrough ??= new Set();
        const kind = (news) => (news.window === "Hlavni" ? "the main window" : "another window");
        const opened = this.game.told().find((news) => news.opened && news.texts.length && !this.readThrough.has(kind(news)));
        if (!opened) return;
        this.readThrough.add(kind(opened));
        const design = designs.find((d) => d.name === opened.window);
        const texts = opened.texts.map((index) => this.tr(opened.window, design.controls[index].caption));
        await this.speech.settled();
        this.speech.mark();
        // (Ctrl+Home says where the reading starts: Firefox reads the
        // window's name and description there.)
        key("ctrl+Home");
        await this.speech.settled();
        key("KP_Add");
        // The reading counted from where it enters the window, when it
        // comes to it from another ("<its name> dialog"): the other
        // windows' texts are not the window's ("start" in the guide).
        const name = await this.page.$eval(
            `[data-window="${opened.window}"]`,
            (window) => window.getAttribute("aria-label") ?? window.querySelector(".caption").textContent,
        );
        const check = (how, spoken) => {
            const all = bare(spoken.join(" "));
            const read = all.slice(Math.max(0, all.indexOf(bare(`${name} dialog`))));
            for (const text of texts) {
                const times = timesSpoken([read], text, texts);
                if (times !== 1)
                    this.problems.push(
                        `after ${after}: read ${how}, ${JSON.stringify(text)} spoken ${times} times (spoke ${JSON.stringify(spoken)})`,
                    );
            }
            if (TRACE) console.log(`${how} -> ${JSON.stringify(spoken)}`);
        };
        const said = await this.speech.settledUntil((said) => texts.every((text) => heard(said, text)), 1500, 20000);
        // Orca's say-all in Chromium, the focus on the main window's
        // picture, stops at the window's first option and goes on at the
        // status bar: there the main window is read by line only.
        if (engineName === "chromium" && opened.window === "Hlavni")
            this.skipped(`Chromium: say-all in the main window stops at its first option; ${after}, read by line only`);
        else check("in say-all", said);
        // Line by line with the arrow keys, from the top to the status bar.
        this.speech.mark();
        key("ctrl+Home");
        await this.speech.settled();
        for (let lines = 0; lines < 40 && !heard(this.speech.spoken(), "statusbar"); lines += 1) {
            key("Down");
            await this.speech.settled(500);
        }
        check("by line", this.speech.spoken());
    }

    // Tab (without a word) until the control has the focus.
    async reach(where) {
        for (let tabs = 0; tabs < 30; tabs += 1) {
            if ((await this.focused()) === where) return;
            key("Tab");
            await new Promise((resolve) => setTimeout(resolve, 150));
        }
        throw new Error(`Tab never reached ${where} (the focus is on ${await this.focused()})`);
    }

    // One input of the script, with keys: a menu item through F10 and the
    // arrows, a control by Tab and then Space or Enter.
    async input({ verb, rest }, typed = null) {
        this.sinceInput = [];
        this.boxTexts = [];
        const [window, control] = rest.split(".");
        const design = designs.find((d) => d.name === window);
        const menu = design.menus.find((m) => m.name === control);
        if (menu) {
            const parent = design.menus.find((m) => m.name === menu.parent);
            this.speech.mark();
            key("F10");
            for (let moves = 0; (await this.focused()) !== `${window}.${parent.name}`; moves += 1) {
                if (moves > 10) throw new Error(`F10 and Right never reached ${parent.name}`);
                key("Right");
            }
            key("Return");
            for (let moves = 0; (await this.focused()) !== rest; moves += 1) {
                if (moves > 10) throw new Error(`Down never reached ${rest}`);
                key("Down");
            }
            return this.press("Enter", typed);
        }
        await this.reach(rest);
        return this.press(verb === "select" ? " " : "Enter", typed);
    }

    // What the input brought on screen (its boxes' texts, and what the game
    // alongside tells), each spoken exactly once since the input's key; and
    // no story or box text heard before and not brought again read once
    // more (old news of the live region, a window's texts again as a box
    // closes).
    async expectTold(after) {
        const told = this.game.ended()
            ? []
            : this.game.told().flatMap(({ window, texts }) => {
                  const design = designs.find((d) => d.name === window);
                  return texts.map((index) => this.tr(window, design.controls[index].caption));
              });
        const brought = [...this.boxTexts, ...told];
        await this.hear(brought);
        // A text said once more comes late: Orca has been quiet a while.
        this.sinceInput.push(...(await this.speech.settled()).slice(this.spoken.length));
        // Where the focus is, said as it enters a window ("<its name>
        // dialog"), is not news: a window's name is its first quadrant's title.
        const names = await this.page.$$eval(".window:not([hidden])", (windows) =>
            windows.map((window) => window.getAttribute("aria-label") ?? window.querySelector(".caption").textContent),
        );
        let spoken = bare(this.sinceInput.join(" "));
        for (const name of names) spoken = spoken.split(bare(`${name} dialog`)).join("dialog");
        const withoutNames = [spoken];
        // (A short text may be part of one brought now: "???", "What'll it be?".)
        const broughtNow = brought.map(bare);
        for (const [old, text] of this.heardTexts)
            if (!broughtNow.some((now) => now.includes(old)) && spoken.includes(old))
                this.problems.push(`after ${after}: old ${JSON.stringify(text)} spoken again`);
        for (const text of new Set(brought)) {
            this.expect(text, after, this.sinceInput);
            const times = timesSpoken(withoutNames, text, brought);
            const wanted = brought.filter((other) => other === text).length;
            const said = `after ${after}: ${JSON.stringify(text)} spoken ${times} times (spoke ${JSON.stringify(this.sinceInput)})`;
            if (times > wanted) this.problems.push(said);
            this.heardTexts.set(bare(text), text);
        }
    }
}

async function openGame(browser, query) {
    const page = await browser.newPage();
    await page.bringToFront?.();
    await page.goto(`${address}/${query}`);
    await page.waitForSelector("html[data-engine=ready] #message-box[open]");
    return page;
}

for (const { language, query } of LANGUAGES) {
    describe(`the page heard through Orca in ${browserEngine.title}, ${language}`, () => {
        // The roads' browser, started once the first visit's own has gone:
        // the address is typed into the window that has the focus, which a
        // browser started before could take on a busy machine.
        let browser;
        const roadsBrowser = async () => (browser ??= await launch({ languages: language, screenReader: true }));
        after(() => browser?.close());

        // A first visit as a player makes it: a fresh profile, the address
        // typed into the browser's address bar. The introduction is read,
        // once, and after it the main window's control that has the focus.
        test("the introduction on a first visit, the address typed", async () => {
            const fresh = await launch({ languages: language, screenReader: true });
            try {
                const page = (await fresh.pages())[0] ?? (await fresh.newPage());
                await page.bringToFront?.();
                await page.waitForFunction(() => document.hasFocus(), { timeout: 10000 }).catch(() => {});
                await new Promise((resolve) => setTimeout(resolve, 1000));
                const speech = new Speech();
                speech.mark();
                key("ctrl+l");
                execFileSync("xdotool", ["type", "--delay", "20", `${address}/${query}`]);
                key("Return");
                await page.waitForFunction(() => document.documentElement.dataset.engine === "ready", { timeout: 20000 });
                const game = new engine.Game(Object.fromEntries(engine.viewEvents().map((event) => [event, () => {}])));
                game.start();
                const box = game.pendingBox();
                const introduction = translator(language)(box.window, box.text);
                game.delete();
                const spoken = await speech.settledUntil((said) => heard(said, introduction), 1000, 15000);
                const times = timesSpoken(spoken, introduction, [introduction]);
                const problem = times === 1 ? null : `the introduction spoken ${times} times (spoke ${JSON.stringify(spoken)})`;
                assert.equal(problem, null);
            } finally {
                await fresh.close();
            }
        });

        for (const name of ROADS) {
            test(name, async (t) => {
                const road = roads.find((r) => r.name === name);
                assert.ok(road, name);
                await playRoad(t, await roadsBrowser(), language, query, road);
            });
        }

        // The help window opened beside the main window: the reading from
        // the page's top comes to it from the main window, as it does to
        // any window a player has on screen beside others.
        test("the help window read through from the main window", async (t) =>
            playRoad(t, await roadsBrowser(), language, query, { name: "help", script: "click Hlavni.mnunápověda;" }));
    });
}

// One road played by real keys and heard (a road of the road table, whose
// outcome is checked too, or only its name and script).
async function playRoad(t, browser, language, query, road) {
    const tr = translator(language);
    const speech = new Speech();
    speech.mark();
    const page = await openGame(browser, query);
    const game = new engine.Game(Object.fromEntries(engine.viewEvents().map((event) => [event, () => {}])));
    game.start();
    const player = new Player(page, game, tr, (reason) => t.diagnostic(`SKIP ${reason}`));
    const introduction = game.pendingBox();
    player.introduction = tr(introduction.window, introduction.text);
    // The introduction, read as the page loads.
    player.spoken = await speech.settled(1000, 15000);
    if (TRACE) console.log(`load -> ${await player.focused()}: ${JSON.stringify(player.spoken)}`);
    let after = "the page's load";
    player.sinceInput = [...player.spoken];
    let first = true;
    // A question's answer is typed at once after the key that
    // opens it: every letter must reach the field, none the
    // screen reader's own commands.
    const questions = await questionsOf(road.script);
    let inputs = 0;
    let typedAtOnce = null;
    const boxes = await playScript(game, road.script, {
        input: async (item) => {
            // The introduction, once, and the focus after it.
            if (first) await player.expectTold(after);
            first = false;
            const word = questions.get(inputs);
            inputs += 1;
            typedAtOnce = word === undefined ? null : tr(item.rest.split(".")[0], word);
            await player.input(item, typedAtOnce);
            after = `${item.verb} ${item.rest}`;
        },
        async box(box, word) {
            const text = tr(box.window, box.text);
            await player.hear([text]);
            player.expect(text, after);
            player.boxTexts.push(text);
            if (box.kind === "message") {
                await player.press("Enter");
            } else {
                const shown = word === undefined ? null : tr(box.window, word);
                assert.equal(await player.focused(), ".input-text", `the field has the focus for "${box.text}"`);
                if (shown === null) await player.press("Escape");
                else {
                    if (typedAtOnce === null) execFileSync("xdotool", ["key", "--clearmodifiers", ...keysymsOf(shown)]);
                    // Letters that missed the field went to the screen
                    // reader's own commands: the road is lost from here.
                    const typed = await page
                        .waitForFunction((word) => document.getElementById("input-text").value === word, { timeout: 3000 }, shown)
                        .then(
                            () => shown,
                            () => page.$eval("#input-text", (field) => field.value),
                        );
                    assert.equal(typed, shown, `"${shown}" typed into the field (spoke ${JSON.stringify(player.spoken)})`);
                    await player.press("Enter");
                }
                typedAtOnce = null;
            }
            await player.expectFocusAnnounced(`the box "${box.text}"`);
            after = `the box "${box.text}"`;
        },
        typed: (_, word) => word,
        // At the end every window leaves: only the boxes to tell.
        after: async () => {
            await player.expectTold(after);
            await player.expectReadThroughOnce(after);
        },
    });
    if (road.onScreen !== undefined) assert.equal(outcomeMismatch(game, designs, road, boxes.slice(1)), null);
    if (road.ended) {
        const end = await page.$$eval("#game-over > *", (parts) => parts.map((part) => part.textContent));
        await player.hear(end);
        for (const text of end) player.expect(text, "the end");
        assert.equal(await player.focused(), ".play-again", "the end's button has the focus");
    }
    game.delete();
    await page.close();
    assert.deepEqual(player.problems, []);
}
