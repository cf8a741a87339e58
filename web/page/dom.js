// Small helpers for building and reading the page.

// A new element of the page's own (the window list's).
export function element(tag, className, attributes = {}) {
    const made = document.createElement(tag);
    if (className) made.className = className;
    for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
    return made;
}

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
