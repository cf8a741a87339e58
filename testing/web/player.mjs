// A player at the web page: the real controls clicked with the mouse, the
// answers typed into the real input box, and the page's windows and controls
// read back, to compare with a game played alongside under Node.
import { splitReference } from "./script.mjs";

// One frame for the page to draw what it just did, the windows that went
// with the focus off the page and a box that opened over a window with its
// button focused (web/page/desktop.js and boxes.js take a moment for these).
export const nextFrame = (page) =>
    page.evaluate(
        () =>
            new Promise((resolve) => {
                const busy = () => document.querySelector("#desktop > .window.leaving, dialog.opening");
                const settled = () => (busy() ? setTimeout(settled, 10) : resolve());
                requestAnimationFrame(() => setTimeout(settled));
            }),
    );

// Everything the page shows of the game: per window on the page whether it
// is shown, and per control its own Visible flag, whether it can be seen at
// all and, for option buttons, the mark; and the box that is open.
export function pageState(page) {
    return page.evaluate(() => {
        const windows = {};
        for (const root of document.querySelectorAll("#desktop > .window")) {
            const controls = [...root.querySelectorAll("[data-control]")];
            windows[root.dataset.window] = {
                shown: !root.hidden,
                refs: controls.map((control) => control.dataset.control),
                visible: controls.map((control) => !control.hidden),
                seen: controls.map((control) => control.checkVisibility()),
                value: controls.map((control) => control.querySelector("input[type=radio]")?.checked ?? false),
            };
        }
        const open = document.querySelector("dialog[open]");
        const box = open && {
            kind: open.id === "message-box" ? "message" : "ask",
            title: open.querySelector(".caption").textContent,
            text: open.querySelector("#message-text, #input-prompt").textContent,
            exclamation: open.id === "message-box" && !open.querySelector("#message-icon").hidden,
        };
        return { windows, box, over: !document.getElementById("game-over").hidden };
    });
}

// Where the page differs from the game, or null; `tr` gives a text of a
// window as the page shows it in its language.
export function disagreement(state, game, designs, tr = (window, text) => text) {
    // At the end every window has closed.
    const windows = game.ended() ? {} : game.windows();
    for (const name of Object.keys(state.windows)) if (!(name in windows)) return `${name} is on the page but not in the game`;
    for (const [name, held] of Object.entries(windows)) {
        const shown = state.windows[name];
        if (!shown) return `${name} is not on the page`;
        if (shown.shown !== held.shown) return `${name}: shown ${shown.shown}`;
        const design = designs.find((d) => d.name === name);
        if (shown.refs.length !== design.controls.length) return `${name}: ${shown.refs.length} controls`;
        for (const [index, control] of design.controls.entries()) {
            const what = `${name}.${control.ref}`;
            const at = shown.refs.indexOf(control.ref);
            if (at < 0) return `${what} is not on the page`;
            if (shown.visible[at] !== held.visible[index]) return `${what}: Visible ${shown.visible[at]}`;
            const seen = held.shown && game.isControlShown(name, index);
            if (shown.seen[at] !== seen) return `${what}: ${shown.seen[at] ? "seen" : "not seen"}`;
            if (shown.value[at] !== held.value[index]) return `${what}: selection ${shown.value[at]}`;
        }
    }
    const box = game.pendingBox();
    if (Boolean(box) !== Boolean(state.box)) return box ? `no box for "${box.text}"` : "a box the game is not waiting on";
    if (box && (state.box.kind !== box.kind || state.box.text !== tr(box.window, box.text) || state.box.exclamation !== box.exclamation))
        return `the box shows "${state.box.text}"`;
    if (box && state.box.title !== "Kvelbar2") return `the box is titled ${state.box.title}`;
    if (state.over !== game.ended()) return state.over ? "game over shown" : "no game over";
    return null;
}

const windowSelector = (window) => `#desktop > .window[data-window="${window}"]`;

// Clicks an element as a player would: with the mouse at its centre, after
// bringing its window to the front by its title bar when another covers it.
export async function clickElement(page, selector) {
    const handle = await page.$(selector);
    if (!handle) throw new Error(`nothing on the page at ${selector}`);
    const covered = await handle.evaluate((target) => {
        const rect = target.getBoundingClientRect();
        const hit = document.elementFromPoint(rect.left + rect.width / 2, rect.top + rect.height / 2);
        return !(hit && (hit === target || target.contains(hit) || hit.contains(target)));
    });
    if (covered) {
        // A part of its title bar that no other window covers.
        const spot = await handle.evaluate((target) => {
            const bar = target.closest(".window").querySelector(".titlebar");
            const rect = bar.getBoundingClientRect();
            for (let x = rect.right - 30; x > rect.left; x -= 10) {
                const hit = document.elementFromPoint(x, rect.top + rect.height / 2);
                if (hit && bar.contains(hit) && !hit.closest(".close")) return [x, rect.top + rect.height / 2];
            }
            return null;
        });
        if (!spot) throw new Error(`${selector} is covered, and so is its window's title bar`);
        await page.mouse.click(...spot);
    }
    await handle.click();
}

// One input of a script through the page's own controls.
export async function input(page, designs, verb, rest) {
    if (verb === "close") return clickElement(page, `${windowSelector(rest)} .close`);
    const { window, control } = splitReference(rest);
    const design = designs.find((d) => d.name === window);
    const menu = design?.menus.find((m) => m.name === control);
    if (menu) {
        const list = `${windowSelector(window)} .menubar`;
        if (menu.parent) await clickElement(page, `${list} [data-menu="${menu.parent}"]`);
        return clickElement(page, `${list} [data-menu="${control}"]`);
    }
    const target = `${windowSelector(window)} [data-control="${control}"]`;
    return clickElement(page, verb === "select" ? `${target} input` : target);
}

// Whether a player could give the input on the page: its window shown and
// the control, menu item or close box there to be clicked.
export function reachable(page, verb, rest) {
    const closing = verb === "close";
    const { window, control } = closing ? { window: rest } : splitReference(rest);
    return page.evaluate(
        (window, control, closing) => {
            const root = document.querySelector(`#desktop > .window[data-window="${window}"]`);
            if (!root || root.hidden) return false;
            if (closing) return true;
            const target = root.querySelector(`[data-control="${control}"], .menubar [data-menu="${control}"]`);
            return Boolean(target && (target.checkVisibility() || target.closest(".menubar")));
        },
        window,
        control ?? "",
        closing,
    );
}

// Answers the open box as a player does: OK on a message; on a question the
// text typed into the focused field and OK, or Cancel with no text to give.
export async function answerBox(page, kind, text) {
    if (kind === "message") return clickElement(page, "#message-box button[value=ok]");
    const focused = await page.evaluate(() => document.activeElement?.id);
    if (focused !== "input-text") throw new Error(`the input box's field is not focused (${focused})`);
    if (text === undefined) return clickElement(page, "#input-box button[value=cancel]");
    await page.keyboard.type(text);
    return clickElement(page, "#input-box button[value=ok]");
}

// The windows and the box as the page draws them, element by element in the
// order of the page: its tag, attributes (but a style of its own and the
// classes that place the first frame, web/make/record.mjs), its own text,
// whether it is seen or focused, and where it lies, once the pictures and
// fonts are in.
export async function drawnElements(page) {
    await page.waitForFunction(() => [...document.images].every((image) => image.complete));
    return page.evaluate(async () => {
        await document.fonts.ready;
        const roots = [...document.querySelectorAll("#desktop > .window"), document.getElementById("message-box")];
        return roots
            .flatMap((root) => [root, ...root.querySelectorAll("*")])
            .map((element) => {
                const classes = [...element.classList].filter((name) => !/^f\d+$/.test(name) && name !== "first");
                const attributes = [...element.attributes]
                    .filter(({ name }) => name !== "style" && name !== "class")
                    .map(({ name, value }) => `${name}=${value}`);
                const rect = element.getBoundingClientRect();
                return {
                    tag: element.localName,
                    attributes: [...attributes, `class=${classes.sort().join(" ")}`].sort().join(" "),
                    text: [...element.childNodes]
                        .filter((node) => node.nodeType === Node.TEXT_NODE)
                        .map((node) => node.data)
                        .join(""),
                    seen: element.checkVisibility(),
                    focused: element === document.activeElement,
                    rect: [rect.left, rect.top, rect.width, rect.height],
                };
            });
    });
}

// Where the first frame (`frame`, drawnElements() of the page before its
// script ran) differs from the page that the engine confirmed (`page`):
// every element the same, within a pixel of where it was.
export function frameDifferences(frame, page) {
    const found = [];
    if (frame.length !== page.length) found.push(`${frame.length} elements in the first frame, ${page.length} on the page`);
    page.slice(0, frame.length).forEach((drawn, at) => {
        const first = frame[at];
        const name = `${drawn.tag} ${drawn.attributes}`;
        for (const key of ["tag", "attributes", "text", "seen", "focused"])
            if (first[key] !== drawn[key]) found.push(`${name}: ${key} ${JSON.stringify(first[key])} in the first frame`);
        if (drawn.seen && first.rect.some((value, side) => Math.abs(value - drawn.rect[side]) > 1))
            found.push(`${name}: at ${first.rect.join(",")} in the first frame, at ${drawn.rect.join(",")} on the page`);
    });
    return found;
}
