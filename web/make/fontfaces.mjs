// The style sheet's faces, written at the site's build from the engine's
// stand-ins for the designs' faces (engine/fonts.h), which the desktop
// substitutes too: an @font-face rule for each run of stand-ins drawn alike,
// and for each face of the designs the families the page draws it in
// (`--text-font: "Kvelbar Sans", …, sans-serif`).
//
// The fonts are the desktop's: taken from the player's machine where it has
// them, else from the site, cut to the characters of the game's texts. Text
// is painted at once in a face the player has, its size and line metrics
// adjusted to those of the real face, and the real face replaces it when it
// arrives without moving a line: Arial, Helvetica and Arimo are drawn to
// Liberation Sans's widths already, DejaVu Sans runs wider (its sizes are
// the game's texts measured in both faces).

// The page's name for each face of the designs (geometry.js, kvelbar.css).
const PROPERTIES = { "MS Sans Serif": "--text-font", Papyrus: "--title-font" };

// Each stand-in's names on a player's machine by weight (its full name,
// then its PostScript name), and the rule it is drawn by. WebKitGTK finds
// installed faces by their family alone, and takes the weight from the
// rule: hence a bold face's family last among its local names (the other
// engines stop at its full name).
const LOCAL = {
    "Liberation Sans": {
        rule: "Kvelbar Sans",
        400: ["Liberation Sans", "LiberationSans"],
        700: ["Liberation Sans Bold", "LiberationSans-Bold", "Liberation Sans"],
    },
    Arimo: { rule: "Kvelbar Sans Arial", 400: ["Arimo"], 700: ["Arimo Bold"] },
    Arial: { rule: "Kvelbar Sans Arial", 400: ["Arial", "ArialMT"], 700: ["Arial Bold", "Arial-BoldMT"] },
    Helvetica: { rule: "Kvelbar Sans Arial", 400: ["Helvetica"], 700: ["Helvetica Bold", "Helvetica-Bold"] },
    "DejaVu Sans": { rule: "Kvelbar Sans DejaVu", 400: ["DejaVu Sans", "DejaVuSans"], 700: ["DejaVu Sans Bold", "DejaVuSans-Bold"] },
    "TeX Gyre Chorus": { rule: "Kvelbar Title", "100 900": ["TeX Gyre Chorus", "TeXGyreChorus-MediumItalic"] },
    Z003: { rule: "Kvelbar Title Z003", "100 900": ["Z003", "Z003-MediumItalic"] },
    "URW Chancery L": { rule: "Kvelbar Title Z003", "100 900": ["URW Chancery L"] },
};

// Each rule by weight: the site's cut copy of the face (web/CMakeLists.txt),
// shown once it arrives, or the metrics that draw a face to the first
// stand-in's. The calligraphic title face comes in one weight, which serves
// every weight asked for: the title asks for bold and, as on the desktop,
// gets the face as it is drawn rather than an emboldened copy (the page's
// font-synthesis keeps every engine from making one of an installed face).
const ARIAL = { "ascent-override": "90.5%", "descent-override": "21.2%", "line-gap-override": "3.3%" };
const RULES = {
    "Kvelbar Sans": { 400: { file: "kvelbar-sans" }, 700: { file: "kvelbar-sans-bold" } },
    "Kvelbar Sans Arial": { 400: ARIAL, 700: ARIAL },
    "Kvelbar Sans DejaVu": {
        400: { "size-adjust": "88.5%", "ascent-override": "102.3%", "descent-override": "23.9%", "line-gap-override": "3.7%" },
        700: { "size-adjust": "84%", "ascent-override": "107.8%", "descent-override": "25.2%", "line-gap-override": "3.9%" },
    },
    "Kvelbar Title": { "100 900": { file: "kvelbar-title" } },
    "Kvelbar Title Z003": {
        "100 900": { "ascent-override": "102.7%", "descent-override": "28.8%", "line-gap-override": "0%" },
    },
};

const quoted = (name) => `"${name}"`;

// `standIns`: the engine's, [{ face, faces, generic }]. The style sheet's
// rules, to go before the page's own.
export function fontFaces(standIns) {
    const rules = [];
    const properties = [];
    for (const { face, faces, generic } of standIns) {
        if (!PROPERTIES[face]) throw new Error(`the page has no name for the face ${face}`);
        const runs = [];
        for (const standIn of faces) {
            const local = LOCAL[standIn];
            if (!local) throw new Error(`the page does not know the face ${standIn}`);
            if (runs.at(-1)?.rule !== local.rule) runs.push({ rule: local.rule, members: [] });
            runs.at(-1).members.push(local);
        }
        for (const { rule, members } of runs)
            for (const [weight, { file, ...metrics }] of Object.entries(RULES[rule])) {
                const sources = members.flatMap((member) => member[weight]).map((name) => `local(${quoted(name)})`);
                if (file) sources.push(`url("fonts/${file}.woff2") format("woff2")`);
                const descriptors = [`font-family:${quoted(rule)}`, `src:${sources.join(",")}`, `font-weight:${weight}`];
                if (file) descriptors.push("font-display:swap");
                descriptors.push(...Object.entries(metrics).map(([name, value]) => `${name}:${value}`));
                rules.push(`@font-face{${descriptors.join(";")}}`);
            }
        properties.push(`${PROPERTIES[face]}:${[...runs.map(({ rule }) => quoted(rule)), generic].join(",")}`);
    }
    return `${rules.join("")}:root{${properties.join(";")}}`;
}
