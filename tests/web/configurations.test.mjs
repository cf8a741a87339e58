// Every configuration the proof finds in the full scope, drawn by the page
// in one browser engine (KVELBAR_WEB_ENGINE), in every language: each window
// shows exactly the controls the engine says are shown, at their design
// boxes, with their texts, and nothing else; and the page draws each one as
// the desktop's widgets do.
//
// The configurations come from the desktop's test (test_configurations),
// which proves the story, draws each one with the real widgets and writes
// what it drew (KVELBAR_CONFIGURATIONS_VIEW): every configuration's state,
// and per control whether it is on screen, its box and its text. This test
// serves the site with the engine that has the tests' bindings
// (web/engine/bindings.cpp, built beside the site in tests/), puts the
// page's game into each state with it, holds the page to the design and to a
// game alongside in the same state, describes what the page drew in the same
// form (written to KVELBAR_CONFIGURATIONS_PAGE_VIEW when that is set) and
// compares the two.
import assert from "node:assert/strict";
import { copyFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { serve } from "../../testing/web/browser.mjs";
import { engine as browserEngine, launch } from "../../testing/web/engines.mjs";
import { answerBox, disagreement, nextFrame, pageState } from "../../testing/web/player.mjs";
import { buildDir, loadModule, siteDir, translations, translator } from "../../testing/web/script.mjs";

const desktopView = process.env.KVELBAR_CONFIGURATIONS_VIEW ?? path.join(buildDir, "..", "tests", "configurations-desktop.json");
const pageView = process.env.KVELBAR_CONFIGURATIONS_PAGE_VIEW;

const stagingEngine = path.join(buildDir, "tests");

let site;
let server;
let address;
let browser;
let engine;
let designs;
let desktop;
let quiet;
// What the page drew, in the desktop's form, one entry per configuration
// and language, in the desktop's order.
const drawn = [];

before(async () => {
    desktop = JSON.parse(readFileSync(desktopView, "utf8")).configurations;
    // The site as built, but for its engine.
    site = mkdtempSync(path.join(tmpdir(), "kvelbar-staging-"));
    cpSync(siteDir, site, { recursive: true });
    for (const file of ["engine.js", "engine.wasm"]) copyFileSync(path.join(stagingEngine, file), path.join(site, file));
    ({ server, address } = await serve({ "/": site }, { worker: false }));
    browser = await launch();
    engine = await loadModule(path.join(stagingEngine, "engine.js"));
    designs = new Map(JSON.parse(engine.designs()).map((design) => [design.name, design]));
    quiet = Object.fromEntries(engine.viewEvents().map((event) => [event, () => {}]));
});

after(async () => {
    await browser?.close();
    server?.close();
    if (site) rmSync(site, { recursive: true, force: true });
});

const languages = () => [...new Set(desktop.map((entry) => entry.language))];

// The page's drawing of window `name`: its client area's size, its lines,
// per design control (by its data-control) whether it is seen and, if it
// is, its box in its container and its text; and whatever else is seen in
// the client area.
function drawing(page, name) {
    return page.evaluate(async (name) => {
        await document.fonts.ready;
        const root = document.querySelector(`#desktop > .window[data-window="${name}"]`);
        const client = root.querySelector(".client");
        const round = (value) => Math.round(value * 100) / 100;
        const textOf = (made) => {
            if (made.localName === "fieldset") return made.querySelector(":scope > legend")?.textContent ?? "";
            if (made.localName === "img") return "";
            return made.textContent;
        };
        const controls = {};
        for (const made of client.querySelectorAll("[data-control]")) {
            const seen = made.checkVisibility();
            const control = { control: made.dataset.control, shown: seen };
            if (seen) {
                const origin = made.parentElement.getBoundingClientRect();
                const rect = made.getBoundingClientRect();
                control.box = [rect.left - origin.left, rect.top - origin.top, rect.width, rect.height].map(round);
                control.laidOutWidth = made.offsetWidth;
                control.text = textOf(made);
            }
            if (made.dataset.control in controls) control.twice = true;
            controls[made.dataset.control] = control;
        }
        // A control's own parts: a frame's caption, an option's radio.
        const part = (element) =>
            (element.localName === "legend" && element.parentElement.matches("fieldset[data-control]")) ||
            (element.localName === "input" && element.parentElement.matches("label.option[data-control]"));
        const others = [];
        for (const element of client.querySelectorAll("*"))
            if (!element.closest("svg.lines") && !element.matches("[data-control]") && !part(element) && element.checkVisibility())
                others.push(`${element.localName}.${[...element.classList].join(".")} "${element.textContent}"`);
        for (const node of client.childNodes) if (node.nodeType === Node.TEXT_NODE && node.data.trim()) others.push(`text "${node.data}"`);
        const lines = [...client.querySelectorAll(":scope > svg.lines line")].map((line) =>
            ["x1", "y1", "x2", "y2"].map((end) => Number(line.getAttribute(end)) - 0.5),
        );
        const area = client.getBoundingClientRect();
        return { client: [area.width, area.height], lines, controls, others };
    }, name);
}

// How a design's control is held to its box: a label sized to its text by
// its place alone (its size is its text's in the face at hand), a centred
// one by its centre; any other control by its whole box.
const sizedToText = (control) => control.kind === "Label" && control.autoSize;
const centreOf = (box) => box[0] + Math.floor(Math.round(box[2]) / 2);

// The first way the page's drawing of a configuration differs from the
// design and the engine (`game`, in the same state), or null.
function drawnAsDesigned(drawing, design, game, tr) {
    const { name } = design;
    if (drawing.client[0] !== design.clientWidth || drawing.client[1] !== design.clientHeight)
        return `the client area is ${drawing.client.join(" x ")}, not ${design.clientWidth} x ${design.clientHeight}`;
    const lines = design.lines.map((line) => [line.x1, line.y1, line.x2, line.y2]);
    if (JSON.stringify(drawing.lines) !== JSON.stringify(lines)) return `the lines are ${JSON.stringify(drawing.lines)}`;
    if (Object.keys(drawing.controls).length !== design.controls.length)
        return `${Object.keys(drawing.controls).length} controls on the page`;
    for (const [index, control] of design.controls.entries()) {
        const made = drawing.controls[control.ref];
        if (!made) return `${control.ref} is not on the page`;
        if (made.twice) return `${control.ref} is on the page twice`;
        const shown = game.isControlShown(name, index);
        if (made.shown !== shown) return `${control.ref} ${shown ? "is not drawn" : "is drawn, though hidden"}`;
        if (!shown) continue;
        const { left, top, width, height } = control.box;
        const [x, y] = made.box;
        let placed;
        if (!sizedToText(control)) placed = JSON.stringify(made.box) === JSON.stringify([left, top, width, height]);
        else if (control.centred) placed = y === top && x === engine.centredLabelLeft(name, index, made.laidOutWidth);
        else placed = x === left && y === top;
        if (!placed)
            return `${control.ref} is at ${made.box.join(",")}, not where its design puts it (${left},${top} ${width} x ${height})`;
        const text = control.kind === "PictureBox" ? "" : tr(name, control.caption);
        if (made.text !== text) return `${control.ref} shows "${made.text}", not "${text}"`;
    }
    if (drawing.others.length) return `drawn beside the design's controls: ${drawing.others.join(", ")}`;
    return null;
}

// A control as both front ends describe it, without the page's own measures.
const inForm = ({ control, shown, box, text }) => (shown ? { control, shown, box, text } : { control, shown });

// The page in `language`, the introduction answered, and a game alongside.
async function openPage(language) {
    const page = await browser.newPage();
    await page.goto(`${address}/${language === "cs" ? "" : `?lang=${language}`}`);
    await page.waitForSelector("html[data-engine=ready] #message-box[open]");
    assert.equal(await page.evaluate(() => document.documentElement.lang), language);
    await answerBox(page, "message");
    const game = new engine.Game(quiet);
    game.start();
    game.acknowledge();
    return { page, game };
}

test(`every configuration drawn as designed by the page in ${browserEngine.title}, in every language`, async (t) => {
    // The desktop's list stands for every window and every language.
    assert.deepEqual(new Set(desktop.map((entry) => entry.window)), new Set(designs.keys()), "every window drawn on the desktop");
    assert.deepEqual(new Set(languages()), new Set(["cs", ...Object.keys(translations)]), "every language drawn on the desktop");
    // Every configuration is drawn and described, whatever the others
    // showed: the desktop's comparison below needs them all.
    const problems = [];
    for (const language of languages()) {
        const { page, game } = await openPage(language);
        const tr = translator(language);
        for (const entry of desktop.filter((e) => e.language === language)) {
            const { window: name, configuration, state } = entry;
            const what = `${name} ${configuration} (${language})`;
            assert.ok(engine.stageWindow(name, state.visible, state.value), `${what}: the game alongside takes the state`);
            const held = game.windows()[name];
            assert.deepEqual([held.visible, held.value], [state.visible, state.value], what);
            const staged = await page.evaluate(
                (n, visible, value) => globalThis.kvelbarStageWindow(n, visible, value),
                name,
                state.visible,
                state.value,
            );
            assert.ok(staged, `${what}: the page's game takes the state (the tests' engine)`);
            await nextFrame(page);
            await page.waitForFunction(() => [...document.images].every((image) => image.complete));
            const seen = await drawing(page, name);
            const problem =
                disagreement(await pageState(page), game, [...designs.values()], tr) ?? drawnAsDesigned(seen, designs.get(name), game, tr);
            if (problem) problems.push(`${what}: ${problem}`);
            drawn.push({
                language,
                window: name,
                configuration,
                state,
                controls: designs.get(name).controls.map(({ ref }) => inForm(seen.controls[ref] ?? { control: ref, shown: false })),
            });
        }
        assert.deepEqual(await page.errors(), [], "the page reports no error");
        game.delete();
        await page.close();
    }
    if (pageView) writeFileSync(pageView, `${JSON.stringify({ frontEnd: "web", configurations: drawn }, null, 2)}\n`);
    assert.deepEqual(problems, [], "configurations drawn otherwise than designed");
    const windows = new Set(drawn.map((entry) => entry.window)).size;
    const perLanguage = drawn.length / languages().length;
    t.diagnostic(
        `${perLanguage} configurations of ${windows} windows x ${languages().length} languages drawn as designed by the page in ${browserEngine.title}`,
    );
});

// Where one control drawn by the desktop and by the page differ, or null:
// on screen or not alike, and if on screen the same text at the same box (a
// label sized to its text at the same place, its size being its text's in
// each front end's face).
function controlsDiffer(desktopControl, pageControl, control) {
    if (desktopControl.control !== pageControl.control) return `${pageControl.control} where the desktop has ${desktopControl.control}`;
    if (desktopControl.shown !== pageControl.shown)
        return `${control.ref} shown on the desktop ${desktopControl.shown}, on the page ${pageControl.shown}`;
    if (!pageControl.shown) return null;
    if (desktopControl.text !== pageControl.text)
        return `${control.ref} reads "${desktopControl.text}" on the desktop, "${pageControl.text}" on the page`;
    const [a, b] = [desktopControl.box, pageControl.box];
    let alike;
    if (!sizedToText(control)) alike = JSON.stringify(a) === JSON.stringify(b);
    else if (control.centred) alike = a[1] === b[1] && centreOf(a) === centreOf(b);
    else alike = a[0] === b[0] && a[1] === b[1];
    return alike ? null : `${control.ref} at ${a.join(",")} on the desktop, at ${b.join(",")} on the page`;
}

test(`the page in ${browserEngine.title} draws every configuration as the desktop does`, async (t) => {
    assert.equal(drawn.length, desktop.length, "the page drew every configuration the desktop drew");
    const differences = [];
    for (const [at, desktopEntry] of desktop.entries()) {
        const pageEntry = drawn[at];
        const what = `${desktopEntry.window} ${desktopEntry.configuration} (${desktopEntry.language})`;
        assert.deepEqual(
            [pageEntry.language, pageEntry.window, pageEntry.configuration],
            [desktopEntry.language, desktopEntry.window, desktopEntry.configuration],
        );
        const design = designs.get(desktopEntry.window);
        assert.equal(desktopEntry.controls.length, design.controls.length, `${what}: the desktop's controls`);
        for (const [index, control] of design.controls.entries()) {
            const difference = controlsDiffer(desktopEntry.controls[index], pageEntry.controls[index], control);
            if (difference) differences.push(`${what}: ${difference}`);
        }
    }
    assert.deepEqual(differences, [], "configurations the desktop and the page draw otherwise");
    const windows = new Set(desktop.map((entry) => entry.window)).size;
    t.diagnostic(
        `${windows} windows, ${desktop.length / languages().length} configurations x ${languages().length} languages x 2 front ends ` +
            `(the desktop's widgets and the page in ${browserEngine.title}): ${2 * desktop.length} drawings, every pair alike`,
    );
});
