// The message and input boxes: modal dialogs over the window they belong
// to, the page's own, one pair for the page whatever game is on it.
// Closing a box in any way answers the game through `answer` (set by the
// session on the page), which is handed what to do with the game.
import { roundStep } from "./dom.js";

export class Boxes {
    // How long a box that opens over a window holds the focus itself (a
    // message), or leaves the page behind it as it was (a question).
    static OPENING_MS = 200;
    // `page`: { document, tr, whenLaidOut, room() (the page's size), title
    // (the boxes' caption, the game's) }.
    constructor({ document, tr, whenLaidOut, room, title }) {
        this.document = document;
        this.tr = tr;
        this.whenLaidOut = whenLaidOut;
        this.room = room;
        this.answer = () => {};
        this.message = document.getElementById("message-box");
        this.input = document.getElementById("input-box");
        this.field = document.getElementById("input-text");
        // The boxes open and waiting for their answer: a close event of any
        // other (one the page closed itself, or one opened again since it
        // was closed, whose event comes a task later) answers nothing.
        this.waiting = new Set();
        // The first frame's box (index.html's, open but not modal) until the
        // page opens the start's box: answered before that, the answer is
        // given then, once; still open, it stays as it is, with the focus
        // where the player has it, and the page behind is inert as behind
        // a modal box.
        this.firstFrame = this.message.classList.contains("first") ? { dialog: this.message, answered: !this.message.open } : null;
        this.inertBehind = [];
        if (this.message.open) {
            this.makeInertBehind(this.message);
            this.message.setAttribute("aria-modal", "true");
        }
        for (const dialog of [this.message, this.input]) {
            dialog.querySelector(".caption").textContent = title;
            dialog.addEventListener("close", () => this.closed(dialog));
            dialog.addEventListener("keydown", (event) => {
                this.escapeWhileKeptOpen(dialog, event);
                this.keyWhileOpening(dialog, event);
                this.keepFocusIn(dialog, event);
            });
            dialog.addEventListener("focusin", (event) => (this.focused = event.target));
        }
        // While a box is open the focus stays on one of its controls, as on
        // the desktop: a press anywhere else (the backdrop, a window, the
        // box's own text or caption; the backdrop's presses are aimed at
        // the dialog itself) is kept from moving it, and focus that lands
        // anywhere else, the dialog included, goes back.
        document.addEventListener("mousedown", (event) => this.openBoxAside(event.target) && event.preventDefault(), true);
        document.addEventListener("focusin", (event) => this.openBoxAside(event.target)?.focusBack(), true);
        for (const dialog of [this.message, this.input])
            dialog.addEventListener("focusout", (event) => {
                if (dialog.open && !this.isControlOf(dialog, event.relatedTarget)) queueMicrotask(() => this.refocus(dialog));
            });
    }

    // The page behind `dialog`, which is open but not modal, as a modal
    // box leaves it: inert.
    makeInertBehind(dialog) {
        if (this.inertBehind.length) return;
        this.inertBehind = [...this.document.body.children].filter((child) => child !== dialog && !child.inert);
        for (const child of this.inertBehind) child.inert = true;
        this.raise(dialog);
    }

    // Above the windows, as the top layer puts a modal box.
    raise(dialog) {
        dialog.style.zIndex = "2147483647";
    }

    endInertBehind(dialog) {
        for (const child of this.inertBehind) child.inert = false;
        this.inertBehind = [];
        dialog.style.zIndex = "";
        dialog.removeAttribute("aria-modal");
    }

    // Escape answers a box that is not modal as it answers a modal one:
    // a question is cancelled.
    escapeWhileKeptOpen(dialog, event) {
        if (event.key !== "Escape" || !dialog.open || (dialog !== this.keptOpen && dialog !== this.firstFrame?.dialog)) return;
        event.preventDefault();
        dialog.close("");
    }

    // Whether `node` is one of the controls of `dialog` that take the focus.
    isControlOf(dialog, node) {
        if (node === this.opening && node === dialog) return true;
        return Boolean(node?.matches?.("input, button") && dialog.contains(node));
    }

    // The open box, when `target` is none of its controls.
    openBoxAside(target) {
        const open = [this.message, this.input].find((dialog) => dialog.open);
        return open && !this.isControlOf(open, target) ? { focusBack: () => this.refocus(open) } : null;
    }

    refocus(dialog) {
        if (!dialog.open || this.isControlOf(dialog, this.document.activeElement)) return;
        const last = this.isControlOf(dialog, this.focused) ? this.focused : null;
        (last ?? this.firstControl(dialog)).focus();
    }

    // The field of the input box, the button of the message box.
    firstControl(dialog) {
        return dialog === this.input ? this.field : dialog.querySelector("button");
    }

    // Showing a modal box makes the window's focused control behind it
    // inert before the box's control has the focus, and the screen reader
    // then moves there by itself and takes the focus event for no change:
    // Chromium's Orca reads nothing. The message box itself holds the
    // focus first, its button a moment later, a change of focus that is
    // read. Meanwhile the box's text is hidden from the screen reader,
    // which would read it with the box and again with the button that it
    // describes. (A question opens otherwise: askAtOnce.)
    focusAfterAWhile(dialog) {
        dialog.tabIndex = -1;
        this.opening = dialog;
        this.textOf(dialog).setAttribute("aria-hidden", "true");
        dialog.classList.add("opening");
        dialog.focus();
        setTimeout(() => this.opened(dialog), Boxes.OPENING_MS);
    }

    // A question asked by a window's button has the focus in its field at
    // once: a player who knows it types the answer straight after the key
    // (the button said that it opens a box, and the screen reader let the
    // letters through). A modal box would make the window behind it inert
    // in the same moment, and Firefox's Orca, seeing the control it was on
    // leave with its window, would move to the field silently, the
    // question unread; so the box opens as a plain one, and the page behind
    // it is made inert a while later, after the field's focus has been told
    // (Chromium, busy, told a change made a frame later first).
    askAtOnce(dialog) {
        dialog.show();
        this.raise(dialog);
        this.keptOpen = dialog;
        this.field.focus();
        requestAnimationFrame(() =>
            setTimeout(() => this.keptOpen === dialog && dialog.open && this.makeInertBehind(dialog), Boxes.OPENING_MS),
        );
    }

    // The message, or the question.
    textOf(dialog) {
        return this.document.getElementById(dialog === this.message ? "message-text" : "input-prompt");
    }

    opened(dialog) {
        if (this.opening !== dialog) return;
        this.opening = null;
        this.textOf(dialog).removeAttribute("aria-hidden");
        dialog.classList.remove("opening");
        dialog.removeAttribute("tabindex");
        if (dialog.open) this.firstControl(dialog).focus();
    }

    // A key pressed meanwhile is the button's: Enter
    // answers at once.
    keyWhileOpening(dialog, event) {
        if (this.opening !== dialog) return;
        this.opened(dialog);
        if (event.key === "Enter") {
            event.preventDefault();
            dialog.querySelector("button").click();
        }
    }

    // Tab and Shift+Tab go round the box's own controls, as in a desktop box.
    keepFocusIn(dialog, event) {
        if (event.key !== "Tab" || event.ctrlKey || event.altKey || event.metaKey) return;
        event.preventDefault();
        const stops = [...dialog.querySelectorAll("input, button")];
        stops[roundStep(stops.length, stops.indexOf(this.document.activeElement), event.shiftKey ? -1 : 1)].focus();
    }

    // Opens the game's box over `over`, the root of its window on the page
    // (or nothing).
    open(box, over) {
        const byId = (id) => this.document.getElementById(id);
        const dialog = box.kind === "message" ? this.message : this.input;
        const text = this.tr(box.window, box.text);
        if (box.kind === "message") {
            byId("message-text").textContent = text;
            byId("message-icon").hidden = !box.exclamation;
        } else {
            byId("input-prompt").textContent = text;
            this.field.value = "";
            this.question = box;
        }
        dialog.returnValue = "";
        if (this.takeOverFirstFrame(dialog, over)) return;
        dialog.classList.remove("first");
        const fromWindow = Boolean(this.document.activeElement?.closest(".window"));
        // The focus leaves the window's control before the box opens, so
        // that closing the box does not put it back there by itself (the
        // page does, giveFocusBack()). Put back by the closing box, the focus
        // came to a control not yet out of the box's shadow, and Chromium's
        // Orca said nothing of it.
        this.returnTo = fromWindow ? this.document.activeElement : null;
        if (fromWindow) this.document.activeElement.blur();
        this.fromWindow = fromWindow;
        if (fromWindow && box.kind === "ask") this.askAtOnce(dialog);
        else {
            dialog.showModal();
            if (fromWindow) this.focusAfterAWhile(dialog);
            else if (box.kind === "ask") this.field.focus();
        }
        this.waiting.add(dialog);
        this.whenLaidOut(() => dialog.open && this.placeOver(dialog, over));
    }

    // The start's box is the first frame's: answered already, the answer is
    // given now; still open, it is kept open as it is (not modal), and only
    // placed. Whether it was.
    takeOverFirstFrame(dialog, over) {
        const first = this.firstFrame;
        if (first?.dialog !== dialog) return false;
        this.firstFrame = null;
        if (first.answered) {
            dialog.classList.remove("first");
            this.answer((game) => game.acknowledge());
            return true;
        }
        this.returnTo = null;
        this.fromWindow = false;
        this.keptOpen = dialog;
        this.waiting.add(dialog);
        this.whenLaidOut(() => dialog.open && this.placeOver(dialog, over));
        return true;
    }

    // Centred over its window, as the desktop's boxes are; on the page when
    // that window is not on it.
    placeOver(dialog, over) {
        // Placed by the page from here on, no longer by the first frame's style.
        dialog.classList.remove("first");
        const size = dialog.getBoundingClientRect();
        const room = this.room();
        let centre = { x: room.width / 2, y: room.height / 2 };
        if (over && !over.hidden) {
            const rect = over.getBoundingClientRect();
            centre = { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 };
        }
        const clamp = (value, space) => Math.max(0, Math.min(Math.round(value), Math.max(0, space)));
        dialog.style.left = `${clamp(centre.x - size.width / 2, room.width - size.width)}px`;
        dialog.style.top = `${clamp(centre.y - size.height / 2, room.height - size.height)}px`;
    }

    closed(dialog) {
        // The first frame's box answered before the page took it over: the
        // answer is given as the page does (takeOverFirstFrame()).
        if (this.firstFrame?.dialog === dialog) {
            this.firstFrame.answered = true;
            this.endInertBehind(dialog);
            return;
        }
        if (dialog.open || !this.waiting.delete(dialog)) return;
        if (this.keptOpen === dialog) {
            this.keptOpen = null;
            this.endInertBehind(dialog);
        }
        this.giveFocusBack();
        this.answer(dialog === this.message ? (game) => game.acknowledge() : this.answerOf(dialog));
    }

    // The window's control that had the focus before the box has it again
    // as the box closes, as a browser gives it back: should the answer end
    // the game, the windows leave with the focus in them, and the end that
    // takes it is read (Firefox read nothing of an end that took the focus
    // from nowhere). Otherwise the page has it announced a moment later
    // (desktop.js' settleFocus).
    giveFocusBack() {
        const { activeElement, body } = this.document;
        const nowhere = !activeElement || activeElement === body || activeElement.closest("dialog:not([open])");
        if (this.returnTo?.isConnected && nowhere) this.returnTo.focus({ preventScroll: true });
        this.returnTo = null;
    }

    // The typed text goes to the game as the desktop's input box gives it:
    // mapped back from the words shown (engine/answers.h).
    answerOf(dialog) {
        const ok = dialog.returnValue === "ok";
        const typed = this.field.value;
        const { window, expected } = this.question;
        const shownForms = expected.map((word) => this.tr(window, word));
        return (game) => game.answer(ok ? game.answerFor(typed, shownForms) : "");
    }

    // Closes whatever box is open without answering it.
    discard() {
        this.returnTo = null;
        this.waiting.clear();
        const kept = this.keptOpen ?? this.firstFrame?.dialog;
        if (kept) this.endInertBehind(kept);
        this.keptOpen = null;
        this.firstFrame = null;
        for (const dialog of [this.message, this.input]) {
            dialog.classList.remove("first");
            if (dialog.open) dialog.close();
        }
    }
}
