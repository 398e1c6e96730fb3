// The stand-in host of the browser build: what a phone's host application (or a portal's
// advert SDK) does, done in the page, as the desktop host does it on the desktop. The game
// calls window.yellowIronHost.request(NAME, ARG) for every request; answers go back through
// window.yellowIronAnswer({answer: METHOD, arg: TEXT}) (page.js). Put a real SDK in its
// place by giving window.yellowIronHost another request function (host/README.md).
"use strict";

(function () {
    const lang = new URLSearchParams(location.search).get("lang");
    const chinese = lang ? lang === "zh" : (navigator.language || "").toLowerCase().startsWith("zh");
    const says = (zh, en) => (chinese ? zh : en);

    const config = {
        videoSeconds: 3,     // a rewarded video's countdown
        interstitialSeconds: 2,
        toastSeconds: 2,
        channel: {           // the channel record; safeSize is the page's own (below)
            channelName: "other", platform: "WebGL", mail: "", moreGames: false, ysclBtn: true, showMail: false,
            showAdIcon: false, showExit: true, showLogout: false, showSideCard: false,
            entrance: "true_true_true_true_true_true", SCIauthor: "", SCInumber: "", AGE: 0,
        },
    };

    const sample = (title, icon) => ({
        code: 200,
        adList: [{
            adId: icon ? "page-icon" : "page-sample", title, desc: "A sample advert of the page's host",
            source: says("网页主机", "Page host"), icon: "", imgUrlList: [""], videoUrlList: [], videoRatio: [],
            logoUrl: "", clickBtnTxt: says("查看", "Open"), creativeType: 7, interactionType: 1,
        }],
        config: { closeBgBtn: false, isTest: false, isTextBtn: true, closeBtnWidth: 60, closeBtnHeight: 60, closePosX: 0, closePosY: 0 },
        icon: icon
            ? { type: 2, horizontal: "left", vertical: "middle", horizontal_num: 185, vertical_num: 0 }
            : { type: 0, horizontal: "right", vertical: "middle", horizontal_num: 20, vertical_num: 0 },
    });

    const policy = says(
        "黄铁工地隐私政策（网页示例）\n\n一、我们收集的信息\n本游戏在此浏览器中保存您的游戏进度：体力、金币、已解锁的关卡、皮肤和音量设置。"
        + "这些数据只保存在您的浏览器里，不会上传。\n\n二、广告\n游戏中的广告由宿主页面提供。观看激励视频可以获得体力或金币。\n\n"
        + "三、权限\n游戏不需要定位、通讯录或相机权限。振动仅用于游戏反馈。\n\n四、未成年人保护\n请合理安排游戏时间，注意休息。",
        "Yellow Iron privacy policy (page sample)\n\n1. What we keep\nThe game keeps your progress in this browser: energy, coins, "
        + "unlocked levels, skins and volume settings. Nothing of it leaves the browser.\n\n2. Adverts\nAdverts are shown by "
        + "the page that hosts the game. Watching a rewarded video grants energy or coins.\n\n3. Permissions\nThe game needs "
        + "no location, contacts or camera. Vibration is only used as game feedback.\n\n4. Young players\nPlease plan your "
        + "playing time and take breaks.");

    const layer = () => document.getElementById("host-layer");
    const answer = (method, arg) => {
        const why = window.yellowIronAnswer({ answer: method, arg });
        if (why) console.error("page host: " + method + " refused: " + why);
    };

    function element(tag, className, text) {
        const e = document.createElement(tag);
        if (className) e.className = className;
        if (text !== undefined) e.textContent = text;
        return e;
    }

    function toast(text) {
        const t = element("div", "host-toast", text);
        layer().appendChild(t);
        setTimeout(() => t.remove(), config.toastSeconds * 1000);
    }

    // A rewarded video: a countdown over the game; watched to the end it pays, skipped it does not.
    function video() {
        const cover = element("div", "host-cover host-video");
        cover.appendChild(element("h2", "", says("激励视频（网页主机的示例）", "Rewarded video (the page host's sample)")));
        const count = element("div", "count", String(config.videoSeconds));
        cover.appendChild(count);
        const skip = element("button", "close skip", says("跳过", "Skip"));
        cover.appendChild(skip);
        layer().appendChild(cover);
        let left = config.videoSeconds;
        const end = (watched) => {
            clearInterval(timer);
            cover.remove();
            answer(watched ? "callMsg" : "callFail", watched ? "success" : "skipped");
        };
        const timer = setInterval(() => {
            left -= 1;
            count.textContent = String(Math.max(left, 0));
            if (left <= 0) end(true);
        }, 1000);
        skip.addEventListener("click", () => end(false));
    }

    function interstitial() {
        const cover = element("div", "host-cover host-interstitial");
        cover.appendChild(element("h2", "", says("插屏广告\n(网页主机的示例)", "Interstitial advert (the page host's sample)")));
        const close = element("button", "close", "×");
        cover.appendChild(close);
        layer().appendChild(cover);
        const timer = setTimeout(() => cover.remove(), config.interstitialSeconds * 1000);
        close.addEventListener("click", () => {
            clearTimeout(timer);
            cover.remove();
        });
    }

    function showPolicy() {
        const cover = element("div", "host-cover host-policy-cover");
        cover.appendChild(element("div", "host-policy", policy));
        const close = element("button", "", says("关闭", "Close"));
        cover.appendChild(close);
        layer().appendChild(cover);
        close.addEventListener("click", () => cover.remove());
    }

    function ended() {
        const cover = element("div", "host-cover");
        cover.appendChild(element("h2", "", says("游戏已退出", "The game has ended")));
        const again = element("button", "", says("再玩一次", "Play again"));
        cover.appendChild(again);
        layer().appendChild(cover);
        again.addEventListener("click", () => location.reload());
    }

    // The safe-area inset in the game's canvas units: its canvas is 1280 x 720, matched to
    // the height on screens wider than that and to the width on narrower ones.
    function safeSize() {
        const insets = window.yellowIronSafeInsets();
        const w = window.innerWidth;
        const h = window.innerHeight;
        const side = Math.max(insets.left, insets.right);
        const unit = w / h >= 1280 / 720 ? 720 / h : 1280 / w;
        return Math.ceil(side * unit);
    }

    let shortcut = false;
    const handlers = {
        onChannelInfo: () => answer("callChannel", JSON.stringify({ ...config.channel, safeSize: safeSize() })),
        ADShowVideo: video,
        TestADShowVideo: video,
        TestADInterstitial: interstitial,
        ADShowNative: () => answer("callNaviteData", JSON.stringify(sample(says("黄铁工地：新机器进场", "Yellow Iron: new machines on site"), false))),
        TestADShowNative: () => handlers.ADShowNative(),
        showIconNavtive: () => answer("callIconNaviteData", JSON.stringify(sample(says("黄铁工地", "Yellow Iron"), true))),
        CustomizeImg: (arg) => answer("callImgArr", arg + "_QVD_"),
        ADShowAlert: (arg) => toast(arg),
        ADShowMoreExciting: () => toast(says("更多游戏：网页上没有", "More games: none on this page")),
        onShowSideCardView: () => toast(says("渠道侧边栏：网页上没有", "Channel side card: none on this page")),
        YinSiZhengCe: showPolicy,
        YinSiZhengCeVal: () => answer("callYSVal", policy),
        onVibrateShort: () => navigator.vibrate && navigator.vibrate(30),
        onVibrateLong: () => navigator.vibrate && navigator.vibrate(400),
        ADShowQuit: ended,
        onLogout: ended,
        onHasShortcutInstalled: () => answer("callBool", shortcut ? "true" : "false"),
        onInstallShortcut: () => {
            shortcut = true;
            answer("callBool", "true");
        },
        isStartupByShortcut: () => answer("callBool", "false"),
    };

    // Answers leave after the request returns, as a phone's host answers in its own time.
    const requests = [];
    window.yellowIronHost = {
        config,
        requests,
        request(name, arg) {
            requests.push({ name, arg });
            console.log("page host: " + name + ' "' + arg + '"');
            const handle = handlers[name];
            if (handle) setTimeout(() => handle(arg), 0);
        },
    };
})();
