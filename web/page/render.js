// A window's markup as one pure function of its design, its state, the
// texts in the player's language and the layout: a tree of plain objects,
// with no document and nothing measured. The site's build writes the first
// frame from it (web/make/html.mjs makes it markup), the page builds and
// updates every window from it (gamewindow.js): the same markup, whoever
// draws it.
//
// A node is { tag, svg?, attrs, style, children, keep? }: `attrs` by name, a
// value of true for an attribute without one and false or null for one
// that is not there; `children` nodes and strings; `keep` the attributes
// the page's own behaviour changes once the node is on the page (a menu's
// open list), which an update leaves as they are, or "*" for all of them
// and the style too (a window's root, placed and stacked by the desktop).
import { fitBlock } from "./column.js";
import { centredLeft, fontOf, pictureSources } from "./geometry.js";
import { PAGE, PAGE_TEXTS } from "./language.js";
import { ariaShortcut } from "./menubar.js";
import { smallScreenBlocks } from "./viewport.js";

const node = (tag, attrs = {}, style = {}, children = []) => ({ tag, attrs, style, children });
const px = (value) => `${value}px`;
const boxStyle = (box, withSize = true) =>
    withSize
        ? { left: px(box.left), top: px(box.top), width: px(box.width), height: px(box.height) }
        : { left: px(box.left), top: px(box.top) };

// The design's lines, `width` by `height` pixels, drawn over their area:
// through the middle of the pixels, so that each line is one pixel wide.
function lines(width, height, drawn) {
    const svg = node("svg", { class: "lines", "aria-hidden": "true", width, height });
    svg.svg = true;
    svg.children = drawn.map((line) => {
        const one = node("line", { x1: line.x1 + 0.5, y1: line.y1 + 0.5, x2: line.x2 + 0.5, y2: line.y2 + 0.5 });
        one.svg = true;
        return one;
    });
    return svg;
}

// Whether the control is a label sized to its text that keeps its centre.
export const isCentredAutoLabel = (control) => control.kind === "Label" && control.autoSize && control.centred;

// The element of one control. `at`: its place when a block has moved it
// ({ left, top }), `flows` its block's height when it wraps at the screen's
// width.
function controlNode(control, index, view, at, flows) {
    const { window, tr, pictureBorder, state } = view;
    const box = at ? { ...control.box, ...at } : control.box;
    let made;
    switch (control.kind) {
        case "Label": {
            const classes = ["label", control.centred && "centred", control.autoSize && "auto-size"];
            made = node("div", { class: classes.filter(Boolean).join(" ") }, {}, [tr(window, control.caption)]);
            if (control.font) made.style.font = fontOf(control.font);
            // Sized to its text, which may be wider than this (column()).
            if (control.autoSize) made.attrs["data-width"] = control.box.width;
            if (isCentredAutoLabel(control)) {
                // Its left edge is the page's to set once its width is known
                // (centredLeft()), on this centre.
                made.attrs["data-centre"] = control.centre - (control.box.left - box.left);
                made.style.top = px(box.top);
            } else Object.assign(made.style, boxStyle(box, !control.autoSize));
            break;
        }
        case "CommandButton":
            // A button that asks says that it opens a box: a screen reader
            // then passes the answer's letters, typed straight after the
            // click, to the page rather than taking them for its own keys.
            made = node("button", { class: "button", type: "button", "aria-haspopup": control.asks ? "dialog" : null }, boxStyle(box), [
                tr(window, control.caption),
            ]);
            break;
        case "Frame": {
            // Named by its caption: the legend is placed by hand, which
            // leaves it out of the fieldset's own naming. A screen reader
            // says the caption as the frame's name; read as text too, it
            // would be heard twice.
            const captionId = `caption-${window}-${control.ref}`;
            made = node("fieldset", { class: "frame", "aria-labelledby": captionId }, boxStyle(box), [
                node("legend", { id: captionId, "aria-hidden": "true" }, {}, [tr(window, control.caption)]),
            ]);
            break;
        }
        case "OptionButton": {
            // Read with the heading that names the options' group, as on the desktop.
            const radio = node("input", {
                type: "radio",
                name: `${window}/${control.container}`,
                "aria-description": control.description ? tr(window, control.description) : null,
                checked: Boolean(state.value?.[index]),
            });
            made = node("label", { class: "option" }, boxStyle(box), [radio, tr(window, control.caption)]);
            break;
        }
        case "PictureBox":
            // The engine's border: a sunken line of one pixel, the rest padding.
            made = node(
                "img",
                { class: "picture", alt: tr(window, control.description), tabindex: "0", ...pictures(control.picture, state) },
                { ...boxStyle(box, false), padding: px(pictureBorder - 1) },
            );
            if (!control.autoSize) {
                made.style.width = px(control.box.width - 2 * pictureBorder);
                made.style.height = px(control.box.height - 2 * pictureBorder);
            }
            break;
        default:
            throw new Error(`${window}: unknown control kind ${control.kind}`);
    }
    if (flows) made.attrs.class += " flowing";
    made.attrs["data-control"] = control.ref;
    made.attrs.hidden = !state.visible[index];
    if (control.font && control.kind !== "Label") made.style.font = fontOf(control.font);
    made.style.minHeight = flows ? px(flows) : "";
    return made;
}

// A picture's files, asked for only once its window is on the page: a
// window built ahead fetches nothing the player may never see.
const pictures = (name, state) => (state.pictures ? pictureSources(name) : { src: null, srcset: null });

function menuBar(design, { window, tr }) {
    const bar = node("div", { class: "menubar", role: "menubar" });
    const lists = new Map();
    for (const item of design.menus) {
        if (!item.parent) {
            const title = node(
                "button",
                {
                    class: "menu-title",
                    type: "button",
                    role: "menuitem",
                    "aria-haspopup": "menu",
                    "aria-expanded": "false",
                    tabindex: "-1",
                },
                {},
                [tr(window, item.caption)],
            );
            title.attrs["data-menu"] = item.name;
            title.keep = ["aria-expanded"];
            const list = node("div", { class: "menu-list", role: "menu", "aria-label": tr(window, item.caption), hidden: true });
            list.keep = ["hidden"];
            bar.children.push(node("div", { class: "menu" }, {}, [title, list]));
            lists.set(item.name, list);
            continue;
        }
        const entry = node("button", { type: "button", role: "menuitem", tabindex: "-1", "data-menu": item.name }, {}, [
            tr(window, item.caption),
        ]);
        if (item.shortcut) {
            entry.children.push(node("span", { class: "shortcut", "aria-hidden": "true" }, {}, [item.shortcut]));
            entry.attrs["aria-keyshortcuts"] = ariaShortcut(item.shortcut);
        }
        lists.get(item.parent).children.push(entry);
    }
    return bar;
}

// The client area's controls where the design puts them, a frame's
// inside their frame.
function designedControls(design, view) {
    const made = design.controls.map((control, index) => controlNode(control, index, view));
    const top = [];
    design.controls.forEach((control, index) => {
        const frame = control.container ? design.controls.findIndex((other) => other.ref === control.container) : -1;
        (frame >= 0 ? made[frame].children : top).push(made[index]);
    });
    return { made, top };
}

// A small screen's column of blocks (viewport.js), each scaled to the room
// the screen gives (column.js' fitBlock); `room` null when the screen is
// not known yet (the site's build), each block then sized by the style
// sheet from the screen's width (--room).
function column(design, view, { room, widths }) {
    const { made } = designedControls(design, view);
    const blocks = smallScreenBlocks(design);
    const widest = Math.max(0, ...blocks.filter((block) => block.quadrant !== undefined).map((block) => block.box.width));
    return blocks.map((block) => {
        // A label sized to its text can be wider than its box (a
        // translation longer than the game's words): the block is scaled
        // to the text, which then still fits the screen.
        const over = Math.max(
            0,
            ...block.members.filter((index) => widths?.has(index)).map((index) => widths.get(index) - design.controls[index].box.width),
        );
        const fitted = fitBlock(block, { widest, over, room, dialogPoints: view.dialogPoints });
        // The width it is scaled by, but for a text wider than its box.
        const scaledBy = block.quadrant === undefined ? block.box.width : widest;
        const root = node(
            "div",
            { class: block.quadrant === undefined ? "block" : "block quadrant", "data-width": scaledBy },
            fitted.style,
        );
        if (block.lines.length) root.children.push(lines(block.box.width, block.box.height, block.lines));
        for (const index of block.members) {
            const member = controlNode(design.controls[index], index, view, block.at(index), block.flows ? block.box.height : 0);
            // A frame's own controls go with it.
            if (design.controls[index].kind === "Frame") member.children = made[index].children;
            root.children.push(member);
        }
        root.attrs.hidden = block.members.every((index) => !view.state.visible[index]);
        return root;
    });
}

// The window `design` in `state` { visible (per control, whether it is
// shown), value (per control, whether an option is ticked), shown, active,
// at ({ x, y }: where the desktop put it),
// pictures (whether its pictures are asked for) }, its texts by `tr`, on a
// desktop or a small screen (`layout` { small, room: the screen's width,
// widths: the measured widths of its labels sized to their texts }).
// `engine`: { pictureBorder, dialogPoints }.
export function renderWindow(design, state, tr, layout, engine) {
    const window = design.name;
    // Read by name: the engine's module gives them as getters, which a spread would not copy.
    const view = { window, tr, state, pictureBorder: engine.pictureBorder, dialogPoints: engine.dialogPoints };
    const captionId = `caption-${window}`;
    const root = node("section", {
        class: state.active ? "window active" : "window",
        role: "dialog",
        "aria-labelledby": captionId,
        "data-window": window,
        tabindex: "-1",
        hidden: !state.shown,
        // What the player does here, read with the window always (the main window's).
        "aria-description": design.guide ? tr(window, design.guide) : null,
    });
    if (state.at) Object.assign(root.style, { left: px(state.at.x), top: px(state.at.y) });
    root.keep = "*";
    root.children.push(
        node("div", { class: "titlebar" }, {}, [
            node("img", { alt: "", ...pictures("icon", state) }),
            node("span", { class: "caption", id: captionId }, {}, [tr(window, design.caption)]),
            node("button", { class: "close", type: "button", tabindex: "-1", "aria-label": tr(PAGE, PAGE_TEXTS.close) }, {}, ["×"]),
        ]),
    );
    if (design.menus.length) root.children.push(menuBar(design, view));
    const client = node(
        "div",
        { class: layout.small ? "client column" : "client" },
        { width: px(design.clientWidth), height: px(design.clientHeight) },
    );
    client.children.push(lines(design.clientWidth, design.clientHeight, design.lines));
    client.children.push(...(layout.small ? column(design, view, layout) : designedControls(design, view).top));
    root.children.push(client);
    return root;
}

// A design's state as the game starts it: its controls as designed, no
// option ticked, the window not shown.
export const designState = (design) => ({
    visible: design.controls.map((control) => control.visibleAtStart),
    value: design.controls.map(() => false),
    shown: false,
});

// The left edge of a centred label sized to its text, `width` pixels wide,
// on the centre its markup gives (data-centre).
export const centredLabelLeft = (label, width) => centredLeft({ centre: +label.dataset.centre }, width);

const SVG = "http://www.w3.org/2000/svg";

// The elements of a tree, in `document`; an element of `reuse` (by its
// data-control) stands for the node of its control, updated to it.
export function toDom(tree, document, reuse = null) {
    if (typeof tree === "string") return document.createTextNode(tree);
    const key = tree.attrs["data-control"];
    const kept = key !== undefined ? reuse?.get(String(key)) : undefined;
    if (kept) {
        reuse.delete(String(key));
        update(kept, tree, reuse);
        return kept;
    }
    const made = tree.svg ? document.createElementNS(SVG, tree.tag) : document.createElement(tree.tag);
    setAttributes(made, tree, true);
    for (const [name, value] of Object.entries(tree.style)) if (value !== "") made.style[name] = value;
    made.append(...tree.children.map((child) => toDom(child, document, reuse)));
    return made;
}

function setAttributes(element, tree, fresh) {
    for (const [name, value] of Object.entries(tree.attrs)) {
        if (!fresh && tree.keep?.includes(name)) continue;
        if (name === "checked") {
            if (element.checked !== value) element.checked = value;
        } else if (value === false || value === null || value === undefined) {
            if (element.hasAttribute(name)) element.removeAttribute(name);
        } else {
            const text = value === true ? "" : String(value);
            if (element.getAttribute(name) !== text) element.setAttribute(name, text);
        }
    }
}

const sameShape = (element, tree) =>
    typeof tree === "string" ? element.nodeType === 3 : element.nodeType === 1 && element.localName === tree.tag;

// `element`, made from an earlier tree (or drawn from the same markup),
// brought to `tree`: attributes, styles and texts changed where they
// differ, the elements themselves kept where the tree's shape is theirs
// (so that the focus stays where it is), and a control's element moved into
// its new place where the shape changed (another layout).
export function update(element, tree, reuse = null) {
    if (tree.keep !== "*") {
        setAttributes(element, tree, false);
        for (const [name, value] of Object.entries(tree.style)) if (element.style[name] !== String(value)) element.style[name] = value;
    }
    const nodes = [...element.childNodes];
    if (nodes.length === tree.children.length && nodes.every((child, at) => sameShape(child, tree.children[at]))) {
        nodes.forEach((child, at) => {
            const want = tree.children[at];
            if (typeof want === "string") {
                if (child.data !== want) child.data = want;
            } else update(child, want, reuse);
        });
        return;
    }
    const controls = reuse ?? new Map();
    if (!reuse) for (const made of element.querySelectorAll("[data-control]")) controls.set(made.dataset.control, made);
    element.replaceChildren(...tree.children.map((child) => toDom(child, element.ownerDocument, controls)));
}
