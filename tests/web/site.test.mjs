// The site as web/build.sh leaves it, read as files: the page's policy lets
// only the site's own scripts and the engine's wasm run, with nothing inline
// but what it names by hash and no code made at run time; the fonts are
// WOFF2 cut to the game's texts, with a glyph for every character any text
// of any language needs, their licences beside them; the site's build refuses a face that lacks one; and
// the service worker keeps every file of the site. The first frame in the
// page is the page's own render of the engine's start.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { describe, test } from "node:test";
import { fileURLToPath } from "node:url";
import { loadEngine, siteDir, translations, translator } from "../../testing/web/script.mjs";
import { Cascade } from "../../web/page/desktop.js";
import { toHtml } from "../../web/make/html.mjs";
import { renderWindow } from "../../web/page/render.js";

const root = fileURLToPath(new URL("../..", import.meta.url));
const page = readFileSync(path.join(siteDir, "index.html"), "utf8");
const FONTS = ["kvelbar-sans.woff2", "kvelbar-sans-bold.woff2", "kvelbar-title.woff2"];

// fonts.py's own reading of a font, through Debian's Python and fontTools.
function python(code, ...args) {
    return spawnSync("/usr/bin/python3", ["-c", code, ...args], { encoding: "utf8" });
}

describe("the site", () => {
    const policy = page.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)?.[1];
    // What the page has inline: each script's or style's hash as a policy names it.
    const inline = (tag) =>
        [...page.matchAll(new RegExp(`<${tag}([^>]*)>([\\s\\S]*?)</${tag}>`, "g"))]
            .filter(([, attributes]) => !/\ssrc=/.test(attributes))
            .map(([, , body]) => `'sha256-${createHash("sha256").update(body).digest("base64")}'`);

    // The whole policy, directive by directive: one loosened, added or
    // dropped (object-src, say, which default-src does not cover alike in
    // every browser) is a change to decide on, not to slip in. Inline, only
    // what it names by hash: the page's own inline scripts and styles.
    test("its policy: the site's own files, its scripts and the engine's wasm alone", () => {
        assert.ok(policy, "the page states its policy");
        const directives = Object.fromEntries(
            policy
                .split(";")
                .map((part) => part.trim().split(/\s+/))
                .map(([name, ...sources]) => [name, sources]),
        );
        assert.deepEqual(directives, {
            "default-src": ["'self'"],
            "script-src": ["'self'", "'wasm-unsafe-eval'", ...inline("script")],
            "style-src": ["'self'", ...inline("style")],
            "img-src": ["'self'"],
            "font-src": ["'self'"],
            "connect-src": ["'self'"],
            "object-src": ["'none'"],
            "base-uri": ["'none'"],
        });
    });

    // The engine's wasm is asked for inline, in the page's first round trip;
    // nothing else is inline that a policy's hash cannot allow.
    test("nothing inline on the page but scripts and styles the policy names", () => {
        assert.ok(inline("script").length >= 1, "the wasm is asked for inline");
        assert.doesNotMatch(page, /\sstyle="|\son[a-z]+="/i);
    });

    // The game's first frame, drawn before any file but the page has come
    // (web/make/record.mjs): a template of the main window for every language
    // and both screens, in that language's words, the style inline.
    test("the first frame is in the page, in every language, for a desktop and a small screen", () => {
        for (const language of ["cs", ...Object.keys(translations)]) {
            const tr = (text) => translations[language]?.Hlavni?.[text] ?? text;
            for (const screen of ["wide", "small"]) {
                const frame = page.match(new RegExp(`<template id="first-${language}-${screen}">([\\s\\S]*?)</template>`))?.[1];
                assert.ok(frame, `the first frame in ${language} on a ${screen} screen`);
                for (const text of ["Výkon:", "Peníze", "Výběr obtížnosti"])
                    assert.ok(frame.includes(`>${tr(text)}<`), `${language} ${screen}: ${tr(text)}`);
                assert.match(frame, /^<section class="window active f\d+" role="dialog"[^>]* data-window="Hlavni"/);
            }
        }
        assert.doesNotMatch(page, /<link rel="stylesheet"/, "no style sheet waited for");
        assert.match(page, /<dialog id="message-box" class="box first" open[^>]*>/, "the introduction's box open");
    });

    // The first frame, markup for markup, as the page's render function
    // draws the game the engine starts, in every language and layout: the
    // main window, shown, where the desktop puts its first window, active.
    test("the first frame is the render function's drawing of the engine's start", async () => {
        const engine = await loadEngine();
        const game = new engine.Game(new Proxy({}, { get: () => () => {} }));
        game.start();
        const windows = game.windows();
        game.delete();
        const designs = JSON.parse(engine.designs());
        const rules = new Map([...page.matchAll(/\.(f\d+)\{([^}]*)\}/g)].map(([, name, rule]) => [name, rule]));
        const styled = (markup) =>
            markup.replace(/ class="([^"]*)"/g, (_, names) => ` class="${names.replace(/\bf\d+\b/g, (name) => `{${rules.get(name)}}`)}"`);
        for (const language of ["cs", ...Object.keys(translations)])
            for (const [layout, small] of [
                ["wide", false],
                ["small", true],
            ]) {
                const frame = page.match(new RegExp(`<template id="first-${language}-${layout}">([\\s\\S]*?)</template>`))?.[1];
                const names = Object.keys(windows).filter((name) => windows[name].shown);
                const drawn = names.map((name, at) => {
                    const state = {
                        ...windows[name],
                        pictures: true,
                        active: at === names.length - 1,
                        at: { x: Cascade.MARGIN, y: Cascade.MARGIN },
                    };
                    const design = designs.find((candidate) => candidate.name === name);
                    const tree = renderWindow(design, state, translator(language), { small, room: null, widths: new Map() }, engine);
                    return toHtml(tree, (rule) => `{${rule}}`);
                });
                assert.equal(styled(frame ?? ""), drawn.join(""), `${language} ${layout}`);
            }
    });

    // What the policy would refuse: code made from text at run time.
    test("no script of the site makes code at run time", () => {
        for (const file of readdirSync(siteDir).filter((name) => name.endsWith(".js"))) {
            const script = readFileSync(path.join(siteDir, file), "utf8");
            assert.doesNotMatch(script, /\bnew Function\s*\(|[^.\w]eval\s*\(/, file);
        }
    });

    test("the fonts are WOFF2 with a glyph for every character of every text, their licences beside them", () => {
        const texts = [];
        for (const table of Object.values(translations))
            for (const context of Object.values(table))
                for (const [source, translation] of Object.entries(context)) texts.push(source, translation);
        const characters = [...new Set(texts.join(""))].filter((c) => c.trim()).join("");
        for (const font of FONTS) {
            const file = path.join(siteDir, "fonts", font);
            assert.equal(readFileSync(file).subarray(0, 4).toString("latin1"), "wOF2", font);
            const missing = python(
                "import sys; from fontTools.ttLib import TTFont; cmap = TTFont(sys.argv[1]).getBestCmap(); print(''.join(c for c in sys.argv[2] if ord(c) not in cmap))",
                file,
                characters,
            );
            assert.equal(missing.status, 0, missing.stderr);
            assert.equal(missing.stdout.trim(), "", `${font} lacks glyphs`);
        }
        const beside = readdirSync(path.join(siteDir, "fonts"));
        for (const licence of ["LiberationSans-copyright.txt", "GUST-FONT-LICENSE.txt", "README.txt"])
            assert.ok(beside.includes(licence), licence);
    });

    // A language whose texts need a glyph the faces do not have.
    test("the site's build refuses a face that lacks a glyph a text needs", () => {
        const folder = mkdtempSync(path.join(tmpdir(), "kvelbar-fonts-"));
        try {
            writeFileSync(
                path.join(folder, "kvelbar2_ja.ts"),
                '<?xml version="1.0" encoding="utf-8"?>\n<TS version="2.1" language="ja"><context><name>Web</name>' +
                    "<message><source>Hrát znovu</source><translation>もう一度</translation></message></context></TS>\n",
            );
            const made = spawnSync(
                "/usr/bin/python3",
                [
                    path.join(root, "web/make/fonts.py"),
                    folder,
                    path.join(root, "web/page/index.html"),
                    folder,
                    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf=out.woff2=Kvelbar Sans",
                ],
                { encoding: "utf8" },
            );
            assert.notEqual(made.status, 0);
            assert.match(made.stderr, /no glyph for U\+3046 う U\+3082 も U\+4E00 一 U\+5EA6 度$/m);
        } finally {
            rmSync(folder, { recursive: true, force: true });
        }
    });

    // The service worker's list is the whole site, each file with the hash
    // of what the site holds: a file left out (a language's table, say) is
    // one a player who has gone offline can never get.
    test("the worker keeps every file of the site, as the site holds it", () => {
        const worker = readFileSync(path.join(siteDir, "sw.js"), "utf8");
        const kept = JSON.parse(worker.match(/const FILES = (\{.*?\});/)[1]);
        const filesOf = (folder, prefix = "") =>
            readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
                entry.isDirectory() ? filesOf(path.join(folder, entry.name), `${prefix}${entry.name}/`) : [`${prefix}${entry.name}`],
            );
        const site = filesOf(siteDir).filter((file) => file !== "sw.js");
        assert.ok(site.some((file) => file.startsWith("lang/")));
        assert.deepEqual(Object.keys(kept).sort(), site.map((file) => (file === "index.html" ? "./" : file)).sort());
        for (const file of site) {
            const hash = createHash("sha256")
                .update(readFileSync(path.join(siteDir, file)))
                .digest("hex");
            assert.equal(kept[file === "index.html" ? "./" : file].hash, hash, file);
        }
    });
});
