// The game's translation files (translations/kvelbar2_LANG.ts, Qt's XML) read
// as the desktop's compiled translations hold them, for the web edition's
// build and its tests: per context (a window's name) each Czech source text
// and its translation. As Qt's lrelease does, an empty translation is left
// out (the text is then shown in Czech), and so are obsolete and vanished
// entries and those told apart by a comment, which a lookup by window and
// text alone never finds.
import { readFileSync, readdirSync } from "node:fs";
import path from "node:path";

const ENTITIES = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };

function unescape(text) {
    return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
        if (name.startsWith("#x")) return String.fromCodePoint(parseInt(name.slice(2), 16));
        if (name.startsWith("#")) return String.fromCodePoint(parseInt(name.slice(1), 10));
        if (!(name in ENTITIES)) throw new Error(`unknown entity ${whole}`);
        return ENTITIES[name];
    });
}

// The text of the first <tag> element in `xml`, or undefined; an empty
// element (<tag/> or <tag ...></tag>) is the empty text.
function element(xml, tag) {
    const found = xml.match(new RegExp(`<${tag}(\\s[^>]*)?(/>|>([\\s\\S]*?)</${tag}>)`));
    return found && { attributes: found[1] ?? "", text: unescape(found[3] ?? "") };
}

// { language, texts: { Form12: { "nastartovat": "start", ... }, ... } }
export function readTranslationFile(file) {
    const xml = readFileSync(file, "utf8");
    const language = xml.match(/<TS[^>]*\slanguage="([^"]+)"/)?.[1];
    if (!language) throw new Error(`${file}: no language`);
    const texts = {};
    for (const [, context] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
        const name = element(context, "name").text;
        for (const [, message] of context.matchAll(/<message(?:\s[^>]*)?>([\s\S]*?)<\/message>/g)) {
            if (/<numerusform/.test(message)) throw new Error(`${file}: plural forms are not read`);
            const source = element(message, "source")?.text;
            const translation = element(message, "translation");
            if (source === undefined || !translation?.text || element(message, "comment")) continue;
            if (/type="(obsolete|vanished)"/.test(translation.attributes)) continue;
            (texts[name] ??= {})[source] = translation.text;
        }
    }
    return { language, texts };
}

// Every translation file in `folder`, by the language its name gives:
// kvelbar2_en.ts is "en", as the desktop names its languages.
export function readTranslations(folder) {
    const translations = {};
    for (const name of readdirSync(folder).sort()) {
        const found = name.match(/^kvelbar2_(.+)\.ts$/);
        if (found) translations[found[1]] = readTranslationFile(path.join(folder, name)).texts;
    }
    return translations;
}
