// The game's faces on the machine the browsers run on: whether its system
// has them, and a browser's environment in which it has none but the face
// the page falls back on (a fontconfig of its own with DejaVu Sans alone).
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

// The families the site's faces are cut from (web/CMakeLists.txt).
const FAMILIES = ["Liberation Sans", "TeX Gyre Chorus"];

// The families of FAMILIES that fontconfig does not find.
export function missingFaces() {
    return FAMILIES.filter((family) => !spawnSync("fc-list", [`:family=${family}`, "family"], { encoding: "utf8" }).stdout?.trim());
}

// What a browser's process needs besides to see no face but DejaVu Sans
// (`env`), and what removes the fontconfig once done.
export function withoutFonts() {
    const folder = mkdtempSync(path.join(tmpdir(), "kvelbar-fonts-"));
    writeFileSync(
        path.join(folder, "fonts.conf"),
        `<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>
<dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>${folder}/cache</cachedir></fontconfig>\n`,
    );
    return { env: { FONTCONFIG_FILE: path.join(folder, "fonts.conf") }, remove: () => rmSync(folder, { recursive: true, force: true }) };
}
