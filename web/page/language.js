// The language the page is shown in, and the texts as the player sees them.
// The story keeps its Czech texts; each is looked up, under the name of the
// window it belongs to, where it is shown, in the table the site was built
// with from the game's translation files. The page's own texts are under
// "Web".

export const SOURCE_LANGUAGE = "cs";
export const PAGE = "Web";

// The texts the page's modules show of their own (index.html holds the
// others); the site's build checks that each is marked for translation.
export const PAGE_TEXTS = {
    close: "Zavřít",
    // What an installed game says of itself (manifest.webmanifest).
    description: "Textovka o sobotní noci na oslavě narozenin v baru: rozhoduješ se tlačítky v oknech, tři odpovědi napíšeš.",
};

// The first of the `asked` languages (a "?lang=" first, then the browser's)
// that the game has among `available`, or null: the engine's rule
// (engine/languages.h), here for the page's first frame, before the engine
// has loaded; both are held to the same table of cases
// (testing/languages.json). Tags compare without regard to case, with "_"
// and "-" alike; each is tried whole, then as its base language.
export function chooseLanguage(asked, available) {
    const same = (a, b) => a.replace(/_/g, "-").toLowerCase() === b.replace(/_/g, "-").toLowerCase();
    for (const entry of asked) {
        const base = entry.split(/[-_]/)[0];
        for (const wanted of entry === base ? [entry] : [entry, base]) {
            const found = available.find((language) => same(language, wanted));
            if (found) return found;
        }
    }
    return null;
}

// The languages a page asks for: the query's "lang" first, then the browser's.
export function askedLanguages(search, browserLanguages) {
    const askedFor = new URLSearchParams(search).get("lang");
    return [...(askedFor ? [askedFor] : []), ...(browserLanguages ?? [])];
}

// tr(window, text): `text` of window `window` as the player sees it, or the
// text itself when it has no translation; tr.use(table) puts in a whole
// table (the start's texts come first, the rest once they have loaded).
export function translator(table = {}) {
    const tr = (window, text) => {
        const texts = Object.hasOwn(table, window) ? table[window] : null;
        return texts && Object.hasOwn(texts, text) ? texts[text] : text;
    };
    tr.use = (loaded) => {
        table = loaded;
    };
    return tr;
}
