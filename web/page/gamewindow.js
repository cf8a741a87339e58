// A window on the page for one game window, built from its design: a title
// bar to move it by and to close it with, the menu bar, the client area with
// its lines and controls, drawn by render.js and updated from it as the
// game changes it; Tab and Shift+Tab go round its tab order.
import { focusTargetOf } from "./controls.js";
import { roundStep, visible } from "./dom.js";
import { MenuBar } from "./menubar.js";
import { centredLabelLeft, designState, isCentredAutoLabel, renderWindow, toDom, update } from "./render.js";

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

// A window's markup as the first frame drew it, styled by classes of the
// page's own style sheet (f0, f1...): the page gives it its style of its
// own, which then holds.
const FIRST_FRAME_CLASS = /^f\d+$/;

export class GameWindow {
    // `deps`: { tr, pictureBorder, dialogPoints, whenLaidOut, input (the game's inputs:
    // click, select, close, optionValues, focusAfterHiding), desktop (activate, menuOpened,
    // placeNew, small: whether the screen is small, room(): its size) }. `drawn`: the
    // window's root in the first frame, { root }, to go on from.
    constructor(design, deps, drawn = null) {
        this.design = design;
        this.deps = deps;
        this.placed = false;
        this.lastFocus = null;
        this.menubar = null;
        this.centring = () => this.centreLabels();
        this.small = Boolean(deps.desktop.small);
        this.widths = new Map(); // of the labels sized to their texts, as last measured
        this.revealed = new Set(); // controls shown since the page last looked (desktop.js)
        this.state = { ...designState(design), ...drawn?.state, pictures: Boolean(drawn) };
        // What the player does here, read with the window always (the main window's).
        this.guide = design.guide ? deps.tr(design.name, design.guide) : "";
        if (drawn) {
            this.root = drawn.root;
            for (const name of [...this.root.classList]) if (FIRST_FRAME_CLASS.test(name)) this.root.classList.remove(name);
            // As it is on the page: what the player has ticked on it too.
            this.findControls();
            this.state.visible = this.controls.map((made, index) => (made ? !made.hidden : this.state.visible[index]));
            this.readTicked();
            this.update();
        } else {
            this.root = toDom(this.render(), document);
            this.findControls();
        }
        this.listen();
    }

    get name() {
        return this.design.name;
    }

    // The window as render.js draws it now.
    render() {
        const { tr, pictureBorder, dialogPoints, desktop } = this.deps;
        const layout = { small: this.small, room: this.small ? desktop.room().width : null, widths: this.widths };
        return renderWindow(this.design, this.state, tr, layout, { pictureBorder, dialogPoints });
    }

    // The page brought to the window's state (render.js' update()).
    update() {
        this.pending = false;
        update(this.root, this.render());
        this.findControls();
    }

    // The state changed by the game, which changes many controls in one
    // input: the page brought to it once, before anything reads the page
    // (flush(), the session's next event) or at the latest once the input
    // is over.
    changed() {
        if (this.pending) return;
        this.pending = true;
        queueMicrotask(() => this.flush());
    }

    flush() {
        if (this.pending) this.update();
    }

    // Each design control's element.
    findControls() {
        const byRef = new Map([...this.root.querySelectorAll("[data-control]")].map((made) => [made.dataset.control, made]));
        this.controls = this.design.controls.map((control) => byRef.get(control.ref));
    }

    // What the player does in the window, read from the element acted on.
    listen() {
        const { input, desktop } = this.deps;
        const { design } = this;
        const controlOf = (target) => {
            const made = target.closest("[data-control]");
            return made && this.root.contains(made) ? design.controls[this.controls.indexOf(made)] : null;
        };
        this.root.addEventListener("click", (event) => {
            if (event.target.closest(".close")) return input.close(this.name);
            const control = controlOf(event.target);
            if (control?.kind === "CommandButton") input.click(this.name, control.ref);
        });
        this.root.addEventListener("change", (event) => {
            const control = controlOf(event.target);
            if (control?.kind !== "OptionButton" || !event.target.checked) return;
            this.readTicked();
            // When the game refuses (a box is open), the marks go back to what it holds.
            if (!input.select(this.name, control.ref)) this.syncOptions();
        });
        if (design.menus.length)
            this.menubar = new MenuBar(
                design.menus,
                {
                    name: design.name,
                    input,
                    menuOpened: () => desktop.menuOpened(this),
                    leaveMenus: () => this.leaveMenus(),
                },
                this.root.querySelector(".menubar"),
            );
        this.dragByTitleBar(this.root.querySelector(".titlebar"));
        this.root.addEventListener("focusin", (event) => {
            if (this.takesFocus(event.target)) this.lastFocus = event.target;
            desktop.activate(this);
        });
        this.root.addEventListener("pointerdown", () => desktop.activate(this, false));
        this.root.addEventListener("keydown", (event) => this.onKey(event));
    }

    // The options as they are ticked on the page.
    readTicked() {
        this.state.value = this.design.controls.map(
            (control, index) => control.kind === "OptionButton" && Boolean(this.controls[index]?.querySelector("input")?.checked),
        );
    }

    // The window's texts in another language (`tr` has a new table).
    retranslate() {
        this.guide = this.deps.tr(this.name, this.design.guide ?? "");
        this.describe("");
        this.update();
        this.centreSoon();
    }

    // The desktop has put the window on the page: its pictures are asked for.
    loadPictures() {
        if (this.state.pictures) return;
        this.state.pictures = true;
        this.update();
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
        for (const [index, width] of widths)
            if (isCentredAutoLabel(this.design.controls[index]))
                this.controls[index].style.left = `${centredLabelLeft(this.controls[index], width)}px`;
        // On a small screen a text wider than its box widens its block.
        const changed = [...widths].some(([index, width]) => this.widths.get(index) !== width) || widths.size !== this.widths.size;
        this.widths = widths;
        if (this.small && changed) this.update();
    }

    // The labels centred again once the page is next laid out.
    centreSoon() {
        this.deps.whenLaidOut(this.centring);
    }

    // The window laid out for a small screen (a column of blocks) or as designed.
    layOut(small) {
        if (small === this.small) return;
        this.small = small;
        this.update();
        this.deps.whenLaidOut(this.centring);
    }

    // The screen's size has changed: the blocks fitted to it again.
    fitToScreen() {
        if (this.small) this.update();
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
        this.state.value = this.design.controls.map((_, index) => Boolean(values?.[index]));
        this.update();
    }

    // The option buttons ticked on the page, by their references.
    tickedOptions() {
        return this.design.controls
            .filter((control, index) => control.kind === "OptionButton" && this.controls[index].querySelector("input")?.checked)
            .map((control) => control.ref);
    }

    setOption(index, value) {
        if (this.design.controls[index].kind !== "OptionButton") return;
        this.state.value[index] = value;
        this.changed();
    }

    setControlShown(index, shown) {
        this.state.visible[index] = shown;
        this.changed();
        if (shown && this.deps.desktop.small) this.revealed.add(index);
        else this.revealed.delete(index);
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
