// The page around the game: starts it with its folders and host, keeps its progress in
// IndexedDB, turns the first tap into full screen, landscape and sound, and hands the host's
// answers in. The host itself is window.yellowIronHost (host.js, or a portal's in its place).
"use strict";

(function () {
    const chinese = (navigator.language || "").toLowerCase().startsWith("zh");
    const says = (zh, en) => (chinese ? zh : en);

    function notice(text) {
        const box = document.getElementById("notice");
        box.textContent = text;
        box.hidden = false;
    }
    const progressLost = () =>
        notice(says("此浏览器窗口不能保存进度（隐私窗口或存储已满）：关闭后进度会丢失。",
                    "This browser window cannot keep your progress (a private window, or storage is full): it is lost when the page closes."));

    // A few flags from the address, for a link straight into a level or a language.
    const query = new URLSearchParams(location.search);
    const args = ["--host", "page", "--data-dir", "/progress"];
    const level = query.get("level");
    if (level && /^([1-9]|10)$/.test(level)) args.push("--level", level);
    const lang = query.get("lang");
    if (lang === "zh" || lang === "en") args.push("--lang", lang);
    // A tool (bench/web) may start the game with flags and files of its own, set before this runs.
    const tool = window.yellowIronRun || {};
    args.push(...(tool.args || []));
    function writeToolFiles() {
        for (const [name, text] of Object.entries(tool.files || {})) FS.writeFile(name, text);
    }

    // The progress folder lives in IndexedDB: loaded before main starts, copied out after every
    // batch the game commits. Copies never overlap: one asked for while another runs follows it.
    // The game hears which batches a finished copy holds (it tells the player a purchase is kept
    // only then), or that it failed.
    let saving = false;
    let again = false;  // asked while a copy ran: what changed since is not in it
    let asked = 0;      // the newest batch the game asked to save
    let kept = true;
    const copied = (number, ok) => window.Module.ccall("yellowIronProgressCopied", null, ["number", "number"], [number, ok ? 1 : 0]);
    function saveProgress(number) {
        if (typeof number === "number") asked = Math.max(asked, number);
        if (!kept) {
            copied(asked, false);
            return;
        }
        if (saving) {
            again = true;
            return;
        }
        saving = true;
        const covering = asked;
        FS.syncfs(false, (err) => {
            saving = false;
            if (err) {
                console.error("yellow iron: progress not saved", err);
                kept = false;
                progressLost();
                copied(asked, false);
                return;
            }
            copied(covering, true);
            if (again) {
                again = false;
                saveProgress();
            }
        });
    }

    function mountProgress() {
        FS.mkdir("/progress");
        if (typeof indexedDB === "undefined") {
            kept = false;
            progressLost();
            return;
        }
        FS.mount(IDBFS, {}, "/progress");
        addRunDependency("progress");
        FS.syncfs(true, (err) => {
            if (err) {
                console.error("yellow iron: stored progress not read", err);
                kept = false;
                progressLost();
            }
            removeRunDependency("progress");
        });
    }

    window.Module = {
        canvas: document.getElementById("canvas"),
        arguments: args,
        preRun: [mountProgress, writeToolFiles],
        saveProgress,
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
        setStatus: (text) => {
            const m = /\((\d+)\/(\d+)\)/.exec(text || "");
            if (m) document.getElementById("loading-fill").style.width = (100 * m[1] / m[2]) + "%";
        },
        onFirstFrame: () => {
            window.yellowIronFirstFrameMs = performance.now();  // since the page was asked for
            document.getElementById("loading").remove();
        },
        onAbort: (what) => notice(says("游戏出错停止了：", "The game stopped on an error: ") + what),
    };

    // The host's way back into the game: one answer, {"answer": METHOD, "arg": TEXT} as JSON
    // text (or that object). Hands back "" when taken, else why it was refused.
    window.yellowIronAnswer = (answer) => {
        const line = typeof answer === "string" ? answer : JSON.stringify(answer);
        if (!window.Module.calledRun) return "the game has not started";
        return window.Module.ccall("yellowIronAnswer", "string", ["string"], [line]);
    };

    // The screen's safe-area insets (a notch), the largest side, in CSS pixels; the host
    // turns them into the channel record's safe size.
    window.yellowIronSafeInsets = () => {
        const s = getComputedStyle(document.getElementById("safe-probe"));
        return {
            top: parseFloat(s.paddingTop) || 0,
            right: parseFloat(s.paddingRight) || 0,
            bottom: parseFloat(s.paddingBottom) || 0,
            left: parseFloat(s.paddingLeft) || 0,
        };
    };

    // A phone's first touch: the whole screen, turned to landscape (browsers allow both only
    // from a touch); the game's sound starts on it too (its audio waits for a touch).
    function firstTouch() {
        window.removeEventListener("touchstart", firstTouch, true);
        const root = document.documentElement;
        const full = root.requestFullscreen ? root.requestFullscreen({ navigationUI: "hide" }) : Promise.reject();
        full.then(() => (screen.orientation && screen.orientation.lock ? screen.orientation.lock("landscape") : null))
            .catch(() => {});
        if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    }
    window.addEventListener("touchstart", firstTouch, true);

    // A tab that is hidden may be closed without another word: save what is there.
    document.addEventListener("visibilitychange", () => {
        if (document.visibilityState === "hidden" && window.Module.calledRun) saveProgress();
    });
})();
