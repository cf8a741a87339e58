// A window on the page for one game window, built from its design: a title
// bar to move it by and to close it with, the menu bar, the client area with
// its lines and controls; Tab and Shift+Tab go round its tab order.
import { buildColumn, fitColumn, removeColumn, shiftInColumn, showBlocks, widenForTexts } from "./column.js";
import { buildControl, buildLines, centreLabel, focusTargetOf, isCentredAutoLabel } from "./controls.js";
import { element, roundStep, visible } from "./dom.js";
import { pictureSources } from "./geometry.js";
import { PAGE, PAGE_TEXTS } from "./language.js";
import { MenuBar } from "./menubar.js";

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
    // `deps`: { tr, pictureBorder, dialogPoints, whenLaidOut, input (the game's inputs:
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

    // The labels centred again once the page is next laid out.
    centreSoon() {
        this.deps.whenLaidOut(this.centring);
    }

    fitWideTexts(widths) {
        if (this.blocks && widenForTexts(this.blocks, this.design, widths)) this.fitToScreen();
    }

    shiftOf(index) {
        return this.blocks ? shiftInColumn(this.blocks, this.design, index) : 0;
    }

    // The window laid out for a small screen (column.js) or as designed.
    layOut(small) {
        if (small === Boolean(this.blocks)) return;
        if (small) {
            this.blocks = buildColumn(this);
            this.fitToScreen();
            this.showBlocks();
        } else {
            removeColumn(this, this.blocks);
            this.blocks = null;
        }
        this.deps.whenLaidOut(this.centring);
    }

    fitToScreen() {
        if (this.blocks) fitColumn(this.blocks, this.deps.desktop.room().width, this.deps.dialogPoints);
    }

    showBlocks() {
        if (this.blocks) showBlocks(this.blocks, this.controls);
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
        if (stops.length) stops[roundStep(stops.length, stops.indexOf(document.activeElement), step)].focus({ focusVisible: true });
    }

    // The control the game gives the focus to when the window's own has
    // none to keep: its first shown in the tab order; null before the game
    // is there.
    firstStop() {
        const index = this.deps.input.focusAfterHiding(this.name);
        return index >= 0 ? this.focusTarget(index) : null;
    }

    // The focus given by the page, not by the player: on a small screen it
    // leaves the page where it is (the desktop scrolls it to the window's top).
    focusFirst() {
        const first = this.firstStop();
        this.lastFocus = first;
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
        return this.lastFocus && visible(this.lastFocus) ? this.lastFocus : this.firstStop();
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

    // The option buttons ticked on the page, by their references.
    tickedOptions() {
        return this.design.controls
            .filter((control, index) => control.kind === "OptionButton" && this.controls[index].querySelector("input")?.checked)
            .map((control) => control.ref);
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
        if (this.lastFocus && !visible(this.lastFocus)) this.lastFocus = this.firstStop();
    }

    remove() {
        this.root.remove();
    }
}
