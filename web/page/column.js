// A window laid out for a small screen: its client area's controls as a
// column of blocks (viewport.js' smallScreenBlocks), each as large as the
// screen allows. `window` is the GameWindow: { design, controls, client }.
import { buildLines } from "./controls.js";
import { element } from "./dom.js";
import { MAX_SCALE, minTextScale, scaleFor, smallScreenBlocks } from "./viewport.js";

// The window's controls moved into their blocks: the blocks, each with its
// element (`root`).
export function buildColumn({ design, controls, client }) {
    client.classList.add("column");
    return smallScreenBlocks(design).map((block) => {
        const root = element("div", block.quadrant === undefined ? "block" : "block quadrant");
        root.style.width = `${block.box.width}px`;
        root.style.height = `${block.box.height}px`;
        // Its share of the window's lines, drawn as the window's are.
        if (block.lines.length)
            root.append(buildLines({ clientWidth: block.box.width, clientHeight: block.box.height, lines: block.lines }));
        for (const index of block.members) {
            const made = controls[index];
            const at = block.at(index);
            made.style.left = `${at.left}px`;
            made.style.top = `${at.top}px`;
            if (block.flows) {
                made.classList.add("flowing");
                made.style.minHeight = `${block.box.height}px`;
            }
            root.append(made);
        }
        client.append(root);
        return { ...block, root };
    });
}

// The blocks gone, every control back at its design box.
export function removeColumn({ design, controls, client }, blocks) {
    for (const block of blocks) block.root.remove();
    client.classList.remove("column");
    design.controls.forEach((control, index) => {
        const made = controls[index];
        if (control.container) return;
        made.classList.remove("flowing");
        made.style.minHeight = "";
        made.style.left = `${control.box.left}px`;
        made.style.top = `${control.box.top}px`;
        client.append(made);
    });
}

// What a block loses of the screen's width: the window's border and its own.
export const BLOCK_INSET = 4;

// Each block as large as a screen `width` pixels wide allows; a text that
// flows wraps at the screen's width at the smallest size that reads (text
// in the dialog font, `dialogPoints` large).
export function fitColumn(blocks, width, dialogPoints) {
    const room = width - BLOCK_INSET;
    const quadrants = blocks.filter((block) => block.quadrant !== undefined);
    // A scene window's quadrants all at one size, that of the widest.
    const widest = Math.max(0, ...quadrants.map((block) => block.box.width));
    for (const block of blocks) {
        let scale = scaleFor((block.quadrant !== undefined ? widest : block.box.width) + (block.over ?? 0), room);
        if (block.flows && scale < MAX_SCALE) {
            scale = Math.max(minTextScale(dialogPoints), scale);
            block.root.style.width = `${Math.min(block.box.width, Math.floor(room / scale))}px`;
            block.root.style.height = "auto";
            block.root.style.minHeight = `${block.box.height}px`;
        }
        block.root.style.zoom = scale;
    }
}

// A label sized to its text can be wider than its design box (a
// translation longer than the game's words): its block is then scaled to
// the text, so that the text still fits the screen. `widths`: those of the
// labels sized to their texts that are shown. Whether any block changed.
export function widenForTexts(blocks, design, widths) {
    let changed = false;
    for (const block of blocks) {
        const over = Math.max(
            0,
            ...block.members.filter((index) => widths.has(index)).map((index) => widths.get(index) - design.controls[index].box.width),
        );
        if (over === (block.over ?? 0)) continue;
        block.over = over;
        changed = true;
    }
    return changed;
}

// How far left of its design place control `index` lies in its block.
export function shiftInColumn(blocks, design, index) {
    const block = blocks.find((candidate) => candidate.members.includes(index));
    return block ? design.controls[index].box.left - block.at(index).left : 0;
}

// A block is on the page while one of its controls is shown.
export function showBlocks(blocks, controls) {
    for (const block of blocks) block.root.hidden = block.members.every((index) => controls[index].hidden);
}
