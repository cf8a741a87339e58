// A window's controls on the page, as render.js draws them.

// The element that takes the focus for a control's element.
export const focusTargetOf = (control, made) => (control.kind === "OptionButton" ? made.querySelector("input") : made);
