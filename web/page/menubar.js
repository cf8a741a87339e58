// A window's menu bar, built from its design's menus: titles that open their
// lists with the mouse or the keyboard (arrow keys, Enter, Escape), items
// that click the game's menu entries, and the items' shortcuts.

// Whether a keydown event is `shortcut`, "Ctrl+K" or "F2" as a design names it.
export function matchesShortcut(event, shortcut) {
    const parts = shortcut.split("+");
    const key = parts.pop();
    const ctrl = parts.includes("Ctrl");
    if (event.ctrlKey !== ctrl || event.altKey || event.shiftKey || event.metaKey) return false;
    return key.length === 1 ? event.code === `Key${key}` : event.key === key;
}

const ARIA_KEYS = { Ctrl: "Control" };
// The shortcut as aria-keyshortcuts names it: "Control+K".
export const ariaShortcut = (shortcut) =>
    shortcut
        .split("+")
        .map((part) => ARIA_KEYS[part] ?? part)
        .join("+");

export class MenuBar {
    // `bar`: the bar's element as render.js draws it; `owner` is the
    // window: { name, input, menuOpened(), leaveMenus() }. What the titles
    // and items do is read from the element the player acts on.
    constructor(menus, owner, bar) {
        this.owner = owner;
        this.items = menus.filter((item) => item.parent);
        this.open = null;
        this.root = bar;
        const listOf = (title) => title.parentElement.querySelector(".menu-list");
        const entryOf = (target) => target.closest(".menu-list button");
        bar.addEventListener("click", (event) => {
            const title = event.target.closest(".menu-title");
            if (title) return this.toggle(title, listOf(title));
            const entry = entryOf(event.target);
            if (!entry) return;
            this.close();
            owner.input.click(owner.name, entry.dataset.menu);
        });
        bar.addEventListener("pointerover", (event) => {
            const title = event.target.closest(".menu-title");
            if (title && this.open && this.open.title !== title) this.show(title, listOf(title), false);
        });
        bar.addEventListener("keydown", (event) => {
            const title = event.target.closest(".menu-title");
            if (title) return this.onTitleKey(event, title, listOf(title));
            const entry = entryOf(event.target);
            if (entry) this.onListKey(event, entry.closest(".menu-list"), entry);
        });
    }

    contains(node) {
        return this.root.contains(node);
    }

    toggle(title, list) {
        if (this.open?.title === title) this.close();
        else this.show(title, list, false);
    }

    show(title, list, focusFirst) {
        this.close();
        list.hidden = false;
        title.setAttribute("aria-expanded", "true");
        this.open = { title, list };
        this.owner.menuOpened();
        if (focusFirst) list.querySelector("button")?.focus();
    }

    close() {
        if (!this.open) return;
        this.open.list.hidden = true;
        this.open.title.setAttribute("aria-expanded", "false");
        this.open = null;
    }

    titles() {
        return [...this.root.querySelectorAll(".menu-title")];
    }

    onTitleKey(event, title, list) {
        const titles = this.titles();
        const at = titles.indexOf(title);
        if (event.key === "ArrowDown" || event.key === "Enter" || event.key === " ") {
            event.preventDefault();
            this.show(title, list, true);
        } else if (event.key === "ArrowRight" || event.key === "ArrowLeft") {
            event.preventDefault();
            titles[(at + (event.key === "ArrowRight" ? 1 : titles.length - 1)) % titles.length].focus();
        } else if (event.key === "Escape") {
            event.preventDefault();
            this.owner.leaveMenus();
        }
    }

    onListKey(event, list, entry) {
        const entries = [...list.querySelectorAll("button")];
        const at = entries.indexOf(entry);
        if (event.key === "ArrowDown" || event.key === "ArrowUp") {
            event.preventDefault();
            const step = event.key === "ArrowDown" ? 1 : entries.length - 1;
            entries[(at + step) % entries.length].focus();
        } else if (event.key === "ArrowRight" || event.key === "ArrowLeft") {
            event.preventDefault();
            const titles = this.titles();
            const here = titles.indexOf(this.open.title);
            const next = titles[(here + (event.key === "ArrowRight" ? 1 : titles.length - 1)) % titles.length];
            next.click();
            this.open?.list.querySelector("button")?.focus();
        } else if (event.key === "Escape") {
            event.preventDefault();
            const title = this.open.title;
            this.close();
            title.focus();
        }
    }

    // The first title takes the focus (F10).
    enter() {
        this.titles()[0]?.focus();
    }

    // The menu item whose shortcut the keydown event is, or undefined.
    shortcutFor(event) {
        return this.items.find((item) => item.shortcut && matchesShortcut(event, item.shortcut));
    }
}
