// The web benchmarks' figures, written where the documentation shows them:
// docs/web-figures.md, one section per benchmark between its markers, and
// which goals were met in docs/performance.md, so that no figure is ever
// copied by hand. Each benchmark prints its table as well.
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const FIGURES = fileURLToPath(new URL("../../docs/web-figures.md", import.meta.url));
const PERFORMANCE = fileURLToPath(new URL("../../docs/performance.md", import.meta.url));
const HEADING = "# The web edition's figures\n\nWritten by `./bench.sh --web` (bench/web/); every run replaces its section.\n";

// A table's lines, printed and kept as the section `name` of the figures.
export function writeFigures(name, lines) {
    console.log(lines.join("\n"));
    writeSection(FIGURES, name, lines, HEADING);
}

// Which goals a benchmark met, kept as its line in docs/performance.md
// (which holds the markers).
export function writeGoals(name, line) {
    console.log(line);
    writeSection(PERFORMANCE, `web goals, ${name}`, [line]);
}

function writeSection(file, name, lines, heading = "") {
    const begin = `<!-- ${name}: begin -->`;
    const end = `<!-- ${name}: end -->`;
    const section = `${begin}\n${lines.join("\n")}\n${end}`;
    const old = existsSync(file) ? readFileSync(file, "utf8") : heading;
    const at = old.indexOf(begin);
    const written =
        at < 0 ? `${old.trimEnd()}\n\n${section}\n` : `${old.slice(0, at)}${section}${old.slice(old.indexOf(end, at) + end.length)}`;
    mkdirSync(path.dirname(file), { recursive: true });
    writeFileSync(file, written);
}

// The goals met, each { group, goal, met }: per group, each goal "met",
// "missed" or, where it was judged in several cases, "met in N of M".
export function goalsLine(goals) {
    const groups = groupBy(goals, (goal) => goal.group ?? "");
    return [...groups]
        .map(([group, within]) => {
            const said = [...groupBy(within, (goal) => goal.goal)].map(([goal, cases]) => {
                const met = cases.filter((one) => one.met).length;
                if (cases.length === 1) return `${goal} ${met ? "met" : "missed"}`;
                return `${goal} met in ${met} of ${cases.length} cases`;
            });
            return group ? `${group}: ${said.join(", ")}` : said.join(", ");
        })
        .join("; ");
}

// Node 20 has no Map.groupBy.
function groupBy(items, key) {
    const groups = new Map();
    for (const item of items) groups.set(key(item), [...(groups.get(key(item)) ?? []), item]);
    return groups;
}
