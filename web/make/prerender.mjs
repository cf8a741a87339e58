// The game's first frame as markup, for index.html: the windows of the
// recorded start as the page's own modules build them (desktop.js,
// gamewindow.js, session.js), run here at the site's build on a small
// stand-in for the browser's document, for one language and one layout
// (a desktop's, or a small screen's columns). Each element's style becomes
// a rule of a class, so that the page's policy needs no inline style; the
// page's script, once it runs, builds the same windows into these very
// elements, taken in the order it makes them (`made`).
import path from "node:path";
import { pathToFileURL } from "node:url";

const SVG = "http://www.w3.org/2000/svg";
const VOID = new Set(["img", "input", "line"]);
const kebab = (name) => name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);
const escapeText = (text) => String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;");
const escapeAttribute = (text) => escapeText(text).replace(/"/g, "&quot;");

class Node {
    constructor(document) {
        this.ownerDocument = document;
        this.parentNode = null;
        this.childNodes = [];
    }
    append(...nodes) {
        for (const node of nodes) {
            const child = typeof node === "string" ? new Text(this.ownerDocument, node) : node;
            child.parentNode?.childNodes.splice(child.parentNode.childNodes.indexOf(child), 1);
            child.parentNode = this;
            this.childNodes.push(child);
        }
    }
    remove() {
        this.parentNode?.childNodes.splice(this.parentNode.childNodes.indexOf(this), 1);
        this.parentNode = null;
    }
    contains(node) {
        for (let at = node; at; at = at.parentNode) if (at === this) return true;
        return false;
    }
    set textContent(text) {
        this.childNodes = [];
        this.append(String(text));
    }
    get textContent() {
        return this.childNodes.map((child) => child.textContent).join("");
    }
}

class Text extends Node {
    constructor(document, text) {
        super(document);
        this.text = text;
    }
    get textContent() {
        return this.text;
    }
    html() {
        return escapeText(this.text);
    }
}

class Element extends Node {
    constructor(document, tag) {
        super(document);
        this.tagName = tag;
        this.attributes = new Map();
        this.style = {};
        this.serial = document.made.push(this) - 1;
        const element = this;
        this.classList = {
            add: (...names) => (element.className = [...new Set([...element.classes(), ...names])].join(" ")),
            remove: (...names) =>
                (element.className = element
                    .classes()
                    .filter((name) => !names.includes(name))
                    .join(" ")),
            contains: (name) => element.classes().includes(name),
            toggle: (name, on = !element.classList.contains(name)) => (on ? element.classList.add(name) : element.classList.remove(name)),
        };
        this.dataset = new Proxy({}, { set: (_, key, value) => (element.setAttribute(`data-${kebab(key)}`, value), true) });
    }
    classes() {
        return (this.attributes.get("class") ?? "").split(" ").filter(Boolean);
    }
    get className() {
        return this.attributes.get("class") ?? "";
    }
    set className(value) {
        this.setAttribute("class", value);
    }
    setAttribute(name, value) {
        this.attributes.set(name, String(value));
    }
    getAttribute(name) {
        return this.attributes.get(name) ?? null;
    }
    hasAttribute(name) {
        return this.attributes.has(name);
    }
    removeAttribute(name) {
        this.attributes.delete(name);
    }
    get hidden() {
        return this.attributes.has("hidden");
    }
    set hidden(value) {
        if (value) this.setAttribute("hidden", "");
        else this.removeAttribute("hidden");
    }
    set tabIndex(value) {
        this.setAttribute("tabindex", value);
    }
    get id() {
        return this.getAttribute("id") ?? "";
    }
    addEventListener() {}
    focus() {
        this.ownerDocument.activeElement = this;
    }
    // Drawn unless it or a parent is hidden; nothing is measured here.
    getClientRects() {
        for (let at = this; at; at = at.parentNode) if (at.hidden) return [];
        return [{}];
    }
    get offsetWidth() {
        return 0;
    }
    elements() {
        return this.childNodes.filter((child) => child instanceof Element);
    }
    // The first element below of that tag ("input", "button").
    querySelector(tag) {
        for (const child of this.elements()) {
            if (child.tagName === tag) return child;
            const found = child.querySelector(tag);
            if (found) return found;
        }
        return null;
    }
    // On the page; of the selectors the page asks, only "[hidden]" is found.
    get isConnected() {
        return true;
    }
    closest(selector) {
        if (selector !== "[hidden]") return null;
        for (let at = this; at instanceof Element; at = at.parentNode) if (at.hidden) return at;
        return null;
    }
    // The element and those below it, in the order of the markup.
    inOrder() {
        return [this, ...this.elements().flatMap((child) => child.inOrder())];
    }
    // The markup, each style given to `classFor(style)` for a class.
    html(classFor) {
        const attributes = new Map(this.attributes);
        const style = Object.entries(this.style).filter(([, value]) => value !== "" && value !== undefined);
        if (style.length) {
            const extra = classFor(style, this);
            attributes.set("class", [attributes.get("class"), extra].filter(Boolean).join(" "));
        }
        const listed = [...attributes].map(([name, value]) => (value === "" ? ` ${name}` : ` ${name}="${escapeAttribute(value)}"`));
        const open = `<${this.tagName}${listed.join("")}>`;
        if (VOID.has(this.tagName)) return this.tagName === "line" ? `${open}</line>` : open;
        return `${open}${this.childNodes.map((child) => child.html(classFor)).join("")}</${this.tagName}>`;
    }
}

class Document {
    constructor() {
        this.made = [];
        this.activeElement = null;
        this.documentElement = new Element(this, "html");
        this.made.length = 0;
    }
    createElement(tag) {
        return new Element(this, tag);
    }
    createElementNS(namespace, tag) {
        if (namespace !== SVG) throw new Error(`no elements of ${namespace} in the first frame`);
        return new Element(this, tag);
    }
    createTextNode(text) {
        return new Text(this, text);
    }
    getElementById() {
        return null;
    }
}

// `customProperties`: the style sheet's lengths by name ("--titlebar-height": "22px").
export async function prerenderer(sourceDir, customProperties) {
    const module = (file) => import(pathToFileURL(path.join(sourceDir, file)).href);
    const [{ Desktop }, { GameWindow }, { Session }, { BLOCK_INSET }] = await Promise.all(
        ["desktop.js", "gamewindow.js", "session.js", "column.js"].map(module),
    );
    // What the page's modules ask of the browser itself.
    globalThis.getComputedStyle = () => ({ getPropertyValue: (name) => customProperties[name] ?? "" });

    // The windows of `start` (the recorded events) for `tr` on a desktop or
    // (`small`) a small screen: { windows: [{ name, root }], box (the box
    // the start opens), made(root) (the order the page makes its elements
    // in, as indices into root.inOrder()) }.
    return function prerender({ start, designs, tr, pictureBorder, dialogPoints, small }) {
        const document = new Document();
        globalThis.document = document;
        const laidOut = new Set();
        const root = document.createElement("main");
        document.made.length = 0;
        let box = null;
        let session = null;
        const desktop = new Desktop({
            root,
            // A room one pixel wide: each block's scale then tells its width (rules()).
            room: () => ({ width: 1 + BLOCK_INSET, height: 1 }),
            document,
            small,
            makeWindow: (name, on) =>
                new GameWindow(
                    designs.find((design) => design.name === name),
                    { tr, pictureBorder, dialogPoints, whenLaidOut: (task) => laidOut.add(task), input: session, desktop: on },
                ),
        });
        session = new Session({
            desktop,
            boxes: { open: (opened) => (box = opened), discard: () => {} },
            onEnded: () => {},
        });
        session.preview(start);
        for (const task of laidOut) task();
        delete globalThis.document;
        const windows = [...desktop.windows.values()].map((window) => {
            const elements = window.root.inOrder();
            const order = new Map(elements.map((element, index) => [element, index]));
            const made = document.made.filter((element) => window.root.contains(element)).map((element) => order.get(element));
            return { name: window.name, root: window.root, made };
        });
        if (windows.some(({ root: shown }) => shown.inOrder().some((element) => element.classList.contains("flowing"))))
            throw new Error("a text that flows at the screen's width is not drawn before the page's script runs");
        return { windows, box };
    };
}

// The style of an element as a rule's declarations: its length as the page
// sets it, but for what the page measures once it runs: a block's scale
// (zoom) as the screen's width (--room, index.html sets it) allows, and a
// centred label on its centre (the page then puts its left edge there).
// `maxScale`: the largest a block is drawn (viewport.js' MAX_SCALE).
export function declarations(style, element, maxScale) {
    const rule = style.map(([name, value]) => {
        if (name === "zoom" && value < maxScale) return `zoom:min(${maxScale},calc(var(--room)/${Math.round(1 / value)}))`;
        return `${kebab(name)}:${value}`;
    });
    if (element.classList.contains("centred") && element.classList.contains("auto-size")) rule.push("translate:-50%");
    // As strong as the page's own inline style would be.
    return rule.map((declaration) => `${declaration}!important`).join(";");
}
