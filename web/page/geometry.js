// Where things go on the page: the designs' boxes (in pixels, as the engine
// gives them), the faces of the designs' fonts, the pictures' files.

// A node at its design box; without its size when the content sizes it.
export function place(node, box, withSize = true) {
    node.style.left = `${box.left}px`;
    node.style.top = `${box.top}px`;
    if (withSize) {
        node.style.width = `${box.width}px`;
        node.style.height = `${box.height}px`;
    }
}

// The designs' faces as the page names them (web/make/fontfaces.mjs), each with the
// faces adjusted to it behind. The title face has one weight and is asked
// for in it: asked for bold, WebKitGTK draws an emboldened copy of an
// installed one, whatever font-synthesis says.
const FACES = {
    "MS Sans Serif": { family: "var(--text-font)" },
    Papyrus: { family: "var(--title-font)", weight: 400 },
};

export function fontOf(font) {
    if (!font) return "";
    const face = FACES[font.face] ?? { family: `"${font.face}", var(--text-font)` };
    return `${face.weight ?? (font.bold ? 700 : 400)} ${font.points}pt ${face.family}`;
}

// The files of the picture the story names `name` ("sports-car"), at its
// size and at twice it.
export function pictureSources(name) {
    const base = `pictures/${name}`;
    return { src: `${base}.png`, srcset: `${base}@2x.png 2x` };
}

// The left edge of a centred label sized to its text, `width` pixels wide:
// on the centre the engine gives for it, as the desktop places it. The
// engine's own rule (centredLeft, engine/design.h) is asked for it only in
// the tests: the page draws its start before the engine has loaded.
export const centredLeft = (control, width) => control.centre - Math.floor(width / 2);
