// The page is the phone's host: the channel record it answers turns on the main menu's entry
// for more games, and a rewarded video watched to its end grants energy while a skipped one
// grants none and says so; a refused answer says why.
import { test } from "node:test";
import assert from "node:assert/strict";

import { Game, openBrowser, sleep } from "./game.mjs";

const requests = (game, name) => game.page.evaluate((n) => window.yellowIronHost.requests.filter((r) => r.name === n), name);

// The game says a reward is had once the store has it in IndexedDB: a moment after the change.
async function alerted(game, test) {
    for (let i = 0; i < 100; ++i) {
        const alert = (await requests(game, "ADShowAlert")).find((r) => test(r.arg));
        if (alert) return alert;
        await sleep(100);
    }
    return null;
}

async function watchVideo(game, skip) {
    await game.tap("BrawnBtn");
    await game.tap("FreeBtn");
    const cover = await game.page.waitForSelector(".host-video", { timeout: 20000 });
    if (skip) {
        // A finger on the host's own Skip button, drawn by the page over the game.
        const box = await (await cover.$(".skip")).boundingBox();
        const finger = await game.page.touchscreen.touchStart(box.x + box.width / 2, box.y + box.height / 2);
        await sleep(80);
        await finger.end();
    }
    await game.page.waitForSelector(".host-video", { hidden: true, timeout: 20000 });
}

test("answers from the page's host reach the game", async () => {
    const session = await openBrowser();
    try {
        const game = await Game.open(session.browser);
        await game.page.evaluate(() => { window.yellowIronHost.config.channel.moreGames = true; });
        await game.tap("Agree");
        await game.spot("MoreBtn");  // shown only for a channel record that asks for it
        assert.ok((await requests(game, "onChannelInfo")).length > 0);

        let s = await game.until((x) => x.panels.includes("MainPanel") && x.energy === 10, "the main menu's energy");
        await watchVideo(game, false);
        s = await game.until((x) => x.energy === 20, "the video's energy");
        assert.ok(await alerted(game, (text) => text.includes("successfully")), "the game says the energy is had");

        await watchVideo(game, true);
        assert.ok(await alerted(game, (text) => text === "Failed to collect brawns!"), "the game says the video gave nothing");
        s = await game.state();
        assert.equal(s.energy, 20, "a skipped video grants nothing");

        assert.equal(await game.page.evaluate(() => window.yellowIronAnswer("not json")), "not a JSON object");
        assert.equal(await game.page.evaluate(() => window.yellowIronAnswer({ answer: "Quit" })), "unknown answer method Quit");
        assert.equal(await game.page.evaluate(() => window.yellowIronAnswer({ answer: "callBool", arg: 5 })), "\"arg\" is not a text");
    } finally {
        await session.dispose();
    }
});
