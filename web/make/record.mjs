// Writes the site's page and modules. The page's first frame is the game as
// the real engine starts it, drawn into index.html by the page's own render
// function (render.js) in every language and layout; what the page's script
// needs of it before the engine has loaded is a module of its own,
// firstframe.js: the designs of its windows, the box it opens and, per
// language, the translations those need. Each translation file (translations/kvelbar2_LANG.ts) becomes
// the language's whole table, lang/LANG.json, which the page loads with the
// engine; the lines shown without JavaScript and to a browser too old for
// the page are written in every language.
// The page's modules (WEB_SOURCE_DIR/*.js, main.js the one that runs) are
// joined into the site's one script, kvelbar.js.
// STYLE_SHEET is the style sheet the page holds inline (kvelbar.css as the
// site's build made it: minified), WEB_SOURCE_DIR/kvelbar.css unless given.
//   node web/make/record.mjs ENGINE.js WEB_SOURCE_DIR TRANSLATIONS_DIR SITE_DIR [STYLE_SHEET]
// (WEB_SOURCE_DIR: web/page, beside which web/pagetexts.h lies)
import { createHash } from "node:crypto";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { toHtml } from "./html.mjs";
import { joinModules } from "./join.mjs";
import { fontFaces } from "./fontfaces.mjs";
import { readTranslations } from "./translations.mjs";

const [enginePath, sourceDir, translationsDir, siteDir, styleSheetPath = path.join(sourceDir, "kvelbar.css")] = process.argv.slice(2);
const { PAGE, PAGE_TEXTS, SOURCE_LANGUAGE, askedLanguages, chooseLanguage, translator } = await import(
    pathToFileURL(path.join(sourceDir, "language.js")).href
);
const pageModule = (file) => import(pathToFileURL(path.join(sourceDir, file)).href);
const { MAX_SCALE, SMALL_SCREEN, scaleFor } = await pageModule("viewport.js");
const { BLOCK_INSET } = await pageModule("column.js");
const { renderWindow } = await pageModule("render.js");
const { Cascade } = await pageModule("desktop.js");
const { boxPlace } = await pageModule("boxes.js");
const { centredLeft } = await pageModule("geometry.js");
const { default: createEngine } = await import(pathToFileURL(enginePath).href);
const engine = await createEngine({ wasmBinary: readFileSync(enginePath.replace(/\.js$/, ".wasm")) });

// The game as the engine starts it: its windows' state and the box it
// waits on.
let box = null;
const listener = new Proxy(
    {},
    {
        get:
            (_, method) =>
            (...args) => {
                if (method === "boxOpened") box = args[0];
            },
    },
);
const game = new engine.Game(listener);
game.start();
const startState = game.windows();
game.delete();

// The page's own texts and those of what the start shows.
const PAGE_CONTEXT = PAGE;
const designs = JSON.parse(engine.designs()).filter((design) => Object.hasOwn(startState, design.name));
// Per context the texts the start shows: its windows' and its boxes'.
const startShows = { [PAGE_CONTEXT]: null }; // null: every text of the context
const shows = (context, text) => (startShows[context] ??= new Set()).add(text);
for (const design of designs) {
    [design.caption, design.guide].forEach((text) => shows(design.name, text));
    for (const control of design.controls) [control.caption, control.description].forEach((text) => shows(design.name, text));
    for (const menu of design.menus) shows(design.name, menu.caption);
}
if (box) shows(box.window, box.text);
const startTextsOf = (texts) =>
    Object.fromEntries(
        Object.entries(startShows).map(([context, wanted]) => [
            context,
            Object.fromEntries(Object.entries(texts[context] ?? {}).filter(([text]) => !wanted || wanted.has(text))),
        ]),
    );

const translations = readTranslations(translationsDir);
const languages = [SOURCE_LANGUAGE, ...Object.keys(translations).filter((code) => code !== SOURCE_LANGUAGE)];
const startTexts = {};
mkdirSync(path.join(siteDir, "lang"), { recursive: true });
for (const [language, texts] of Object.entries(translations)) {
    writeFileSync(path.join(siteDir, "lang", `${language}.json`), JSON.stringify(texts));
    startTexts[language] = startTextsOf(texts);
}

const page = (file) => readFileSync(path.join(sourceDir, file), "utf8");

// The palette's colours, as the style sheet names them (":root { --desktop: #4f7a92; }"):
// the page's and the manifests' colours are these, "@desktop@" in index.html.
const palette = Object.fromEntries(
    [...page("kvelbar.css").matchAll(/^\s*--([a-z-]+):\s*(#[0-9a-f]{3,8});/gim)].map(([, name, colour]) => [name, colour]),
);
const colour = (name) => {
    if (!palette[name]) throw new Error(`kvelbar.css names no colour --${name}`);
    return palette[name];
};

// The style sheet gets the dialog font's size and the faces from the
// engine, which the desktop draws with too.
const styleSheet = [
    fontFaces(JSON.parse(engine.standIns())),
    `:root{--dialog-size:${engine.dialogPoints}pt}`,
    readFileSync(styleSheetPath, "utf8").trim(),
].join("");

// The first frame: the start's windows as the page's render function draws
// them, in every language, on a desktop and on a small screen (whose width
// the style sheet reads from --room, index.html's script sets it); each
// window where the desktop puts the first (desktop.js' Cascade), the one
// shown last the active one. index.html holds each frame as a template, and
// its inline script puts the one for the player's language and screen on
// the page before it is first painted (withFirstFrame()).
const LAYOUTS = { wide: false, small: true };
const shownLast = Object.keys(startState)
    .filter((name) => startState[name].shown)
    .at(-1);
function firstFrame(language, small, classFor) {
    const tr = translator(startTexts[language] ?? {});
    const cascade = new Cascade();
    return designs
        .map((design) => {
            const state = startState[design.name];
            const at = state.shown ? cascade.place(0, 0, { width: Infinity, height: Infinity }) : null;
            const drawn = { ...state, pictures: true, active: design.name === shownLast, at };
            const layout = { small, room: null, widths: new Map() };
            return toHtml(renderWindow(design, drawn, tr, layout, engine), classFor);
        })
        .join("");
}

const boxTitle = engine.boxTitle();
const firstFrameData = {
    boxTitle,
    pictureBorder: engine.pictureBorder,
    dialogPoints: engine.dialogPoints,
    designs,
    box,
    languages,
    startTexts,
};
const made = { "firstframe.js": `export default ${JSON.stringify(firstFrameData)};\n` };
writeFileSync(path.join(siteDir, "kvelbar.js"), joinModules(sourceDir, "main.js", made));

// Every text the page shows of its own must be marked in pagetexts.h, or
// lupdate never collects it and it stays untranslated.
const marked = new Set(
    [...readFileSync(path.join(sourceDir, "..", "pagetexts.h"), "utf8").matchAll(/KV_TR\("Web", "([^"]*)"\)/g)].map((m) => m[1]),
);
const pageTexts = [
    ...[...page("index.html").matchAll(/data-page-text[^>]*>([^<]*)</g)].map((m) => m[1]),
    ...[...page("index.html").matchAll(/<p class="(?:no-script|too-old)">([^<]*)</g)].map((m) => m[1]),
    ...Object.values(PAGE_TEXTS),
];
const unmarked = pageTexts.map((text) => text.trim()).filter((text) => text && !marked.has(text));
if (unmarked.length) throw new Error(`web/pagetexts.h lacks the page's texts: ${unmarked.join(", ")}`);

// The page's inline scripts and styles, each allowed by its hash in the
// page's policy ('sha256-…' in script-src and style-src), so that the
// policy allows nothing else inline.
function allowInline(html) {
    const hashes = (tag) =>
        [...html.matchAll(new RegExp(`<${tag}>([\\s\\S]*?)</${tag}>`, "g"))].map(
            ([, body]) => `'sha256-${createHash("sha256").update(body).digest("base64")}'`,
        );
    return html.replace(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/, (meta, policy) => {
        let allowed = policy;
        for (const [directive, tag] of [
            ["script-src", "script"],
            ["style-src", "style"],
        ]) {
            const found = hashes(tag);
            if (!found.length) continue;
            if (!new RegExp(`\\b${directive}\\b`).test(allowed)) throw new Error(`the page's policy has no ${directive}`);
            allowed = allowed.replace(new RegExp(`(\\b${directive}\\b[^;]*)`), (sources) => `${sources} ${found.join(" ")}`);
        }
        return meta.replace(policy, allowed);
    });
}

// The page with its first frame: every window's style a class of the one
// inline style sheet (with the page's own, kvelbar.css, so that nothing
// waits for another file before the first paint); the box the start opens
// open, in the game's own words, where the page opens it, centred over its
// window (a small screen's style centres it on the screen); and a script
// at the body's end that puts the frame of the player's language and
// screen on the page and the page's texts in that language.
function withFirstFrame(html) {
    const classes = new Map();
    const classFor = (rule) => {
        if (!classes.has(rule)) classes.set(rule, `f${classes.size}`);
        return classes.get(rule);
    };
    const templates = languages.flatMap((language) =>
        Object.entries(LAYOUTS).map(
            ([layout, small]) => `<template id="first-${language}-${layout}">${firstFrame(language, small, classFor)}</template>`,
        ),
    );
    if (box?.kind !== "message") throw new Error("the start opens no message box: index.html draws none");
    const rules = [...classes].map(([rule, name]) => `.${name}{${rule}}`);
    // Over the windows, as it will be once the page opens it as a modal box.
    rules.push(`#message-box.first{z-index:2147483647}`);
    // The page's own texts, and the box's, in each language but the game's own.
    const ownTexts = [...html.matchAll(/data-page-text[^>]*>([^<]*)</g)].map((m) => m[1]);
    const texts = Object.fromEntries(
        languages
            .filter((language) => language !== SOURCE_LANGUAGE)
            .map((language) => {
                const tr = translator(startTexts[language] ?? {});
                return [
                    language,
                    { box: tr(box.window, box.text), page: Object.fromEntries(ownTexts.map((text) => [text, tr(PAGE, text)])) },
                ];
            }),
    );
    const json = (value) => JSON.stringify(value).replace(/</g, "\\u003c");
    const script = `(() => {
const chooseLanguage = ${chooseLanguage};
const askedLanguages = ${askedLanguages};
const language = chooseLanguage(askedLanguages(location.search, navigator.languages), ${json(languages)}) ?? ${json(SOURCE_LANGUAGE)};
const small = matchMedia(${json(SMALL_SCREEN)}).matches;
const root = document.documentElement;
root.lang = language;
if (small) {
    root.classList.add("small");
    root.style.setProperty("--room", innerWidth - ${BLOCK_INSET});
}
const byId = (id) => document.getElementById(id);
const desktop = byId("desktop");
desktop.append(byId(\`first-\${language}-\${small ? "small" : "wide"}\`).content.cloneNode(true));
const texts = ${json(texts)}[language];
if (texts) {
    byId("message-text").textContent = texts.box;
    for (const node of document.querySelectorAll("[data-page-text]")) node.textContent = texts.page[node.textContent] ?? node.textContent;
}
// Placed as the page places them once it runs (render.js, boxes.js), so that nothing moves then.
const centredLeft = ${centredLeft};
const boxPlace = ${boxPlace};
const labels = [...desktop.querySelectorAll(".label.auto-size")].filter((label) => !label.closest("[hidden]"));
const widths = new Map(labels.map((label) => [label, label.offsetWidth]));
for (const label of labels)
    if (label.dataset.centre) label.style.left = \`\${centredLeft({ centre: +label.dataset.centre }, widths.get(label))}px\`;
// On a small screen a block with a text wider than its box is scaled to the text.
const MAX_SCALE = ${MAX_SCALE};
const scaleFor = ${scaleFor};
for (const block of small ? desktop.querySelectorAll(".block") : []) {
    const over = Math.max(0, ...[...block.children].filter((member) => widths.has(member)).map((label) => widths.get(label) - +label.dataset.width));
    if (over > 0) block.style.zoom = scaleFor(+block.dataset.width + over, innerWidth - ${BLOCK_INSET});
}
if (!small) {
    const box = byId("message-box");
    const over = desktop.querySelector(${json(`[data-window="${box.over}"]`)});
    const where = boxPlace(box.getBoundingClientRect(), { width: innerWidth, height: innerHeight }, over?.getBoundingClientRect() ?? null);
    box.style.left = \`\${where.left}px\`;
    box.style.top = \`\${where.top}px\`;
}
})();`;
    const filled = html
        .replace('<link rel="stylesheet" href="kvelbar.css">', () => `<style>${styleSheet}${rules.join("\n")}</style>`)
        // Modal as the page makes it, which keeps it open as it is (boxes.js).
        .replace('<dialog id="message-box" class="box"', '<dialog id="message-box" class="box first" open aria-modal="true"')
        .replace(
            /(<span id="(?:message|input)-title" class="caption">)(<\/span>)/g,
            (_, open, close) => `${open}${escapeHtml(boxTitle)}${close}`,
        )
        // The window list's count of the windows shown (windowlist.js).
        .replace(
            '<span id="window-count"></span>',
            () => `<span id="window-count">${Object.values(startState).filter((state) => state.shown).length}</span>`,
        )
        .replace('<p id="message-text"></p>', () => `<p id="message-text">${escapeHtml(box.text)}</p>`)
        .replace("</body>", () => `${templates.join("")}\n<script>${script}</script>\n</body>`);
    const icon = /(<img id="message-icon"[^>]*?) hidden>/;
    return box.exclamation ? filled.replace(icon, "$1>") : filled;
}

// Without JavaScript the page cannot tell the browser's language, nor can a
// browser too old for its modules: those lines are there in every language,
// each marked with its own.
const escapeHtml = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;");
let html = page("index.html").replace(/@([a-z-]+)@/g, (_, name) => colour(name));
for (const kind of ["no-script", "too-old"]) {
    const [line, czechLine] = html.match(new RegExp(`<p class="${kind}">([^<&]*)</p>`)) ?? [];
    if (!line) throw new Error(`index.html has no plain <p class="${kind}">`);
    const lines = languages.map((language) => {
        const text = language === SOURCE_LANGUAGE ? czechLine : (translations[language][PAGE_CONTEXT]?.[czechLine] ?? czechLine);
        return `<p class="${kind}" lang="${language}">${escapeHtml(text)}</p>`;
    });
    html = html.replace(line, () => lines.join(""));
}
writeFileSync(path.join(siteDir, "index.html"), allowInline(withFirstFrame(html)));

// What the browser shows of the game installed on a home screen: a manifest
// per language, the Czech one beside the page (index.html names it), each
// other in lang/ (the page names that one when it speaks the language). The
// colours are the windows': the active title bar and the desktop behind.
const ICON_SIZES = [192, 512];
for (const language of languages) {
    const inLang = language !== SOURCE_LANGUAGE;
    const up = inLang ? "../" : "./";
    const described = inLang
        ? (translations[language][PAGE_CONTEXT]?.[PAGE_TEXTS.description] ?? PAGE_TEXTS.description)
        : PAGE_TEXTS.description;
    const manifest = {
        name: "Kvelbar 2",
        short_name: "Kvelbar 2",
        description: described,
        lang: language,
        start_url: inLang ? `${up}?lang=${language}` : up,
        scope: up,
        display: "standalone",
        theme_color: colour("title-active"),
        background_color: colour("desktop"),
        icons: [
            ...ICON_SIZES.map((size) => ({ src: `${up}pictures/icon-${size}.png`, sizes: `${size}x${size}`, type: "image/png" })),
            { src: `${up}pictures/icon.svg`, sizes: "any", type: "image/svg+xml" },
        ],
    };
    const file = inLang ? path.join(siteDir, "lang", `${language}.webmanifest`) : path.join(siteDir, "manifest.webmanifest");
    writeFileSync(file, `${JSON.stringify(manifest, null, 2)}\n`);
}
