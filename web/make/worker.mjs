// Writes the site's service worker (sw.js, from web/page/sw.js): the list of the
// site's files it keeps and a cache named by their content, so that a new
// build, and only a new build, replaces what players have kept.
//   node web/make/worker.mjs WEB_SOURCE_DIR SITE_DIR
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import path from "node:path";

const [sourceDir, siteDir] = process.argv.slice(2);
const WORKER = "sw.js";

// Every file of the site, its path from the site's folder, in a fixed order.
function filesOf(folder, prefix = "") {
    return readdirSync(folder)
        .sort()
        .flatMap((name) => {
            const full = path.join(folder, name);
            const relative = prefix + name;
            return statSync(full).isDirectory() ? filesOf(full, `${relative}/`) : [relative];
        });
}

const files = filesOf(siteDir).filter((file) => file !== WORKER);
const hash = createHash("sha256");
for (const file of files)
    hash.update(file)
        .update("\0")
        .update(readFileSync(path.join(siteDir, file)))
        .update("\0");
const source = readFileSync(path.join(sourceDir, WORKER), "utf8");
for (const placeholder of ['"@CACHE@"', '"@FILES@"']) if (!source.includes(placeholder)) throw new Error(`${WORKER} has no ${placeholder}`);
// What a player needs to start and to play offline: "start", what every
// player does; "picture", the game's pictures, each player's at the
// density of their screen alone ("@2x" or not); "font", the faces cut to
// the game's texts, which only a player whose system lacks the faces
// needs; "later", what no player needs to play (the other languages, the
// licences, an installed game's icons, the browser's icon of the page).
const needOf = (file) => {
    if (/^fonts\/.*\.woff2$/.test(file)) return "font";
    // The page's icon (icon.svg, index.html's) is the browser's to fetch,
    // by a fetch of its own: kept only if it comes through the worker.
    if (/^lang\/|\.txt$|^pictures\/icon(-\d+\.png|\.svg)$/.test(file)) return "later";
    return file.startsWith("pictures/") ? "picture" : "start";
};
const sha256 = (file) =>
    createHash("sha256")
        .update(readFileSync(path.join(siteDir, file)))
        .digest("hex");
// The page itself is asked for by its folder's address ("./"), not by name.
const kept = Object.fromEntries(files.map((file) => [file === "index.html" ? "./" : file, { hash: sha256(file), need: needOf(file) }]));
const written = source
    .replace('"@CACHE@"', JSON.stringify(`kvelbar2-${hash.digest("hex").slice(0, 16)}`))
    .replace('"@FILES@"', JSON.stringify(kept));
writeFileSync(path.join(siteDir, WORKER), written);
