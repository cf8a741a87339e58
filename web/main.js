// The web edition's page: a window on the page for every game window, built
// from its design, mirroring what the game reports and passing the player's
// clicks, choices and answers back, as the desktop's Qt layer does. The game
// decides everything; the page only draws and listens. This module puts the
// others together and is the only one that runs anything.
//
// recorded.js is written when the site is built (web/record.mjs): what the
// game does at its start, as the game itself gave it, with the designs of
// the windows it shows and the texts they need in every language. The page
// draws the main window and the introduction at once and loads the engine
// after that first frame; the engine, once there, confirms every step of
// the start.
import recorded from "./recorded.js";
import { Boxes } from "./boxes.js";
import { Desktop } from "./desktop.js";
import { afterNextPaint, layoutQueue } from "./dom.js";
import { GameWindow } from "./gamewindow.js";
import { PAGE, SOURCE_LANGUAGE, askedLanguages, chooseLanguage, translator } from "./language.js";
import { Session } from "./session.js";

const language =
    chooseLanguage(askedLanguages(location.search, navigator.languages), recorded.languages) ?? SOURCE_LANGUAGE;
// The start's texts first; the whole table once it has loaded.
const tr = translator(recorded.startTexts[language] ?? {});
const loadTable = () =>
    language !== SOURCE_LANGUAGE &&
    fetch(`lang/${language}.json`)
        .then((response) => response.json())
        .then((table) => tr.use(table))
        // Without its table the page stays in the game's own words.
        .catch(() => {});

// The page's own texts in index.html.
document.documentElement.lang = language;
for (const node of document.querySelectorAll("[data-page-text]")) node.textContent = tr(PAGE, node.textContent);

let engineLoading = null;
const loadEngine = () =>
    (engineLoading ??= Promise.all([import("./engine.js").then(({ default: create }) => create()), loadTable()]).then(
        ([engine]) => engine,
    ));

const designs = new Map();
let allDesigns = false;
const learnDesigns = (list) => list.forEach((design) => designs.set(design.name, design));
learnDesigns(recorded.designs);

// The engine, with every window's design known.
async function engineWithDesigns() {
    const engine = await loadEngine();
    if (!allDesigns) {
        learnDesigns(JSON.parse(engine.designs()));
        allDesigns = true;
    }
    return engine;
}

const room = () => ({ width: window.innerWidth, height: window.innerHeight });
const whenLaidOut = layoutQueue((task) => requestAnimationFrame(task));
const boxes = new Boxes({ document, tr, whenLaidOut, room, title: recorded.boxTitle });
const gameOver = document.getElementById("game-over");

function newSession() {
    let session = null;
    const desktop = new Desktop({
        root: document.getElementById("desktop"),
        makeWindow: (name, on) =>
            new GameWindow(designs.get(name), {
                tr,
                pictureBorder: recorded.pictureBorder,
                whenLaidOut,
                input: session,
                desktop: on,
            }),
        room,
        document,
        news: document.getElementById("news"),
    });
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

async function play() {
    session?.dispose();
    gameOver.hidden = true;
    const starting = newSession();
    session = starting;
    if (!allDesigns) {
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
document.addEventListener("pointerdown", (event) => session?.desktop.closeMenusOutside(event.target));
document.getElementById("play-again").addEventListener("click", play);

play();
