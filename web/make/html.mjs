// The markup of a window as the page's render function draws it
// (web/page/render.js), for the first frame in index.html.
const escapeText = (text) => String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;");
const escapeAttribute = (text) => escapeText(text).replace(/"/g, "&quot;");
const VOID = new Set(["img", "input"]);
const cssName = (name) => name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);

// The markup of a tree. Its styles become classes (`classFor(rule)`: the
// name of a class of that rule), so that the page's policy needs no inline
// style.
export function toHtml(tree, classFor) {
    if (typeof tree === "string") return escapeText(tree);
    const attrs = Object.entries(tree.attrs).filter(([, value]) => value !== false && value !== null && value !== undefined);
    const rule = Object.entries(tree.style)
        .filter(([, value]) => value !== "")
        .map(([name, value]) => `${cssName(name)}:${value}`)
        .join(";");
    if (rule) {
        const named = classFor(rule);
        const at = attrs.findIndex(([name]) => name === "class");
        if (at >= 0) attrs[at] = ["class", `${attrs[at][1]} ${named}`];
        else attrs.unshift(["class", named]);
    }
    const listed = attrs.map(([name, value]) => (value === true ? ` ${name}` : ` ${name}="${escapeAttribute(value)}"`)).join("");
    if (VOID.has(tree.tag)) return `<${tree.tag}${listed}>`;
    return `<${tree.tag}${listed}>${tree.children.map((child) => toHtml(child, classFor)).join("")}</${tree.tag}>`;
}
