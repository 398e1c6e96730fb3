// The HUD on a phone held sideways (844 x 390 CSS pixels, 19.5:9, touch), on the same phone
// with a notch at each end (safe-area insets, which reach the game as the channel's safe
// size) and on a tablet: every part the HUD shows is inside the screen (and inside the safe
// area) and clear of the others, and a finger on each control reaches it. Levels of each kind
// of machine's controls.
import { test } from "node:test";
import assert from "node:assert/strict";

import { Game, openBrowser, sleep } from "./game.mjs";

// What the HUD shows as separate things (as tests/hud/HudLayoutTest.cpp lists them).
const PARTS = [
    "Clock", "LevelLine", "FuelGauge", "PauseBtn", "SettingBtn", "MiniMap", "ModeSwitchBtn", "SpeedGauge", "TaskLine",
    "LeftButton", "RightButton", "GasButton", "ReverseButton", "BrakeButton", "LeftTurnButton", "RightTurnButton",
    "RaceButton", "BreakButton",
    "BladeLabel", "BladeSlider", "ForkUpButton", "ForkDownButton", "DumpUpButton", "DumpDownButton", "ArmJoystick1",
    "ArmJoystick2", "WorkerStick"];

const PHONE = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
const SCREENS = [
    { name: "phone", viewport: PHONE },
    { name: "phone with notches", viewport: PHONE, insets: { top: 0, bottom: 21, left: 47, right: 47 } },
    { name: "tablet", viewport: { width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true } },
];
// bulldozer and its blade, excavator and its two sticks, forklift, tipping dumper truck
const LEVELS = [1, 2, 4, 8];

for (const screen of SCREENS) {
    test(`the HUD fits a ${screen.name} (${screen.viewport.width} x ${screen.viewport.height})`, async () => {
        const session = await openBrowser();
        try {
            const page = await session.browser.newPage();
            await page.setViewport(screen.viewport);
            const side = screen.insets ? Math.max(screen.insets.left, screen.insets.right) : 0;
            if (screen.insets) {
                const cdp = await page.createCDPSession();
                await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: screen.insets });
            }
            const game = new Game(page);
            const { width: w, height: h } = screen.viewport;
            for (const level of LEVELS) {
                // The level starts with the device held the other way round and is then turned:
                // the HUD, made for the first shape, is fitted again to the screen it ends on.
                await page.setViewport({ ...screen.viewport, width: h, height: w, isLandscape: false });
                await game.load(`?level=${level}`);
                await game.until((s) => s.scene === "gameplay" && s.panels.includes("GamePanel"), `level ${level}'s HUD`);
                await page.setViewport(screen.viewport);
                await game.spot("PauseBtn");  // the HUD has come to rest
                await sleep(500);
                const shown = [];
                for (const name of PARTS) {
                    for (const box of await game.controls(name)) shown.push({ name, ...box });
                }
                const where = `level ${level} on the ${screen.name}`;
                assert.ok(shown.length >= 5, `${where}: only ${shown.map((b) => b.name)}`);
                const { width, height } = screen.viewport;
                for (const [i, a] of shown.entries()) {
                    assert.ok(a.left >= -0.5 && a.top >= -0.5 && a.left + a.width <= width + 0.5 && a.top + a.height <= height + 0.5,
                              `${where}: ${a.name} is off the screen: ${JSON.stringify(a)}`);
                    assert.ok(a.left >= side - 1 && a.left + a.width <= width - side + 1,
                              `${where}: ${a.name} reaches under a notch: ${JSON.stringify(a)}`);
                    if (a.why !== "not a control") assert.ok(a.spot, `${where}: a finger cannot reach ${a.name}: ${a.why}`);
                    for (const b of shown.slice(i + 1)) {
                        const x = Math.min(a.left + a.width, b.left + b.width) - Math.max(a.left, b.left);
                        const y = Math.min(a.top + a.height, b.top + b.height) - Math.max(a.top, b.top);
                        assert.ok(!(x > 0.5 && y > 0.5), `${where}: ${a.name} and ${b.name} overlap by ${x} x ${y}`);
                    }
                }
            }
        } finally {
            await session.dispose();
        }
    });
}

test("several fingers at once on a phone: two drive buttons, then both arm sticks", async () => {
    const session = await openBrowser();
    try {
        const page = await session.browser.newPage();
        await page.setViewport(SCREENS[0].viewport);
        const game = new Game(page);
        const held = async (name) => (await game.controls(name)).some((c) => c.held);
        const pushed = async (name) => (await game.controls(name)).find((c) => c.stick)?.stick ?? [0, 0];

        await game.load("?level=1");
        await game.until((s) => s.panels.includes("GamePanel"), "level 1's HUD");
        const gas = await game.press("GasButton");
        const left = await game.press("LeftButton");
        await sleep(300);
        assert.ok(await held("GasButton") && await held("LeftButton"), "both drive buttons are held together");
        await left.end();
        await sleep(300);
        assert.ok(await held("GasButton") && !await held("LeftButton"), "lifting one finger lets only its button go");
        await gas.end();

        // The excavator's arm: Drive / Dig shows the two sticks; a thumb on each, both pushed.
        await game.load("?level=2");
        await game.until((s) => s.panels.includes("GamePanel"), "level 2's HUD");
        await game.tap("ModeSwitchBtn");
        const sticks = [];
        for (const [name, dx, dy] of [["ArmJoystick1", 30, 0], ["ArmJoystick2", 0, -30]]) {
            const at = await game.spot(name);
            const finger = await page.touchscreen.touchStart(at.x, at.y);
            await sleep(100);
            await finger.move(at.x + dx, at.y + dy);
            sticks.push(finger);
        }
        await sleep(300);
        const [one, two] = [await pushed("ArmJoystick1"), await pushed("ArmJoystick2")];
        assert.ok(one[0] > 0.3 && Math.abs(one[1]) < 0.2, `the first stick is pushed right: ${one}`);
        assert.ok(two[1] > 0.3 && Math.abs(two[0]) < 0.2, `the second stick is pushed up: ${two}`);
        for (const f of sticks) await f.end();
    } finally {
        await session.dispose();
    }
});
