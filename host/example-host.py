#!/usr/bin/env python3
"""A small host for the game's --host pipe: starts the game, answers its requests as a phone
host would and prints what it does. Usage:

    host/example-host.py [path/to/yellow-iron] [more flags for the game...]

It answers the channel record (with the advert icon on), lets every rewarded video succeed
after a second, sends the policy text, answers the shortcut questions and the icon advert the
main menu then asks for, prints the advert reports and, once the game is up, asks it to draw
a native advert."""
import json
import subprocess
import sys
import threading
import time

game = sys.argv[1] if len(sys.argv) > 1 else "build/release/app/yellow-iron"
proc = subprocess.Popen([game, "--host", "pipe", *sys.argv[2:]], stdin=subprocess.PIPE,
                        stdout=subprocess.PIPE, text=True, encoding="utf-8", errors="replace")
lock = threading.Lock()


def answer(method, arg=""):
    with lock:
        proc.stdin.write(json.dumps({"answer": method, "arg": arg}, ensure_ascii=False) + "\n")
        proc.stdin.flush()


CHANNEL = {"channelName": "other", "platform": "Android", "ysclBtn": True, "showExit": True,
           "showAdIcon": True, "AGE": 2, "SCIauthor": "Example host", "SCInumber": "2025SR0000001"}
NATIVE = {"code": 200, "adList": [{"adId": "example-1", "title": "A native advert from the example host",
                                   "source": "example-host.py", "clickBtnTxt": "Open", "creativeType": 7,
                                   "imgUrlList": [""]}],
          "config": {"closeBgBtn": False, "isTest": True, "isTextBtn": True, "closeBtnWidth": 60,
                     "closeBtnHeight": 60, "closePosX": 0, "closePosY": 0}}

for raw in proc.stdout:
    try:
        line = json.loads(raw)
    except ValueError:
        continue
    if "error" in line:
        print("game refused a line:", line["error"])
        continue
    if "request" not in line:
        continue  # e.g. the --summary line
    name, arg = line["request"], line.get("arg", "")
    print("request", name, repr(arg[:60]))
    if name == "onReady":
        threading.Timer(3.0, lambda: answer("callNaviteData", json.dumps(NATIVE))).start()
    elif name == "showIconNavtive":
        # A mini icon at the left, between the main menu's side entries and its Play button.
        icon = dict(NATIVE, icon={"type": 2, "horizontal": "left", "vertical": "middle",
                                  "horizontal_num": 185, "vertical_num": 0})
        answer("callIconNaviteData", json.dumps(icon))
    elif name == "onChannelInfo":
        answer("callChannel", json.dumps(CHANNEL))
    elif name in ("ADShowVideo", "TestADShowVideo"):
        threading.Timer(1.0, lambda: answer("callMsg", "success")).start()
    elif name == "CustomizeImg":
        answer("callImgArr", arg + "_QVD_")
    elif name == "YinSiZhengCeVal":
        answer("callYSVal", "The example host's privacy policy.\n\nNothing leaves this machine.")
    elif name in ("onHasShortcutInstalled", "isStartupByShortcut"):
        answer("callBool", "false")
    elif name == "onInstallShortcut":
        answer("callBool", "true")
    elif name in ("ADShowQuit", "onLogout"):
        proc.terminate()  # a phone host ends the app itself
        break
proc.wait()
