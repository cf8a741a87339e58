// The web tests' side of the shared road table: the modules loaded under
// Node, and the script language of the C++ tests' play() read the same way:
//   "select Hlavni.Option1; click Hlavni.mnuNová; type nastartovat; close Form1"
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { readTranslations } from "../../web/translations.mjs";

// The web build: KVELBAR_WEB_BUILD, the folder web/build.sh built into.
export const buildDir = process.env.KVELBAR_WEB_BUILD ?? fileURLToPath(new URL("../../build/web", import.meta.url));
export const siteDir = path.join(buildDir, "site");

// An Emscripten module under Node: the loader is given the wasm bytes, as
// Node's fetch cannot read files.
export async function loadModule(file) {
    const { default: create } = await import(pathToFileURL(file).href);
    return create({ wasmBinary: readFileSync(file.replace(/\.js$/, ".wasm")) });
}

export const loadEngine = () => loadModule(path.join(siteDir, "engine.js"));

// The game's translation files, read as the site's build reads them: per
// language, per window, each Czech text's translation.
export const translations = readTranslations(fileURLToPath(new URL("../../translations", import.meta.url)));

// A text of a window as it is shown in `language`: its translation, or the
// Czech text itself.
export function translator(language) {
    const table = translations[language] ?? {};
    return (window, text) => table[window]?.[text] ?? text;
}

export async function loadRoads() {
    const module = await loadModule(path.join(buildDir, "tests", "roads.js"));
    return module.roads();
}

// One item per ';'-separated part: its verb and the rest, trimmed.
export function scriptItems(script) {
    return script
        .split(";")
        .map((item) => item.trim())
        .filter(Boolean)
        .map((item) => {
            const space = item.indexOf(" ");
            return space < 0 ? { verb: item, rest: "" } : { verb: item.slice(0, space), rest: item.slice(space + 1).trim() };
        });
}

// "Form1.Command1(0)": the window and the control reference.
export function splitReference(text) {
    const dot = text.indexOf(".");
    return { window: text.slice(0, dot), control: text.slice(dot + 1) };
}

const words = (text) => text.split(" ").filter(Boolean);

// The windows on screen in catalog order, as the C++ tests' shownWindows().
export function shownWindows(game, designs) {
    const windows = game.windows();
    return designs.filter((design) => windows[design.name]?.shown).map((design) => design.name).join(" ");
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
