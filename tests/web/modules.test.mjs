// The page's modules under Node, without a browser: the language a page is
// shown in (and the line of the notice for a browser too old to play), the menu shortcuts read from key events, the cascade of new
// windows, and a session's start against a fake engine: the engine's start
// draws nothing again of what the first frame shows, a start whose box is
// another replaces that box, and an answer given to the first frame's box
// before the engine was there reaches the game once, and only for that box.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { describe, test } from "node:test";
import { runInNewContext } from "node:vm";
import { Cascade } from "../../web/page/desktop.js";
import { askedLanguages, chooseLanguage, translator } from "../../web/page/language.js";
import { ariaShortcut, matchesShortcut } from "../../web/page/menubar.js";
import { roundStep } from "../../web/page/dom.js";
import { Session } from "../../web/page/session.js";

// Runs web/browsercheck.js as a browser without modules would, on a page
// whose notice has a line in each of `available`, with the browser asking
// for `asked`; the language of the line it shows.
function tooOldNoticeLanguage(asked, available) {
    const lines = available.map((lang) => ({ hidden: true, getAttribute: (name) => (name === "lang" ? lang : null) }));
    const element = { hidden: true, innerHTML: "", removeAttribute() {}, getElementsByTagName: () => lines };
    const root = { lang: "", setAttribute() {} };
    const document = { createElement: () => ({}), getElementById: () => element, documentElement: root };
    const page = { document, location: { search: "" }, navigator: { languages: asked } };
    page.window = page;
    runInNewContext(readFileSync(new URL("../../web/page/browsercheck.js", import.meta.url), "utf8"), page);
    const shown = lines.filter((line) => !line.hidden);
    assert.equal(shown.length, 1);
    assert.equal(root.lang, shown[0].getAttribute("lang"));
    return root.lang;
}

describe("the round Tab walk", () => {
    // The same table of cases the desktop's rule is held to.
    const { cases } = JSON.parse(readFileSync(new URL("../../testing/tabwalk.json", import.meta.url), "utf8"));
    for (const { count, at, step, to } of cases)
        test(`${count} stops, from ${at}, step ${step}: ${to}`, () => assert.equal(roundStep(count, at, step), to));
});

describe("the page's language", () => {
    // The same table of cases the engine's rule is held to.
    const { cases } = JSON.parse(readFileSync(new URL("../../testing/languages.json", import.meta.url), "utf8"));
    for (const { asked, available, chosen } of cases)
        test(`${JSON.stringify(asked)} of ${available.join(" ")} is ${chosen}`, () =>
            assert.equal(chooseLanguage(asked, available), chosen));

    // The notice for a browser too old to play, which picks its line by
    // itself: run on a fake page whose lines are the available languages,
    // it shows the chosen one, or the first when none is.
    for (const { asked, available, chosen } of cases)
        test(`the too-old notice: ${JSON.stringify(asked)} of ${available.join(" ")} is ${chosen}`, () =>
            assert.equal(tooOldNoticeLanguage(asked, available), chosen ?? available[0]));

    test("?lang= before the browser's languages", () => {
        assert.deepEqual(askedLanguages("?lang=EN", ["cs", "de"]), ["EN", "cs", "de"]);
        assert.deepEqual(askedLanguages("", ["de"]), ["de"]);
        assert.deepEqual(askedLanguages("?x=1", undefined), []);
    });

    test("a text without a translation is shown as it is; a new table replaces the first", () => {
        const tr = translator({ Form1: { "Jdi domů": "Go home" } });
        assert.equal(tr("Form1", "Jdi domů"), "Go home");
        assert.equal(tr("Form2", "Jdi domů"), "Jdi domů");
        assert.equal(tr("Form1", "toString"), "toString");
        tr.use({ Form2: { "Jdi domů": "Off home" } });
        assert.equal(tr("Form1", "Jdi domů"), "Jdi domů");
        assert.equal(tr("Form2", "Jdi domů"), "Off home");
    });
});

describe("menu shortcuts", () => {
    const key = (fields) => ({ ctrlKey: false, altKey: false, shiftKey: false, metaKey: false, key: "", code: "", ...fields });
    const cases = [
        { name: "Ctrl+K", event: key({ ctrlKey: true, key: "k", code: "KeyK" }), matches: true },
        // The key's place, whatever the keyboard layout calls it.
        { name: "Ctrl+K on another layout", shortcut: "Ctrl+K", event: key({ ctrlKey: true, key: "л", code: "KeyK" }), matches: true },
        { name: "K alone", shortcut: "Ctrl+K", event: key({ key: "k", code: "KeyK" }), matches: false },
        { name: "Ctrl+Shift+K", shortcut: "Ctrl+K", event: key({ ctrlKey: true, shiftKey: true, key: "K", code: "KeyK" }), matches: false },
        { name: "Ctrl+Alt+K", shortcut: "Ctrl+K", event: key({ ctrlKey: true, altKey: true, key: "k", code: "KeyK" }), matches: false },
        { name: "Ctrl+L", shortcut: "Ctrl+K", event: key({ ctrlKey: true, key: "l", code: "KeyL" }), matches: false },
        { name: "F2", event: key({ key: "F2", code: "F2" }), matches: true },
        { name: "Ctrl+F2", shortcut: "F2", event: key({ ctrlKey: true, key: "F2", code: "F2" }), matches: false },
        { name: "F1 for F2", shortcut: "F2", event: key({ key: "F1", code: "F1" }), matches: false },
    ];
    for (const { name, shortcut = name, event, matches } of cases)
        test(`${name} ${matches ? "is" : "is not"} ${shortcut}`, () => assert.equal(matchesShortcut(event, shortcut), matches));

    test("named for a screen reader", () => {
        assert.equal(ariaShortcut("Ctrl+K"), "Control+K");
        assert.equal(ariaShortcut("F1"), "F1");
    });
});

describe("the cascade of new windows", () => {
    const room = { width: 400, height: 300 };
    test("each a step down and to the right of the one before", () => {
        const cascade = new Cascade();
        const first = cascade.place(100, 100, room);
        const second = cascade.place(100, 100, room);
        assert.deepEqual(first, { x: Cascade.MARGIN, y: Cascade.MARGIN });
        assert.deepEqual(second, { x: first.x + Cascade.STEP, y: first.y + Cascade.STEP });
    });
    test("at the top again, a step further right, when out of room", () => {
        const cascade = new Cascade();
        const placed = Array.from({ length: 10 }, () => cascade.place(100, 200, room));
        const restart = placed.findIndex((where, index) => index > 0 && where.y < placed[index - 1].y);
        assert.ok(restart > 0, "the cascade starts again");
        for (const where of placed) assert.ok(where.y + 200 <= room.height || where.y === Cascade.MARGIN, `${where.y} leaves room`);
        assert.deepEqual(placed[restart], { x: Cascade.MARGIN + Cascade.STEP, y: Cascade.MARGIN });
    });
    test("a window larger than the page still goes at the margin", () => {
        assert.deepEqual(new Cascade().place(1000, 1000, room), { x: Cascade.MARGIN, y: Cascade.MARGIN });
    });
});

describe("a session's start against a fake engine", () => {
    // What the page's desktop and boxes were told, in order.
    function fakePage() {
        const told = [];
        const desktop = {
            windows: new Map(),
            create: (name) => told.push(["create", name]),
            destroy: (name) => told.push(["destroy", name]),
            show: (name, shown) => told.push(["show", name, shown]),
            clear: () => told.push(["clear"]),
            leaveEverySoon: (focusElsewhere) => {
                focusElsewhere();
                told.push(["clear"]);
            },
            settleFocus: () => told.push(["settle"]),
            flush: () => {},
            tell: () => {},
            quiet: () => {},
        };
        const boxes = {
            answer: null,
            open: (box) => told.push(["open", box.text]),
            discard: () => told.push(["discard"]),
        };
        return { told, desktop, boxes };
    }

    // An engine whose game gives `events` at its start and records what it is given.
    function fakeEngine(events) {
        const given = [];
        class Game {
            constructor(listener) {
                this.listener = listener;
            }
            start() {
                for (const [method, ...args] of events) this.listener[method](...args);
            }
            acknowledge() {
                given.push("acknowledge");
            }
            told() {
                return [];
            }
            delete() {}
        }
        const viewEvents = () => [...new Set(events.map(([method]) => method))];
        return { Game, given, viewEvents };
    }

    const box = { kind: "message", text: "Vítej", window: "Hlavni", over: "Hlavni", exclamation: false };
    const engineStart = [
        ["windowCreated", "Hlavni"],
        ["windowShown", "Hlavni", true],
        ["boxOpened", box],
    ];
    const drawnStart = [["create", "Hlavni"], ["show", "Hlavni", true], ["settle"], ["open", "Vítej"]];

    // The first frame drawn (the main window and `box`), then the engine's
    // start: `gameStart`.
    function started(gameStart, { answerEarly = false } = {}) {
        const { told, desktop, boxes } = fakePage();
        // The desktop as the page's: a window once created, and whether it is shown.
        desktop.create = (name) => {
            told.push(["create", name]);
            desktop.windows.set(name, { isShown: () => false, tickedOptions: () => [] });
        };
        desktop.show = (name, shown) => {
            told.push(["show", name, shown]);
            desktop.windows.get(name).isShown = () => shown;
        };
        const session = new Session({ desktop, boxes, onEnded: () => told.push(["ended"]) });
        session.drawFirstFrame(["Hlavni"], box);
        if (answerEarly) boxes.answer((game) => game.acknowledge());
        const engine = fakeEngine(gameStart);
        session.start(engine);
        return { told, session, given: engine.given };
    }

    test("the engine's start draws nothing again of what the first frame shows", () => {
        const { told } = started(engineStart);
        assert.deepEqual(told, drawnStart);
    });

    test("a start whose box is another replaces the first frame's", () => {
        const other = { ...box, text: "Ahoj" };
        const { told } = started([engineStart[0], engineStart[1], ["boxOpened", other]]);
        assert.deepEqual(told, [...drawnStart, ["discard"], ["settle"], ["open", "Ahoj"]]);
    });

    test("what the first frame does not show is drawn", () => {
        const { told } = started([...engineStart, ["windowCreated", "Info"], ["windowShown", "Info", true]]);
        assert.deepEqual(told.slice(drawnStart.length), [
            ["create", "Info"],
            ["show", "Info", true],
        ]);
    });

    test("after the start the game speaks to the page directly", () => {
        const { told, session } = started(engineStart);
        session.windowShown("Hlavni", true);
        session.programEnded();
        assert.deepEqual(told.slice(drawnStart.length), [["show", "Hlavni", true], ["discard"], ["ended"], ["clear"]]);
    });

    test("an answer given before the engine reaches the game once", () => {
        assert.deepEqual(started(engineStart, { answerEarly: true }).given, ["acknowledge"]);
    });

    test("an answer given to a box the engine replaced goes with it", () => {
        const other = { ...box, text: "Ahoj" };
        const changed = [engineStart[0], engineStart[1], ["boxOpened", other]];
        assert.deepEqual(started(changed, { answerEarly: true }).given, []);
    });
});
