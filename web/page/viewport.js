// How a window is laid out on a screen too small for it at its full size
// (a phone): a column of blocks, one under the other, each no wider than
// the screen. A scene window's blocks are its quadrants, in quadrant order,
// each exactly as designed (its controls where they lie to one another) and
// only while one of its controls is shown; the lines between the quadrants
// become the blocks' borders. A window without quadrants (the main window,
// help, about, the easy ending) is cut into its frames and the bands of
// controls that lie side by side, and a band's wide empty gaps are closed
// up, so that a table of short texts reads at a size a phone can show.
// Everything here is in the designs' CSS pixels, as the engine gives them.

// A screen is small when the widest window at full size does not fit it
// with a margin, or when it is as low as a phone held sideways.
export const SMALL_SCREEN = "(max-width: 699px), (max-height: 499px)";

// Text of the designs (the dialog font's points, 8 pt: 10.7 px) is drawn at
// least at 12 px where the screen is wide enough for that, and at most this
// much larger.
export const minTextScale = (dialogPoints) => 12 / (dialogPoints * (96 / 72));
export const MAX_SCALE = 1.25;
// A band's empty gaps are closed up to this.
export const GAP = 16;

const right = (box) => box.left + box.width;
const bottom = (box) => box.top + box.height;

function boundsOf(boxes) {
    const left = Math.min(...boxes.map((box) => box.left));
    const top = Math.min(...boxes.map((box) => box.top));
    return { left, top, width: Math.max(...boxes.map(right)) - left, height: Math.max(...boxes.map(bottom)) - top };
}

// The design's controls in pixels: { index, box, control } of those that lie
// in the window itself (a frame's children go with their frame).
function topLevel(design) {
    return design.controls
        .map((control, index) => ({ index, control, box: { ...control.box } }))
        .filter(({ control }) => !control.container);
}

export const hasQuadrants = (design) => design.controls.some((control) => control.quadrant >= 0);

// The blocks of `design` for a small screen: each { members (indices of
// its controls in the window), box (where its part of the client area
// lies), at(index) (a member's left and top in the block), lines (in the
// block), flows (a single text that wraps at the block's width) }.
export function smallScreenBlocks(design) {
    const controls = topLevel(design);
    return hasQuadrants(design) ? quadrantBlocks(controls) : reflowedBlocks(design, controls);
}

function quadrantBlocks(controls) {
    const quadrants = new Map();
    for (const entry of controls) {
        const key = entry.control.quadrant >= 0 ? entry.control.quadrant : 4; // any other control last
        if (!quadrants.has(key)) quadrants.set(key, []);
        quadrants.get(key).push(entry);
    }
    return [...quadrants.keys()]
        .sort((a, b) => a - b)
        .map((key) => {
            const members = quadrants.get(key);
            const box = boundsOf(members.map((entry) => entry.box));
            const at = new Map(members.map((entry) => [entry.index, { left: entry.box.left - box.left, top: entry.box.top - box.top }]));
            return { quadrant: key, members: members.map((entry) => entry.index), box, at: (index) => at.get(index), lines: [] };
        });
}

// x in the band to x with its gaps wider than GAP closed up to GAP.
function closeGaps(entries) {
    const spans = entries.map((entry) => [entry.box.left, right(entry.box)]).sort((a, b) => a[0] - b[0]);
    const merged = [];
    for (const [from, to] of spans) {
        const last = merged.at(-1);
        if (last && from <= last[1] + GAP) last[1] = Math.max(last[1], to);
        else merged.push([from, to]);
    }
    const shifts = merged.map(([from], at) => (at === 0 ? 0 : from - merged[at - 1][1] - GAP));
    let total = 0;
    const cumulative = shifts.map((shift) => (total += shift));
    return (x) => {
        for (let at = merged.length - 1; at >= 0; at -= 1) {
            if (x < merged[at][0]) continue;
            const end = merged[at][1];
            if (x <= end || at === merged.length - 1) return x - cumulative[at];
            // In a gap: as far into the closed gap as it was into the open one, at most.
            return end - cumulative[at] + Math.min(x - end, GAP);
        }
        return x;
    };
}

// A text wider than this stands on its own and wraps at the screen's width.
export const WIDE = 280;
// A label in a font this large (a heading) stands on its own, at its size.
const HEADING_POINTS = 20;

// A window without quadrants: its frames, each as it is; its headings and
// wide texts, each on its own; and the rest in pieces between those, all
// with the same gaps closed up, so that what stood in a column still does.
function reflowedBlocks(design, controls) {
    const alone = (entry) =>
        entry.control.kind === "Frame" ||
        (entry.control.kind === "Label" && entry.control.font?.points >= HEADING_POINTS) ||
        ((entry.control.kind === "Label" || entry.control.kind === "CommandButton") && entry.box.width > WIDE);
    const single = controls.filter(alone);
    const rest = controls.filter((entry) => !alone(entry));
    const map = closeGaps(rest);
    const blocks = single.map((entry) => ({
        members: [entry.index],
        box: entry.box,
        at: () => ({ left: 0, top: 0 }),
        lines: [],
        flows: entry.control.kind !== "Frame" && !(entry.control.font?.points >= HEADING_POINTS),
    }));
    // The rest cut where a block on its own lies between.
    const cuts = single.map((entry) => entry.box.top).sort((a, b) => a - b);
    const pieces = new Map();
    for (const entry of rest) {
        const piece = cuts.filter((cut) => cut <= entry.box.top).length;
        if (!pieces.has(piece)) pieces.set(piece, []);
        pieces.get(piece).push(entry);
    }
    const restBlocks = [...pieces.values()].map((entries) => {
        const moved = entries.map((entry) => ({ ...entry, box: { ...entry.box, left: map(entry.box.left) } }));
        const box = boundsOf(moved.map((entry) => entry.box));
        const at = new Map(moved.map((entry) => [entry.index, { left: entry.box.left - box.left, top: entry.box.top - box.top }]));
        return { members: entries.map((entry) => entry.index), box, at: (index) => at.get(index), lines: [] };
    });
    blocks.push(...restBlocks);
    // Each line goes to the piece it runs through most, cut to the piece.
    for (const line of design.lines) {
        const drawn = { x1: line.x1, y1: line.y1, x2: line.x2, y2: line.y2 };
        const [top, low] = [Math.min(drawn.y1, drawn.y2), Math.max(drawn.y1, drawn.y2)];
        let best = null;
        let most = -Infinity;
        for (const block of restBlocks) {
            const overlap = Math.min(low, bottom(block.box)) - Math.max(top, block.box.top);
            if (overlap > most) [best, most] = [block, overlap];
        }
        if (!best || most < -GAP) continue;
        // As far as the client area reaches, the piece growing to hold it.
        const inClient = (y) => Math.max(0, Math.min(design.clientHeight - 1, y));
        best.box.height = Math.max(best.box.height, inClient(low) - best.box.top + 1);
        const clampY = (y) => Math.max(0, Math.min(best.box.height - 1, inClient(y) - best.box.top));
        const clampX = (x) => Math.max(0, Math.min(best.box.width - 1, map(x) - best.box.left));
        best.lines.push({ x1: clampX(drawn.x1), y1: clampY(drawn.y1), x2: clampX(drawn.x2), y2: clampY(drawn.y2) });
    }
    // Top to bottom as they lie in the window, the left one first.
    return blocks.sort((a, b) => a.box.top - b.box.top || a.box.left - b.box.left);
}

// The scale of a block `width` pixels wide on a screen with `room` pixels
// across: at most MAX_SCALE, and never wider than the room.
export const scaleFor = (width, room) => Math.min(MAX_SCALE, room / width);

// Where the page is scrolled to on a small screen after an input, where the
// player looks: `view` { top: the page's scroll, height, covered: what the
// window list's bar covers at the top }, all in page pixels; `front` the
// top of a window that has just come to the front, or null; `revealed`
// { top, bottom } of what the input brought on screen in the front window
// (the story's next text), or null. A window that comes to the front shows
// its top; what was revealed is then scrolled into view as little as it
// takes, its top before its bottom, even where the two cannot share the
// screen. Anything else leaves the page where the player left it. With
// `topFirst` (a window with a menu bar, where the player goes on from its
// menus: the main window back at a storyline's end) the window's top stays
// on the screen, what was revealed below it as far as the screen reaches.
export function scrollFor(view, front, revealed, topFirst = false) {
    let top = front === null ? view.top : front - view.covered;
    if (revealed) {
        if (revealed.bottom > top + view.height) top = revealed.bottom - view.height;
        if (revealed.top - view.covered < top) top = revealed.top - view.covered;
    }
    if (topFirst && front !== null) top = Math.min(top, front - view.covered);
    return Math.max(0, Math.round(top));
}
