// Drives the built page in headless Chromium (Debian's, through puppeteer-core) as a player
// does: touches land where the game draws its controls, through the browser's own touch
// events. The page is served from 127.0.0.1 by run-tests.sh (YI_WEB_URL).
import { createRequire } from "node:module";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

const require = createRequire(process.env.YI_WEB_NODE_MODULES + "/");
const puppeteer = require("puppeteer-core");

export const url = (query = "") => (process.env.YI_WEB_URL || "http://127.0.0.1:8080/") + query;
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A browser with a profile of its own, which lasts across reloads and browser restarts
// until dispose(). Chromium refuses its sandbox to root: only then does it go without.
export async function openBrowser(profile = mkdtempSync(path.join(tmpdir(), "yi-web-"))) {
    const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required",
                  "--window-size=1280,720"];
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    const browser = await puppeteer.launch({ executablePath: process.env.YI_CHROMIUM || "/usr/bin/chromium", headless: true,
                                             userDataDir: profile, args });
    return {
        browser,
        profile,
        async close() { await browser.close(); },
        async dispose() {
            await browser.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}

export class Game {
    constructor(page) {
        this.page = page;
        this.log = [];
        page.on("console", (m) => this.log.push(m.text()));
        page.on("pageerror", (e) => this.log.push("page error: " + e.message));
    }

    static async open(browser, { query = "", viewport = { width: 1280, height: 720 } } = {}) {
        const page = await browser.newPage();
        await page.setViewport(viewport);
        const game = new Game(page);
        await game.load(query);
        return game;
    }

    async load(query = "") {
        await this.page.goto(url(query));
        await this.firstFrame();
    }

    async reload() {
        await this.page.reload();
        await this.firstFrame();
    }

    async firstFrame() {
        await this.page.waitForFunction(() => window.yellowIronFirstFrameMs !== undefined, { timeout: 60000 });
        return this.page.evaluate(() => window.yellowIronFirstFrameMs);
    }

    call(name, ...args) {
        return this.page.evaluate((n, a) => JSON.parse(window.Module.ccall(n, "string", a.map(() => "string"), a)), name, args);
    }
    state() { return this.call("yellowIronState"); }

    // The drawn places of the named objects, in the page's CSS pixels.
    async controls(name) {
        const boxes = await this.call("yellowIronControls", name);
        const scale = await this.page.evaluate(() => {
            const c = document.getElementById("canvas");
            return c.clientWidth / c.width;
        });
        const css = (p) => p && { x: p.x * scale, y: p.y * scale };
        return boxes.map((b) => ({ ...b, left: b.left * scale, top: b.top * scale, width: b.width * scale,
                                   height: b.height * scale, spot: css(b.spot) }));
    }

    // Where a finger on the control lands, once a touch there can reach it and the control
    // has come to rest (a panel that opens grows into place, and a person waits for it).
    async spot(name, timeout = 30000) {
        const until = Date.now() + timeout;
        let last = [];
        let before = null;
        while (Date.now() < until) {
            last = await this.controls(name);
            const reachable = last.find((c) => c.spot);
            const at = reachable && reachable.spot;
            if (at && before && Math.abs(at.x - before.x) < 1 && Math.abs(at.y - before.y) < 1) return at;
            before = at;
            await sleep(150);
        }
        throw new Error(`${name} is not reachable: ${JSON.stringify(last)}\n${this.log.slice(-20).join("\n")}`);
    }

    // A finger down on the control; lift() takes it off again. Several can be down at once.
    async press(name) {
        const at = await this.spot(name);
        return this.page.touchscreen.touchStart(at.x, at.y);
    }

    async tap(name) {
        const finger = await this.press(name);
        await sleep(120);
        await finger.end();
    }

    async until(test, what, timeout = 60000) {
        const until = Date.now() + timeout;
        let s;
        while (Date.now() < until) {
            s = await this.state();
            if (test(s)) return s;
            await sleep(100);
        }
        throw new Error(`waited in vain for ${what}: ${JSON.stringify(s)}\n${this.log.slice(-20).join("\n")}`);
    }
}
