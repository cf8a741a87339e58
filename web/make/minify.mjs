// Minifies the site's scripts and style sheet as the site is built: every
// byte of them is downloaded before the game starts, and most of the
// sources' bytes are comments and names that explain the code. Scripts go
// through terser, the style sheet through clean-css (both Debian's, found
// through NODE_PATH=/usr/share/nodejs). A developer who wants the readable
// files builds with -DKVELBAR_WEB_MINIFY=OFF.
//   node web/make/minify.mjs [--script] SOURCE [DESTINATION]
// --script: a plain script for every browser, however old (browsercheck.js),
// kept to the oldest script's syntax; otherwise an ES module. A page
// (.html) has its inline scripts minified, each allowed again by its new
// hash in the page's policy. Without a DESTINATION the file is minified
// where it is.
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);
const args = process.argv.slice(2);
const plainScript = args[0] === "--script";
const [source, destination = source] = plainScript ? args.slice(1) : args;
const text = readFileSync(source, "utf8");

async function minifyScript(script = text, module = !plainScript) {
    const { minify } = require("terser");
    const result = await minify(script, {
        module,
        ecma: plainScript ? 5 : 2020,
        compress: { passes: 2 },
        mangle: true,
        // Keys stay quoted as written: what the first frame needs is JSON
        // as the engine gave it, and the page's tests look for it as such.
        format: { comments: false, keep_quoted_props: true },
    });
    return result.code;
}

function minifyStyle() {
    const CleanCSS = require("clean-css");
    const result = new CleanCSS({ level: 1 }).minify(text);
    if (result.errors.length) throw new Error(`${source}: ${result.errors.join("; ")}`);
    return result.styles;
}

const hash = (body) => `'sha256-${createHash("sha256").update(body).digest("base64")}'`;
async function minifyPage() {
    let page = text;
    for (const [whole, body] of text.matchAll(/<script>([\s\S]*?)<\/script>/g)) {
        const minified = await minifyScript(body, false);
        if (!page.includes(hash(body))) throw new Error(`${source}: an inline script its policy does not name`);
        page = page.replace(whole, () => `<script>${minified}</script>`).replace(hash(body), () => hash(minified));
    }
    return page.trimEnd();
}

const minified = source.endsWith(".css") ? minifyStyle() : source.endsWith(".html") ? await minifyPage() : await minifyScript();
writeFileSync(destination, `${minified}\n`);
