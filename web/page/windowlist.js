// The window list of a small screen, where one window at a time fills the
// width: a bar at the top whose button opens the list of the windows shown,
// the active one marked; choosing one brings it to the front, as a task bar
// does on the desktop.
import { element } from "./dom.js";

export class WindowList {
    // `bar`: the list's element in the page (index.html); `tr`: the texts.
    constructor(bar, tr) {
        this.bar = bar;
        this.tr = tr;
        this.button = bar.querySelector("#window-list-button");
        this.count = bar.querySelector("#window-count");
        this.list = bar.querySelector("#window-list-items");
        this.desktop = null;
        this.button.addEventListener("click", () => this.toggle());
        // Closed again by a tap elsewhere or by Escape, as a menu is.
        bar.ownerDocument.addEventListener("pointerdown", (event) => {
            if (!this.list.hidden && !bar.contains(event.target)) this.toggle(false);
        });
        bar.addEventListener("keydown", (event) => {
            if (event.key === "Escape" && !this.list.hidden) {
                this.toggle(false);
                this.button.focus();
            }
        });
    }

    // The list follows `desktop` (desktop.js) from now on.
    follow(desktop) {
        this.desktop = desktop;
        this.update();
    }

    toggle(open = this.list.hidden) {
        this.list.hidden = !open;
        this.button.setAttribute("aria-expanded", String(open));
        if (open) this.update();
    }

    update() {
        const shown = this.desktop?.shownWindows() ?? [];
        this.count.textContent = String(shown.length);
        if (this.list.hidden) return;
        this.list.replaceChildren(
            ...shown.reverse().map((window) => {
                const item = element("li");
                const pick = element("button", "", { type: "button", "data-window": window.name });
                pick.textContent = this.tr(window.name, window.design.caption);
                if (window === this.desktop.active) pick.setAttribute("aria-current", "true");
                pick.addEventListener("click", () => {
                    this.toggle(false);
                    this.desktop.activate(window);
                    window.focusRemembered();
                });
                item.append(pick);
                return item;
            }),
        );
    }
}
