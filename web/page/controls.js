// A window's controls and lines, built from its design: buttons, frames,
// option buttons, pictures and labels at their design boxes. `context` is
// the window's: { window (its name), tr, input, pictureBorder, resyncOptions,
// picture(image, name): the image is to show the picture `name` }.
import { element, svgElement } from "./dom.js";
import { centredLeft, fontOf, place } from "./geometry.js";

// The design's lines, drawn over the client area.
export function buildLines(design) {
    const svg = svgElement("svg");
    svg.setAttribute("class", "lines");
    svg.setAttribute("aria-hidden", "true");
    svg.setAttribute("width", design.clientWidth);
    svg.setAttribute("height", design.clientHeight);
    for (const line of design.lines) {
        const drawn = svgElement("line");
        // Through the middle of the pixels, so that the line is one pixel wide.
        drawn.setAttribute("x1", line.x1 + 0.5);
        drawn.setAttribute("y1", line.y1 + 0.5);
        drawn.setAttribute("x2", line.x2 + 0.5);
        drawn.setAttribute("y2", line.y2 + 0.5);
        svg.append(drawn);
    }
    return svg;
}

// The element for one control of the design.
export function buildControl(control, context) {
    const made = buildElement(control, context);
    made.dataset.control = control.ref;
    made.hidden = !control.visibleAtStart;
    if (control.font && control.kind !== "Label") made.style.font = fontOf(control.font);
    return made;
}

function buildElement(control, context) {
    const { window, tr, input, pictureBorder } = context;
    switch (control.kind) {
        case "Label":
            return buildLabel(control, context);
        case "CommandButton": {
            // A button that asks says that it opens a box: a screen reader
            // then passes the answer's letters, typed straight after the
            // click, to the page rather than taking them for its own keys.
            const button = element("button", "button", { type: "button", ...(control.asks ? { "aria-haspopup": "dialog" } : {}) });
            button.textContent = tr(window, control.caption);
            place(button, control.box);
            button.addEventListener("click", () => input.click(window, control.ref));
            return button;
        }
        case "Frame": {
            // Named by its caption: the legend is placed by hand, which
            // leaves it out of the fieldset's own naming. A screen reader
            // says the caption as the frame's name; read as text too, it
            // would be heard twice.
            const captionId = `caption-${window}-${control.ref}`;
            const frame = element("fieldset", "frame", { "aria-labelledby": captionId });
            const legend = element("legend", "", { id: captionId, "aria-hidden": "true" });
            legend.textContent = tr(window, control.caption);
            frame.append(legend);
            place(frame, control.box);
            return frame;
        }
        case "OptionButton": {
            const option = element("label", "option");
            const radio = element("input", "", { type: "radio", name: `${window}/${control.container}` });
            // Read with the heading that names the options' group, as on the desktop.
            if (control.description) radio.setAttribute("aria-description", tr(window, control.description));
            option.append(radio, document.createTextNode(tr(window, control.caption)));
            place(option, control.box);
            radio.addEventListener("change", () => {
                // When the game refuses (a box is open), the marks go back to what it holds.
                if (radio.checked && !input.select(window, control.ref)) context.resyncOptions();
            });
            return option;
        }
        case "PictureBox": {
            const picture = element("img", "picture", { alt: tr(window, control.description), tabindex: "0" });
            context.picture(picture, control.picture);
            place(picture, control.box, false);
            // The engine's border: a sunken line of one pixel, the rest padding.
            picture.style.padding = `${pictureBorder - 1}px`;
            if (!control.autoSize) {
                picture.style.width = `${control.box.width - 2 * pictureBorder}px`;
                picture.style.height = `${control.box.height - 2 * pictureBorder}px`;
            }
            return picture;
        }
    }
    throw new Error(`${window}: unknown control kind ${control.kind}`);
}

function buildLabel(control, { window, tr }) {
    const label = element("div", "label");
    label.textContent = tr(window, control.caption);
    if (control.font) label.style.font = fontOf(control.font);
    if (control.centred) label.classList.add("centred");
    if (control.autoSize) {
        // Sized to its text on one line; a centred one keeps its centre.
        label.classList.add("auto-size");
        place(label, control.box, false);
    } else {
        place(label, control.box);
    }
    return label;
}

// Whether the control is a label sized to its text that keeps its centre.
export const isCentredAutoLabel = (control) => control.kind === "Label" && control.autoSize && control.centred;

// A centred label sized to its text, `width` pixels wide, put back on the
// centre of its design box, `shift` pixels left of it when its block has
// moved it.
export function centreLabel(label, control, width, shift = 0) {
    label.style.left = `${centredLeft(control, width) - shift}px`;
}

// The element that takes the focus for a control's element.
export const focusTargetOf = (control, made) => (control.kind === "OptionButton" ? made.querySelector("input") : made);
