// One game on the page: the game itself, heard as its view, and its windows
// on a desktop of their own. The game's start can be drawn before the
// engine is there, from the start recorded when the site was built; the
// engine then confirms it step by step, and the page is drawn anew from the
// first step that differs.

export class Session {
    // `desktop`: the windows (desktop.js); `boxes`: the page's boxes
    // (boxes.js); `onEnded()`: the game has ended.
    constructor({ desktop, boxes, onEnded }) {
        this.desktop = desktop;
        this.boxes = boxes;
        this.onEnded = onEnded;
        this.game = null;
        this.deferred = null;
        this.previewed = null;
        // An answer given before the engine is there is given once it is.
        boxes.answer = (give) => {
            if (!this.game) {
                this.deferred = give;
                return;
            }
            // The focus goes back to a window it was taken from (boxes.js).
            this.afterBox = Boolean(this.boxes.fromWindow);
            try {
                give(this.game);
            } finally {
                this.afterBox = false;
            }
        };
    }

    // Draws the game's start as it was recorded, before the engine is here.
    preview(events) {
        for (const [method, ...args] of events) this[method](...args);
        this.previewed = events;
    }

    // Starts the game of `engine`. Events the preview has drawn already are
    // passed over; from the first that differs, the page is drawn anew from
    // all the game has said.
    start(engine) {
        const expected = this.previewed ?? [];
        const heard = [];
        let following = true;
        const redraw = () => {
            following = false;
            this.clear();
            for (const [method, ...args] of heard) this[method](...args);
        };
        // Every event the engine tells its view (engine/game.h), by name.
        const listener = {};
        for (const method of engine.viewEvents())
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
        this.desktop.clear();
        // An answer given to a box of the start as drawn goes with it.
        this.deferred = null;
    }

    dispose() {
        this.clear();
        this.game?.delete();
        this.game = null;
    }

    // The player's inputs, for the windows: each is refused while there is
    // no game yet.
    click(window, ref) {
        this.game?.click(window, ref);
    }
    select(window, ref) {
        return Boolean(this.game?.select(window, ref));
    }
    close(window) {
        this.game?.closeBox(window);
    }
    optionValues(window) {
        return this.game?.windows()[window]?.value;
    }
    // The control to focus when the focused one of `window` has gone off
    // screen, as the game says (-1: none).
    focusAfterHiding(window) {
        return this.game?.focusAfterHiding(window) ?? -1;
    }

    // A keydown: the windows' shortcuts, taken from the browser while the
    // game is on the page; they act while their window is the active one.
    onKey(event) {
        if (this.desktop.redirectKey(event)) return;
        const found = this.desktop.shortcutFor(event);
        if (!found) return;
        event.preventDefault();
        const { window, item } = found;
        if (window === this.desktop.active && !window.root.hidden && this.game?.takesInput()) {
            window.closeMenu();
            this.game.click(window.name, item.name);
        }
    }

    // The game's view.
    windowCreated(name) {
        this.desktop.create(name);
    }
    windowDestroyed(name) {
        this.desktop.destroy(name);
    }
    windowShown(name, shown) {
        this.desktop.show(name, shown);
    }
    controlShown(name, control, shown) {
        this.desktop.windows.get(name)?.setControlShown(control, shown);
    }
    optionChanged(name, control, value) {
        this.desktop.windows.get(name)?.setOption(control, value);
    }
    boxOpened(box) {
        this.desktop.quiet();
        this.desktop.settleFocus();
        this.boxes.open(box, this.desktop.windows.get(box.over)?.root);
    }
    inputHandled() {
        // Told before the focus moves, so that a screen reader entering a
        // window that opened reads its texts with it.
        if (this.game) this.desktop.tell(this.game.told(), (window) => this.game.nameText(window));
        this.desktop.settleFocus({ afterBox: this.afterBox });
    }
    // The end is said and focused before the windows leave, as a window
    // that takes the place of the focused one (desktop.js).
    programEnded() {
        this.boxes.discard();
        this.desktop.leaveEverySoon(() => this.onEnded());
        this.deferred = null;
    }
}
