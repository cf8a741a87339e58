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

const FACES = { "MS Sans Serif": '"Kvelbar Sans"', Papyrus: '"Kvelbar Title"' };

// The CSS font of a design's font, with the page's own faces behind it.
export function fontOf(font) {
    if (!font) return "";
    const face = FACES[font.face] ?? `"${font.face}"`;
    return `${font.bold ? 700 : 400} ${font.points}pt ${face}, "Kvelbar Sans", sans-serif`;
}

// The files of the picture the story names `name` ("sports-car"), at its
// size and at twice it.
export function pictureSources(name) {
    const base = `pictures/${name}`;
    return { src: `${base}.png`, srcset: `${base}@2x.png 2x` };
}

// The left edge of a centred label sized to its text, `width` pixels wide:
// on the centre the engine gives for it, as the desktop places it.
export const centredLeft = (control, width) => control.centre - Math.floor(width / 2);
