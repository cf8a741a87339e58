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
        // What the player does before the engine is there, given to the
        // game in the same order once it is (whenReady()).
        this.early = [];
        // A difficulty ticked while the first frame's box was open, given
        // once the box is answered.
        this.heldChoice = null;
        this.previewed = null;
        boxes.answer = (give) => {
            // The focus goes back to a window it was taken from (boxes.js).
            const afterBox = Boolean(this.boxes.fromWindow);
            this.whenReady((game) => {
                this.afterBox = afterBox;
                try {
                    give(game);
                } finally {
                    this.afterBox = false;
                }
                this.giveHeldChoice(game);
            });
        };
    }

    // `give(game)` at once, or as soon as the engine is there.
    whenReady(give) {
        if (this.game) give(this.game);
        else this.early.push(give);
    }

    // Draws the game's start as it was recorded, before the engine is here.
    // An option the player ticked on the first frame before the page was
    // there is the game's choice too.
    preview(events) {
        for (const [method, ...args] of events) this[method](...args);
        this.previewed = events;
        for (const window of this.desktop.windows.values()) for (const ref of window.tickedOptions()) this.select(window.name, ref);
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
        const early = this.early;
        this.early = [];
        for (const give of early) give(this.game);
    }

    // Every window and box off the page.
    clear() {
        this.boxes.discard();
        this.desktop.clear();
        // What was given to the start as drawn goes with it.
        this.early = [];
        this.heldChoice = null;
    }

    dispose() {
        this.clear();
        this.game?.delete();
        this.game = null;
    }

    // The player's inputs, for the windows: those given before the engine
    // is there are given to it once it is. An option ticked meanwhile stays
    // ticked (the game is told), one ticked while the first frame's box was
    // open is given once the box is answered; one the game refuses goes
    // back to what the game holds.
    click(window, ref) {
        this.whenReady((game) => game.click(window, ref));
    }
    select(window, ref) {
        if (this.game) return Boolean(this.game.select(window, ref));
        this.early.push((game) => {
            if (game.select(window, ref)) return;
            if (!game.takesInput()) this.heldChoice = { window, ref };
            else this.desktop.windows.get(window)?.syncOptions();
        });
        return true;
    }
    giveHeldChoice(game) {
        const held = this.heldChoice;
        if (!held || !game.takesInput()) return;
        this.heldChoice = null;
        if (!game.select(held.window, held.ref)) this.desktop.windows.get(held.window)?.syncOptions();
    }
    close(window) {
        this.whenReady((game) => game.closeBox(window));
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
        if (window !== this.desktop.active || window.root.hidden) return;
        this.whenReady((game) => {
            if (!game.takesInput()) return;
            window.closeMenu();
            game.click(window.name, item.name);
        });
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
        this.early = [];
    }
}
