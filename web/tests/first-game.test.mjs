// A first game in the browser, by touch: the privacy prompt, the main menu, level select,
// level 1 driven to its win on the gas button, Next into level 2; then a reload and a browser
// restart keep the unlocked level and the spent energy.
import { test } from "node:test";
import assert from "node:assert/strict";

import { Game, openBrowser, sleep } from "./game.mjs";

test("a first game by touch, and the progress it leaves survives a reload and a restart", async () => {
    const session = await openBrowser();
    try {
        const game = await Game.open(session.browser);
        let s = await game.state();
        assert.equal(s.scene, "JPrivacyPolicy");
        assert.equal(s.levels, 0, "a fresh browser has no progress");

        await game.tap("Agree");
        await game.tap("PlayOneBtn");
        await game.tap("Level1");
        s = await game.until((x) => x.scene === "gameplay", "level 1");
        assert.equal(s.level, 1);
        assert.equal(s.energy, 9, "a level costs one energy point");

        // The by-hand recording of level 1 holds the gas; here it is held until the win.
        const gas = await game.press("GasButton");
        s = await game.until((x) => x.panels.includes("WinPanel") || x.panels.includes("LostPanel"), "level 1's result", 90000);
        await gas.end();
        assert.ok(s.panels.includes("WinPanel"), `level 1 ended without a win: ${JSON.stringify(s)}`);
        assert.equal(s.levels, 2, "the win unlocks level 2");

        await game.tap("Next");
        s = await game.until((x) => x.scene === "gameplay" && x.level === 2 && !x.panels.includes("WinPanel"), "level 2");
        assert.equal(s.energy, 8);

        // The saves run after the commits; give the last one its moment before the page goes.
        await sleep(500);
        await game.reload();
        s = await game.state();
        assert.equal(s.levels, 2, "a reload keeps the unlocked level");
        assert.equal(s.energy, 8, "a reload keeps the spent energy");
        await session.close();

        const again = await openBrowser(session.profile);
        const reopened = await Game.open(again.browser);
        s = await reopened.state();
        assert.deepEqual([s.levels, s.energy], [2, 8], "a closed and reopened browser keeps them too");
        assert.notEqual(s.scene, "gameplay");
        await again.dispose();
    } catch (e) {
        await session.dispose().catch(() => {});
        throw e;
    }
});
