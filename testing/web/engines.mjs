// The three browser engines the web tests run in, behind one small surface
// so that each test runs unchanged in all of them: Debian's Chromium and
// Firefox ESR through puppeteer-core (Chromium's DevTools protocol, Firefox's
// WebDriver BiDi), and WebKitGTK's MiniBrowser through its W3C WebDriver
// (WebKitWebDriver) with selenium-webdriver, on the X display the test runs
// under. KVELBAR_WEB_ENGINE names the engine: chromium (the default),
// firefox or webkit.
//
// A page has what the tests use of puppeteer's Page: goto, evaluate, $eval,
// $$eval, $ (a handle with evaluate, click and boundingBox), waitForSelector,
// waitForFunction, mouse, keyboard (touchscreen where `can.touch`),
// screenshot and close; besides, errors() (what the page reported as
// errors) and fetched() (every address it fetched, from its resource
// timing). `can` tells what an engine's protocol
// offers beyond that, so that a test says what it cannot do there.
import { spawn, spawnSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import net from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { Builder, By, Key, Origin } from "selenium-webdriver";

export const engineName = process.env.KVELBAR_WEB_ENGINE ?? "chromium";

const ENGINES = {
    chromium: {
        title: "Chromium",
        launch: launchChromium,
        // The accessibility tree and the browser's languages per page come
        // through the DevTools protocol.
        can: {
            accessibilityTree: true,
            languagesPerPage: true,
            languages: true,
            scriptBeforePage: true,
            touch: true,
            firstScriptFirst: true,
            slowCpu: true,
            scriptOff: true,
        },
    },
    firefox: {
        title: "Firefox ESR",
        launch: launchFirefox,
        // WebDriver BiDi has no accessibility tree; the languages are a
        // preference of the browser. Its parser asks for what the page
        // names as it reads it, before the page's first script has run.
        can: {
            accessibilityTree: false,
            languagesPerPage: false,
            languages: true,
            scriptBeforePage: true,
            touch: true,
            firstScriptFirst: false,
            slowCpu: false,
            scriptOff: false,
        },
    },
    webkit: {
        title: "WebKitGTK",
        launch: launchWebKit,
        can: {
            accessibilityTree: false,
            languagesPerPage: false,
            languages: false,
            scriptBeforePage: false,
            touch: false,
            firstScriptFirst: true,
            slowCpu: false,
            scriptOff: false,
        },
    },
};

export const engines = ENGINES;
export const engine = ENGINES[engineName];
if (!engine) throw new Error(`KVELBAR_WEB_ENGINE=${engineName}: not one of ${Object.keys(ENGINES).join(", ")}`);
export const can = engine.can;

// Why a check cannot be made in an engine whose protocol lacks what it
// needs: the check is reported as a skip with this reason, in Node's test
// output and as a skipped test of its own in CTest (unavailable.mjs).
const WITHOUT = {
    accessibilityTree: (title) => `${title}'s protocol gives no accessibility tree: what a screen reader finds is checked in Chromium only`,
    languages: (title) => `${title} takes its languages from the C library's locale and cannot be asked for others`,
    scriptBeforePage: (title) => `${title}'s WebDriver cannot run a script before the page's own`,
    touch: (title) => `${title}'s WebDriver here gives no touch: the boxes are pressed with the mouse alone`,
    scriptOff: (title) => `${title}'s protocol here cannot turn a page's JavaScript off`,
    slowCpu: (title) => `${title}'s protocol cannot slow the page's processor: the start is played at full speed`,
    firstScriptFirst: (title) =>
        `${title}'s parser asks for every file the page names as it reads the page, before the page's first script (the wasm's fetch) has run`,
};

// A test's options for a check that needs `capability`: a skip with its
// reason where the engine lacks it.
export const needs = (capability) => (can[capability] ? {} : { skip: WITHOUT[capability](engine.title) });

// The reasons of every check the engine cannot make.
export const unavailable = Object.keys(WITHOUT)
    .filter((capability) => !can[capability])
    .map((capability) => WITHOUT[capability](engine.title));

function onPath(...names) {
    for (const name of names) {
        const found = spawnSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).stdout.trim();
        if (found) return found;
    }
    throw new Error(`none of ${names.join(", ")} on PATH (tools/setup.sh installs it)`);
}

const VIEWPORT = { width: 1280, height: 900 };

// A browser asking pages for `languages` ("en-GB,en"; Czech unless told),
// with a fresh profile that is removed again on close; `name` another
// engine than the tests', `env` what its process sees besides ours. With
// `screenReader`, a window on the X display with its accessibility on, for
// a screen reader on the display's accessibility bus to read (Chromium
// and Firefox).
export function launch({ languages = "cs", name = engineName, env = {}, screenReader = false } = {}) {
    return ENGINES[name].launch(languages, { ...process.env, ...env }, screenReader);
}

function withProfile(browser, profile) {
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        rmSync(profile, { recursive: true, force: true });
    };
    return browser;
}

// What a puppeteer page reports as errors, and what it fetched.
function puppeteerPage(page) {
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
    page.errors = () => errors;
    page.fetched = () => page.evaluate(fetchedInPage);
    return page;
}

function fetchedInPage() {
    return [location.href, ...performance.getEntriesByType("resource").map((entry) => entry.name)];
}

function puppeteerBrowser(browser) {
    const newPage = browser.newPage.bind(browser);
    browser.newPage = async () => puppeteerPage(await newPage());
    return browser;
}

async function launchChromium(languages, env, screenReader) {
    const profile = mkdtempSync(path.join(tmpdir(), "kvelbar-chromium-"));
    const args = [
        ...(screenReader ? ["--force-renderer-accessibility", "--window-position=0,0", "--disable-features=Translate"] : ["--headless"]),
        "--disable-gpu",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--no-first-run",
        "--disable-quic",
        `--user-data-dir=${profile}`,
        `--window-size=${VIEWPORT.width},${VIEWPORT.height}`,
        `--accept-lang=${languages}`,
    ];
    // Chromium refuses to start as root with its sandbox on.
    if (process.getuid?.() === 0) args.push("--no-sandbox");
    const browser = await puppeteer.launch({
        executablePath: onPath("chromium", "chromium-browser"),
        headless: !screenReader,
        args,
        ignoreDefaultArgs: ["--enable-automation"],
        defaultViewport: VIEWPORT,
        env,
    });
    return withProfile(puppeteerBrowser(browser), profile);
}

async function launchFirefox(languages, env, screenReader) {
    const profile = mkdtempSync(path.join(tmpdir(), "kvelbar-firefox-"));
    const browser = await puppeteer.launch({
        browser: "firefox",
        protocol: "webDriverBiDi",
        executablePath: onPath("firefox-esr", "firefox"),
        headless: !screenReader,
        userDataDir: profile,
        defaultViewport: VIEWPORT,
        // Firefox turns its accessibility on for a screen reader when told so.
        env: screenReader ? { ...env, GNOME_ACCESSIBILITY: "1" } : env,
        extraPrefsFirefox: {
            "intl.accept_languages": languages,
            "network.captive-portal-service.enabled": false,
            "browser.safebrowsing.malware.enabled": false,
            "browser.safebrowsing.phishing.enabled": false,
        },
    });
    return withProfile(puppeteerBrowser(browser), profile);
}

// WebKitGTK: its WebDriver starts a MiniBrowser in automation mode (a
// session of its own, nothing kept) on the display the test runs under. It
// takes the browser's languages from the C library's locale, not from a
// setting: under the C locale navigator.languages is ["C"], so the page is
// Czech, and no other list of languages can be asked for.

const freePort = () =>
    new Promise((resolve, reject) => {
        const probe = net.createServer();
        probe.on("error", reject);
        probe.listen(0, "127.0.0.1", () => {
            const { port } = probe.address();
            probe.close(() => resolve(port));
        });
    });

async function waitForDriver(port, driverProcess) {
    const deadline = Date.now() + 10000;
    while (Date.now() < deadline) {
        if (driverProcess.exitCode !== null) throw new Error(`WebKitWebDriver ended with ${driverProcess.exitCode}`);
        try {
            const response = await fetch(`http://127.0.0.1:${port}/status`);
            if ((await response.json()).value?.ready) return;
        } catch {
            // not listening yet
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
    throw new Error("WebKitWebDriver did not answer");
}

const miniBrowser = () => {
    for (const dir of ["/usr/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu", "/usr/lib"])
        for (const api of ["webkit2gtk-4.1", "webkit2gtk-4.0", "webkitgtk-6.0"]) {
            const file = `${dir}/${api}/MiniBrowser`;
            if (spawnSync("test", ["-x", file]).status === 0) return file;
        }
    throw new Error("no MiniBrowser (Debian's webkit2gtk-driver brings it)");
};

async function launchWebKit(languages, env) {
    if (!env.DISPLAY) throw new Error("WebKitGTK needs an X display: run the tests under xvfb-run");
    const port = await freePort();
    if (languages !== "cs") throw new Error("WebKitGTK cannot be asked for other languages than the C locale's");
    // In a process group of its own, with the MiniBrowsers it starts, so
    // that closing ends them all: a browser left behind (its driver gone
    // before it, or its page crashed) would hold the test's output open,
    // and the test would never end.
    const driverProcess = spawn(onPath("WebKitWebDriver"), [`--port=${port}`], {
        stdio: ["ignore", "ignore", "inherit"],
        env: { ...env, LANG: "C.UTF-8", LANGUAGE: "", LC_ALL: "", LC_MESSAGES: "" },
        detached: true,
    });
    driverProcess.stop = () => {
        try {
            process.kill(-driverProcess.pid, "SIGKILL");
        } catch {
            // already gone
        }
    };
    process.once("exit", driverProcess.stop);
    try {
        await waitForDriver(port, driverProcess);
        // Navigation returns at once; the page waits for the load itself, so
        // that a response the test holds back holds nothing but the page.
        const capabilities = {
            browserName: "MiniBrowser",
            pageLoadStrategy: "none",
            "webkitgtk:browserOptions": { binary: miniBrowser(), args: ["--automation"] },
        };
        const driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities(capabilities).build();
        return new WebKitBrowser(driver, driverProcess);
    } catch (error) {
        driverProcess.stop();
        throw error;
    }
}

// puppeteer's key names, as the tests press them, in WebDriver's terms.
const KEYS = {
    Enter: Key.ENTER,
    Tab: Key.TAB,
    Escape: Key.ESCAPE,
    Shift: Key.SHIFT,
    Control: Key.CONTROL,
    Alt: Key.ALT,
    ArrowUp: Key.ARROW_UP,
    ArrowDown: Key.ARROW_DOWN,
    ArrowLeft: Key.ARROW_LEFT,
    ArrowRight: Key.ARROW_RIGHT,
    Backspace: Key.BACK_SPACE,
    Home: Key.HOME,
    End: Key.END,
    " ": Key.SPACE,
    ...Object.fromEntries(Array.from({ length: 12 }, (_, i) => [`F${i + 1}`, Key[`F${i + 1}`]])),
};
const webDriverKey = (name) => {
    const key = KEYS[name] ?? (name.length === 1 ? name : undefined);
    if (key === undefined) throw new Error(`no WebDriver key for "${name}"`);
    return key;
};

// A function of the tests run in the page: its source and its arguments
// (JSON) make one script, so nothing is compiled inside the page, whose
// policy forbids it. With a selector the function is first handed the
// element it finds ("one", which must be there), or all of them ("all").
function pageScript(fn, args, selector, select) {
    const query = JSON.stringify(selector);
    const first =
        {
            one: `(() => { const found = document.querySelector(${query}); if (!found) throw new Error("nothing matches " + ${query}); return found; })(),`,
            all: `[...document.querySelectorAll(${query})],`,
        }[select] ?? "";
    return `
        const done = arguments[arguments.length - 1];
        Promise.resolve()
            .then(() => (${fn.toString()})(${first} ...${JSON.stringify(args)}))
            .then((value) => done({ value: value === undefined ? null : value }), (error) => done({ error: String(error && error.stack || error) }));`;
}

class WebKitBrowser {
    constructor(driver, driverProcess) {
        this.driver = driver;
        this.driverProcess = driverProcess;
        this.current = null;
        this.first = true;
    }

    async newPage() {
        let handle;
        if (this.first) {
            // The session's own window is the first page.
            this.first = false;
            handle = await this.driver.getWindowHandle();
            await this.driver
                .manage()
                .window()
                .setRect({ x: 0, y: 0, ...VIEWPORT });
        } else {
            await this.driver.switchTo().newWindow("window");
            handle = await this.driver.getWindowHandle();
            await this.driver
                .manage()
                .window()
                .setRect({ x: 0, y: 0, ...VIEWPORT });
        }
        this.current = handle;
        return new WebKitPage(this, handle);
    }

    async focus(handle) {
        if (this.current === handle) return;
        await this.driver.switchTo().window(handle);
        this.current = handle;
    }

    async version() {
        const capabilities = await this.driver.getCapabilities();
        return `${capabilities.getBrowserName()} ${capabilities.getBrowserVersion()}`;
    }

    async userAgent() {
        const handles = await this.driver.getAllWindowHandles();
        await this.focus(handles[0]);
        return this.driver.executeScript("return navigator.userAgent");
    }

    async close() {
        try {
            await this.driver.quit();
        } finally {
            this.driverProcess.stop();
        }
    }
}

class WebKitPage {
    constructor(browser, handle) {
        this.browser = browser;
        this.handle = handle;
        this.driver = browser.driver;
        this.mouse = new WebKitMouse(this);
        this.keyboard = new WebKitKeyboard(this);
        this.errorsSeen = [];
    }

    async run(fn, args, selector, select) {
        await this.browser.focus(this.handle);
        const result = await this.driver.executeAsyncScript(pageScript(fn, args, selector, select));
        if (result?.error) throw new Error(`in the page: ${result.error}`);
        return result?.value ?? undefined;
    }

    async actions(build) {
        await this.browser.focus(this.handle);
        await build(this.driver.actions({ async: true })).perform();
    }

    // The window sized so that its page is `width` by `height`, as far as
    // the display allows.
    async setViewport({ width, height }) {
        await this.browser.focus(this.handle);
        const [innerWidth, innerHeight] = await this.driver.executeScript("return [innerWidth, innerHeight]");
        const window = this.driver.manage().window();
        const outer = await window.getRect();
        await window.setRect({ x: 0, y: 0, width: outer.width + width - innerWidth, height: outer.height + height - innerHeight });
    }

    async goto(url, { waitUntil = "load" } = {}) {
        await this.browser.focus(this.handle);
        // The document that is there is marked, to tell the new one from it.
        await this.driver.executeScript("window.__kvelbarLeaving = true");
        await this.driver.get(url);
        const states = waitUntil === "domcontentloaded" ? ["interactive", "complete"] : ["complete"];
        await this.waitForFunction(
            (wanted, states) => !window.__kvelbarLeaving && location.href === wanted && states.includes(document.readyState),
            {},
            new URL(url).href,
            states,
        );
        // Errors from here on: WebDriver cannot listen before the page's
        // own scripts run.
        await this.run(() => {
            window.__kvelbarErrors = [];
            addEventListener("error", (event) => window.__kvelbarErrors.push(event.message));
            addEventListener("unhandledrejection", (event) => window.__kvelbarErrors.push(String(event.reason)));
            addEventListener("securitypolicyviolation", (event) =>
                window.__kvelbarErrors.push(`policy: ${event.violatedDirective} ${event.blockedURI}`),
            );
        }, []);
    }

    // A function, or a script's text as puppeteer takes it (run as it is).
    async evaluate(fn, ...args) {
        if (typeof fn !== "string") return this.run(fn, args);
        await this.browser.focus(this.handle);
        return this.driver.executeScript(fn);
    }

    $eval(selector, fn, ...args) {
        return this.run(fn, args, selector, "one");
    }

    $$eval(selector, fn, ...args) {
        return this.run(fn, args, selector, "all");
    }

    async $(selector) {
        const found = await this.run((wanted) => Boolean(document.querySelector(wanted)), [selector]);
        return found ? new WebKitHandle(this, selector) : null;
    }

    // Until `fn` gives something true; a script cut short by a navigation
    // is tried again.
    async waitForFunction(fn, options = {}, ...args) {
        const deadline = Date.now() + (options.timeout ?? 30000);
        for (;;) {
            let value = null;
            try {
                value = await this.run(fn, args);
            } catch (error) {
                if (!/unload|frame|navigat/i.test(`${error.name} ${error.message}`) || Date.now() > deadline) throw error;
            }
            if (value) return value;
            if (Date.now() > deadline) throw new Error(`waitForFunction timed out: ${fn}`);
            await new Promise((resolve) => setTimeout(resolve, 20));
        }
    }

    async waitForSelector(selector, options = {}) {
        await this.waitForFunction((wanted) => Boolean(document.querySelector(wanted)), options, selector);
        return new WebKitHandle(this, selector);
    }

    async errors() {
        const errors = await this.evaluate(() => window.__kvelbarErrors ?? []);
        return [...this.errorsSeen, ...errors];
    }

    fetched() {
        return this.evaluate(fetchedInPage);
    }

    async screenshot({ path: file } = {}) {
        await this.browser.focus(this.handle);
        const png = Buffer.from(await this.driver.takeScreenshot(), "base64");
        if (file) (await import("node:fs")).writeFileSync(file, png);
        return png;
    }

    async close() {
        await this.browser.focus(this.handle);
        const handles = await this.driver.getAllWindowHandles();
        // The session's last window stays, blank, for the next page.
        if (handles.length === 1) {
            await this.goto("about:blank");
            this.browser.first = true;
        } else {
            await this.driver.close();
            this.browser.current = null;
            const left = handles.filter((handle) => handle !== this.handle);
            await this.browser.focus(left[0]);
        }
    }
}

class WebKitHandle {
    constructor(page, selector) {
        this.page = page;
        this.selector = selector;
    }

    evaluate(fn, ...args) {
        return this.page.$eval(this.selector, fn, ...args);
    }

    async boundingBox() {
        return this.evaluate((element) => {
            const { x, y, width, height } = element.getBoundingClientRect();
            return { x, y, width, height };
        });
    }

    // The element's own pixels, as a PNG (base64 with { encoding: "base64" }).
    async screenshot({ encoding } = {}) {
        await this.page.browser.focus(this.page.handle);
        const png = await this.page.driver.findElement(By.css(this.selector)).takeScreenshot();
        return encoding === "base64" ? png : Buffer.from(png, "base64");
    }

    // At the element's centre, as puppeteer clicks, after scrolling it into view.
    async click() {
        const [x, y] = await this.evaluate((element) => {
            element.scrollIntoView({ block: "nearest", inline: "nearest" });
            const rect = element.getBoundingClientRect();
            return [rect.left + rect.width / 2, rect.top + rect.height / 2];
        });
        await this.page.mouse.click(x, y);
    }
}

class WebKitMouse {
    constructor(page) {
        this.page = page;
        this.at = [0, 0];
    }

    move(x, y, { steps = 1 } = {}) {
        const [fromX, fromY] = this.at;
        this.at = [x, y];
        return this.page.actions((actions) => {
            for (let step = 1; step <= steps; step += 1) {
                const along = step / steps;
                actions.move({
                    x: Math.round(fromX + (x - fromX) * along),
                    y: Math.round(fromY + (y - fromY) * along),
                    origin: Origin.VIEWPORT,
                });
            }
            return actions;
        });
    }

    down() {
        return this.page.actions((actions) => actions.press());
    }

    up() {
        return this.page.actions((actions) => actions.release());
    }

    click(x, y) {
        this.at = [x, y];
        return this.page.actions((actions) =>
            actions
                .move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT })
                .press()
                .release(),
        );
    }
}

class WebKitKeyboard {
    constructor(page) {
        this.page = page;
    }

    press(name) {
        const key = webDriverKey(name);
        return this.page.actions((actions) => actions.keyDown(key).keyUp(key));
    }

    down(name) {
        return this.page.actions((actions) => actions.keyDown(webDriverKey(name)));
    }

    up(name) {
        return this.page.actions((actions) => actions.keyUp(webDriverKey(name)));
    }

    type(text) {
        return this.page.actions((actions) => {
            for (const character of text) actions.keyDown(character).keyUp(character);
            return actions;
        });
    }
}
