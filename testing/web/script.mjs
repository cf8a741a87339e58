// The web tests' side of the shared road table: the modules loaded under
// Node, and the script language of the C++ tests' play() read the same way:
//   "select Hlavni.Option1; click Hlavni.mnuNová; type nastartovat; close Form1"
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { readTranslations } from "../../web/make/translations.mjs";

// The web build: KVELBAR_WEB_BUILD, the folder web/build.sh built into.
export const buildDir = process.env.KVELBAR_WEB_BUILD ?? fileURLToPath(new URL("../../build/web", import.meta.url));
export const siteDir = path.join(buildDir, "site");

// An Emscripten module under Node: the loader is given the wasm bytes, as
// Node's fetch cannot read files.
export async function loadModule(file) {
    const { default: create } = await import(pathToFileURL(file).href);
    return create({ wasmBinary: readFileSync(file.replace(/\.js$/, ".wasm")) });
}

// The engine with the bindings only tests ask for (web/CMakeLists.txt).
export const loadEngine = () => loadModule(path.join(buildDir, "tests", "engine.js"));

// The game's translation files, read as the site's build reads them: per
// language, per window, each Czech text's translation.
export const translations = readTranslations(fileURLToPath(new URL("../../translations", import.meta.url)));

// A text of a window as it is shown in `language`: its translation, or the
// Czech text itself.
export function translator(language) {
    const table = translations[language] ?? {};
    return (window, text) => table[window]?.[text] ?? text;
}

// The shared road table (testing/outcomes.h), and the named roads its
// scripts are made of (testing/roads.h): { toForm12: "select ...", ... }.
let roadsModule = null;
const roadTable = async () => (roadsModule ??= await loadModule(path.join(buildDir, "tests", "roads.js")));
export const loadRoads = async () => (await roadTable()).roads();
export const loadNamedRoads = async () => (await roadTable()).namedRoads();
// The hard storyline with the keyboard alone (testing/keyboard.h):
// { presses: [["Form9.Command3(0)", "Tab"], ...], endsAs: "hard storyline won by Kvíz 3" }.
export const loadKeyboardRoad = async () => (await roadTable()).keyboardRoad();

// One item per ';'-separated part: its verb and the rest, trimmed, and
// whether the script expects the game to refuse it ("refused click ..."),
// as the C++ tests read it (testing/scriptitems.h, in the road module).
export const scriptItems = async (script) => (await roadTable()).scriptItems(script);

// "Form1.Command1(0)": the window and the control reference.
export function splitReference(text) {
    const dot = text.indexOf(".");
    return { window: text.slice(0, dot), control: text.slice(dot + 1) };
}

// The item's input given to the engine's `game`: whether it was taken.
export function giveInput(game, { verb, rest }) {
    const { window, control } = splitReference(rest);
    if (verb === "start") return game.start();
    if (verb === "click") return game.click(window, control);
    if (verb === "select") return game.select(window, control);
    if (verb === "close") return game.closeBox(rest);
    throw new Error(`cannot read: ${verb} ${rest}`);
}

// Plays a script on the engine's `game`, as the C++ tests' play() does: each
// input given, then the boxes it opened answered, each question with the
// next "type" text (Cancel, the empty text, once none is left). An input the
// game refuses fails the script unless it is marked "refused", and one so
// marked that the game takes fails it too. Boxes pending before the first
// input (the introduction) are answered first. The hooks, all optional and
// awaited, put a front end beside the game:
//   input(item)        before the game is given an input that is not refused
//                      (the page's player gives it on the page)
//   refused(item)      before the game is given one marked refused (the page
//                      checks that the player could not give it)
//   box(box, word)     before the game is answered a box; `word` is the
//                      script's answer to a question
//   typed(box, word)   what the game is given for that answer (the word)
//   after(item)        after an input and its boxes
// Returns the texts of every box answered, in order.
export async function playScript(game, script, hooks = {}) {
    const { input, refused, box: beforeBox, typed = (_, word) => word, after } = hooks;
    const answers = [];
    const seen = [];
    const answerBoxes = async () => {
        for (let box = game.pendingBox(); box; box = game.pendingBox()) {
            const word = box.kind === "ask" ? answers.shift() : undefined;
            await beforeBox?.(box, word);
            seen.push(box.text);
            if (box.kind === "message") game.acknowledge();
            else game.answer(word === undefined ? "" : typed(box, word));
        }
    };
    await answerBoxes();
    for (const item of await scriptItems(script)) {
        if (item.verb === "type" && !item.refused) {
            answers.push(item.rest);
            continue;
        }
        await (item.refused ? refused : input)?.(item);
        const taken = giveInput(game, item);
        const text = `${item.refused ? "refused " : ""}${item.verb} ${item.rest}`;
        if (taken === item.refused) throw new Error(`${text}: the game ${taken ? "took" : "refused"} it`);
        await answerBoxes();
        await after?.(item);
    }
    return seen;
}

const words = (text) => text.split(" ").filter(Boolean);

// The windows on screen in catalog order, as the C++ tests' shownWindows().
export function shownWindows(game, designs) {
    const windows = game.windows();
    return designs
        .filter((design) => windows[design.name]?.shown)
        .map((design) => design.name)
        .join(" ");
}

// What differs between the game and the road's end, or null; `boxes` are
// the texts the player saw after the introduction.
export function outcomeMismatch(game, designs, road, boxes) {
    for (const expected of words(road.configurations)) {
        const window = expected.split("=")[0];
        const actual = `${window}=${game.configuration(window)}`;
        if (actual !== expected) return `${actual} instead of ${expected}`;
    }
    const shown = shownWindows(game, designs);
    if (shown !== road.shown) return `shown: ${shown}`;
    if (JSON.stringify(boxes) !== JSON.stringify(road.boxes)) return `boxes: ${boxes.join(" | ")}`;
    const windows = game.windows();
    const indexOf = (reference) => {
        const { window, control } = splitReference(reference);
        const design = designs.find((d) => d.name === window);
        return { window, index: design ? design.controls.findIndex((c) => c.ref === control) : -1 };
    };
    for (const reference of words(road.onScreen)) {
        const { window, index } = indexOf(reference);
        if (index < 0 || !game.isControlShown(window, index)) return `${reference} not shown`;
    }
    for (const design of designs) {
        for (const [index, control] of design.controls.entries()) {
            if (control.kind !== "OptionButton") continue;
            const reference = `${design.name}.${control.ref}`;
            const selected = Boolean(windows[design.name]?.value[index]);
            if (selected !== words(road.selected).includes(reference)) return `${reference} selection differs`;
        }
    }
    if (game.ended() !== road.ended) return game.ended() ? "ended" : "not ended";
    return null;
}
