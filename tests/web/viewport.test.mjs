// The small screen's layout (web/page/viewport.js) on the game's own fifteen
// designs, as the engine gives them: every control in exactly one block; a
// scene window's blocks its quadrants in quadrant order, each control where
// it lay to the others of its quadrant; the other windows' pieces keeping
// what stood in a column in that column, what stood apart apart and what
// lay side by side in its order.
import assert from "node:assert/strict";
import { before, test } from "node:test";
import { loadEngine } from "../../testing/web/script.mjs";
import { GAP, hasQuadrants, smallScreenBlocks } from "../../web/page/viewport.js";

let designs;

before(async () => {
    designs = JSON.parse((await loadEngine()).designs());
});

const topLevel = (design) => design.controls.flatMap((control, index) => (control.container ? [] : [index]));
const designBox = (design, index) => design.controls[index].box;
// Each member's box in the column: in its block, from the block's corner.
function placed(design, blocks) {
    const boxes = new Map();
    for (const [at, block] of blocks.entries())
        for (const index of block.members) boxes.set(index, { ...designBox(design, index), ...block.at(index), block: at });
    return boxes;
}

test("every control of every window lies in exactly one block", () => {
    for (const design of designs) {
        const members = smallScreenBlocks(design).flatMap((block) => block.members);
        assert.deepEqual(
            [...members].sort((a, b) => a - b),
            topLevel(design),
            design.name,
        );
    }
});

test("a scene window's blocks are its quadrants, each exactly as designed", () => {
    const scenes = designs.filter(hasQuadrants);
    assert.ok(scenes.length >= 11);
    for (const design of scenes) {
        const blocks = smallScreenBlocks(design);
        assert.deepEqual(
            blocks.map((block) => block.quadrant),
            [...new Set(topLevel(design).map((index) => design.controls[index].quadrant))].sort(),
            design.name,
        );
        for (const block of blocks) {
            assert.ok(block.members.every((index) => design.controls[index].quadrant === block.quadrant));
            const [first, ...others] = block.members;
            const origin = designBox(design, first);
            for (const index of others) {
                const box = designBox(design, index);
                const shift = { left: block.at(index).left - block.at(first).left, top: block.at(index).top - block.at(first).top };
                assert.deepEqual(
                    shift,
                    { left: box.left - origin.left, top: box.top - origin.top },
                    `${design.name}.${design.controls[index].ref}`,
                );
            }
        }
    }
});

test("the other windows keep their columns, their gaps and their order", () => {
    for (const design of designs.filter((design) => !hasQuadrants(design))) {
        const boxes = placed(design, smallScreenBlocks(design));
        const indices = [...boxes.keys()];
        for (const a of indices)
            for (const b of indices) {
                const [p, q] = [boxes.get(a), boxes.get(b)];
                if (a === b || p.block !== q.block) continue;
                const [dp, dq] = [designBox(design, a), designBox(design, b)];
                const what = `${design.name}: ${design.controls[a].ref} and ${design.controls[b].ref}`;
                assert.equal(p.top - q.top, dp.top - dq.top, `${what}: rows`);
                if (dp.left === dq.left) assert.equal(p.left, q.left, `${what}: a column`);
                const gap = dq.left - (dp.left + dp.width);
                if (gap >= 0) assert.ok(q.left - (p.left + p.width) >= Math.min(gap, GAP), `${what}: side by side`);
            }
    }
});

test("the main window's table reads at a phone's size: its gaps closed up", () => {
    const main = designs.find((design) => design.menus.length);
    const table = smallScreenBlocks(main).find((block) => block.members.length > 10);
    assert.ok(table.box.width <= 280, `${table.box.width} px wide`);
    assert.equal(table.lines.length, main.lines.length);
});
