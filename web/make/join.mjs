// The page's modules joined into one script for the site, so that the page
// fetches one file instead of one module after another. Each module keeps a
// scope of its own: its text inside a function that returns what it exports,
// its imports read from the modules before it. The modules are written to
// be joined this way: imports at the top, of named exports or a module's
// default, from "./NAME.js"; exports as "export function/class/const".
import { readFileSync } from "node:fs";
import path from "node:path";

const IMPORT = /^import\s+(?:(\w+)|\{([^}]*)\})\s+from\s+"\.\/([\w-]+\.js)";[ \t]*$/gm;
const EXPORT = /^export\s+(?:async\s+)?(?:function\*?|class|const|let)\s+(\w+)/gm;
const EXPORT_DEFAULT = /^export\s+default\s+/m;

// `entry` (e.g. "main.js") and every module it imports, from `sourceDir`
// or, for modules made at build time, from `made` (file name to text).
export function joinModules(sourceDir, entry, made = {}) {
    const modules = new Map(); // file name to { id, text }, in an order that imports come first
    const visiting = new Set();
    const load = (file) => {
        if (modules.has(file)) return modules.get(file).id;
        if (visiting.has(file)) throw new Error(`${file} is imported in a circle`);
        visiting.add(file);
        const source = made[file] ?? readFileSync(path.join(sourceDir, file), "utf8");
        const lets = [];
        const body = source.replace(IMPORT, (_, defaultName, names, from) => {
            const id = load(from);
            if (defaultName) lets.push(`const ${defaultName} = ${id}.default;`);
            else {
                const list = names
                    .split(",")
                    .map((name) => name.trim())
                    .filter(Boolean);
                const renamed = list.find((name) => /\s/.test(name));
                if (renamed) throw new Error(`${file}: "${renamed}" (imports are not renamed)`);
                lets.push(`const { ${list.join(", ")} } = ${id};`);
            }
            return "";
        });
        if (/^import\s/m.test(body)) throw new Error(`${file}: an import the joining does not read`);
        const exported = [...body.matchAll(EXPORT)].map((found) => found[1]);
        let text = body.replace(EXPORT, (whole) => whole.replace(/^export\s+/, ""));
        if (EXPORT_DEFAULT.test(text)) {
            text = text.replace(EXPORT_DEFAULT, "const __default = ");
            exported.push("default: __default");
        }
        if (/^export\s/m.test(text)) throw new Error(`${file}: an export the joining does not read`);
        const id = `module_${modules.size}_${file.replace(/\W/g, "_")}`;
        const returned = exported.length ? [`return { ${exported.join(", ")} };`] : [];
        const scope = [...lets, text.trim(), ...returned].join("\n");
        modules.set(file, { id, text: `// ${file}\nconst ${id} = (() => {\n${scope}\n})();\n` });
        visiting.delete(file);
        return id;
    };
    load(entry);
    return [...modules.values()].map((module) => module.text).join("\n");
}
