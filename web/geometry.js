// Where things go on the page: the designs' twips in CSS pixels, the faces
// of the designs' fonts, the pictures' files.

// Twips to CSS pixels, rounded as the desktop rounds them.
export const toPixels = (twips, twipsPerPixel) => Math.round(twips / twipsPerPixel);

// A node at its design box, in pixels by `px`; without its size when the
// content sizes it.
export function place(node, box, px, withSize = true) {
    node.style.left = `${px(box.left)}px`;
    node.style.top = `${px(box.top)}px`;
    if (withSize) {
        node.style.width = `${px(box.width)}px`;
        node.style.height = `${px(box.height)}px`;
    }
}

const FACES = { "MS Sans Serif": '"Kvelbar Sans"', Papyrus: '"Kvelbar Title"' };

// The CSS font of a design's font, with the page's own faces behind it.
export function fontOf(font) {
    if (!font) return "";
    const face = FACES[font.face] ?? `"${font.face}"`;
    return `${font.bold ? 700 : 400} ${font.points}pt ${face}, "Kvelbar Sans", sans-serif`;
}

// ":/sports-car.png" names the picture the desktop compiles in.
export function pictureSources(resource) {
    const base = "pictures/" + resource.replace(/^:\//, "").replace(/\.png$/, "");
    return { src: `${base}.png`, srcset: `${base}@2x.png 2x` };
}

// The left edge that keeps a centred label sized to its text (`width`
// pixels wide) on the centre of its design box, as the desktop centres it.
export function centredLeft(box, width, px) {
    const centre = px(box.left) + Math.floor((px(box.width) - 1) / 2) + 1;
    return centre - Math.floor(width / 2);
}
