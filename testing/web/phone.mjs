// A player at the web page on a phone: Chromium's emulation of one
// (viewport, device pixel ratio, touch, a mobile browser's layout), every
// control reached by scrolling up or down at most and tapped, and what a
// phone's screen must hold after every input: nothing wider than the screen,
// every target large enough for a finger, text large enough to read.
import { nextFrame } from "./player.mjs";
import { splitReference } from "./script.mjs";

// The phones the tests and the benchmark hold: portrait at a device pixel
// ratio of 3, one held sideways, and the smallest screen a phone's browser
// still has.
export const PHONES = [
    { name: "360 x 740 portrait", width: 360, height: 740 },
    { name: "390 x 844 portrait", width: 390, height: 844 },
    { name: "740 x 360 landscape", width: 740, height: 360 },
    { name: "320 x 568 portrait", width: 320, height: 568 },
].map((phone) => ({
    ...phone,
    viewport: { width: phone.width, height: phone.height, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
}));

const USER_AGENT = "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0 Mobile Safari/537.36";

export async function emulatePhone(page, phone) {
    await page.emulate({ viewport: phone.viewport, userAgent: USER_AGENT });
}

const windowSelector = (window) => `#desktop > .window[data-window="${window}"]`;

// Brings the target's window to the front through the window list when
// another window is in front, scrolls the page up or down (never sideways)
// until the target is in the middle of the screen unless it lies wholly on
// the screen already (below the window list's bar), as a player scrolls
// only to what is out of sight, and tells where it lies. `fronted()`, when
// given, is awaited once a window has come to the front by the list.
async function reach(page, selector, fronted) {
    const handle = await page.$(selector);
    if (!handle) throw new Error(`nothing on the page at ${selector}`);
    const behind = await handle.evaluate((target) => {
        const window = target.closest(".window");
        return window && !window.classList.contains("active") && !document.querySelector("dialog[open]") ? window.dataset.window : null;
    });
    if (behind) {
        await tapAt(page, "#window-list-button");
        await tapAt(page, `#window-list-items [data-window="${behind}"]`);
        // The player looks at the window that came to the front before tapping on.
        await nextFrame(page);
        await fronted?.();
    }
    return handle.evaluate((target) => {
        const rect = target.getBoundingClientRect();
        const bar = document.getElementById("window-list").getBoundingClientRect();
        const covered = target.closest("dialog, #window-list") ? 0 : Math.max(0, bar.bottom);
        const inSight = rect.top >= covered - 0.5 && rect.bottom <= window.innerHeight + 0.5;
        if (!inSight) window.scrollTo(0, window.scrollY + rect.top + rect.height / 2 - window.innerHeight / 2);
        const seen = target.getBoundingClientRect();
        const centre = { x: seen.left + seen.width / 2, y: seen.top + seen.height / 2 };
        const hit = document.elementFromPoint(centre.x, centre.y);
        return {
            box: { left: seen.left, top: seen.top, right: seen.right, bottom: seen.bottom },
            room: { width: window.innerWidth, height: window.innerHeight },
            scrolledSideways: window.scrollX !== 0,
            hit: Boolean(hit && (hit === target || target.contains(hit) || hit.contains(target))),
            centre,
        };
    });
}

// Taps the element at `selector` as a finger would, once it lies wholly
// on the screen and nothing covers it.
export async function tapAt(page, selector, fronted) {
    const where = await reach(page, selector, fronted);
    const { box, room } = where;
    if (where.scrolledSideways) throw new Error(`${selector}: the page scrolled sideways`);
    const inside = box.left >= -0.5 && box.top >= -0.5 && box.right <= room.width + 0.5 && box.bottom <= room.height + 0.5;
    if (!inside) throw new Error(`${selector} lies outside the screen: ${JSON.stringify(box)} on ${room.width} x ${room.height}`);
    if (!where.hit) throw new Error(`${selector} is covered where it is tapped`);
    await page.touchscreen.tap(where.centre.x, where.centre.y);
}

// One input of a script by tapping the page's own controls; `fronted()` as
// for tapAt.
export async function tapInput(page, designs, verb, rest, fronted) {
    if (verb === "close") return tapAt(page, `${windowSelector(rest)} .close`, fronted);
    const { window, control } = splitReference(rest);
    const design = designs.find((d) => d.name === window);
    const menu = design?.menus.find((m) => m.name === control);
    if (menu) {
        const bar = `${windowSelector(window)} .menubar`;
        if (menu.parent) {
            await tapAt(page, `${bar} [data-menu="${menu.parent}"]`, fronted);
            // The open list's items are targets too.
            const problem = await screenProblems(page);
            if (problem) throw new Error(`with the menu open: ${problem}`);
        }
        return tapAt(page, `${bar} [data-menu="${control}"]`, fronted);
    }
    // An option button is tapped on its caption, the whole control.
    return tapAt(page, `${windowSelector(window)} [data-control="${control}"]`, fronted);
}

// Answers the open box by taps: OK on a message; on a question the text
// typed on the phone's keyboard into the focused field and OK, or Cancel.
export async function tapAnswer(page, kind, text) {
    if (kind === "message") return tapAt(page, "#message-box button[value=ok]");
    const focused = await page.evaluate(() => document.activeElement?.id);
    if (focused !== "input-text") throw new Error(`the input box's field is not focused (${focused})`);
    if (text === undefined) return tapAt(page, "#input-box button[value=cancel]");
    await page.keyboard.type(text);
    return tapAt(page, "#input-box button[value=ok]");
}

// What a phone's screen shows wrongly now, or null: the document wider than
// the screen; a target smaller than 24 x 24 CSS px whose 24 px circle meets
// another target (WCAG 2.2's target size, minimum); a text drawn smaller than
// 12 px on a small screen, in a block that does not yet fill its width.
export function screenProblems(page) {
    return page.evaluate(() => {
        // A phone's browser widens the page's layout to what overflows it,
        // innerWidth too: the screen's width is what the page must fit.
        const width = Math.min(window.innerWidth, screen.width);
        if (document.documentElement.scrollWidth > width) return `the page is ${document.documentElement.scrollWidth} px wide on ${width}`;
        const shown = (node) => node.checkVisibility({ visibilityProperty: true });
        const dialog = document.querySelector("dialog[open]");
        const front = document.querySelector("#desktop > .window.active:not([hidden])");
        const scopes = dialog ? [dialog] : [document.getElementById("window-list"), front].filter(Boolean);
        const targets = scopes
            .flatMap((scope) => [...scope.querySelectorAll("button, .option, input:not([type=radio])")])
            .filter(shown)
            .map((node) => ({ node, rect: node.getBoundingClientRect() }))
            .filter(({ rect }) => rect.width > 0 && rect.height > 0);
        const name = (node) => node.dataset.control ?? node.dataset.menu ?? node.id ?? node.className ?? node.textContent;
        const circle = ({ rect }) => ({ x: rect.left + rect.width / 2, y: rect.top + rect.height / 2, r: 12 });
        const meetsRect = (c, rect) => {
            const dx = Math.max(rect.left - c.x, 0, c.x - rect.right);
            const dy = Math.max(rect.top - c.y, 0, c.y - rect.bottom);
            return dx * dx + dy * dy < c.r * c.r;
        };
        for (const target of targets) {
            if (target.rect.width >= 23.5 && target.rect.height >= 23.5) continue;
            const own = circle(target);
            for (const other of targets) {
                if (other === target || other.node.contains(target.node) || target.node.contains(other.node)) continue;
                const small = other.rect.width < 23.5 || other.rect.height < 23.5;
                const theirs = circle(other);
                const meets = small ? Math.hypot(own.x - theirs.x, own.y - theirs.y) < 24 : meetsRect(own, other.rect);
                if (meets)
                    return `${name(target.node)} is ${Math.round(target.rect.width)} x ${Math.round(target.rect.height)} px and too close to ${name(other.node)}`;
            }
        }
        // On a large screen (a tablet) the windows are as designed, their text too.
        const small = document.documentElement.classList.contains("small");
        if (front && !dialog && small)
            for (const text of front.querySelectorAll(".client .label, .client .button, .client .option, .client legend")) {
                if (!shown(text) || !text.textContent.trim()) continue;
                const size = parseFloat(getComputedStyle(text).fontSize) * text.currentCSSZoom;
                // As large as it can be: a block at the same scale fills the width.
                const block = text.closest(".block");
                const scale = block ? parseFloat(block.style.zoom) : 1;
                const fills = [...front.querySelectorAll(".block")].some(
                    (other) => parseFloat(other.style.zoom) === scale && parseFloat(other.style.width) * scale >= width - 6,
                );
                if (size < 11.95 && !fills)
                    return `${front.dataset.window}.${text.dataset.control ?? "legend"}: text ${size.toFixed(1)} px in a block narrower than the screen`;
            }
        return null;
    });
}

// Where a player on a phone looks after an input, and what the page must
// show there. `looked()` is what is known before the input: the window in
// front on the page and every control's own Visible flag in the game.
export async function looked(page, game) {
    const front = await page.evaluate(() => document.querySelector("#desktop > .window.active:not([hidden])")?.dataset.window ?? null);
    const windows = game.ended() ? {} : game.windows();
    return {
        front,
        shown: Object.fromEntries(Object.entries(windows).map(([name, held]) => [name, { shown: held.shown, visible: held.visible }])),
    };
}

// What the screen shows wrongly of the story after an input, or null: the
// window list's bar off the top of the screen; a window that came to the
// front (another in front, or one that had been hidden) without its title
// bar on the screen; what the input revealed in the window in front (the
// controls it made visible: the story's next text, an evaluation) not on
// the screen, wholly or, when higher than the screen, from its top. Where
// the title bar and the new text cannot share the screen, the text comes
// first, but in a window with a menu bar (the main window, back at a
// storyline's end), where the player goes on from the menus: its title bar
// first, and what was revealed begun below it.
export async function lookProblems(page, game, designs, before) {
    const now = await looked(page, game);
    if (!now.front) return null;
    const design = designs.find((d) => d.name === now.front);
    const held = now.shown[now.front];
    const was = before.shown[now.front];
    const revealed = held
        ? design.controls.flatMap((control, index) => (held.visible[index] && was && !was.visible[index] ? [control.ref] : []))
        : [];
    const cameToFront = now.front !== before.front || !was?.shown;
    const titleFirst = cameToFront && design.menus.length > 0;
    const seen = await page.evaluate(
        (front, refs) => {
            const window = document.querySelector(`#desktop > .window[data-window="${front}"]`);
            const box = (node) => {
                const rect = node.getBoundingClientRect();
                return { top: rect.top, bottom: rect.bottom };
            };
            const shown = refs
                .map((ref) => window.querySelector(`[data-control="${CSS.escape(ref)}"]`))
                .filter((node) => node?.checkVisibility())
                .map(box);
            return {
                bar: box(document.getElementById("window-list")),
                title: box(window.querySelector(".titlebar")),
                revealed: shown.length
                    ? { top: Math.min(...shown.map((b) => b.top)), bottom: Math.max(...shown.map((b) => b.bottom)) }
                    : null,
                height: innerHeight,
                dialog: Boolean(document.querySelector("dialog[open]")),
            };
        },
        now.front,
        revealed,
    );
    const { bar, title, height } = seen;
    if (Math.abs(bar.top) > 0.5) return `the window list's bar is ${Math.round(bar.top)} px from the screen's top`;
    const onScreen = (box) => box.top >= bar.bottom - 0.5 && box.bottom <= height + 0.5;
    const room = height - bar.bottom;
    const text = seen.revealed;
    if (text && !(titleFirst && text.top < height)) {
        const fromTop = text.bottom - text.top > room && Math.abs(text.top - bar.bottom) <= 0.5;
        if (!onScreen(text) && !fromTop)
            return `${now.front}: what was revealed (${revealed.join(" ")}) lies at ${Math.round(text.top)}-${Math.round(text.bottom)} px, the screen showing ${Math.round(bar.bottom)}-${height}`;
    }
    const shareable = titleFirst || !text || Math.max(text.bottom, title.bottom) - Math.min(text.top, title.top) <= room;
    if (cameToFront && shareable && !onScreen(title))
        return `${now.front} came to the front with its title bar at ${Math.round(title.top)} px, the screen showing ${Math.round(bar.bottom)}-${height}`;
    return null;
}
