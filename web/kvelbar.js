// The web edition's page: a window on the page for every game window, built
// from its design, mirroring what the game reports and passing the player's
// clicks, choices and answers back, as the desktop's Qt layer does. The game
// decides everything; the page only draws and listens.

// What the game does at its start, as the game itself gave it when the site
// was built (web/record.mjs writes it in here), with the designs of the
// windows it shows: the page draws the main window and the introduction at
// once and loads the engine after that first frame; the engine, once there,
// confirms every step of the start.
const recorded = null;

// The language the game is shown in: the first of the browser's languages
// (after one a "?lang=en" asks for) that the game has, "en-GB" asking for
// "en-GB", then "en"; Czech, the story's own, when none is. The story keeps
// its Czech texts; each is looked up, under the name of the window it
// belongs to, where it is shown, in the table the site was built with from
// the game's translation files. The page's own texts are under "Web".
const SOURCE_LANGUAGE = "cs";
const PAGE = "Web";
const languages = recorded?.languages ?? [SOURCE_LANGUAGE];

function chooseLanguage(asked) {
    const same = (a, b) => a.replace(/_/g, "-").toLowerCase() === b.replace(/_/g, "-").toLowerCase();
    for (const entry of asked) {
        const base = entry.split(/[-_]/)[0];
        for (const wanted of entry === base ? [entry] : [entry, base]) {
            const found = languages.find((language) => same(language, wanted));
            if (found) return found;
        }
    }
    return SOURCE_LANGUAGE;
}

const askedFor = new URLSearchParams(location.search).get("lang");
const language = chooseLanguage([...(askedFor ? [askedFor] : []), ...(navigator.languages ?? [])]);
// The start's texts first, written in with the start; the whole table once it has loaded.
let translations = recorded?.startTexts[language] ?? {};
const loadTable = () =>
    language !== SOURCE_LANGUAGE &&
    fetch(`lang/${language}.json`)
        .then((response) => response.json())
        .then((table) => (translations = table))
        // Without its table the page stays in the game's own words.
        .catch(() => {});

// A text as the player sees it: `text` of window `window`, or the text itself
// when it has no translation.
function tr(window, text) {
    const texts = Object.hasOwn(translations, window) ? translations[window] : null;
    return texts && Object.hasOwn(texts, text) ? texts[text] : text;
}

// The page's own texts in index.html.
function showPageTexts() {
    document.documentElement.lang = language;
    for (const node of document.querySelectorAll("[data-page-text]")) node.textContent = tr(PAGE, node.textContent);
}

let engineLoading = null;
const loadEngine = () =>
    (engineLoading ??= Promise.all([import("./engine.js").then(({ default: create }) => create()), loadTable()]).then(
        ([engine]) => engine,
    ));
const designs = new Map();
let twipsPerPixel = recorded?.twipsPerPixel;
let allDesigns = false;
const learnDesigns = (list) => list.forEach((design) => designs.set(design.name, design));
if (recorded) learnDesigns(recorded.designs);

// The engine, with every window's design known.
async function engineWithDesigns() {
    const engine = await loadEngine();
    if (!allDesigns) {
        twipsPerPixel = engine.twipsPerPixel;
        learnDesigns(JSON.parse(engine.designs()));
        allDesigns = true;
    }
    return engine;
}

const afterNextPaint = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));

// Twips to CSS pixels, rounded as the desktop rounds them.
const px = (twips) => Math.round(twips / twipsPerPixel);

const FACES = { "MS Sans Serif": '"Kvelbar Sans"', Papyrus: '"Kvelbar Title"' };

function fontOf(font) {
    if (!font) return "";
    const face = FACES[font.face] ?? `"${font.face}"`;
    return `${font.bold ? 700 : 400} ${font.points}pt ${face}, "Kvelbar Sans", sans-serif`;
}

function element(tag, className, attributes = {}) {
    const made = document.createElement(tag);
    if (className) made.className = className;
    for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
    return made;
}

function place(node, box, withSize = true) {
    node.style.left = `${px(box.left)}px`;
    node.style.top = `${px(box.top)}px`;
    if (withSize) {
        node.style.width = `${px(box.width)}px`;
        node.style.height = `${px(box.height)}px`;
    }
}

// ":/sports-car.png" names the picture the desktop compiles in.
function pictureSources(resource) {
    const base = "pictures/" + resource.replace(/^:\//, "").replace(/\.png$/, "");
    return { src: `${base}.png`, srcset: `${base}@2x.png 2x` };
}

const visible = (node) => node.checkVisibility();

// Work that needs the layout, done once per frame just before it is drawn,
// so that building a window never lays the page out more than once.
const beforePaint = new Set();
function whenLaidOut(task) {
    if (!beforePaint.size)
        requestAnimationFrame(() => {
            const tasks = [...beforePaint];
            beforePaint.clear();
            for (const run of tasks) run();
        });
    beforePaint.add(task);
}

// "Ctrl+K" or "F2", as a keydown event shows it.
function matchesShortcut(event, shortcut) {
    const parts = shortcut.split("+");
    const key = parts.pop();
    const ctrl = parts.includes("Ctrl");
    if (event.ctrlKey !== ctrl || event.altKey || event.shiftKey || event.metaKey) return false;
    return key.length === 1 ? event.code === `Key${key}` : event.key === key;
}

const ARIA_KEYS = { Ctrl: "Control" };
const ariaShortcut = (shortcut) =>
    shortcut.split("+").map((part) => ARIA_KEYS[part] ?? part).join("+");

// New windows are placed as a desktop places them: each a step down and to
// the right of the one before, starting again at the top when out of room.
class Cascade {
    static STEP = 28;
    static MARGIN = 16;
    constructor() {
        this.next = { x: Cascade.MARGIN, y: Cascade.MARGIN };
        this.round = 0;
    }
    place(width, height) {
        const room = { x: window.innerWidth - width, y: window.innerHeight - height };
        if (this.next.x > Math.max(room.x, Cascade.MARGIN) || this.next.y > Math.max(room.y, Cascade.MARGIN)) {
            this.round += 1;
            this.next = { x: Cascade.MARGIN + (this.round % 8) * Cascade.STEP, y: Cascade.MARGIN };
        }
        const here = { ...this.next };
        this.next = { x: here.x + Cascade.STEP, y: here.y + Cascade.STEP };
        return here;
    }
}

class GameWindow {
    constructor(session, design) {
        this.session = session;
        this.design = design;
        this.controls = [];
        this.placed = false;
        this.lastFocus = null;
        this.centring = () => this.centreLabels();
        this.build();
    }

    get name() {
        return this.design.name;
    }

    build() {
        const design = this.design;
        const captionId = `caption-${design.name}`;
        this.root = element("section", "window", {
            role: "dialog",
            "aria-labelledby": captionId,
            "data-window": design.name,
            tabindex: "-1",
            hidden: "",
        });
        const titlebar = element("div", "titlebar");
        const icon = element("img", "", { alt: "", ...pictureSources(":/icon.png") });
        const caption = element("span", "caption", { id: captionId });
        caption.textContent = tr(design.name, design.caption);
        const close = element("button", "close", { type: "button", tabindex: "-1", "aria-label": tr(PAGE, "Zavřít") });
        close.textContent = "×";
        close.addEventListener("click", () => this.session.game?.closeBox(this.name));
        titlebar.append(icon, caption, close);
        this.root.append(titlebar);
        this.dragByTitleBar(titlebar);
        if (design.menus.length) this.root.append(this.buildMenus());

        this.client = element("div", "client");
        this.client.style.width = `${px(design.clientWidth)}px`;
        this.client.style.height = `${px(design.clientHeight)}px`;
        this.client.append(this.buildLines());
        design.controls.forEach((control, index) => {
            const made = this.buildControl(control, index);
            made.dataset.control = control.ref;
            made.hidden = !control.visibleAtStart;
            if (control.font && control.kind !== "Label") made.style.font = fontOf(control.font);
            this.controls.push(made);
            this.containerOf(control).append(made);
        });
        this.root.append(this.client);

        this.root.addEventListener("focusin", (event) => {
            if (this.takesFocus(event.target)) this.lastFocus = event.target;
            this.session.activate(this);
        });
        this.root.addEventListener("pointerdown", () => this.session.activate(this, false));
        this.root.addEventListener("keydown", (event) => this.onKey(event));
    }

    containerOf(control) {
        if (!control.container) return this.client;
        const index = this.design.controls.findIndex((c) => c.ref === control.container);
        return index >= 0 ? this.controls[index] : this.client;
    }

    buildLines() {
        const ns = "http://www.w3.org/2000/svg";
        const svg = document.createElementNS(ns, "svg");
        svg.setAttribute("class", "lines");
        svg.setAttribute("aria-hidden", "true");
        svg.setAttribute("width", px(this.design.clientWidth));
        svg.setAttribute("height", px(this.design.clientHeight));
        for (const line of this.design.lines) {
            const drawn = document.createElementNS(ns, "line");
            // Through the middle of the pixels, so that the line is one pixel wide.
            drawn.setAttribute("x1", px(line.x1) + 0.5);
            drawn.setAttribute("y1", px(line.y1) + 0.5);
            drawn.setAttribute("x2", px(line.x2) + 0.5);
            drawn.setAttribute("y2", px(line.y2) + 0.5);
            svg.append(drawn);
        }
        return svg;
    }

    buildControl(control, index) {
        switch (control.kind) {
            case "Label":
                return this.buildLabel(control);
            case "CommandButton": {
                const button = element("button", "button", { type: "button" });
                button.textContent = tr(this.name, control.caption);
                place(button, control.box);
                button.addEventListener("click", () => this.session.game?.click(this.name, control.ref));
                return button;
            }
            case "Frame": {
                // Named by its caption: the legend is placed by hand, which
                // leaves it out of the fieldset's own naming.
                const captionId = `caption-${this.name}-${control.ref}`;
                const frame = element("fieldset", "frame", { "aria-labelledby": captionId });
                const legend = element("legend", "", { id: captionId });
                legend.textContent = tr(this.name, control.caption);
                frame.append(legend);
                place(frame, control.box);
                return frame;
            }
            case "OptionButton": {
                const option = element("label", "option");
                const input = element("input", "", { type: "radio", name: `${this.name}/${control.container}` });
                option.append(input, document.createTextNode(tr(this.name, control.caption)));
                place(option, control.box);
                input.addEventListener("change", () => {
                    // When the game refuses (a box is open), the marks go back to what it holds.
                    if (input.checked && !this.session.game?.select(this.name, control.ref)) this.syncOptions();
                });
                return option;
            }
            case "PictureBox": {
                const picture = element("img", "picture", {
                    alt: tr(this.name, control.description),
                    tabindex: "0",
                    ...pictureSources(control.picture),
                });
                place(picture, control.box, false);
                if (!control.autoSize) {
                    const border = 4;
                    picture.style.width = `${px(control.box.width) - border}px`;
                    picture.style.height = `${px(control.box.height) - border}px`;
                }
                return picture;
            }
        }
        throw new Error(`${this.name}: unknown control kind ${control.kind}`);
    }

    buildLabel(control) {
        const label = element("div", "label");
        label.textContent = tr(this.name, control.caption);
        if (control.font) label.style.font = fontOf(control.font);
        if (control.centred) label.classList.add("centred");
        if (control.autoSize) {
            // Sized to its text on one line; a centred one keeps its centre.
            label.classList.add("auto-size");
            place(label, control.box, false);
        } else {
            place(label, control.box);
        }
        return label;
    }

    // A centred label sized to its text keeps the centre of its design box.
    centreLabels() {
        this.design.controls.forEach((control, index) => {
            if (control.kind !== "Label" || !control.autoSize || !control.centred) return;
            const label = this.controls[index];
            if (!visible(label)) return;
            const box = control.box;
            const centre = px(box.left) + Math.floor((px(box.width) - 1) / 2) + 1;
            label.style.left = `${centre - Math.floor(label.offsetWidth / 2)}px`;
        });
    }

    buildMenus() {
        const bar = element("div", "menubar", { role: "menubar" });
        const lists = new Map();
        this.menuItems = [];
        for (const item of this.design.menus) {
            if (!item.parent) {
                const menu = element("div", "menu");
                const title = element("button", "menu-title", {
                    type: "button",
                    role: "menuitem",
                    "aria-haspopup": "menu",
                    "aria-expanded": "false",
                    tabindex: "-1",
                    "data-menu": item.name,
                });
                title.textContent = tr(this.name, item.caption);
                const list = element("div", "menu-list", { role: "menu", "aria-label": tr(this.name, item.caption), hidden: "" });
                menu.append(title, list);
                bar.append(menu);
                lists.set(item.name, { title, list });
                title.addEventListener("click", () => this.toggleMenu(title, list));
                title.addEventListener("pointerenter", () => {
                    if (this.openMenu && this.openMenu.title !== title) this.showMenu(title, list, false);
                });
                title.addEventListener("keydown", (event) => this.onMenuTitleKey(event, title, list));
                continue;
            }
            const { list } = lists.get(item.parent);
            const entry = element("button", "", {
                type: "button",
                role: "menuitem",
                tabindex: "-1",
                "data-menu": item.name,
            });
            entry.append(tr(this.name, item.caption));
            if (item.shortcut) {
                const shortcut = element("span", "shortcut", { "aria-hidden": "true" });
                shortcut.textContent = item.shortcut;
                entry.append(shortcut);
                entry.setAttribute("aria-keyshortcuts", ariaShortcut(item.shortcut));
            }
            entry.addEventListener("click", () => {
                this.closeMenu();
                this.session.game?.click(this.name, item.name);
            });
            entry.addEventListener("keydown", (event) => this.onMenuListKey(event, list));
            list.append(entry);
            this.menuItems.push({ item, entry });
        }
        this.menubar = bar;
        return bar;
    }

    toggleMenu(title, list) {
        if (this.openMenu?.title === title) this.closeMenu();
        else this.showMenu(title, list, false);
    }

    showMenu(title, list, focusFirst) {
        this.closeMenu();
        list.hidden = false;
        title.setAttribute("aria-expanded", "true");
        this.openMenu = { title, list };
        this.session.menuOpened(this);
        if (focusFirst) list.querySelector("button")?.focus();
    }

    closeMenu() {
        if (!this.openMenu) return;
        this.openMenu.list.hidden = true;
        this.openMenu.title.setAttribute("aria-expanded", "false");
        this.openMenu = null;
    }

    menuTitles() {
        return [...this.menubar.querySelectorAll(".menu-title")];
    }

    onMenuTitleKey(event, title, list) {
        const titles = this.menuTitles();
        const at = titles.indexOf(title);
        if (event.key === "ArrowDown" || event.key === "Enter" || event.key === " ") {
            event.preventDefault();
            this.showMenu(title, list, true);
        } else if (event.key === "ArrowRight" || event.key === "ArrowLeft") {
            event.preventDefault();
            titles[(at + (event.key === "ArrowRight" ? 1 : titles.length - 1)) % titles.length].focus();
        } else if (event.key === "Escape") {
            event.preventDefault();
            this.leaveMenus();
        }
    }

    onMenuListKey(event, list) {
        const entries = [...list.querySelectorAll("button")];
        const at = entries.indexOf(event.currentTarget);
        if (event.key === "ArrowDown" || event.key === "ArrowUp") {
            event.preventDefault();
            const step = event.key === "ArrowDown" ? 1 : entries.length - 1;
            entries[(at + step) % entries.length].focus();
        } else if (event.key === "ArrowRight" || event.key === "ArrowLeft") {
            event.preventDefault();
            const titles = this.menuTitles();
            const here = titles.indexOf(this.openMenu.title);
            const next = titles[(here + (event.key === "ArrowRight" ? 1 : titles.length - 1)) % titles.length];
            next.click();
            this.openMenu?.list.querySelector("button")?.focus();
        } else if (event.key === "Escape") {
            event.preventDefault();
            const title = this.openMenu.title;
            this.closeMenu();
            title.focus();
        }
    }

    // Back from the menu bar to the control that had the focus.
    leaveMenus() {
        this.closeMenu();
        this.focusRemembered();
    }

    enterMenus() {
        const first = this.menuTitles()[0];
        if (first) first.focus();
    }

    shortcutFor(event) {
        return this.menuItems?.find(({ item }) => item.shortcut && matchesShortcut(event, item.shortcut));
    }

    // Moving the window: by its title bar, as on a desktop.
    dragByTitleBar(titlebar) {
        titlebar.addEventListener("pointerdown", (event) => {
            if (event.button !== 0 || event.target.closest(".close")) return;
            const start = { x: event.clientX, y: event.clientY, left: this.root.offsetLeft, top: this.root.offsetTop };
            titlebar.setPointerCapture(event.pointerId);
            const move = (moved) => {
                const left = start.left + moved.clientX - start.x;
                const top = start.top + moved.clientY - start.y;
                this.root.style.left = `${Math.max(left, 40 - this.root.offsetWidth)}px`;
                this.root.style.top = `${Math.max(top, 0)}px`;
            };
            const stop = () => {
                titlebar.removeEventListener("pointermove", move);
                titlebar.removeEventListener("pointerup", stop);
                titlebar.removeEventListener("pointercancel", stop);
            };
            titlebar.addEventListener("pointermove", move);
            titlebar.addEventListener("pointerup", stop);
            titlebar.addEventListener("pointercancel", stop);
        });
    }

    // The element that takes the focus for design control `index`.
    focusTarget(index) {
        const made = this.controls[index];
        return this.design.controls[index].kind === "OptionButton" ? made.querySelector("input") : made;
    }

    // Whether the node is one of this window's controls that take the focus.
    takesFocus(node) {
        return this.controls.some((_, index) => this.focusTarget(index) === node);
    }

    // The controls that take the focus, in tab order: the design's order,
    // then any other focusable control in design order.
    tabStops() {
        const focusable = (control) => control.kind !== "Label" && control.kind !== "Frame";
        const order = [];
        for (const ref of this.design.tabOrder) {
            const index = this.design.controls.findIndex((c) => c.ref === ref);
            if (index >= 0 && focusable(this.design.controls[index]) && !order.includes(index)) order.push(index);
        }
        this.design.controls.forEach((control, index) => {
            if (focusable(control) && !order.includes(index)) order.push(index);
        });
        return order.map((index) => this.focusTarget(index)).filter(visible);
    }

    onKey(event) {
        if (event.key === "Tab" && !event.ctrlKey && !event.altKey && !event.metaKey) {
            event.preventDefault();
            if (this.menubar?.contains(document.activeElement)) {
                this.leaveMenus();
                return;
            }
            this.moveFocus(event.shiftKey ? -1 : 1);
        } else if (event.key === "F10" && this.menubar && !event.ctrlKey && !event.altKey) {
            event.preventDefault();
            this.enterMenus();
        }
    }

    moveFocus(step) {
        const stops = this.tabStops();
        if (!stops.length) return;
        const at = stops.indexOf(document.activeElement);
        const next = at < 0 ? (step > 0 ? 0 : stops.length - 1) : (at + step + stops.length) % stops.length;
        stops[next].focus({ focusVisible: true });
    }

    focusFirst() {
        const [first] = this.tabStops();
        this.lastFocus = first ?? null;
        (first ?? this.root).focus();
    }

    focusRemembered() {
        if (this.lastFocus && visible(this.lastFocus)) this.lastFocus.focus();
        else this.focusFirst();
    }

    // The mark of every option button as the game holds it.
    syncOptions() {
        const state = this.session.game?.windows()[this.name];
        this.design.controls.forEach((control, index) => this.setOption(index, Boolean(state?.value[index])));
    }

    setOption(index, value) {
        if (this.design.controls[index].kind !== "OptionButton") return;
        const input = this.controls[index].querySelector("input");
        if (input) input.checked = value;
    }

    setControlShown(index, shown) {
        const made = this.controls[index];
        made.hidden = !shown;
        const control = this.design.controls[index];
        if (shown && control.kind === "Label" && control.autoSize && control.centred) whenLaidOut(this.centring);
    }

    setShown(shown) {
        this.root.hidden = !shown;
        if (!shown) {
            this.closeMenu();
            return;
        }
        if (!this.placed) {
            this.placed = true;
            // Room for the client area with the frame, the title bar and a menu bar.
            const frame = 2 + 22 + (this.design.menus.length ? 21 : 0);
            const where = this.session.cascade.place(px(this.design.clientWidth) + 2, px(this.design.clientHeight) + frame);
            this.root.style.left = `${where.x}px`;
            this.root.style.top = `${where.y}px`;
            whenLaidOut(this.centring);
        }
    }

    // After an input: a focused control that has been hidden gives the focus
    // back to the first one in tab order.
    mendFocus() {
        if (this.lastFocus && !visible(this.lastFocus)) {
            const [first] = this.tabStops();
            this.lastFocus = first ?? null;
        }
    }

    remove() {
        this.root.remove();
    }
}

// The message and input boxes: modal dialogs over the window they belong to,
// the page's own, answering the game of whichever session is on the page.
class Boxes {
    constructor() {
        this.session = null;
        this.message = document.getElementById("message-box");
        this.input = document.getElementById("input-box");
        this.field = document.getElementById("input-text");
        this.discarded = 0;
        for (const dialog of [this.message, this.input]) {
            dialog.addEventListener("close", () => this.closed(dialog));
            dialog.addEventListener("keydown", (event) => this.keepFocusIn(dialog, event));
        }
    }

    // Tab and Shift+Tab go round the box's own controls, as in a desktop box.
    keepFocusIn(dialog, event) {
        if (event.key !== "Tab" || event.ctrlKey || event.altKey || event.metaKey) return;
        event.preventDefault();
        const stops = [...dialog.querySelectorAll("input, button")];
        const at = stops.indexOf(document.activeElement);
        const step = event.shiftKey ? stops.length - 1 : 1;
        stops[at < 0 ? 0 : (at + step) % stops.length].focus();
    }

    open(box) {
        const dialog = box.kind === "message" ? this.message : this.input;
        const text = tr(box.window, box.text);
        if (box.kind === "message") {
            document.getElementById("message-text").textContent = text;
            document.getElementById("message-icon").hidden = !box.exclamation;
        } else {
            document.getElementById("input-prompt").textContent = text;
            this.field.value = "";
            this.question = box;
        }
        dialog.returnValue = "";
        dialog.showModal();
        if (box.kind === "ask") this.field.focus();
        const over = this.session.windows.get(box.over);
        whenLaidOut(() => dialog.open && this.placeOver(dialog, over));
    }

    // Centred over its window, as the desktop's boxes are; on the page when
    // that window is not on it.
    placeOver(dialog, over) {
        const size = dialog.getBoundingClientRect();
        let centre = { x: window.innerWidth / 2, y: window.innerHeight / 2 };
        if (over && !over.root.hidden) {
            const rect = over.root.getBoundingClientRect();
            centre = { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 };
        }
        const clamp = (value, room) => Math.max(0, Math.min(Math.round(value), Math.max(0, room)));
        dialog.style.left = `${clamp(centre.x - size.width / 2, window.innerWidth - size.width)}px`;
        dialog.style.top = `${clamp(centre.y - size.height / 2, window.innerHeight - size.height)}px`;
    }

    // Closing a box in any way answers the game, which goes on; a box
    // answered before the engine is there is answered once it is.
    closed(dialog) {
        if (this.discarded > 0) {
            this.discarded -= 1;
            return;
        }
        const give = dialog === this.message ? (game) => game.acknowledge() : this.answerOf(dialog);
        if (this.session.game) give(this.session.game);
        else this.session.deferred = give;
    }

    // The typed text goes to the game as the desktop's input box gives it:
    // mapped back from the words shown (engine/answers.h).
    answerOf(dialog) {
        const ok = dialog.returnValue === "ok";
        const typed = this.field.value;
        const { window, expected } = this.question;
        const shownForms = expected.map((word) => tr(window, word));
        return (game) => game.answer(ok ? game.answerFor(typed, shownForms) : "");
    }

    // Closes whatever box is open without answering it.
    discard() {
        for (const dialog of [this.message, this.input])
            if (dialog.open) {
                this.discarded += 1;
                dialog.close();
            }
    }
}

const VIEW_METHODS = [
    "windowCreated",
    "windowDestroyed",
    "windowShown",
    "controlShown",
    "optionChanged",
    "boxOpened",
    "inputHandled",
    "programEnded",
];

// One game on the page: the game itself and a window for every window of it.
class Session {
    constructor(desktop) {
        this.desktop = desktop;
        this.windows = new Map();
        this.cascade = new Cascade();
        this.boxes = boxes;
        boxes.session = this;
        this.stackTop = 0;
        this.active = null;
        this.toActivate = null;
        this.game = null;
        this.deferred = null;
    }

    // Draws the game's start as it was recorded, before the engine is here.
    preview(events) {
        for (const [method, ...args] of events) this[method](...args);
        this.previewed = events;
    }

    // Starts the game. Events the preview has drawn already are passed
    // over; from the first that differs, the page is drawn anew from all
    // the game has said.
    start(engine) {
        const expected = this.previewed ?? [];
        const heard = [];
        let following = true;
        const redraw = () => {
            following = false;
            this.clear();
            for (const [method, ...args] of heard) this[method](...args);
        };
        const listener = {};
        for (const method of VIEW_METHODS)
            listener[method] = (...args) => {
                if (!following) return this[method](...args);
                const event = [method, ...args];
                heard.push(event);
                if (JSON.stringify(event) !== JSON.stringify(expected[heard.length - 1])) redraw();
            };
        this.game = new engine.Game(listener);
        this.game.start();
        if (following && heard.length !== expected.length) redraw();
        following = false; // from here on the game speaks to the page alone
        heard.length = 0;
        const deferred = this.deferred;
        this.deferred = null;
        deferred?.(this.game);
    }

    // Every window and box off the page.
    clear() {
        this.boxes.discard();
        for (const window of this.windows.values()) window.remove();
        this.windows.clear();
        this.active = this.toActivate = null;
        this.cascade = new Cascade();
        // An answer given to a box of the start as drawn goes with it.
        this.deferred = null;
    }

    dispose() {
        this.clear();
        this.game?.delete();
        this.game = null;
    }

    // The game's view.
    windowCreated(name) {
        const made = new GameWindow(this, designs.get(name));
        this.windows.set(name, made);
        this.desktop.append(made.root);
    }
    windowDestroyed(name) {
        const gone = this.windows.get(name);
        if (!gone) return;
        this.windows.delete(name);
        gone.remove();
        if (this.active === gone) this.active = null;
        if (this.toActivate === gone) this.toActivate = null;
    }
    windowShown(name, shown) {
        const target = this.windows.get(name);
        if (!target) return;
        target.setShown(shown);
        if (shown) {
            this.raise(target);
            this.toActivate = target;
        } else if (this.active === target || this.toActivate === target) {
            if (this.active === target) this.active = null;
            this.toActivate = this.topmostShown();
        }
    }
    controlShown(name, control, shown) {
        this.windows.get(name)?.setControlShown(control, shown);
    }
    optionChanged(name, control, value) {
        this.windows.get(name)?.setOption(control, value);
    }
    boxOpened(box) {
        this.settleFocus();
        this.boxes.open(box);
    }
    inputHandled() {
        this.settleFocus();
    }
    programEnded() {
        this.clear();
        const over = document.getElementById("game-over");
        over.hidden = false;
        document.getElementById("play-again").focus();
    }

    // Every window's focus mended; the window shown last during the input
    // becomes the active one, as a window manager makes it.
    settleFocus() {
        for (const window of this.windows.values()) window.mendFocus();
        const target = this.toActivate ?? (this.active && !this.active.root.hidden ? this.active : this.topmostShown());
        this.toActivate = null;
        if (!target) return;
        this.activate(target, false);
        if (!target.root.contains(document.activeElement) || !visible(document.activeElement))
            target.focusRemembered();
    }

    topmostShown() {
        let top = null;
        for (const window of this.windows.values())
            if (!window.root.hidden && (!top || +window.root.style.zIndex > +top.root.style.zIndex)) top = window;
        return top;
    }

    raise(target) {
        this.stackTop += 1;
        target.root.style.zIndex = this.stackTop;
    }

    activate(target, raise = true) {
        if (this.active !== target) {
            this.active?.root.classList.remove("active");
            this.active?.closeMenu();
            this.active = target;
            target.root.classList.add("active");
            this.raise(target);
        } else if (raise && +target.root.style.zIndex !== this.stackTop) {
            this.raise(target);
        }
    }

    menuOpened(owner) {
        for (const window of this.windows.values()) if (window !== owner) window.closeMenu();
    }

    // The main window's shortcuts, taken from the browser while the game is
    // on the page; they act while their window is the active one.
    onKey(event) {
        for (const window of this.windows.values()) {
            const found = window.shortcutFor(event);
            if (!found) continue;
            event.preventDefault();
            if (window === this.active && !window.root.hidden && this.game?.takesInput()) {
                window.closeMenu();
                this.game.click(window.name, found.item.name);
            }
            return;
        }
    }
}

showPageTexts();
const desktop = document.getElementById("desktop");
const boxes = new Boxes();
let session = null;

async function play() {
    session?.dispose();
    document.getElementById("game-over").hidden = true;
    const starting = new Session(desktop);
    session = starting;
    if (recorded && !allDesigns) {
        starting.preview(recorded.start);
        // The first frame goes to the screen before the engine loads.
        await document.fonts.ready;
        await afterNextPaint();
    }
    const engine = await engineWithDesigns();
    if (session !== starting) return;
    starting.start(engine);
    // For whoever waits on the page: the game now takes input.
    document.documentElement.dataset.engine = "ready";
}

// The windows' shortcuts, kept from the browser (help, the address bar).
document.addEventListener("keydown", (event) => session?.onKey(event));
document.addEventListener("pointerdown", (event) => {
    if (!session) return;
    for (const window of session.windows.values())
        if (window.openMenu && !window.menubar.contains(event.target)) window.closeMenu();
});
document.getElementById("play-again").addEventListener("click", play);

play();
