// The browser build's figures (bench/web/measure.sh runs this): the download, compressed as a
// static web host sends it; the time to the first frame from 127.0.0.1; the frame time of
// levels 1, 6 and 7 played from their scripts in Chromium beside the native game's
// (build/bench's level_frames), both drawn by Mesa's llvmpipe at 1280 x 720 under Xvfb; and
// whether a level's replay ends with the same pose hash in the browser as natively.
import { createRequire } from "node:module";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import zlib from "node:zlib";

const require = createRequire(process.env.YI_WEB_NODE_MODULES + "/");
const puppeteer = require("puppeteer-core");
const root = process.env.YI_ROOT;
const site = path.join(root, "build/web");
const url = process.env.YI_WEB_URL;
const levels = (process.env.YI_LEVELS || "1 6 7").split(" ").map(Number);
// What to measure: any of sizes, first, frames, native, hashes (all by default).
const parts = new Set((process.env.YI_PARTS || "sizes first frames native hashes").split(" "));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const percentile = (v, p) => [...v].sort((a, b) => a - b)[Math.min(v.length - 1, Math.floor(p * v.length))];
const mb = (n) => (n / 1e6).toFixed(2) + " MB";

async function browser({ onLlvmpipe = false } = {}) {
    const profile = mkdtempSync(path.join(tmpdir(), "yi-bench-"));
    const args = ["--window-size=1280,800", "--autoplay-policy=no-user-gesture-required"];
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    // On the desktop's software renderer: a window on Xvfb, ANGLE drawing through Mesa's GL.
    if (onLlvmpipe) args.push("--use-gl=angle", "--use-angle=gl", "--ignore-gpu-blocklist");
    else args.push("--use-angle=swiftshader", "--enable-unsafe-swiftshader");
    const b = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: !onLlvmpipe, userDataDir: profile, args });
    return { b, async close() { await b.close(); rmSync(profile, { recursive: true, force: true }); } };
}

async function page(b, run) {
    const p = await b.newPage();
    await p.setViewport({ width: 1280, height: 720 });
    if (run) await p.evaluateOnNewDocument((r) => { window.yellowIronRun = r; }, run);
    return p;
}

const state = (p) => p.evaluate(() => JSON.parse(window.Module.ccall("yellowIronState", "string", [], [])));
const script = (level) => readFileSync(path.join(root, `tests/levels/level${level}.json`), "utf8");

function sizes() {
    const rows = [];
    for (const f of ["index.html", "page.css", "page.js", "host.js", "yellow-iron.js", "yellow-iron.wasm", "yellow-iron.data"]) {
        const bytes = readFileSync(path.join(site, f));
        rows.push({ f, raw: statSync(path.join(site, f)).size, gz: zlib.gzipSync(bytes, { level: 9 }).length });
    }
    return rows;
}

async function firstFrames(runs = 5) {
    const times = [];
    for (let i = 0; i < runs; ++i) {
        const { b, close } = await browser();
        const p = await page(b);
        await p.goto(url);
        await p.waitForFunction(() => window.yellowIronFirstFrameMs !== undefined, { timeout: 60000 });
        times.push(await p.evaluate(() => window.yellowIronFirstFrameMs));
        await close();
    }
    return times;
}

// A level played from its script in a window, every frame timed to the end of its drawing.
async function browserFrames(level) {
    const { b, close } = await browser({ onLlvmpipe: true });
    const p = await page(b, { args: ["--level", String(level), "--replay", "/replay.json"], files: { "/replay.json": script(level) } });
    await p.goto(url);
    await p.waitForFunction(() => window.yellowIronFirstFrameMs !== undefined, { timeout: 60000 });
    await p.evaluate(() => window.Module.ccall("yellowIronMeasureFrames", null, ["number"], [1]));
    let s;
    const until = Date.now() + 200000;
    let over = null;
    while (Date.now() < until) {
        s = await state(p);
        const result = s.panels.includes("WinPanel") || s.panels.includes("LostPanel");
        if (result && over === null) over = Date.now() + 1000;
        if (over !== null && Date.now() >= over) break;
        await sleep(200);
    }
    const times = JSON.parse(await p.evaluate(() => window.Module.ccall("yellowIronFrameTimes", "string", [], [])));
    await close();
    return { level, won: s.panels.includes("WinPanel"), ...times };
}

// The same replay run headless at the fixed 1/60 s frames, in the browser and natively.
async function browserPoseHash(level) {
    const { b, close } = await browser();
    const p = await page(b, { args: ["--headless", "--level", String(level), "--replay", "/replay.json", "--stop-on-result", "--summary"],
                              files: { "/replay.json": script(level) } });
    const summary = new Promise((resolve) => p.on("console", (m) => { if (m.text().startsWith('{"clock"')) resolve(JSON.parse(m.text())); }));
    await p.goto(url);
    const s = await Promise.race([summary, sleep(300000).then(() => ({}))]);
    await close();
    return s;
}

function nativePoseHash(level) {
    const data = mkdtempSync(path.join(tmpdir(), "yi-native-"));
    const out = execFileSync(path.join(root, "build/bench/app/yellow-iron"),
        ["--headless", "--level", String(level), "--replay", path.join(root, `tests/levels/level${level}.json`), "--stop-on-result",
         "--summary", "--data-dir", data], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
    rmSync(data, { recursive: true, force: true });
    return JSON.parse(out.trim().split("\n").at(-1));
}

function nativeFrames() {
    const out = execFileSync(path.join(root, "build/bench/bench/level/level_frames"), levels.map(String),
                             { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
    return out.split("\n").filter((l) => l.startsWith("|"));
}

if (parts.has("sizes")) {
    const sized = sizes();
    console.log("| file | size | compressed (gzip -9) |\n|---|---|---|");
    for (const r of sized) console.log(`| ${r.f} | ${mb(r.raw)} | ${mb(r.gz)} |`);
    console.log(`| all | ${mb(sized.reduce((a, r) => a + r.raw, 0))} | ${mb(sized.reduce((a, r) => a + r.gz, 0))} |\n`);
}

if (parts.has("first")) {
    const first = await firstFrames();
    console.log(`first frame from 127.0.0.1 (headless, SwiftShader): median ${median(first).toFixed(0)} ms, worst ${Math.max(...first).toFixed(0)} ms of ${first.map((t) => t.toFixed(0))}\n`);
}

if (parts.has("frames")) {
    console.log("browser frames (ANGLE on llvmpipe, 1280 x 720; the period is paced to 60 Hz at best):");
    console.log("| level | period median | 90th percentile | worst | work median | frames | won |\n|---|---|---|---|---|---|---|");
    for (const level of levels) {
        const r = await browserFrames(level);
        const ms = (v) => v.toFixed(1) + " ms";
        console.log(`| ${level} | ${ms(median(r.period))} | ${ms(percentile(r.period, 0.9))} | ${ms(Math.max(...r.period))} | ${ms(median(r.work))} | ${r.period.length} | ${r.won ? "yes" : "no"} |`);
    }
}

if (parts.has("native")) {
    console.log("\nnative frames (level_frames, llvmpipe, 1280 x 720):");
    for (const row of nativeFrames()) console.log(row);
}

if (parts.has("hashes")) {
    console.log("\npose hash after the replay, headless:\n| level | native | browser | same |\n|---|---|---|---|");
    for (const level of levels) {
        const n = nativePoseHash(level);
        const w = await browserPoseHash(level);
        console.log(`| ${level} | ${n.pose_hash} (${n.win_panel_shown ? "won" : "not won"}) | ${w.pose_hash} (${w.win_panel_shown ? "won" : "not won"}) | ${n.pose_hash === w.pose_hash ? "yes" : "no"} |`);
    }
}
