// The web edition's engine module under Node, played along every road of the
// shared table (testing/outcomes.h): each road ends as the table says,
// a page that builds its state from the game's events alone agrees with the
// game after every input, and while a box is pending, or after the end, no
// input is taken.
import assert from "node:assert/strict";
import path from "node:path";
import { before, describe, test } from "node:test";
import { centredLeft } from "../../web/page/geometry.js";
import { Session } from "../../web/page/session.js";
import {
    loadEngine,
    loadModule,
    loadNamedRoads,
    loadRoads,
    outcomeMismatch,
    playScript,
    siteDir,
    translations,
} from "../../testing/web/script.mjs";

let engine;
let designs;
let roads;
let named;

before(async () => {
    engine = await loadEngine();
    designs = JSON.parse(engine.designs());
    roads = await loadRoads();
    named = await loadNamedRoads();
});

// The state a page would hold, built from the events only.
class Mirror {
    constructor() {
        this.windows = {};
        this.boxes = [];
        this.ends = 0;
        this.handled = 0;
    }
    windowCreated(name) {
        assert.ok(!(name in this.windows), `${name} created twice`);
        const design = designs.find((d) => d.name === name);
        this.windows[name] = {
            shown: false,
            visible: design.controls.map((control) => control.visibleAtStart),
            value: design.controls.map(() => false),
        };
    }
    windowDestroyed(name) {
        delete this.windows[name];
    }
    windowShown(name, shown) {
        this.windows[name].shown = shown;
    }
    controlShown(name, control, shown) {
        this.windows[name].visible[control] = shown;
    }
    optionChanged(name, control, value) {
        this.windows[name].value[control] = value;
    }
    boxOpened(box) {
        this.boxes.push(box);
    }
    inputHandled() {
        this.handled += 1;
    }
    programEnded() {
        this.ends += 1;
    }
}

// Every input the player could try while the game must refuse it: each
// visible button and option, each menu item and close box.
function refusedInputsTaken(game) {
    const taken = [];
    for (const [name, state] of Object.entries(game.windows())) {
        const design = designs.find((d) => d.name === name);
        design.controls.forEach((control, index) => {
            if (!state.visible[index]) return;
            if (control.kind === "CommandButton" && game.click(name, control.ref)) taken.push(`click ${name}.${control.ref}`);
            if (control.kind === "OptionButton" && game.select(name, control.ref)) taken.push(`select ${name}.${control.ref}`);
        });
        for (const menu of design.menus) if (game.click(name, menu.name)) taken.push(`click ${name}.${menu.name}`);
        if (game.closeBox(name)) taken.push(`close ${name}`);
    }
    return taken;
}

// Plays a road as the page does (playScript): after every input the page's
// mirror agrees with the game; while each box is pending no other input is
// taken, nor the wrong kind of answer.
function play(game, mirror, script) {
    return playScript(game, script, {
        box(box) {
            assert.deepEqual(mirror.boxes.at(-1), box, "the box the page was told of is the one pending");
            const before = JSON.stringify(game.windows());
            assert.deepEqual(refusedInputsTaken(game), [], "no input while a box is pending");
            assert.equal(JSON.stringify(game.windows()), before);
            if (box.kind === "message") assert.equal(game.answer("x"), false, "a message takes no answer");
            else assert.equal(game.acknowledge(), false, "a question takes an answer");
        },
        after({ verb, rest }) {
            assert.deepEqual(mirror.windows, game.windows(), `after ${verb} ${rest}`);
        },
    });
}

describe("the engine module plays the shared roads", () => {
    test("the table has roads", () => assert.ok(roads.length > 0));

    test("every road ends as the table says", async (t) => {
        for (const road of roads) {
            await t.test(road.name, async () => {
                const mirror = new Mirror();
                const game = new engine.Game(mirror);
                try {
                    const seen = await play(game, mirror, "start;" + road.script);
                    assert.equal(seen[0].startsWith("Je sobota večer"), true, "the introduction comes first");
                    assert.equal(outcomeMismatch(game, designs, road, seen.slice(1)), null);
                    assert.equal(mirror.ends, road.ended ? 1 : 0);
                    assert.equal(game.takesInput(), !road.ended);
                    if (road.ended) assert.deepEqual(refusedInputsTaken(game), [], "no input after the end");
                } finally {
                    game.delete();
                }
            });
        }
    });

    test("the introduction opens over the main window with the exclamation mark", () => {
        const mirror = new Mirror();
        const game = new engine.Game(mirror);
        assert.ok(game.start());
        assert.equal(game.start(), false, "the game starts once");
        assert.deepEqual(game.pendingBox(), {
            ...mirror.boxes[0],
            kind: "message",
            exclamation: true,
            over: "Hlavni",
            window: "Hlavni",
            expected: [],
        });
        assert.equal(game.takesInput(), false);
        game.delete();
    });

    // The runner itself: an input the game refuses fails a script that does
    // not expect it, and one the script expects refused fails it when taken.
    test("a refused input fails the script unless it is marked refused", async () => {
        const outcome = async (script) => {
            const mirror = new Mirror();
            const game = new engine.Game(mirror);
            try {
                await play(game, mirror, script);
                return "played";
            } catch (error) {
                return error.message;
            } finally {
                game.delete();
            }
        };
        assert.match(await outcome("start; click Hlavni.mnuKonec; click Hlavni.mnuKonec"), /refused it/);
        assert.equal(await outcome("start; click Hlavni.mnuKonec; refused click Hlavni.mnuKonec"), "played");
        assert.match(await outcome("start; refused click Hlavni.mnunápověda"), /took it/);
        assert.match(await outcome("start; click Form1.Command1(0)"), /refused it/);
    });

    // A question names its window, whose texts its are, and the words the
    // game compares its answer with: the page maps what is typed onto them.
    test("Kvíz 2 names its window and its word", async () => {
        const mirror = new Mirror();
        const game = new engine.Game(mirror);
        await play(game, mirror, "start;" + named.toForm12);
        game.click("Form12", "Command2");
        const { kind, window, expected } = game.pendingBox();
        assert.deepEqual({ kind, window, expected }, { kind: "ask", window: "Form12", expected: ["nastartovat"] });
        game.delete();
    });

    // The translation files as the site's build reads them: every text of
    // every window has its translation, its entities read.
    test("every translation file is read whole", () => {
        assert.ok(Object.keys(translations).length > 0);
        for (const [language, table] of Object.entries(translations))
            for (const design of designs) {
                const texts = [design.caption, ...design.menus.map((menu) => menu.caption)];
                for (const control of design.controls) texts.push(control.caption, control.description);
                for (const text of texts.filter(Boolean)) {
                    const translation = table[design.name]?.[text];
                    assert.ok(translation, `${language} ${design.name}: "${text}" has no translation`);
                    assert.doesNotMatch(translation, /&[a-z#0-9]+;|<|>/, `${language} ${design.name}: "${translation}"`);
                }
            }
    });

    // The page makes its listener of the engine's list of events: it must
    // have a method for each.
    test("the page hears every event the engine tells its view", () => {
        const events = engine.viewEvents();
        assert.ok(events.includes("windowCreated") && events.includes("programEnded"));
        assert.deepEqual(
            events.filter((event) => typeof Session.prototype[event] !== "function"),
            [],
        );
    });

    // Where the page puts a centred label sized to its text is where the
    // engine's rule puts it, for every such label at every width a text has.
    test("a centred label's left edge is the engine's", () => {
        const differ = [];
        let labels = 0;
        for (const design of designs)
            for (const [index, control] of design.controls.entries()) {
                if (!(control.kind === "Label" && control.autoSize && control.centred)) continue;
                labels += 1;
                for (let width = 0; width <= 2 * control.box.width + 1; width += 1) {
                    const expected = engine.centredLabelLeft(design.name, index, width);
                    if (centredLeft(control, width) !== expected) differ.push(`${design.name}.${control.ref} at ${width} px`);
                }
            }
        assert.ok(labels > 0);
        assert.deepEqual(differ, []);
    });

    // What only the tests ask of a game is in their engine alone: the
    // players' module, the site's, has none of it.
    test("the players' engine has no binding only the tests use", async () => {
        const players = await loadModule(path.join(siteDir, "engine.js"));
        const testsOnly = ["ended", "pendingBox", "isControlShown", "configuration"];
        assert.deepEqual(
            testsOnly.filter((name) => name in players.Game.prototype),
            [],
        );
        assert.equal("centredLabelLeft" in players, false);
        assert.deepEqual(
            testsOnly.filter((name) => !(name in engine.Game.prototype)),
            [],
            "the tests' engine has them",
        );
    });

    test("the designs reach the page in pixels, at 15 twips to the pixel, their tab stops as indices", () => {
        const main = designs[0];
        assert.equal(main.name, "Hlavni");
        // 9930 x 6705 twips; Label1(0), the title, stands at -240 twips.
        assert.deepEqual([main.clientWidth, main.clientHeight], [662, 447]);
        assert.equal(main.controls.find((control) => control.ref === "Label1(0)").box.top, -16);
        const stops = main.tabStops.map((index) => main.controls[index].ref);
        assert.deepEqual(stops, ["Picture3", "Picture2", "Option1", "Option2"]);
        assert.equal(engine.pictureBorder, 2);
        assert.equal(engine.boxTitle(), "Kvelbar2");
        assert.equal(designs.length, 15);
    });

    // The page asks for a window's design when the window first appears.
    test("each window's design alone is its entry among all of them", () => {
        for (const design of designs) assert.deepEqual(JSON.parse(engine.design(design.name)), design, design.name);
        assert.equal(engine.design("Form14"), "");
    });
});
