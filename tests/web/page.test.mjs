// The web edition's page in Debian's Chromium, played as a player plays it:
// every road of the shared table (tools/script/outcomes.h) by clicking the
// page's real buttons, menus, option buttons and close boxes and typing into
// the real input box, both storylines and the losing endings among them; the
// hard storyline with the keyboard alone. After every input the page shows
// exactly what a game played alongside under Node holds. While a box is open
// nothing else takes input; the accessibility tree names every control with
// its role; the controls lie at their design boxes; the page asks for nothing
// but its own files and stores nothing.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { launch, serve } from "./browser.mjs";
import { answerBox, clickElement, disagreement, input, nextFrame, pageState } from "./player.mjs";
import { loadEngine, loadRoads, outcomeMismatch, scriptItems, siteDir } from "./script.mjs";

let server;
let address;
let browser;
let engine;
let designs;
let roads;

before(async () => {
    ({ server, address } = await serve({ "/": siteDir }));
    browser = await launch();
    engine = await loadEngine();
    designs = JSON.parse(engine.designs());
    roads = await loadRoads();
});

after(async () => {
    await browser?.close();
    server?.close();
});

const quiet = {
    windowCreated() {},
    windowDestroyed() {},
    windowShown() {},
    controlShown() {},
    optionChanged() {},
    boxOpened() {},
    inputHandled() {},
    programEnded() {},
};

// A fresh page with the game started: the main window and the introduction.
// Every request it makes and every error it reports are kept.
async function openGame() {
    const page = await browser.newPage();
    const requests = [];
    const errors = [];
    page.on("request", (request) => requests.push(request.url()));
    page.on("pageerror", (error) => errors.push(error.message));
    page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
    await page.goto(`${address}/`);
    await page.waitForSelector("html[data-engine=ready] #message-box[open]");
    const game = new engine.Game(quiet);
    game.start();
    return { page, game, requests, errors };
}

async function closeGame({ page, game, requests, errors }) {
    assert.deepEqual(errors, [], "the page reports no error");
    const foreign = requests.filter((url) => !url.startsWith(`${address}/`));
    assert.deepEqual(foreign, [], "the page asks for nothing but its own files");
    const stored = await page.evaluate(async () => ({
        local: localStorage.length,
        session: sessionStorage.length,
        cookie: document.cookie,
        databases: (await indexedDB.databases()).length,
        caches: (await caches.keys()).length,
    }));
    assert.deepEqual(stored, { local: 0, session: 0, cookie: "", databases: 0, caches: 0 }, "the page stores nothing");
    game.delete();
    await page.close();
}

async function agree(page, game, after) {
    await nextFrame(page);
    const problem = disagreement(await pageState(page), game, designs);
    assert.equal(problem, null, `after ${after}`);
}

// Every input a page's controls can give, given without the mouse (as a
// script could): the game refuses them all while a box is open, and the
// page shows nothing new.
async function tryEverythingBehindTheBox(page, game, box) {
    await page.evaluate(() => {
        const behind = document.querySelectorAll(
            "#desktop .client button, #desktop .client input, #desktop .menu-list button, #desktop .close",
        );
        for (const control of behind) if (control.checkVisibility()) control.click();
    });
    await agree(page, game, `inputs behind "${box.text}"`);
}

// Plays a script on the page and in the game alongside; returns the texts
// of the boxes after the introduction.
async function playAlongside({ page, game }, script) {
    const answers = [];
    const seen = [];
    const answerBoxes = async (after) => {
        for (let box = game.pendingBox(); box; box = game.pendingBox()) {
            await agree(page, game, after);
            await tryEverythingBehindTheBox(page, game, box);
            seen.push(box.text);
            const typed = box.kind === "ask" ? answers.shift() : undefined;
            await answerBox(page, box.kind, typed);
            if (box.kind === "message") game.acknowledge();
            else game.answer(typed ?? "");
        }
        await agree(page, game, after);
    };
    await answerBoxes("start");
    for (const { verb, rest } of scriptItems(script)) {
        if (verb === "type") {
            answers.push(rest);
            continue;
        }
        await input(page, designs, verb, rest);
        if (verb === "click") game.click(...splitOnce(rest));
        else if (verb === "select") game.select(...splitOnce(rest));
        else if (verb === "close") game.closeBox(rest);
        await answerBoxes(`${verb} ${rest}`);
    }
    return seen.slice(1);
}

const splitOnce = (reference) => {
    const dot = reference.indexOf(".");
    return [reference.slice(0, dot), reference.slice(dot + 1)];
};

describe("the page in Chromium", () => {
    test("every road of the shared table, played with the mouse", async (t) => {
        for (const road of roads) {
            await t.test(road.name, async () => {
                const opened = await openGame();
                const boxes = await playAlongside(opened, road.script);
                assert.equal(outcomeMismatch(opened.game, designs, road, boxes), null);
                if (road.ended) {
                    const over = await opened.page.$eval("#game-over", (panel) => ({
                        shown: panel.checkVisibility(),
                        text: [...panel.children].map((part) => part.textContent),
                        focused: document.activeElement.id,
                        windows: document.querySelectorAll("#desktop > .window").length,
                    }));
                    assert.deepEqual(over, {
                        shown: true,
                        text: ["Hra skončila.", "Hrát znovu"],
                        focused: "play-again",
                        windows: 0,
                    });
                }
                await closeGame(opened);
            });
        }
    });

    // The page draws the game's start as the engine gave it when the site
    // was built, before the engine has loaded; an OK given meanwhile is
    // given to the game once it is there.
    test("the introduction answered before the engine has loaded", async () => {
        const page = await browser.newPage();
        await page.setRequestInterception(true);
        let releaseEngine;
        const engineHeld = new Promise((resolve) => (releaseEngine = resolve));
        page.on("request", async (request) => {
            if (request.url().endsWith("/engine.js")) await engineHeld;
            request.continue();
        });
        await page.goto(`${address}/`, { waitUntil: "domcontentloaded" });
        await page.waitForSelector('#desktop > .window[data-window="Hlavni"]:not([hidden])');
        await page.waitForSelector("#message-box[open]");
        assert.equal(await page.evaluate(() => document.documentElement.dataset.engine), undefined);
        await clickElement(page, "#message-box button[value=ok]");
        releaseEngine();
        await page.waitForSelector("html[data-engine=ready]");
        const game = new engine.Game(quiet);
        game.start();
        game.acknowledge();
        await agree(page, game, "OK before the engine");
        await input(page, designs, "select", "Hlavni.Option1");
        game.select("Hlavni", "Option1");
        await agree(page, game, "select Hlavni.Option1");
        game.delete();
        await page.close();
    });

    test("Escape answers a message with OK and a question with the empty text", async () => {
        const opened = await openGame();
        const { page, game } = opened;
        await page.keyboard.press("Escape"); // the introduction
        game.acknowledge();
        await agree(page, game, "Escape on the introduction");
        const road = roads.find((r) => r.name === "Kvíz 2 wrong, cancelled, then right");
        const untilKviz2 = scriptItems(road.script).filter(({ verb }) => verb !== "type");
        const toForm12 = untilKviz2.slice(0, untilKviz2.findIndex(({ rest }) => rest === "Form12.Command2"));
        await playAlongside(opened, toForm12.map(({ verb, rest }) => `${verb} ${rest}`).join(";"));
        await clickElement(page, '[data-window="Form12"] [data-control="Command2"]');
        game.click("Form12", "Command2");
        await page.keyboard.type("nastartovat");
        await page.keyboard.press("Escape");
        game.answer("");
        await agree(page, game, "Escape on Kvíz 2");
        assert.equal(game.configuration("Form12"), "Q0", "the typed word is not given");
        await closeGame(opened);
    });

    test("a window moves by its title bar", async () => {
        const opened = await openGame();
        const { page } = opened;
        await playAlongside(opened, "click Hlavni.mnunápověda");
        const where = () => page.$eval('[data-window="Form13"]', (root) => [root.offsetLeft, root.offsetTop]);
        const [left, top] = await where();
        const caption = await (await page.$('[data-window="Form13"] .caption')).boundingBox();
        await page.mouse.move(caption.x + 20, caption.y + 5);
        await page.mouse.down();
        await page.mouse.move(caption.x + 140, caption.y + 65, { steps: 4 });
        await page.mouse.up();
        assert.deepEqual(await where(), [left + 120, top + 60]);
        await agree(page, opened.game, "the move");
        await closeGame(opened);
    });

    test("after the end the game starts again", async () => {
        const opened = await openGame();
        await playAlongside(opened, "click Hlavni.mnuKonec");
        await clickElement(opened.page, "#play-again");
        opened.game.delete();
        opened.game = new engine.Game(quiet);
        opened.game.start();
        await agree(opened.page, opened.game, "Hrát znovu");
        await playAlongside(opened, "select Hlavni.Option1; click Hlavni.mnuNová");
        await closeGame(opened);
    });

    test("while a box is open, nothing else takes the mouse or the keyboard", async () => {
        const opened = await openGame();
        const { page, game } = opened;
        const road = roads.find((r) => r.name === "Kvíz 1 takes any word");
        const untilTheQuestion = scriptItems(road.script).slice(0, -2);
        await playAlongside(opened, untilTheQuestion.map(({ verb, rest }) => `${verb} ${rest}`).join(";"));
        await clickElement(page, '[data-window="Form11"] [data-control="Command1"]');
        game.click("Form11", "Command1");
        assert.equal(game.pendingBox().kind, "ask");
        // The mouse on the buttons behind the box, on the close box and on another window's title bar.
        const spots = await page.evaluate(() =>
            [...document.querySelectorAll('[data-window="Form11"] .button, [data-window="Form11"] .close')]
                .filter((control) => control.checkVisibility())
                .map((control) => {
                    const rect = control.getBoundingClientRect();
                    return [rect.left + rect.width / 2, rect.top + rect.height / 2];
                }),
        );
        assert.ok(spots.length > 1);
        for (const [x, y] of spots) await page.mouse.click(x, y);
        await agree(page, game, "clicks behind the box");
        // The keyboard stays in the box, and the shortcuts do nothing.
        for (let i = 0; i < 6; i += 1) {
            await page.keyboard.press("Tab");
            assert.ok(await page.evaluate(() => document.querySelector("#input-box").contains(document.activeElement)));
        }
        for (const key of ["F1", "F2"]) await page.keyboard.press(key);
        await page.keyboard.down("Control");
        await page.keyboard.press("k");
        await page.keyboard.up("Control");
        await agree(page, game, "keys behind the box");
        await clickElement(page, "#input-text");
        await answerBox(page, "ask", "cokoliv");
        game.answer("cokoliv");
        await agree(page, game, "the answer");
        await closeGame(opened);
    });

    // The keys of the desktop's keyboard-only test, from the main window on:
    // each is pressed where the focus must be, and Enter or Space on a
    // control is the input the game is given.
    test("the hard storyline with the keyboard alone", async () => {
        const opened = await openGame();
        const { page, game } = opened;
        const focused = () =>
            page.evaluate(() => {
                const here = document.activeElement;
                const window = here.closest(".window")?.dataset.window ?? "";
                const control = here.closest("[data-control], [data-menu]");
                return { window, name: control?.dataset.control ?? control?.dataset.menu ?? here.id };
            });
        const steps = [
            ["", "Enter"], // OK of the introduction
            ["Hlavni.Picture3", "Tab"],
            ["Hlavni.Picture2", "Tab"],
            ["Hlavni.Option1", "Tab"],
            ["Hlavni.Option2", "Space"], // "Těžká"
            ["Hlavni.Option2", "F10"],
            ["Hlavni.mnuSoubor", "Enter"],
            ["Hlavni.mnuNová", "Enter"], // "Nová hra"
            ["Form9.Command3(0)", "Tab"], // "Zabiješ ho" first
            ["Form9.Command2(0)", "Space"], // "Omluvíš se mu"
            ["Form9.Command4", "Shift+Tab"], // back round to the last
            ["Form9.Command6", "Enter"], // "Začít Chlastat"
            ["Form9.Command9(1)", "Enter"], // "Zelenou"
            ["Form10.Command3(0)", "Space"], // "Sednout"
            ["Form10.Command5", "Enter"], // "Jet domů"
            ["Form11.Command1", "Enter", "cokoliv"], // "Kvíz 1"
            ["Form11.Command6", "Tab"],
            ["Form11.Command2(1)", "Space"], // "Nerosvítíš"
            ["Form11.Command5", "Enter"], // "Jedem"
            ["Form12.Command2", "Enter", "nastartovat"], // "Kvíz 2"
            ["Form12.Command7(1)", "Tab"],
            ["Form12.Command4(1)", "Space"], // "Zazmatkuješ..."
            ["Form12.Command5", "Enter", "zaplatim"], // "Kvíz 3"
        ];
        const questions = [];
        for (const [where, key, answer] of steps) {
            const here = await focused();
            if (where) assert.equal(`${here.window}.${here.name}`, where, `focus before ${key}`);
            const design = designs.find((d) => d.name === here.window);
            const control = design?.controls.find((c) => c.ref === here.name);
            const isMenu = design?.menus.some((m) => m.name === here.name && m.parent);
            const presses = key === "Enter" || key === "Space";
            if (key === "Shift+Tab") {
                await page.keyboard.down("Shift");
                await page.keyboard.press("Tab");
                await page.keyboard.up("Shift");
            } else {
                await page.keyboard.press(key === "Space" ? " " : key);
            }
            if (!where) game.acknowledge();
            else if (presses && isMenu) game.click(here.window, here.name);
            else if (presses && control?.kind === "CommandButton") game.click(here.window, here.name);
            else if (key === "Space" && control?.kind === "OptionButton") game.select(here.window, here.name);
            if (answer !== undefined) {
                await agree(page, game, `${key} on ${where}`);
                questions.push((await pageState(page)).box.text);
                assert.equal((await focused()).name, "input-text", "the input box's field has the focus");
                await page.keyboard.type(answer);
                await page.keyboard.press("Enter");
                game.answer(answer);
            }
            await agree(page, game, `${key} on ${where}`);
        }
        // The same end as the table's road that wins by Kvíz 3.
        const won = roads.find((r) => r.name === "hard storyline won by Kvíz 3");
        assert.equal(outcomeMismatch(game, designs, won, questions), null);
        // The main window's shortcuts: F2 and F1 open the help and the about
        // window while it is the active one; Ctrl+K is "Konec".
        await page.keyboard.press("F2");
        game.click("Hlavni", "mnunápověda");
        await agree(page, game, "F2");
        assert.equal((await focused()).window, "Form13");
        await page.keyboard.press("F1"); // the help window is active: nothing
        await agree(page, game, "F1 on the help window");
        await page.keyboard.press("Enter"); // "Zpět"
        game.click("Form13", "Command1");
        await agree(page, game, "Zpět");
        await page.keyboard.press("F1");
        game.click("Hlavni", "mnuInformace");
        await agree(page, game, "F1");
        await clickElement(page, '[data-window="Hlavni"] .caption');
        await page.keyboard.down("Control");
        await page.keyboard.press("k");
        await page.keyboard.up("Control");
        game.click("Hlavni", "mnuKonec");
        await agree(page, game, "Ctrl+K");
        await closeGame(opened);
    });

    test("the accessibility tree names every control with its role", async () => {
        const opened = await openGame();
        const { page } = opened;
        const tree = async (window) => {
            const root = await page.$(`[data-window="${window}"]`);
            const flat = [];
            const walk = (node, depth) => {
                flat.push(`${"  ".repeat(depth)}${node.role} ${node.name}${node.checked !== undefined ? ` checked=${node.checked}` : ""}`);
                for (const child of node.children ?? []) walk(child, depth + 1);
            };
            walk(await page.accessibility.snapshot({ root, interestingOnly: true }), 0);
            return flat;
        };
        const introduction = await page.accessibility.snapshot({ interestingOnly: true });
        assert.deepEqual(
            introduction.children.map((node) => [node.role, node.name, node.modal]),
            [["dialog", "Kvelbar2", true]],
            "the open box alone is seen",
        );
        await playAlongside(opened, "");
        assert.deepEqual(await tree("Hlavni"), [
            "dialog Kvelbar 2",
            "  StaticText Kvelbar 2",
            "  button Zavřít",
            "  menubar ",
            "    menuitem Soubor",
            "    menuitem Nápověda",
            "  StaticText Kvelbar 2",
            "  StaticText Výběr obtížnosti",
            "  radio Lehká checked=false",
            "  radio Těžká checked=false",
            "  image Dodge Viper",
            "  image Škoda 120L",
            "  StaticText Auto",
            "  StaticText Typ:",
            "  StaticText Výkon:",
            "  StaticText Max.Rychlost:",
            "  StaticText Peníze",
            "  StaticText Dodge Viper",
            "  StaticText 450KW",
            "  StaticText 300Km/H",
            "  StaticText 350 000Kč",
            "  StaticText Škoda 120L",
            "  StaticText 38,5KW",
            "  StaticText 130Km/H",
            "  StaticText 650Kč",
        ]);
        await clickElement(page, '[data-window="Hlavni"] [data-menu="mnuSoubor"]');
        const menu = await page.accessibility.snapshot({
            root: await page.$('[data-window="Hlavni"] .menu-list:not([hidden])'),
            interestingOnly: true,
        });
        assert.deepEqual(
            [menu.role, menu.name, ...menu.children.map((item) => `${item.role} ${item.name} ${item.keyshortcuts ?? ""}`)],
            ["menu", "Soubor", "menuitem Nová hra ", "menuitem Konec Control+K"],
        );
        await playAlongside(opened, "select Hlavni.Option1; click Hlavni.mnuNová");
        assert.deepEqual(await tree("Form1"), [
            "dialog Kvelbar 2",
            "  StaticText Kvelbar 2",
            "  button Zavřít",
            "  StaticText Po příchodu...",
            "  StaticText Hned u vchodu si potkal svýho kámoše(oslavence)Tvoje gorily zmlátily nějakýho typa na schodech...Co uděláš?",
            "  button Dar 5000 Kč",
            "  button Flašku Vína(1880)",
            "  button nic",
        ]);
        await playAlongside(opened, "click Form1.Command1(0)");
        assert.deepEqual((await tree("Form1")).slice(3), [
            "  StaticText Rozhlížíš se po Královce...",
            "  StaticText Co budeš dělat chlape?",
            "  button Hrát Automat",
            "  button Jít Tancovat",
            "  button Začít Kalit",
        ]);
        await closeGame(opened);
    });

    test("the help window's frames are groups named by their captions", async () => {
        const opened = await openGame();
        await playAlongside(opened, "click Hlavni.mnunápověda");
        const root = await opened.page.$('[data-window="Form13"]');
        const snapshot = await opened.page.accessibility.snapshot({ root, interestingOnly: false });
        const texts = (node) =>
            node.role === "StaticText" ? [node.name] : (node.children ?? []).flatMap((child) => texts(child));
        const groups = [];
        const findGroups = (node) => {
            if (node.role === "group") groups.push([node.name, ...texts(node)]);
            else for (const child of node.children ?? []) findGroups(child);
        };
        findGroups(snapshot);
        assert.deepEqual(groups, [
            ["Použitá slova", "Použitá slova", "zaplatim", "nastartovat"],
            [
                "Co musíte znát před hraním,abyste měli šanci to dohrát",
                "Co musíte znát před hraním,abyste měli šanci to dohrát",
                "1+1=2",
                "musíte vědět k čemu složí myš",
            ],
        ]);
        await closeGame(opened);
    });

    test("every shown control lies at its design box, within a pixel", async () => {
        const opened = await openGame();
        const { page } = opened;
        await playAlongside(opened, "click Hlavni.mnunápověda; click Hlavni.mnuInformace");
        const measured = ["Hlavni", "Info", "Form13"];
        const scene = await openGame();
        await playAlongside(scene, "select Hlavni.Option1; click Hlavni.mnuNová");
        for (const [where, window] of [...measured.map((name) => [page, name]), [scene.page, "Form1"]]) {
            await where.waitForFunction(() => [...document.images].every((image) => image.complete));
            const design = designs.find((d) => d.name === window);
            const problems = await where.evaluate(
                (design, name) => {
                    const px = (twips) => Math.round(twips / 15);
                    const root = document.querySelector(`[data-window="${name}"]`);
                    const client = root.querySelector(".client").getBoundingClientRect();
                    const found = [];
                    if (client.width !== px(design.clientWidth) || client.height !== px(design.clientHeight))
                        found.push(`client area ${client.width} x ${client.height}`);
                    const near = (a, b) => Math.abs(a - b) <= 1;
                    for (const control of design.controls) {
                        const made = root.querySelector(`[data-control="${control.ref}"]`);
                        if (!made.checkVisibility()) continue;
                        const origin = made.parentElement.getBoundingClientRect();
                        const rect = made.getBoundingClientRect();
                        const at = { left: rect.left - origin.left, top: rect.top - origin.top };
                        const box = control.box;
                        const want = { left: px(box.left), top: px(box.top), width: px(box.width), height: px(box.height) };
                        let fits;
                        // Centres as the desktop takes them, in whole pixels.
                        const centre = (left, width) => left + Math.floor((Math.round(width) - 1) / 2);
                        if (control.kind === "Label" && control.autoSize && control.centred)
                            fits = near(centre(at.left, rect.width), centre(want.left, want.width)) && near(at.top, want.top);
                        else if (control.kind === "Label" && control.autoSize)
                            fits = near(at.left, want.left) && near(at.top, want.top);
                        else
                            fits =
                                near(at.left, want.left) &&
                                near(at.top, want.top) &&
                                near(rect.width, want.width) &&
                                near(rect.height, want.height);
                        if (!fits)
                            found.push(`${control.ref} at ${at.left},${at.top} ${rect.width}x${rect.height}, not ${JSON.stringify(want)}`);
                    }
                    return found;
                },
                design,
                window,
            );
            assert.deepEqual(problems, [], window);
        }
        await closeGame(scene);
        await closeGame(opened);
    });
});
