// A window on the page for one game window, built from its design: a title
// bar to move it by and to close it with, the menu bar, the client area with
// its lines and controls; Tab and Shift+Tab go round its tab order.
import { buildControl, buildLines, centreLabel, focusTargetOf, isCentredAutoLabel } from "./controls.js";
import { element, visible } from "./dom.js";
import { pictureSources } from "./geometry.js";
import { PAGE, PAGE_TEXTS } from "./language.js";
import { MenuBar } from "./menubar.js";
import { MAX_SCALE, MIN_TEXT_SCALE, scaleFor, smallScreenBlocks } from "./viewport.js";

// A window's frame round its client area on a desktop, in pixels, as the
// style sheet sizes it: both sides' border, and above the client area the
// title bar and (for a window with menus) the menu bar.
let frameSizes = null;
function frameOf(document) {
    if (!frameSizes) {
        const style = getComputedStyle(document.documentElement);
        const px = (name) => parseFloat(style.getPropertyValue(name));
        frameSizes = {
            border: 2 * px("--window-border"),
            titlebar: px("--titlebar-height"),
            menubar: px("--menubar-height") + px("--menubar-rule"),
        };
    }
    return frameSizes;
}

export class GameWindow {
    // `deps`: { tr, pictureBorder, whenLaidOut, input (the game's inputs:
    // click, select, close, optionValues, focusAfterHiding), desktop (activate, menuOpened,
    // placeNew, small: whether the screen is small, room(): its size) }.
    constructor(design, deps) {
        this.design = design;
        this.deps = deps;
        this.controls = [];
        this.placed = false;
        this.lastFocus = null;
        this.menubar = null;
        this.centring = () => this.centreLabels();
        this.blocks = null; // the column of blocks while on a small screen
        this.revealed = new Set(); // controls shown since the page last looked (desktop.js)
        this.pictures = []; // [image, picture name] until the window is on the page
        this.build();
    }

    get name() {
        return this.design.name;
    }

    build() {
        const { design } = this;
        const { tr, input, desktop, pictureBorder } = this.deps;
        const captionId = `caption-${design.name}`;
        this.root = element("section", "window", {
            role: "dialog",
            "aria-labelledby": captionId,
            "data-window": design.name,
            tabindex: "-1",
            hidden: "",
        });
        const titlebar = element("div", "titlebar");
        const icon = element("img", "", { alt: "" });
        this.picture(icon, "icon");
        const caption = element("span", "caption", { id: captionId });
        caption.textContent = tr(design.name, design.caption);
        // What the player does here, read with the window always (the main window's).
        this.guide = design.guide ? tr(design.name, design.guide) : "";
        this.describe("");
        const close = element("button", "close", { type: "button", tabindex: "-1", "aria-label": tr(PAGE, PAGE_TEXTS.close) });
        close.textContent = "×";
        close.addEventListener("click", () => input.close(this.name));
        titlebar.append(icon, caption, close);
        this.root.append(titlebar);
        this.dragByTitleBar(titlebar);
        if (design.menus.length) {
            this.menubar = new MenuBar(design.menus, {
                name: design.name,
                tr,
                input,
                menuOpened: () => desktop.menuOpened(this),
                leaveMenus: () => this.leaveMenus(),
            });
            this.root.append(this.menubar.root);
        }

        this.client = element("div", "client");
        this.client.style.width = `${design.clientWidth}px`;
        this.client.style.height = `${design.clientHeight}px`;
        this.client.append(buildLines(design));
        const context = {
            window: design.name,
            tr,
            input,
            pictureBorder,
            resyncOptions: () => this.syncOptions(),
            picture: (image, name) => this.picture(image, name),
        };
        for (const control of design.controls) {
            const made = buildControl(control, context);
            this.controls.push(made);
            this.containerOf(control).append(made);
        }
        this.root.append(this.client);
        if (desktop.small) this.layOut(true);

        this.root.addEventListener("focusin", (event) => {
            if (this.takesFocus(event.target)) this.lastFocus = event.target;
            desktop.activate(this);
        });
        this.root.addEventListener("pointerdown", () => desktop.activate(this, false));
        this.root.addEventListener("keydown", (event) => this.onKey(event));
    }

    // An image of the window shows the picture `name`; its files are asked
    // for once the window is on the page (loadPictures()), so that a window
    // built ahead fetches nothing the player may never see (an image taken
    // over from the first frame has them already).
    picture(image, name) {
        this.pictures.push([image, name]);
    }

    // The desktop has put the window on the page.
    loadPictures() {
        for (const [image, name] of this.pictures)
            for (const [attribute, value] of Object.entries(pictureSources(name)))
                if (image.getAttribute(attribute) !== value) image.setAttribute(attribute, value);
        this.pictures = [];
    }

    containerOf(control) {
        if (!control.container) return this.client;
        const index = this.design.controls.findIndex((c) => c.ref === control.container);
        return index >= 0 ? this.controls[index] : this.client;
    }

    // A centred label sized to its text keeps the centre of its design box.
    // Every width is read before any label moves, so that the page is laid
    // out once for all of them.
    centreLabels() {
        const widths = new Map();
        this.design.controls.forEach((control, index) => {
            if (control.kind === "Label" && control.autoSize && visible(this.controls[index]))
                widths.set(index, this.controls[index].offsetWidth);
        });
        for (const [index, width] of widths) {
            const control = this.design.controls[index];
            if (isCentredAutoLabel(control)) centreLabel(this.controls[index], control, width, this.shiftOf(index));
        }
        this.fitWideTexts(widths);
    }

    // A label sized to its text can be wider than its design box (a
    // translation longer than the game's words): its block is then scaled
    // to the text, so that the text still fits the screen. `widths`: those
    // of the labels sized to their texts that are shown.
    fitWideTexts(widths) {
        if (!this.blocks) return;
        let changed = false;
        for (const block of this.blocks) {
            const over = Math.max(
                0,
                ...block.members
                    .filter((index) => widths.has(index))
                    .map((index) => widths.get(index) - this.design.controls[index].box.width),
            );
            if (over === (block.over ?? 0)) continue;
            block.over = over;
            changed = true;
        }
        if (changed) this.fitToScreen();
    }

    // How far left of its design place control `index` lies in its block.
    shiftOf(index) {
        const block = this.blocks?.find((candidate) => candidate.members.includes(index));
        if (!block) return 0;
        return this.design.controls[index].box.left - block.at(index).left;
    }

    // The window laid out for a small screen (a column of blocks,
    // viewport.js) or as designed.
    layOut(small) {
        if (small === Boolean(this.blocks)) return;
        if (!small) {
            for (const block of this.blocks) block.root.remove();
            this.blocks = null;
            this.client.classList.remove("column");
            this.design.controls.forEach((control, index) => {
                const made = this.controls[index];
                if (control.container) return;
                made.classList.remove("flowing");
                made.style.minHeight = "";
                made.style.left = `${control.box.left}px`;
                made.style.top = `${control.box.top}px`;
                this.client.append(made);
            });
            this.deps.whenLaidOut(this.centring);
            return;
        }
        this.client.classList.add("column");
        this.blocks = smallScreenBlocks(this.design).map((block) => {
            const root = element("div", block.quadrant === undefined ? "block" : "block quadrant");
            root.style.width = `${block.box.width}px`;
            root.style.height = `${block.box.height}px`;
            // Its share of the window's lines, drawn as the window's are.
            if (block.lines.length)
                root.append(buildLines({ clientWidth: block.box.width, clientHeight: block.box.height, lines: block.lines }));
            for (const index of block.members) {
                const made = this.controls[index];
                const at = block.at(index);
                made.style.left = `${at.left}px`;
                made.style.top = `${at.top}px`;
                if (block.flows) {
                    made.classList.add("flowing");
                    made.style.minHeight = `${block.box.height}px`;
                }
                root.append(made);
            }
            this.client.append(root);
            return { ...block, root };
        });
        this.fitToScreen();
        this.showBlocks();
        this.deps.whenLaidOut(this.centring);
    }

    // Each block as large as the screen allows (viewport.js); a text that
    // flows wraps at the screen's width at the smallest size that reads.
    fitToScreen() {
        if (!this.blocks) return;
        // The window's border and the block's.
        const room = this.deps.desktop.room().width - 4;
        const quadrants = this.blocks.filter((block) => block.quadrant !== undefined);
        // A scene window's quadrants all at one size, that of the widest.
        const widest = Math.max(0, ...quadrants.map((block) => block.box.width));
        for (const block of this.blocks) {
            let scale = scaleFor((block.quadrant !== undefined ? widest : block.box.width) + (block.over ?? 0), room);
            if (block.flows && scale < MAX_SCALE) {
                scale = Math.max(MIN_TEXT_SCALE, scale);
                block.root.style.width = `${Math.min(block.box.width, Math.floor(room / scale))}px`;
                block.root.style.height = "auto";
                block.root.style.minHeight = `${block.box.height}px`;
            }
            block.root.style.zoom = scale;
        }
    }

    // A block is on the page while one of its controls is shown.
    showBlocks() {
        for (const block of this.blocks ?? []) block.root.hidden = block.members.every((index) => this.controls[index].hidden);
    }

    closeMenu() {
        this.menubar?.close();
    }

    get menuOpen() {
        return Boolean(this.menubar?.open);
    }

    // Back from the menu bar to the control that had the focus.
    leaveMenus() {
        this.closeMenu();
        this.focusRemembered();
    }

    // The menu item whose shortcut the keydown event is, or undefined.
    shortcutFor(event) {
        return this.menubar?.shortcutFor(event);
    }

    // Moving the window: by its title bar, as on a desktop.
    dragByTitleBar(titlebar) {
        titlebar.addEventListener("pointerdown", (event) => {
            // Moving windows is for large screens: on a small one each fills the width.
            if (event.button !== 0 || event.target.closest(".close") || this.deps.desktop.small) return;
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
        return focusTargetOf(this.design.controls[index], this.controls[index]);
    }

    // Whether the node is one of this window's controls that take the focus.
    takesFocus(node) {
        return this.controls.some((_, index) => this.focusTarget(index) === node);
    }

    // The visible controls that take the focus, in the tab order the engine
    // gives.
    tabStops() {
        return this.design.tabStops.map((index) => this.focusTarget(index)).filter(visible);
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
            this.menubar.enter();
        }
    }

    moveFocus(step) {
        const stops = this.tabStops();
        if (!stops.length) return;
        const at = stops.indexOf(document.activeElement);
        const next = at < 0 ? (step > 0 ? 0 : stops.length - 1) : (at + step + stops.length) % stops.length;
        stops[next].focus({ focusVisible: true });
    }

    // The focus given by the page, not by the player: on a small screen it
    // leaves the page where it is (the desktop scrolls it to the window's top).
    focusFirst() {
        const [first] = this.tabStops();
        this.lastFocus = first ?? null;
        (first ?? this.root).focus({ preventScroll: this.deps.desktop.small });
    }

    focusRemembered() {
        const control = this.rememberedFocus();
        if (control && control === this.lastFocus) control.focus({ preventScroll: this.deps.desktop.small });
        else this.focusFirst();
    }

    // The control focusRemembered() gives the focus to: the last one
    // focused while it is shown, else the first in the tab order.
    rememberedFocus() {
        return this.lastFocus && visible(this.lastFocus) ? this.lastFocus : (this.tabStops()[0] ?? null);
    }

    // The captions of design controls, as the page shows them.
    texts(indices) {
        return indices.map((index) => this.deps.tr(this.name, this.design.controls[index].caption)).join(" ");
    }

    // The window's accessible description: read with its name as the
    // focus enters it, the news and then the window's guide; none when empty.
    describe(news) {
        const text = [news, this.guide].filter(Boolean).join(" ");
        if (text) this.root.setAttribute("aria-description", text);
        else this.root.removeAttribute("aria-description");
    }

    // A screen reader names the window by design control `index`'s text
    // (the game says which, as on the desktop), or by its caption (-1).
    nameBy(index) {
        const name = index >= 0 ? this.texts([index]) : null;
        if (name === this.root.getAttribute("aria-label")) return;
        if (name) {
            this.root.removeAttribute("aria-labelledby");
            this.root.setAttribute("aria-label", name);
        } else {
            this.root.removeAttribute("aria-label");
            this.root.setAttribute("aria-labelledby", `caption-${this.name}`);
        }
    }

    // The mark of every option button as the game holds it.
    syncOptions() {
        const values = this.deps.input.optionValues(this.name);
        this.design.controls.forEach((_, index) => this.setOption(index, Boolean(values?.[index])));
    }

    setOption(index, value) {
        if (this.design.controls[index].kind !== "OptionButton") return;
        const radio = this.controls[index].querySelector("input");
        if (radio) radio.checked = value;
    }

    setControlShown(index, shown) {
        this.controls[index].hidden = !shown;
        if (shown && this.deps.desktop.small) this.revealed.add(index);
        else this.revealed.delete(index);
        this.showBlocks();
        if (shown && isCentredAutoLabel(this.design.controls[index])) this.deps.whenLaidOut(this.centring);
    }

    // On the page, and not on its way off it (desktop.js).
    isShown() {
        return !this.root.hidden && !this.root.classList.contains("leaving");
    }

    setShown(shown) {
        this.root.hidden = !shown;
        if (!shown) {
            this.closeMenu();
            return;
        }
        if (!this.placed) {
            this.placed = true;
            const { desktop, whenLaidOut } = this.deps;
            // Room for the client area with the frame, the title bar and a menu bar.
            const { border, titlebar, menubar } = frameOf(this.root.ownerDocument);
            const above = titlebar + (this.design.menus.length ? menubar : 0);
            const where = desktop.placeNew(this.design.clientWidth + border, this.design.clientHeight + border + above);
            this.root.style.left = `${where.x}px`;
            this.root.style.top = `${where.y}px`;
            whenLaidOut(this.centring);
        }
    }

    // Where the controls shown since it was last asked lie on the screen
    // ({ top, bottom }), or null; asked, they are forgotten.
    takeRevealed() {
        const boxes = [...this.revealed]
            .map((index) => this.controls[index])
            .filter(visible)
            .map((made) => made.getBoundingClientRect());
        this.revealed.clear();
        if (!boxes.length) return null;
        return { top: Math.min(...boxes.map((box) => box.top)), bottom: Math.max(...boxes.map((box) => box.bottom)) };
    }

    // After an input: a focused control that has been hidden gives the focus
    // to the one the game names.
    mendFocus() {
        if (this.lastFocus && !visible(this.lastFocus)) {
            const index = this.deps.input.focusAfterHiding(this.name);
            this.lastFocus = index >= 0 ? this.focusTarget(index) : null;
        }
    }

    remove() {
        this.root.remove();
    }
}
