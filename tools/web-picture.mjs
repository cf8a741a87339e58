// The README's picture of the web edition, made from the real page in
// Chromium: the main window after the easy storyline's win, a hard game
// begun beside it, and one of its boxes.
//   node tools/web-picture.mjs OUTPUT.png    (after web/build.sh)
import { launch, serve } from "../testing/web/browser.mjs";
import { answerBox, input, nextFrame } from "../testing/web/player.mjs";
import { loadEngine, loadRoads, scriptItems, siteDir } from "../testing/web/script.mjs";

const output = process.argv[2] ?? "docs/web.png";
const engine = await loadEngine();
const designs = JSON.parse(engine.designs());
const easy = (await loadRoads()).find((road) => road.name === "easy storyline won");
const script = `${easy.script}; click Hlavni.mnuInformace; select Hlavni.Option2; click Hlavni.mnuNová;
    click Form9.Command1(0); click Info.Command1; click Form9.Command4`;

const { server, address } = await serve({ "/": siteDir });
const browser = await launch();
const page = await browser.newPage();
await page.setViewport({ width: 1200, height: 740 });
await page.goto(`${address}/`);
await page.waitForSelector("html[data-engine=ready] #message-box[open]");
const game = new engine.Game(new Proxy({}, { get: () => () => {} }));
game.start();
const items = scriptItems(script);
for (const [at, { verb, rest }] of items.entries()) {
    for (let box = game.pendingBox(); box; box = game.pendingBox()) {
        await answerBox(page, box.kind);
        if (box.kind === "message") game.acknowledge();
        else game.answer("");
    }
    await input(page, designs, verb, rest);
    const [window, control] = [rest.slice(0, rest.indexOf(".")), rest.slice(rest.indexOf(".") + 1)];
    if (verb === "click") game.click(window, control);
    else game.select(window, control);
    if (at === items.length - 1) break;
    if (rest === "Info.Command1") {
        // Form9 moved aside by its title bar, so that the main window's evaluation shows.
        const bar = await (await page.$('[data-window="Form9"] .titlebar')).boundingBox();
        await page.mouse.move(bar.x + bar.width - 60, bar.y + 8);
        await page.mouse.down();
        await page.mouse.move(bar.x + bar.width + 190, bar.y + 38, { steps: 5 });
        await page.mouse.up();
    }
}
// The pictures of the last box's window, and a moment to draw.
await page.waitForFunction(() => [...document.images].every((image) => image.complete));
await nextFrame(page);
await page.screenshot({ path: output });
await browser.close();
server.close();
