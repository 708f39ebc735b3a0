#!/usr/bin/env python3
"""The browser build on a phone's screen in headless Chromium: boots to the home screen (read
from the event log the page prints to its console), plays level 1 by touch, then finds the
progress kept after a reload and after a browser restart, and that a second visit starts
offline. Screenshots go to the folder named by --shots."""
import argparse
import os
import socket
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from browser import PHONE, Browser  # noqa: E402
from pixels import decode_png, health_bars  # noqa: E402

# Positions on the 1080 x 1920 reference screen.
START_GAME = (540, 1650)
EXIT_YES = (730, 1075)
# The game-over popup's RETRY, from the centre of the screen (reference units, y down).
RETRY = (90, 450)
ATTEMPTS = 3
# The home screen's buttons, each placed from a corner or the centre of the screen in units of
# the reference layout (y down), and the popup each opens.
HOME_POPUPS = [("Settings", "top-right", -120, 560), ("Shop", "top-right", -120, 760),
               ("PlayerSelection", "centre", 0, 370), ("DailyReward", "top-left", 120, 560)]
# Where the hero walks while no enemy is on screen. It starts low on the map and the guards keep
# to the rooms above: a tap high on the screen walks it up round the walls (the camera follows,
# so the way leads on), swinging left and right to look into the side rooms.
LOOK_AROUND = [(540, 450), (880, 450), (200, 450), (540, 350), (830, 800), (250, 800)]
# The fight step looks for an enemy every SCAN_FRAMES frames (a quarter of a second at 60 a
# second); while it sees none, the hero walks towards one place for LOOK_SCANS looks.
SCAN_FRAMES = 15
LOOK_SCANS = 10
# The pictures the fight step reads are this many image pixels across the canvas, one a CSS
# pixel: a canvas the dynamic resolution drew at one canvas pixel per CSS pixel or less loses
# nothing, and an enemy's health bar keeps its three reds. Taking and reading one costs about
# half a second here.
FIGHT_WIDTH = 412


def anchored_css(browser, anchor, x, y):
    """Where a button placed x, y reference units from its anchor is on the page, in CSS pixels.
    The layout keeps the reference's proportions and scales to fit the narrower side, so on a phone
    taller than the reference the top and the bottom rows move apart."""
    width, height = browser.evaluate("[innerWidth, innerHeight]")
    scale = min(width / 1080.0, height / 1920.0)
    across, down = width / scale, height / scale
    origin = {"top-left": (0.0, 0.0), "top-right": (across, 0.0), "centre": (across / 2, down / 2)}[anchor]
    return (origin[0] + x) * scale, (origin[1] + y) * scale


def open_popups(browser):
    """How many popups are up, from the event log since the page opened."""
    opened = sum(1 for e in browser.events if e["event"] == "popup_opened")
    return opened - sum(1 for e in browser.events if e["event"] == "popup_closed")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def shown(name):
    return lambda e: e["event"] == "screen_shown" and e.get("screen") == name


def enemy_on_screen(browser):
    """Where an enemy stands on the page (CSS pixels), found by its health bar, or None."""
    box = browser.canvas_box()
    picture = decode_png(browser.picture(box, FIGHT_WIDTH))
    # Taps must not land on the buttons: the top row (pause) and the mine button, whose stock
    # badge has the bar's reds too. The layout scales with the width from 1080 units: the row is
    # 160 high; the mine button is 190 across, its centre 140 from the right and 330 from the
    # bottom.
    unit = picture.width / 1080.0
    right, bottom = picture.width, picture.height
    top_row = (0, 0, right, 170 * unit)
    mine_button = (right - 245 * unit, bottom - 435 * unit, right - 35 * unit, bottom - 225 * unit)
    bars = health_bars(picture, skip=[top_row, mine_button])
    if not bars:
        return None
    x, y = bars[0]
    # The bar floats beside the enemy, on either side, about two units away: well within the
    # five units in which a tap takes the enemy as the target.
    css = box[2] / picture.width
    return box[0] + x * css, box[1] + y * css


def fight(browser, seconds, since=0):
    """Plays the level by touch until a kill or the hero's death (in the events from `since`):
    taps an enemy it sees on screen (the hero takes it as its target, walks to it and fires),
    else walks the hero on to look for one. Returns the event and how many times an enemy was
    tapped."""
    end = time.monotonic() + seconds
    taps = looks = 0
    # Looks since the last tap: the hero keeps after a target that went out of view for a while
    # before it is sent on.
    idle = LOOK_SCANS

    def over():
        return next((e for e in browser.events[since:] if e["event"] in ("kill", "death")), None)

    while time.monotonic() < end and not over():
        spot = enemy_on_screen(browser)
        if spot:
            taps += 1
            browser.tap_css(*spot)
            idle = 0
        elif idle >= LOOK_SCANS:
            browser.tap(*LOOK_AROUND[looks % len(LOOK_AROUND)])
            looks += 1
            idle = 0
        else:
            idle += 1
        # Frames, not seconds: a loaded machine draws fewer and the game's time runs slower.
        browser.frames(SCAN_FRAMES)
    return over(), taps


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--shots", required=True)
    parser.add_argument("--promoservice")
    args = parser.parse_args()
    os.makedirs(args.shots, exist_ok=True)
    port = free_port()
    serve = [sys.executable, os.path.join(os.path.dirname(__file__), "serve.py"), "--root", args.site,
             "--port", str(port), "--bind", "127.0.0.1"]
    if args.promoservice:
        serve += ["--promoservice", args.promoservice]
    server = subprocess.Popen(serve, stdout=subprocess.PIPE, text=True)
    server.stdout.readline()
    url = "http://127.0.0.1:%d/?ads=none" % port
    browser = Browser()
    failures = []

    def check(condition, what):
        print(("ok   " if condition else "FAIL ") + what, flush=True)
        if not condition:
            failures.append(what)

    try:
        opened = time.monotonic()
        browser.open(url)
        browser.wait_for(shown("Launch"), 20, "the launch screen")
        print("launch screen %.2f s after opening the page" % (time.monotonic() - opened), flush=True)
        browser.pump(1.0)
        browser.screenshot(os.path.join(args.shots, "1-launch.png"))
        browser.wait_for(shown("Home"), 30, "the home screen")
        size = browser.evaluate("[innerWidth, innerHeight, devicePixelRatio, canvas.width, canvas.height]")
        box = browser.canvas_box()
        # Its sharpness follows the frame time: from the device's pixel ratio down to half a
        # canvas pixel per CSS pixel, the same on both axes.
        across, down = size[3] / size[0], size[4] / size[1]
        check(box == [0, 0, size[0], size[1]] and abs(across - down) < 0.01 and 0.49 <= across <= size[2] + 0.01,
              "the canvas fills the phone's screen, %.2f canvas pixels per CSS pixel %s" % (across, size))
        browser.pump(1.5)
        browser.screenshot(os.path.join(args.shots, "2-home.png"))

        audio = "(function(){var c=Module.SDL2&&Module.SDL2.audioContext;return c?c.state:'none';})()"
        before_touch = browser.evaluate(audio)

        # The back gesture on the home screen opens the exit popup (leaving goes through it).
        seen = len(browser.events)
        browser.evaluate("history.back()")
        popup = browser.wait_for(lambda e: e["event"] == "popup_opened", 10, "a popup after history back", seen)
        check(popup.get("popup") == "Exit", "history back on the home screen opens the %s popup" % popup.get("popup"))
        browser.pump(1.0)
        browser.screenshot(os.path.join(args.shots, "2-exit.png"))
        # Escape on a desktop browser is the back key too: it closes the popup.
        seen = len(browser.events)
        browser.key("Escape")
        browser.wait_for(lambda e: e["event"] == "popup_closed", 10, "the exit popup closing on Escape", seen)
        browser.pump(1.0)

        # A landscape phone says to turn it back; portrait plays again.
        browser.call("Emulation.setDeviceMetricsOverride", width=915, height=412, deviceScaleFactor=2.6, mobile=True,
                     screenOrientation={"type": "landscapePrimary", "angle": 90})
        browser.pump(0.5)
        check(browser.evaluate("document.getElementById('turn').classList.contains('shown')"),
              "a landscape phone shows the turn-back card")
        browser.screenshot(os.path.join(args.shots, "2-landscape.png"))
        browser.call("Emulation.setDeviceMetricsOverride", **PHONE)
        browser.pump(0.5)

        # Each of the home screen's popups opens by a tap on its button and closes on the back gesture.
        for name, anchor, x, y in HOME_POPUPS:
            seen = len(browser.events)
            browser.tap_css(*anchored_css(browser, anchor, x, y))
            popup = browser.wait_for(lambda e: e["event"] == "popup_opened", 10, "the %s popup" % name, seen)
            check(popup.get("popup") == name, "a tap on its button opens the %s popup (%s)" % (name, popup.get("popup")))
            browser.pump(0.8)
            browser.screenshot(os.path.join(args.shots, "2-%s.png" % name.lower()))
            seen = len(browser.events)
            browser.evaluate("history.back()")
            browser.wait_for(lambda e: e["event"] == "popup_closed", 10, "the %s popup closing on back" % name, seen)
            browser.pump(1.0)
            # The game may offer something by itself as one closes (free coins to a player with
            # none): the back gesture closes that too before the next button.
            while open_popups(browser) > 0:
                seen = len(browser.events)
                browser.evaluate("history.back()")
                browser.wait_for(lambda e: e["event"] == "popup_closed", 10, "an offered popup closing on back", seen)
                browser.pump(1.0)

        # Everything the first visit fetched, the offline worker's copy included.
        print("first visit downloaded %.2f MB" % (browser.bytes_received / 1e6), flush=True)
        check(browser.bytes_received <= 16e6, "the first download stays within 16 MB")

        browser.tap(*START_GAME)
        after_touch = browser.evaluate(audio)
        print("sound output before the first touch: %s, after it: %s" % (before_touch, after_touch), flush=True)
        check(after_touch == "running", "sound runs after the first touch")
        start = browser.wait_for(lambda e: e["event"] == "level_start", 30, "level_start after START GAME")
        check(start.get("level") == 1, "level 1 starts by a tap (%s)" % start.get("level"))
        browser.pump(2.0)
        browser.screenshot(os.path.join(args.shots, "3-level.png"))
        # The back gesture is the back key: during play it opens the pause popup, and again closes it.
        seen = len(browser.events)
        browser.evaluate("history.back()")
        popup = browser.wait_for(lambda e: e["event"] == "popup_opened", 10, "a popup after history back", seen)
        check(popup.get("popup") == "Pause", "history back opens the %s popup during play" % popup.get("popup"))
        browser.pump(1.0)
        browser.screenshot(os.path.join(args.shots, "4-back.png"))
        seen = len(browser.events)
        browser.evaluate("history.back()")
        browser.wait_for(lambda e: e["event"] == "popup_closed", 10, "the popup closing on a second back", seen)
        browser.pump(0.5)

        # The guard may win a fight: then, as a player would, the test taps RETRY on the
        # game-over popup and plays the level again.
        for attempt in range(1, ATTEMPTS + 1):
            fight_began = time.monotonic()
            seen = len(browser.events)
            fought, sightings = fight(browser, 480, seen)
            print("fight %d: %.1f s, an enemy seen and tapped %d times, ended by %s" %
                  (attempt, time.monotonic() - fight_began, sightings, fought and fought["event"]), flush=True)
            if not fought or fought["event"] != "death" or attempt == ATTEMPTS:
                break
            browser.wait_for(lambda e: e["event"] == "popup_opened" and e.get("popup") == "GameOver", 15,
                             "the game-over popup after the hero fell", seen)
            browser.pump(1.0)
            browser.screenshot(os.path.join(args.shots, "5-game-over.png"))
            again = len(browser.events)
            browser.tap_css(*anchored_css(browser, "centre", *RETRY))
            browser.wait_for(lambda e: e["event"] == "level_start", 30, "level_start after RETRY", again)
            browser.pump(2.0)
        browser.screenshot(os.path.join(args.shots, "5-fight.png"))
        check(fought is not None, "a kill or death by touch (%s)" % fought)
        won = next((e for e in browser.events if e["event"] == "level_complete"), None)
        check(won is not None, "level 1 is won by touch")

        # Hidden is the background: the game saves, stands still and its sound output sleeps.
        copies = browser.evaluate("Module.zandrelStorage.copies")
        browser.evaluate("Object.defineProperty(document,'hidden',{value:true,configurable:true});"
                         "document.dispatchEvent(new Event('visibilitychange'))")
        browser.pump(1.0)
        hidden_audio = browser.evaluate(audio)
        check(browser.evaluate("Module.zandrelStorage.copies") > copies, "going hidden copies the save to IndexedDB")
        check(hidden_audio == "suspended", "the sound sleeps while hidden (%s)" % hidden_audio)
        still = len(browser.events)
        browser.pump(1.0)
        check(len(browser.events) == still, "the game stands still while hidden")
        browser.evaluate("Object.defineProperty(document,'hidden',{value:false,configurable:true});"
                         "document.dispatchEvent(new Event('visibilitychange'))")
        browser.pump(1.0)
        check(browser.evaluate(audio) == "running", "the sound comes back when the page shows again")

        kept = browser.evaluate("new Promise(function(ok){var r=indexedDB.open('/save');"
                                "r.onsuccess=function(){ok(r.result.objectStoreNames.length)};"
                                "r.onerror=function(){ok(-1)}})")
        check(kept and kept > 0, "the saved game is in IndexedDB")

        browser.reload()
        browser.wait_for(shown("Home"), 40, "the home screen after a reload")
        browser.pump(1.0)
        # A fresh save writes the day's first visit on the home screen; a kept one has it already.
        check(not any(e["event"] == "store_write" and e.get("key") == "DailyRewardOpenDate" for e in browser.events),
              "the reload found the saved game (no first visit written again)")
        browser.screenshot(os.path.join(args.shots, "6-reloaded.png"))
        browser.tap(*START_GAME)
        again = browser.wait_for(lambda e: e["event"] == "level_start", 30, "level_start after the reload")
        # A level whose last enemy fell counts as won even before its popup paid.
        expected = 2 if won else 1
        check(again.get("level") == expected,
              "the reloaded game plays level %d (%s)" % (expected, again.get("level")))

        browser.restart()
        browser.open(url)
        browser.wait_for(shown("Home"), 40, "the home screen after a browser restart")
        browser.pump(1.0)
        check(not any(e["event"] == "store_write" and e.get("key") == "DailyRewardOpenDate" for e in browser.events),
              "the browser restart found the saved game")

        # A second visit without a network: the service worker's copy starts the game.
        browser.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                     uploadThroughput=-1)
        browser.open(url)
        browser.wait_for(shown("Home"), 40, "the home screen offline")
        browser.screenshot(os.path.join(args.shots, "7-offline.png"))
        check(browser.evaluate("navigator.serviceWorker.controller !== null"),
              "a second visit starts offline, from the offline copy")
        browser.call("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1,
                     uploadThroughput=-1)

        # Storage that refuses the save (as a browser in a private window or with site data
        # blocked): one clear message, and the game plays on.
        refuse = browser.call("Page.addScriptToEvaluateOnNewDocument", source=(
            "indexedDB.open = function() { throw new DOMException('site data is blocked', 'SecurityError'); };"))
        browser.open(url)
        browser.wait_for(shown("Launch"), 40, "the launch screen with storage refused")
        browser.pump(1.0)
        check(browser.evaluate("document.getElementById('storage').classList.contains('shown')"),
              "refused storage shows its message")
        browser.screenshot(os.path.join(args.shots, "8-storage-refused.png"))
        browser.wait_for(shown("Home"), 40, "the home screen with storage refused")
        browser.call("Page.removeScriptToEvaluateOnNewDocument", identifier=refuse["identifier"])

        # A browser without WebAssembly's vector instructions cannot run the game: it says so
        # instead of staying on the launch screen.
        old = browser.call("Page.addScriptToEvaluateOnNewDocument", source=(
            "WebAssembly.validate = function() { return false; };"
            "WebAssembly.instantiate = WebAssembly.instantiateStreaming = function() {"
            " return Promise.reject(new WebAssembly.CompileError('no vector instructions')); };"))
        browser.open(url)
        browser.pump(3.0)
        check(browser.evaluate("document.getElementById('failed').classList.contains('shown') && "
                               "document.getElementById('failed').textContent.indexOf('cannot run') >= 0"),
              "a browser too old for the game says so")
        browser.screenshot(os.path.join(args.shots, "9-old-browser.png"))
        browser.call("Page.removeScriptToEvaluateOnNewDocument", identifier=old["identifier"])

        # A fault inside the game stops it with a card saying so; a tap starts it again on the
        # saved game.
        browser.open(url)
        browser.wait_for(shown("Home"), 40, "the home screen before a fault")
        browser.pump(1.0)
        browser.evaluate("(function(){ try { abort('a fault for the test'); } catch (e) {} return true; })()")
        browser.pump(0.5)
        check(browser.evaluate("document.getElementById('failed').classList.contains('shown') && "
                               "document.getElementById('failed').textContent.indexOf('stopped') >= 0"),
              "a fault in the game shows that it stopped")
        browser.screenshot(os.path.join(args.shots, "10-stopped.png"))
        seen = len(browser.events)
        browser.tap_css(206, 450)
        browser.wait_for(shown("Home"), 40, "the home screen after tapping the stopped card", seen)
        browser.pump(1.0)
        check(not any(e["event"] == "store_write" and e.get("key") == "DailyRewardOpenDate"
                      for e in browser.events[seen:]),
              "a tap on it starts the game again on the saved game")

        # Leaving by the back gesture goes through the exit popup's YES: the quit saves and the
        # page is left.
        browser.open(url)
        browser.wait_for(shown("Home"), 40, "the home screen before leaving")
        browser.pump(1.0)
        seen = len(browser.events)
        browser.evaluate("history.back()")
        browser.wait_for(lambda e: e["event"] == "popup_opened" and e.get("popup") == "Exit", 10, "the exit popup", seen)
        browser.pump(1.0)
        browser.tap(*EXIT_YES)
        browser.wait_for(lambda e: e["event"] == "quit_requested", 10, "the quit after YES", seen)
        browser.pump(2.0)
        left = browser.evaluate("location.href")
        check(left == "about:blank" or browser.evaluate("document.getElementById('closed').classList.contains('shown')"),
              "YES leaves the page (now at %s)" % left)
    except AssertionError as error:
        failures.append(str(error).splitlines()[0])
        print("FAIL " + str(error), flush=True)
        try:
            browser.screenshot(os.path.join(args.shots, "failed.png"))
        except Exception:
            pass
    finally:
        browser.discard()
        server.terminate()
        server.wait()
    if failures:
        print("test-web: %d failed: %s" % (len(failures), "; ".join(failures)))
        return 1
    print("test-web: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
