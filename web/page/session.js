// One game on the page: the game itself, heard as its view, and its windows
// on a desktop of their own. The game's start is on the page before the
// engine is there: index.html's first frame, which the page goes on from;
// the engine's own start then changes only what the page does not show yet.

// The game's changes to a window's controls.
const CONTROL_EVENTS = new Set(["controlShown", "optionChanged"]);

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
        // The box the first frame shows, open or answered, until the engine starts.
        this.drawnBox = null;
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

    // The first frame (index.html's): the windows `names`, each shown, and
    // `box` open over them, taken over by the page before the engine is
    // here. An option the player ticked on it before the page was there is
    // the game's choice too.
    drawFirstFrame(names, box) {
        for (const name of names) {
            this.windowCreated(name);
            this.windowShown(name, true);
        }
        if (box) this.boxOpened(box);
        this.drawnBox = box;
        for (const window of this.desktop.windows.values()) for (const ref of window.tickedOptions()) this.select(window.name, ref);
    }

    // Starts the game of `engine`. What the first frame shows already (its
    // windows, shown, and its box) is not drawn again; a start whose box is
    // another than the first frame's replaces that box, and what was given
    // to it goes with it.
    start(engine) {
        const drawnBox = this.drawnBox;
        this.drawnBox = null;
        let starting = true;
        const shown = (method, args) => {
            if (method === "windowCreated") return this.desktop.windows.has(args[0]);
            if (method === "windowShown") return this.desktop.windows.get(args[0])?.isShown() === args[1];
            if (method !== "boxOpened" || !drawnBox) return false;
            if (JSON.stringify(args[0]) === JSON.stringify(drawnBox)) return true;
            this.forgetDrawnBox();
            return false;
        };
        // Every event the engine tells its view (engine/game.h), by name;
        // the controls' changes drawn before any other (GameWindow.changed()).
        const listener = {};
        for (const method of engine.viewEvents())
            listener[method] = (...args) => {
                if (!CONTROL_EVENTS.has(method)) this.desktop.flush();
                if (!starting || !shown(method, args)) this[method](...args);
            };
        this.game = new engine.Game(listener);
        this.game.start();
        starting = false; // from here on the game speaks to the page alone
        const early = this.early;
        this.early = [];
        for (const give of early) give(this.game);
    }

    // The first frame's box, not the game's: off the page, with what the
    // player gave it.
    forgetDrawnBox() {
        this.boxes.discard();
        this.early = [];
        this.heldChoice = null;
    }

    // The windows and the box in the language `tr` now holds.
    retranslate() {
        for (const window of this.desktop.windows.values()) window.retranslate();
        this.boxes.retell();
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
