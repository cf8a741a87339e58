// The web benchmarks' figures, written where the documentation shows them:
// docs/web-figures.md, one section per benchmark between its markers, so
// that no figure is ever copied by hand. Each benchmark prints its table
// as well.
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const FIGURES = fileURLToPath(new URL("../../docs/web-figures.md", import.meta.url));
const HEADING = "# The web edition's figures\n\nWritten by `./bench.sh --web` (bench/web/); every run replaces its section.\n";

// A table's lines, printed and kept as the section `name` of the figures.
export function writeFigures(name, lines) {
    console.log(lines.join("\n"));
    const begin = `<!-- ${name}: begin -->`;
    const end = `<!-- ${name}: end -->`;
    const section = `${begin}\n${lines.join("\n")}\n${end}`;
    const old = existsSync(FIGURES) ? readFileSync(FIGURES, "utf8") : HEADING;
    const at = old.indexOf(begin);
    const written =
        at < 0 ? `${old.trimEnd()}\n\n${section}\n` : `${old.slice(0, at)}${section}${old.slice(old.indexOf(end, at) + end.length)}`;
    mkdirSync(path.dirname(FIGURES), { recursive: true });
    writeFileSync(FIGURES, written);
}
