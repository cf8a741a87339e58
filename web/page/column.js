// A window laid out for a small screen: its client area's controls as a
// column of blocks (viewport.js' smallScreenBlocks), each as large as the
// screen allows.
import { MAX_SCALE, minTextScale, scaleFor } from "./viewport.js";

// What a block loses of the screen's width: the window's border and its own.
export const BLOCK_INSET = 4;

// A block's size and scale on a screen `room` pixels wide (null: not
// known yet, the style sheet then scales it by --room, the screen's width
// less BLOCK_INSET, which index.html sets): as large as the screen allows,
// a scene window's quadrants all at one size, that of the widest
// (`widest`), and `over` pixels wider for a text wider than its box. A
// text that flows wraps at the screen's width at the smallest size that
// reads (text in the dialog font, `dialogPoints` large).
export function fitBlock(block, { widest, over, room, dialogPoints }) {
    const width = (block.quadrant !== undefined ? widest : block.box.width) + over;
    const style = { width: `${block.box.width}px`, height: `${block.box.height}px`, minHeight: "" };
    if (room === null || room === undefined) {
        if (block.flows) throw new Error("a text that flows at the screen's width is drawn only once the screen is known");
        return { style: { ...style, zoom: `min(${MAX_SCALE},calc(var(--room)/${width}))` } };
    }
    const inside = room - BLOCK_INSET;
    let scale = scaleFor(width, inside);
    if (block.flows && scale < MAX_SCALE) {
        scale = Math.max(minTextScale(dialogPoints), scale);
        Object.assign(style, {
            width: `${Math.min(block.box.width, Math.floor(inside / scale))}px`,
            height: "auto",
            minHeight: `${block.box.height}px`,
        });
    }
    return { style: { ...style, zoom: String(scale) } };
}

// How far left of its design place control `index` lies in its block.
export function shiftInColumn(blocks, design, index) {
    const block = blocks.find((candidate) => candidate.members.includes(index));
    return block ? design.controls[index].box.left - block.at(index).left : 0;
}
