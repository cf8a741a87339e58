// The page as a desktop for one game's windows: where new windows go (the
// cascade), which lies on top (stacking) and which is active, as a window
// manager decides these on the desktop.
import { visible } from "./dom.js";
import { scrollFor } from "./viewport.js";

// New windows are placed as a desktop places them: each a step down and to
// the right of the one before, starting again at the top, a step further
// right each round, when out of room.
export class Cascade {
    static STEP = 28;
    static MARGIN = 16;
    constructor() {
        this.next = { x: Cascade.MARGIN, y: Cascade.MARGIN };
        this.round = 0;
    }
    // Where a window of that size goes on a page of `room` ({ width, height }).
    place(width, height, room) {
        const free = { x: room.width - width, y: room.height - height };
        if (this.next.x > Math.max(free.x, Cascade.MARGIN) || this.next.y > Math.max(free.y, Cascade.MARGIN)) {
            this.round += 1;
            this.next = { x: Cascade.MARGIN + (this.round % 8) * Cascade.STEP, y: Cascade.MARGIN };
        }
        const here = { ...this.next };
        this.next = { x: here.x + Cascade.STEP, y: here.y + Cascade.STEP };
        return here;
    }
}

export class Desktop {
    // Long enough for a screen reader to have taken the focus event.
    static LEAVING_MS = 200;
    // `root`: the element the windows go in; `makeWindow(name, desktop)`:
    // a new window (a GameWindow) for the game's window `name`; `room()`:
    // the page's size; `news`: a polite live region, for what a screen
    // reader is to be told; `changed()`: told when the windows shown or the
    // active one change (the window list); `screen` (a small screen's
    // scrolling): { whenLaidOut, view() (viewport.js' scrollFor), scrollTo(top) }.
    constructor({ root, makeWindow, room, document, news, small = false, changed = () => {}, screen = null }) {
        this.root = root;
        this.news = news;
        this.small = small;
        this.changed = changed;
        this.makeWindow = makeWindow;
        this.room = room;
        this.document = document;
        this.windows = new Map();
        this.prepared = new Map(); // name to window, built ahead (prepare())
        this.cascade = new Cascade();
        this.stackTop = 0;
        this.active = null;
        this.toActivate = null;
        // Windows that went while holding the focus, taken off the page once
        // the focus has moved on (see leave()).
        this.leaving = new Map();
        this.going = new Set();
        this.screen = screen;
        this.fronted = null; // the window that came to the front since the page last looked
        this.look = () => this.lookAtFront();
        // A new game: nothing of the last one's news.
        this.quiet();
    }

    create(name) {
        const made = this.prepared.get(name) ?? this.makeWindow(name, this);
        this.prepared.delete(name);
        this.windows.set(name, made);
        // (The first frame's are on the page already, where they stay.)
        if (made.root.parentNode !== this.root) this.root.append(made.root);
        made.loadPictures();
    }

    // A window built ahead, while the page is idle, off the page until the
    // game creates it: a click that opens it then only puts it on the page.
    prepare(name) {
        if (!this.windows.has(name) && !this.prepared.has(name)) this.prepared.set(name, this.makeWindow(name, this));
    }

    // Every window's page brought to what the game has changed of it.
    flush() {
        for (const window of this.windows.values()) window.flush();
    }

    // The windows on the page and those built ahead.
    everyWindow() {
        return [...this.windows.values(), ...this.prepared.values()];
    }

    // On a small screen every window is laid out as a column (viewport.js)
    // and fills the width, the active one in front of the others.
    setSmall(small) {
        this.small = small;
        for (const window of this.everyWindow()) window.layOut(small);
    }

    // Every centred label put on its centre again (a face has loaded).
    centreLabels() {
        for (const window of this.everyWindow()) window.centreSoon();
    }

    // The screen's size changed: the columns fitted to it again.
    fit() {
        for (const window of this.everyWindow()) window.fitToScreen();
    }

    // The windows shown, bottom to top, and the active one.
    shownWindows() {
        return [...this.windows.values()].filter((window) => window.isShown()).sort((a, b) => +a.root.style.zIndex - +b.root.style.zIndex);
    }

    destroy(name) {
        const gone = this.windows.get(name);
        if (!gone) return;
        this.windows.delete(name);
        this.leave(gone, () => gone.remove());
        if (this.active === gone) this.active = null;
        if (this.toActivate === gone) this.toActivate = null;
        this.changed();
    }

    show(name, shown) {
        const target = this.windows.get(name);
        if (!target) return;
        if (shown) {
            this.stay(target);
            target.setShown(true);
        } else this.leave(target, () => target.setShown(false));
        if (shown) {
            this.raise(target);
            this.toActivate = target;
            this.fronted = target;
        } else if (this.active === target || this.toActivate === target) {
            if (this.active === target) {
                this.active.root.classList.remove("active");
                this.active = null;
            }
            this.toActivate = this.topmostShown();
        }
        this.changed();
    }

    // A window leaving the page with the focus in it goes only a while
    // after the focus has entered the window that takes its place, out of
    // sight and out of the pointer's way meanwhile: were it to leave the
    // accessibility tree first (or in the same frame), a screen reader
    // would find the focus in the new window before the browser tells it
    // so, and read nothing of that window.
    leave(window, go) {
        if (!window.root.contains(this.document.activeElement)) return go();
        window.root.classList.add("leaving");
        this.leaving.set(window, go);
    }

    // A window shown again before it has left stays.
    stay(window) {
        window.root.classList.remove("leaving");
        for (const going of [this.leaving, ...this.going]) going.delete(window);
    }

    // The windows that went with the focus, off the page a little later.
    leaveSoon() {
        if (!this.leaving.size) return;
        const going = this.leaving;
        this.leaving = new Map();
        this.going.add(going);
        setTimeout(() => this.leaveNow(going), Desktop.LEAVING_MS);
    }

    leaveNow(going) {
        this.going.delete(going);
        for (const [window, go] of going) {
            window.root.classList.remove("leaving");
            go();
        }
        going.clear();
    }

    leaveAll() {
        for (const going of [...this.going, this.leaving]) this.leaveNow(going);
    }

    // Every window off the page a little after `focusElsewhere()` has
    // taken the focus out of them; that itself a moment after a box that
    // held the focus has gone (a screen reader that finds the focus gone
    // takes the new one as it finds it, and says nothing of it).
    leaveEverySoon(focusElsewhere) {
        for (const window of this.windows.values()) window.root.classList.add("leaving");
        setTimeout(() => {
            focusElsewhere();
            setTimeout(() => this.clear(), Desktop.LEAVING_MS);
        }, Desktop.LEAVING_MS);
    }

    // Every window off the page, and the cascade from the top again.
    clear() {
        this.quiet();
        this.leaveAll();
        for (const window of this.windows.values()) window.remove();
        this.windows.clear();
        this.active = this.toActivate = null;
        this.cascade = new Cascade();
        this.changed();
    }

    // What an input brought on screen (the game's told()): the story texts
    // of a window that opened describe the control the focus takes there,
    // read with it as the focus enters the window; the texts revealed in a
    // window already shown go to the live region, which reads them once
    // the reader is idle. Descriptions last until the next input, or until
    // the focus leaves their control. Not the window's own description
    // where a button takes the focus: a screen reader reads a window's
    // description again with its texts wherever it reads the window
    // through (say-all, the arrow keys).
    // A window is named as the game says (`nameText(window)`): by the text
    // that names what it shows now, which an opened window's news then
    // leaves out.
    tell(told, nameText = () => -1) {
        const revealed = [];
        this.undescribe();
        for (const window of this.windows.values()) {
            const news = told.find((entry) => entry.window === window.name);
            window.nameBy(nameText(window.name));
            const opened = news?.opened ? window.texts(news.besidesName) : "";
            // (Orca reads no description with a focused picture: the
            // main window, which gives its first picture the focus, is
            // described itself.)
            const control = window.rememberedFocus();
            const onControl = control?.matches("button");
            window.describe(onControl ? "" : opened);
            if (onControl) this.describe(control, opened);
            if (news && !news.opened) revealed.push(window.texts(news.texts));
        }
        this.quiet();
        // Said once the focus has settled (settleFocus()).
        this.toSay = revealed.filter(Boolean).join(" ");
    }

    // The news read with `control` as it takes the focus, before its own
    // description (an option's group).
    describe(control, news) {
        if (!news) return;
        this.described ??= new Map();
        let told = this.described.get(control);
        if (!told) {
            told = { own: control.getAttribute("aria-description"), news: [], forget: () => this.undescribe(control) };
            control.addEventListener("focusout", told.forget, { once: true });
            this.described.set(control, told);
        }
        told.news.push(news);
        control.setAttribute("aria-description", [...told.news, told.own].filter(Boolean).join(" "));
    }

    // Every control's news forgotten, or `only` that one's.
    undescribe(only = null) {
        for (const [control, { own, forget }] of this.described ?? []) {
            if (only && control !== only) continue;
            this.described.delete(control);
            control.removeEventListener("focusout", forget);
            if (own) control.setAttribute("aria-description", own);
            else control.removeAttribute("aria-description");
        }
    }

    // What the input revealed: in the live region, or, where the focus is
    // given again after a box and read, as the description of the control
    // that takes it, read with it as on the desktop (a live region's news
    // given just before was cut short by the focus that followed, in
    // Firefox).
    say(control) {
        const said = this.toSay;
        this.toSay = "";
        if (!said) return;
        if (control) {
            this.describe(control, said);
        } else if (this.news) {
            // A new paragraph each time: the same words twice are read twice.
            const paragraph = this.document.createElement("p");
            paragraph.textContent = said;
            this.news.replaceChildren(paragraph);
        }
    }

    // The live region holds only the last input's news, and none once a
    // box opens: a box makes the page behind it inert, and the region, live
    // again as the box closes, would be read once more in place of the
    // control that then has the focus. Emptied, it says nothing.
    quiet() {
        this.news?.replaceChildren();
    }

    placeNew(width, height) {
        return this.cascade.place(width, height, this.room());
    }

    // Every window's focus mended; the window shown last during the input
    // becomes the active one, as a window manager makes it. After a box
    // that held a window's focus (`afterBox`), the control the box gave it
    // back to gives it up and has it again a moment later, from nowhere: a
    // change a screen reader reads (focusSoon).
    settleFocus({ afterBox = false } = {}) {
        for (const window of this.windows.values()) window.mendFocus();
        const target = this.toActivate ?? (this.active?.isShown() ? this.active : this.topmostShown());
        this.toActivate = null;
        if (target) {
            this.activate(target, false);
            const focused = this.document.activeElement;
            if (afterBox) {
                focused?.blur();
                this.focusSoon(target);
            } else if (!target.root.contains(focused) || !visible(focused)) target.focusRemembered();
        }
        this.say(afterBox ? target?.rememberedFocus() : null);
        this.leaveSoon();
        this.lookSoon();
    }

    // Chromium reads no focus given soon after a box has closed (the page
    // behind was inert until then, and its screen reader sees no change,
    // even a frame later), so the window's control takes it a while after
    // the page has been drawn without the box. A key pressed meanwhile is
    // that control's.
    focusSoon(target) {
        this.refocusing = target;
        requestAnimationFrame(() => setTimeout(() => this.refocusNow(), Desktop.LEAVING_MS));
    }

    // Unless the player has put the focus somewhere meanwhile (the closed
    // box's button may hold it for a moment yet, not being on the page).
    refocusNow() {
        const target = this.refocusing;
        this.refocusing = null;
        const { activeElement, body } = this.document;
        if (activeElement && activeElement !== body && !activeElement.closest("dialog:not([open])")) return;
        if (target?.isShown() && !this.document.querySelector("dialog[open]")) target.focusRemembered();
    }

    // A keydown while the focus is on its way back is the control's: the
    // focus goes there at once and the key is given to it again (the
    // window's own keys, Tab, F10, the shortcuts); Enter and Space press
    // it. Whether the key was taken so.
    redirectKey(event) {
        if (!this.refocusing) return false;
        const held = this.document.activeElement;
        this.refocusNow();
        const focused = this.document.activeElement;
        if (focused === held || !focused) return false;
        event.preventDefault();
        const again = new KeyboardEvent("keydown", {
            key: event.key,
            code: event.code,
            shiftKey: event.shiftKey,
            ctrlKey: event.ctrlKey,
            altKey: event.altKey,
            metaKey: event.metaKey,
            bubbles: true,
            cancelable: true,
        });
        if (focused.dispatchEvent(again) && (event.key === "Enter" || event.key === " ") && focused.matches("button, input"))
            focused.click();
        return true;
    }

    // On a small screen, once the page is laid out: the page scrolled to
    // where the player looks (viewport.js' scrollFor), the top of a window
    // that came to the front and what the last input revealed in it.
    lookSoon() {
        if (this.small && this.screen) this.screen.whenLaidOut(this.look);
    }

    lookAtFront() {
        const front = this.active;
        const fronted = this.fronted === front ? front : null;
        this.fronted = null;
        const revealed = new Map([...this.windows.values()].map((window) => [window, window.takeRevealed()]));
        if (!this.small || !front?.isShown()) return;
        const view = this.screen.view();
        const onPage = (box) => box && { top: box.top + view.top, bottom: box.bottom + view.top };
        const top = fronted ? front.root.getBoundingClientRect().top + view.top : null;
        const scroll = scrollFor(view, top, onPage(revealed.get(front)), front.design.menus.length > 0);
        if (scroll !== Math.round(view.top)) this.screen.scrollTo(scroll);
    }

    topmostShown() {
        let top = null;
        for (const window of this.windows.values())
            if (window.isShown() && (!top || +window.root.style.zIndex > +top.root.style.zIndex)) top = window;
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
            this.fronted = target;
            this.lookSoon();
            this.changed();
        } else if (raise && +target.root.style.zIndex !== this.stackTop) {
            this.raise(target);
        }
    }

    menuOpened(owner) {
        for (const window of this.windows.values()) if (window !== owner) window.closeMenu();
    }

    // A pointer pressed outside a window's open menu closes it.
    closeMenusOutside(target) {
        for (const window of this.windows.values()) if (window.menuOpen && !window.menubar.contains(target)) window.closeMenu();
    }

    // The window and menu item whose shortcut the keydown event is, or null.
    shortcutFor(event) {
        for (const window of this.windows.values()) {
            const item = window.shortcutFor(event);
            if (item) return { window, item };
        }
        return null;
    }
}
