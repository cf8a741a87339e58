// A window's controls and lines, built from its design: buttons, frames,
// option buttons, pictures and labels at their design boxes. `context` is
// the window's: { window (its name), tr, px, input, resyncOptions }.
import { element } from "./dom.js";
import { centredLeft, fontOf, pictureSources, place } from "./geometry.js";

const SVG = "http://www.w3.org/2000/svg";

// The design's lines, drawn over the client area.
export function buildLines(design, px) {
    const svg = document.createElementNS(SVG, "svg");
    svg.setAttribute("class", "lines");
    svg.setAttribute("aria-hidden", "true");
    svg.setAttribute("width", px(design.clientWidth));
    svg.setAttribute("height", px(design.clientHeight));
    for (const line of design.lines) {
        const drawn = document.createElementNS(SVG, "line");
        // Through the middle of the pixels, so that the line is one pixel wide.
        drawn.setAttribute("x1", px(line.x1) + 0.5);
        drawn.setAttribute("y1", px(line.y1) + 0.5);
        drawn.setAttribute("x2", px(line.x2) + 0.5);
        drawn.setAttribute("y2", px(line.y2) + 0.5);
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
    const { window, tr, px, input } = context;
    switch (control.kind) {
        case "Label":
            return buildLabel(control, context);
        case "CommandButton": {
            const button = element("button", "button", { type: "button" });
            button.textContent = tr(window, control.caption);
            place(button, control.box, px);
            button.addEventListener("click", () => input.click(window, control.ref));
            return button;
        }
        case "Frame": {
            // Named by its caption: the legend is placed by hand, which
            // leaves it out of the fieldset's own naming.
            const captionId = `caption-${window}-${control.ref}`;
            const frame = element("fieldset", "frame", { "aria-labelledby": captionId });
            const legend = element("legend", "", { id: captionId });
            legend.textContent = tr(window, control.caption);
            frame.append(legend);
            place(frame, control.box, px);
            return frame;
        }
        case "OptionButton": {
            const option = element("label", "option");
            const radio = element("input", "", { type: "radio", name: `${window}/${control.container}` });
            option.append(radio, document.createTextNode(tr(window, control.caption)));
            place(option, control.box, px);
            radio.addEventListener("change", () => {
                // When the game refuses (a box is open), the marks go back to what it holds.
                if (radio.checked && !input.select(window, control.ref)) context.resyncOptions();
            });
            return option;
        }
        case "PictureBox": {
            const picture = element("img", "picture", {
                alt: tr(window, control.description),
                tabindex: "0",
                ...pictureSources(control.picture),
            });
            place(picture, control.box, px, false);
            if (!control.autoSize) {
                const border = 4;
                picture.style.width = `${px(control.box.width) - border}px`;
                picture.style.height = `${px(control.box.height) - border}px`;
            }
            return picture;
        }
    }
    throw new Error(`${window}: unknown control kind ${control.kind}`);
}

function buildLabel(control, { window, tr, px }) {
    const label = element("div", "label");
    label.textContent = tr(window, control.caption);
    if (control.font) label.style.font = fontOf(control.font);
    if (control.centred) label.classList.add("centred");
    if (control.autoSize) {
        // Sized to its text on one line; a centred one keeps its centre.
        label.classList.add("auto-size");
        place(label, control.box, px, false);
    } else {
        place(label, control.box, px);
    }
    return label;
}

// Whether the control is a label sized to its text that keeps its centre.
export const isCentredAutoLabel = (control) => control.kind === "Label" && control.autoSize && control.centred;

// A centred label sized to its text, put back on the centre of its design box.
export function centreLabel(label, control, px) {
    label.style.left = `${centredLeft(control.box, label.offsetWidth, px)}px`;
}

// The element that takes the focus for a control's element.
export const focusTargetOf = (control, made) => (control.kind === "OptionButton" ? made.querySelector("input") : made);

// Whether the control can take the focus at all.
export const takesFocus = (control) => control.kind !== "Label" && control.kind !== "Frame";
