// The engine's JavaScript side, joined to the end of Emscripten's module
// (its post-js, so the names below are the module's own): the C functions
// of bindings.cpp made into what the page and the site's build use, the
// class Game and the designs. Numbers cross as they are, texts as UTF-8 in
// the wasm's memory, anything with a shape as JSON. The tests' engine has the
// functions only the tests use; the players' has none of them, and so
// neither has their methods here.
/* global Module, HEAPU8, UTF8ToString */

// Every listener of a game that exists, by the number its game tells it by.
var kvelbarListeners = new Map();
var kvelbarNextListener = 1;

// An event of the game (kvelbar_tell in bindings.cpp) to its listener.
// eslint-disable-next-line no-unused-vars
function kvelbarTell(listener, event, values) {
    kvelbarListeners.get(listener)[event](...JSON.parse(values));
}

// The engine's C function `kvelbar_NAME`, made one that takes texts and
// numbers and returns its number; each text is handed over in the engine's
// buffer, UTF-8 and ending in NUL, and the engine copies what it keeps.
var kvelbarEncoder = new TextEncoder();
function kvelbarCall(name) {
    const key = `_kvelbar_${name}`;
    return (...args) => {
        const texts = args.filter((arg) => typeof arg === "string").map((text) => kvelbarEncoder.encode(text));
        let at = Module._kvelbar_buffer(texts.reduce((size, bytes) => size + bytes.length + 1, 0));
        const given = args.map((arg) => {
            if (typeof arg !== "string") return arg;
            const bytes = texts.shift();
            HEAPU8.set(bytes, at);
            HEAPU8[at + bytes.length] = 0;
            at += bytes.length + 1;
            return at - bytes.length - 1;
        });
        return Module[key](...given);
    };
}
// The same, returning a flag, the text or the JSON value it returns.
function kvelbarFlag(name) {
    const call = kvelbarCall(name);
    return (...args) => Boolean(call(...args));
}
function kvelbarText(name) {
    const call = kvelbarCall(name);
    return (...args) => UTF8ToString(call(...args));
}
function kvelbarJson(name) {
    const call = kvelbarText(name);
    return (...args) => JSON.parse(call(...args));
}

Module.viewEvents = kvelbarJson("view_events");
Module.designs = kvelbarText("designs");
Module.design = kvelbarText("design");
Module.windowNames = kvelbarJson("window_names");
Module.boxTitle = kvelbarText("box_title");
Module.standIns = kvelbarText("stand_ins");
// Read once the engine is there, as the module's promise gives it.
Object.defineProperty(Module, "pictureBorder", { get: () => Module._kvelbar_picture_border() });
Object.defineProperty(Module, "dialogPoints", { get: () => Module._kvelbar_dialog_points() });

// One game; the listener is told of every change as it happens, through
// methods named as the events (viewEvents()). delete() ends it.
class Game {
    constructor(listener) {
        this.listener = kvelbarNextListener++;
        kvelbarListeners.set(this.listener, listener);
        this.game = Module._kvelbar_game_new(this.listener);
        // In the tests' engine, where a test at the page finds the page's game.
        if (Module.stageWindow) globalThis.kvelbarStageWindow = Module.stageWindow;
    }
    delete() {
        Module._kvelbar_game_delete(this.game);
        kvelbarListeners.delete(this.listener);
    }
    // The answer typed as the game is to be told it, when the page shows the
    // pending question's expected words as `shownForms`.
    answerFor(typed, shownForms) {
        return kvelbarText("game_answer_for")(this.game, typed, shownForms.join("\n"));
    }
}
// The game's other methods, each the C function kvelbar_game_NAME on this
// game; the last four are the tests'.
for (const [method, made, name] of [
    ["start", kvelbarFlag, "start"],
    ["click", kvelbarFlag, "click"],
    ["select", kvelbarFlag, "select"],
    ["closeBox", kvelbarFlag, "close_box"],
    ["acknowledge", kvelbarFlag, "acknowledge"],
    ["answer", kvelbarFlag, "answer"],
    ["takesInput", kvelbarFlag, "takes_input"],
    ["windows", kvelbarJson, "windows"],
    ["focusAfterHiding", kvelbarCall, "focus_after_hiding"],
    ["nameText", kvelbarCall, "name_text"],
    ["told", kvelbarJson, "told"],
    ["ended", kvelbarFlag, "ended"],
    ["pendingBox", kvelbarJson, "pending_box"],
    ["isControlShown", kvelbarFlag, "is_control_shown"],
    ["configuration", kvelbarText, "configuration"],
]) {
    if (!Module[`_kvelbar_game_${name}`]) continue;
    const call = made(`game_${name}`);
    Game.prototype[method] = function (...args) {
        return call(this.game, ...args);
    };
}
Module.Game = Game;

// The tests' alone: a window's centred label's place, and a window staged
// (its flags, in the design's order) in the game made last.
if (Module._kvelbar_centred_label_left) Module.centredLabelLeft = kvelbarCall("centred_label_left");
if (Module._kvelbar_stage_window) {
    const stage = kvelbarFlag("stage_window");
    const flags = (values) => Array.from(values, (value) => (value ? "1" : "0")).join("");
    Module.stageWindow = (name, visible, value) => stage(name, flags(visible), flags(value));
}
