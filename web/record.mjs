// Writes into the page's module what the game gives at its start, so that
// the page draws it before the engine has loaded: the events of the game's
// start up to the first box it waits on, and the designs of its windows.
//   node web/record.mjs ENGINE.js SOURCE.js OUTPUT.js
import { readFileSync, writeFileSync } from "node:fs";
import { pathToFileURL } from "node:url";

const [enginePath, sourcePath, outputPath] = process.argv.slice(2);
const { default: createEngine } = await import(pathToFileURL(enginePath).href);
const engine = await createEngine({ wasmBinary: readFileSync(enginePath.replace(/\.js$/, ".wasm")) });

const start = [];
const listener = new Proxy({}, { get: (_, method) => (...args) => start.push([method, ...args]) });
const game = new engine.Game(listener);
game.start();
game.delete();

const placeholder = "const recorded = null;";
const source = readFileSync(sourcePath, "utf8");
if (!source.includes(placeholder)) throw new Error(`${sourcePath} has no "${placeholder}"`);
const shown = new Set(start.filter(([method]) => method === "windowCreated").map(([, name]) => name));
const designs = JSON.parse(engine.designs()).filter((design) => shown.has(design.name));
const recorded = { twipsPerPixel: engine.twipsPerPixel, designs, start };
writeFileSync(outputPath, source.replace(placeholder, `const recorded = ${JSON.stringify(recorded)};`));
