// The message and input boxes: modal dialogs over the window they belong
// to, the page's own, one pair for the page whatever game is on it.
// Closing a box in any way answers the game through `answer` (set by the
// session on the page), which is handed what to do with the game.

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
        this.discarded = 0;
        for (const dialog of [this.message, this.input]) {
            dialog.querySelector(".caption").textContent = title;
            dialog.addEventListener("close", () => {
                this.setPageInert(false);
                this.closed(dialog);
            });
            dialog.addEventListener("keydown", (event) => {
                this.keyWhileOpening(dialog, event);
                this.cancelWhileAsking(dialog, event);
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
        // Above every window, as a modal box is (the windows' stacking grows).
        dialog.style.zIndex = "2147483647";
        dialog.classList.add("asking");
        this.field.focus();
        requestAnimationFrame(() => setTimeout(() => dialog.open && this.setPageInert(true), Boxes.OPENING_MS));
    }

    // What the page shows besides the boxes: inert while a box is open.
    setPageInert(inert) {
        if (!inert) {
            for (const part of this.inertParts ?? []) part.inert = false;
            this.inertParts = null;
            this.input.classList.remove("asking");
            this.input.style.zIndex = "";
            return;
        }
        if (this.inertParts) return;
        const boxes = [this.message, this.input];
        this.inertParts = [...this.document.body.children].filter((part) => !boxes.includes(part) && !part.inert);
        for (const part of this.inertParts) part.inert = true;
    }

    // Escape cancels the question, as in a modal box.
    cancelWhileAsking(dialog, event) {
        if (event.key !== "Escape" || !dialog.classList.contains("asking")) return;
        event.preventDefault();
        dialog.close("");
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
        const at = stops.indexOf(this.document.activeElement);
        const step = event.shiftKey ? stops.length - 1 : 1;
        stops[at < 0 ? 0 : (at + step) % stops.length].focus();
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
        // The first frame's box, open as index.html drew it (not modal), is
        // opened again as a modal one, unanswered, where it is until the
        // page places it; closed, the player answered it before the page
        // was there, and that is the answer.
        if (dialog.classList.contains("first")) {
            if (!dialog.open) {
                dialog.classList.remove("first");
                this.closed(dialog);
                return;
            }
            this.discarded += 1;
            dialog.close();
        }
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
        this.whenLaidOut(() => dialog.open && this.placeOver(dialog, over));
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
        if (this.discarded > 0) {
            this.discarded -= 1;
            return;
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
        for (const dialog of [this.message, this.input]) {
            dialog.classList.remove("first");
            if (dialog.open) {
                this.discarded += 1;
                dialog.close();
            }
        }
    }
}
