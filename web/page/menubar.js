// A window's menu bar, built from its design's menus: titles that open their
// lists with the mouse or the keyboard (arrow keys, Enter, Escape), items
// that click the game's menu entries, and the items' shortcuts.
import { element } from "./dom.js";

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
    // `owner` is the window: { name, tr, input, menuOpened(), leaveMenus() }.
    constructor(menus, owner) {
        this.owner = owner;
        this.items = [];
        this.open = null;
        this.root = this.build(menus);
    }

    build(menus) {
        const { name, tr } = this.owner;
        const bar = element("div", "menubar", { role: "menubar" });
        const lists = new Map();
        for (const item of menus) {
            if (!item.parent) {
                const menu = element("div", "menu");
                const title = element("button", "menu-title", {
                    type: "button",
                    role: "menuitem",
                    "aria-haspopup": "menu",
                    "aria-expanded": "false",
                    tabindex: "-1",
                    "data-menu": item.name,
                });
                title.textContent = tr(name, item.caption);
                const list = element("div", "menu-list", { role: "menu", "aria-label": tr(name, item.caption), hidden: "" });
                menu.append(title, list);
                bar.append(menu);
                lists.set(item.name, { title, list });
                title.addEventListener("click", () => this.toggle(title, list));
                title.addEventListener("pointerenter", () => {
                    if (this.open && this.open.title !== title) this.show(title, list, false);
                });
                title.addEventListener("keydown", (event) => this.onTitleKey(event, title, list));
                continue;
            }
            const { list } = lists.get(item.parent);
            const entry = element("button", "", {
                type: "button",
                role: "menuitem",
                tabindex: "-1",
                "data-menu": item.name,
            });
            entry.append(tr(name, item.caption));
            if (item.shortcut) {
                const shortcut = element("span", "shortcut", { "aria-hidden": "true" });
                shortcut.textContent = item.shortcut;
                entry.append(shortcut);
                entry.setAttribute("aria-keyshortcuts", ariaShortcut(item.shortcut));
            }
            entry.addEventListener("click", () => {
                this.close();
                this.owner.input.click(name, item.name);
            });
            entry.addEventListener("keydown", (event) => this.onListKey(event, list));
            list.append(entry);
            this.items.push(item);
        }
        return bar;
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

    onListKey(event, list) {
        const entries = [...list.querySelectorAll("button")];
        const at = entries.indexOf(event.currentTarget);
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
