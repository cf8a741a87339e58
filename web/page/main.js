// The web edition's page: a window on the page for every game window, built
// from its design, mirroring what the game reports and passing the player's
// clicks, choices and answers back, as the desktop's Qt layer does. The game
// decides everything; the page only draws and listens. This module puts the
// others together and is the only one that runs anything.
//
// index.html holds the game's first frame, drawn when the site is built by
// the same render function the page draws with (render.js), from the
// engine's own start; firstframe.js, written then too (web/make/record.mjs),
// holds what the page needs of it before the engine is there: the designs
// of its windows, the box it opens and the texts they need in every
// language. The page goes on from that frame at once and loads the engine
// meanwhile; the engine, once there, starts the game and hands over the
// design of each further window when it first appears.
import frameData from "./firstframe.js";
import { Boxes } from "./boxes.js";
import { Desktop } from "./desktop.js";
import { afterNextPaint, layoutQueue } from "./dom.js";
import { GameWindow } from "./gamewindow.js";
import { PAGE, SOURCE_LANGUAGE, askedLanguages, chooseLanguage, translator } from "./language.js";
import { Session } from "./session.js";
import { SMALL_SCREEN } from "./viewport.js";
import { WindowList } from "./windowlist.js";
import { registerWorker } from "./offline.js";

// The start's phases, marked for whoever measures the page (the benchmarks):
// the script running, the engine compiled and instantiated, its runtime
// ready, and the game taking input ("kvelbar-input").
performance.mark("kvelbar-script");

let language = chooseLanguage(askedLanguages(location.search, navigator.languages), frameData.languages) ?? SOURCE_LANGUAGE;
// The start's texts first; the whole table once it has loaded.
const tr = translator(frameData.startTexts[language] ?? {});
// Without its whole table (offline, in a language this browser never
// fetched online) the page is in the game's own language throughout,
// never half in one language and half in the other: whether it is.
let tableMissing = false;
const loadTable = async () => {
    if (language === SOURCE_LANGUAGE) return;
    const file = `lang/${language}.json`;
    // Offline, a table not kept is not asked for (a failed fetch is an error on the console).
    const kept = navigator.onLine || ((await self.caches?.match(file, { ignoreSearch: true })) ?? null) !== null;
    const table = kept
        ? await fetch(file).then(
              (response) => (response.ok ? response.json() : null),
              () => null,
          )
        : null;
    if (table) tr.use(table);
    else tableMissing = true;
};

// The page in the game's own language from here on: its own texts, which
// index.html's script put in the player's language, back in Czech.
function speakSourceLanguage() {
    const czech = Object.fromEntries(Object.entries(frameData.startTexts[language]?.[PAGE] ?? {}).map(([text, shown]) => [shown, text]));
    for (const node of document.querySelectorAll("[data-page-text]")) node.textContent = czech[node.textContent] ?? node.textContent;
    language = SOURCE_LANGUAGE;
    tr.use({});
    document.documentElement.lang = language;
    document.querySelector("link[rel=manifest]").href = "manifest.webmanifest";
}

// The page's own texts in index.html are in the player's language already
// (its inline script put them so, web/make/record.mjs), but for its manifest.
if (language !== SOURCE_LANGUAGE) document.querySelector("link[rel=manifest]").href = `lang/${language}.webmanifest`;

// The engine's wasm, asked for by index.html with the page's first files,
// and compiled as it arrives: the page's own fetch, handed to the engine,
// so that every browser fetches it once (WebKit does not hand a preloaded
// file to the engine's own fetch).
const wasmResponse = (self.kvelbarWasm ?? fetch("engine.wasm")).then((response) => {
    if (!response.ok) throw new Error(`engine.wasm: ${response.status}`);
    return response;
});
wasmResponse.catch(() => {}); // told when the engine loads
async function instantiateEngine(imports) {
    const response = await wasmResponse;
    const instantiated = response.headers.get("Content-Type")?.startsWith("application/wasm")
        ? await WebAssembly.instantiateStreaming(response, imports)
        : await WebAssembly.instantiate(await response.arrayBuffer(), imports);
    performance.mark("kvelbar-engine-compiled");
    return instantiated;
}

let engineLoading = null;
const loadEngine = () =>
    (engineLoading ??= import("./engine.js").then(({ default: create }) => {
        let failed;
        const failure = new Promise((_, reject) => (failed = reject));
        const instantiateWasm = (imports, receive) => {
            instantiateEngine(imports).then(({ instance, module }) => receive(instance, module), failed);
            return {};
        };
        const created = create({ instantiateWasm }).then((engine) => (performance.mark("kvelbar-engine-created"), engine));
        return Promise.all([Promise.race([created, failure]), loadTable()]).then(([engine]) => engine);
    }));

// The designs of the windows the start shows came with the page; the
// engine hands over each other window's when the window first appears.
const designs = new Map(frameData.designs.map((design) => [design.name, design]));
let engine = null;
function designOf(name) {
    if (!designs.has(name)) designs.set(name, JSON.parse(engine.design(name)));
    return designs.get(name);
}

const room = () => ({ width: window.innerWidth, height: window.innerHeight });
const whenLaidOut = layoutQueue((task) => requestAnimationFrame(task));
const boxes = new Boxes({ document, tr, whenLaidOut, room, title: frameData.boxTitle });
const gameOver = document.getElementById("game-over");
// A phone: the windows as columns, one in front, and the window list.
const smallScreen = matchMedia(SMALL_SCREEN);
const windowList = new WindowList(document.getElementById("window-list"), tr);
document.documentElement.classList.toggle("small", smallScreen.matches);
// A small screen's scrolling: the window list's bar covers the page's top.
const screen = {
    whenLaidOut,
    view: () => ({ top: window.scrollY, height: window.innerHeight, covered: windowList.bar.getBoundingClientRect().bottom }),
    scrollTo: (top) => window.scrollTo({ left: 0, top, behavior: "instant" }),
};

// The windows of the first frame that index.html drew (web/make/record.mjs),
// each the first window of its name that the page makes.
const firstFrame = new Map([...document.querySelectorAll("#desktop > .window")].map((root) => [root.dataset.window, root]));

function newSession() {
    let session = null;
    const desktop = new Desktop({
        root: document.getElementById("desktop"),
        makeWindow: (name, on) => {
            const drawn = firstFrame.get(name);
            firstFrame.delete(name);
            const deps = {
                tr,
                pictureBorder: frameData.pictureBorder,
                dialogPoints: frameData.dialogPoints,
                whenLaidOut,
                input: session,
                desktop: on,
            };
            return new GameWindow(designOf(name), deps, drawn ? { root: drawn } : null);
        },
        room,
        document,
        news: document.getElementById("news"),
        small: smallScreen.matches,
        changed: () => windowList.update(),
        screen,
    });
    windowList.follow(desktop);
    session = new Session({
        desktop,
        boxes,
        onEnded: () => {
            gameOver.hidden = false;
            document.getElementById("play-again").focus();
        },
    });
    return session;
}

let session = null;

// Every window of the game built ahead while the page is idle, one at a
// time, for as long as `game` is the page's: a click that opens a window
// then only puts it on the page.
const whenIdle = self.requestIdleCallback ?? ((task) => setTimeout(task, 50));
function prepareWindows(game) {
    const names = engine.windowNames();
    const next = () => {
        if (session !== game) return;
        // For whoever waits on the page: every window is built.
        if (!names.length) return performance.mark("kvelbar-windows-built");
        game.desktop.prepare(names.shift());
        whenIdle(next);
    };
    whenIdle(next);
}

// The page cannot play: a browser too old for the engine (one that does not
// know the policy that lets it compile WebAssembly refuses to), or an engine
// that could not load (a host's stricter policy refusing it, among other
// causes). Said plainly in the player's language, with no game controls
// left on the page.

// The policy that refused to compile the engine, as the browser reports it.
let refusedBy = null;
document.addEventListener("securitypolicyviolation", (event) => (refusedBy ??= event.originalPolicy));
const ownPolicy = document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content;
const ownScripts = ownPolicy
    ?.split(";")
    .map((directive) => directive.trim())
    .find((directive) => directive.startsWith("script-src"));

async function cannotPlay(error) {
    session?.dispose();
    session = null;
    gameOver.hidden = true;
    const refused = /policy|CSP|unsafe-eval|disallowed|blocked/i.test(error?.message ?? "");
    // The browser's report may come a task after the error.
    if (refused && refusedBy === null) await new Promise((resolve) => setTimeout(resolve));
    // Refused by the page's own policy, which allows the engine: a browser
    // that does not know how; by another (a host's stricter one), the game
    // could not load, whatever the browser. WebKit reports no violation but
    // quotes the refusing directive in its error.
    const quoted = error?.message?.match(/directive: "([^"]*)"/)?.[1];
    const byOwnPolicy = refusedBy !== null ? refusedBy === ownPolicy : quoted === undefined || quoted === ownScripts;
    if ((error instanceof WebAssembly.CompileError || error?.name === "EvalError") && refused && byOwnPolicy) {
        for (const line of document.querySelectorAll("#too-old p")) line.hidden = line.lang !== language;
        document.getElementById("too-old").hidden = false;
        return;
    }
    document.getElementById("load-failed").hidden = false;
    document.getElementById("try-again").focus();
}

async function play() {
    session?.dispose();
    gameOver.hidden = true;
    const starting = newSession();
    session = starting;
    const loading = loadEngine();
    loading.catch(() => {}); // told below
    // The first frame: index.html has drawn it, and it is painted before
    // the page goes on from it (nothing laid out before that), while the
    // engine loads.
    if (!engine) {
        await afterNextPaint();
        if (session !== starting) return;
        starting.drawFirstFrame([...firstFrame.keys()], frameData.box);
    }
    try {
        engine = await loading;
    } catch (error) {
        if (session === starting) cannotPlay(error);
        return;
    }
    if (session !== starting) return;
    // The start drawn in a language the page cannot go on in: drawn anew.
    if (tableMissing && language !== SOURCE_LANGUAGE) {
        speakSourceLanguage();
        starting.retranslate();
    }
    starting.start(engine);
    // For whoever waits on the page: the game now takes input.
    document.documentElement.dataset.engine = "ready";
    performance.mark("kvelbar-input");
    registerWorker();
    prepareWindows(starting);
}

// The windows' shortcuts, kept from the browser (help, the address bar).
document.addEventListener("keydown", (event) => session?.onKey(event));
document.addEventListener("pointerdown", (event) => session?.desktop.closeMenusOutside(event.target));
document.getElementById("play-again").addEventListener("click", play);
document.getElementById("try-again").addEventListener("click", () => location.reload());
smallScreen.addEventListener("change", () => {
    document.documentElement.classList.toggle("small", smallScreen.matches);
    session?.desktop.setSmall(smallScreen.matches);
});
addEventListener("resize", () => session?.desktop.fit());
// A face that arrives after the labels were centred changes their widths.
document.fonts?.addEventListener("loadingdone", () => session?.desktop.centreLabels());

// browsercheck.js has said already when the browser is too old.
if (!document.documentElement.hasAttribute("data-too-old")) play();
