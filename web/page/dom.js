// Small helpers for building and reading the page.

// The elements of the first frame that index.html drew, while the page's
// script takes them over (takingOver()), handed out in the order the page
// makes its elements, as the site's build recorded it; each comes bare, to
// be made again as it was, so that it keeps its place, its focus and what
// a screen reader holds of it.
let takenOver = null;
export function takingOver(elements, build) {
    takenOver = elements.values();
    try {
        return build();
    } finally {
        takenOver = null;
    }
}

const KEPT = new Set(["src", "srcset"]);
function madeElement(tag, make) {
    const next = takenOver?.next();
    if (!next || next.done) return make();
    const taken = next.value;
    if (taken.localName !== tag) throw new Error(`the first frame has a <${taken.localName}> where the page makes a <${tag}>`);
    // A picture's files stay, or the browser would fetch them again.
    for (const { name } of [...taken.attributes]) if (!KEPT.has(name)) taken.removeAttribute(name);
    taken.replaceChildren();
    return taken;
}

export function element(tag, className, attributes = {}) {
    const made = madeElement(tag, () => document.createElement(tag));
    if (className) made.className = className;
    for (const [name, value] of Object.entries(attributes)) if (made.getAttribute(name) !== String(value)) made.setAttribute(name, value);
    return made;
}

const SVG = "http://www.w3.org/2000/svg";
export const svgElement = (tag) => madeElement(tag, () => document.createElementNS(SVG, tag));

// Whether the node is drawn at all: it and every ancestor shown. The page
// hides what it hides by the hidden attribute, so the answer is read from
// the document alone: asking the layout (getClientRects, checkVisibility)
// in the middle of an input would lay the page out before the input has
// made all its changes, and again after.
export const visible = (node) => node.isConnected && !node.closest("[hidden]");

// Tab and Shift+Tab (`step` 1 or -1) go round `count` stops from stop
// `at`, or from before the first or after the last when none has the focus
// (-1): the stop they give the focus to. The desktop's rule
// (engine/tabwalk.h), held to the same cases (testing/tabwalk.json).
export const roundStep = (count, at, step) => (at < 0 ? (step > 0 ? 0 : count - 1) : (at + step + count) % count);

// One frame drawn, and the task after it.
export const afterNextPaint = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));

// whenLaidOut(task): work that needs the layout, done once per frame just
// before it is drawn, so that building a window never lays the page out
// more than once. A task asked for twice in a frame runs once.
export function layoutQueue(requestFrame) {
    const beforePaint = new Set();
    return (task) => {
        if (!beforePaint.size)
            requestFrame(() => {
                const tasks = [...beforePaint];
                beforePaint.clear();
                for (const run of tasks) run();
            });
        beforePaint.add(task);
    };
}
