#!/usr/bin/env python3
"""Figures of the browser build in headless Chromium on a phone's screen; asserts nothing.

Launch: how long the page takes until the launch screen shows (the page's own launch picture,
then the game's first frame), with where the time goes (download, compile, asset package).
Frame rate: the largest level's map with twelve enemies (an arena fight), frame times read from
the page's animation frames, in three runs of the same build: WebGL pinned at the screen's full
pixel ratio (the page as it drew before), WebGL with the resolution following the frame time,
and the page as it is (software drawing where WebGL runs on an emulated GPU, as here)."""
import json
import os
import socket
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from browser import Browser  # noqa: E402

LEVEL = 150  # a mixed level (two maps joined): the largest kind of map
ENEMIES = 12
SECONDS = 10
DISPLAY_INTERVAL = 1000.0 / 60  # headless Chromium's display
RUNS = [
    ("WebGL at the full pixel ratio (before)", {"path": "webgl", "sharp": True}),
    ("WebGL, dynamic resolution", {"path": "webgl"}),
    ("the page as it is (its own choice), dynamic resolution", None),
]

TIMELINE = """(function(){
  var at = {};
  performance.getEntriesByType('resource').forEach(function(r) {
    at[r.name.split('/').pop().split('?')[0]] = Math.round(r.responseEnd); });
  performance.getEntriesByType('mark').forEach(function(m) { at[m.name] = Math.round(m.startTime); });
  performance.getEntriesByType('paint').forEach(function(p) { at[p.name] = Math.round(p.startTime); });
  return at; })()"""


def percentile(values, share):
    values = sorted(values)
    return values[min(len(values) - 1, int(len(values) * share))] if values else 0.0


def launch(url):
    """Two visits of a fresh profile: the first from the network, the second from the offline copy."""
    browser = Browser()
    lines = []
    try:
        for visit in ("first visit", "second visit"):
            browser.open(url)
            end = time.monotonic() + 40
            at = {}
            while "zandrel-first-frame" not in at:
                if time.monotonic() > end:
                    return ["bench-web: launch: the game drew no frame in 40 s; the console said:\n  " +
                            "\n  ".join(browser.console[-20:])]
                browser.pump(0.1)
                at = browser.evaluate(TIMELINE) or {}
            lines.append("bench-web: launch, %s: page painted %s ms, launch picture %s ms, wasm %s ms, assets %s ms, runtime ready %s ms, "
                         "the game's launch screen (first frame) %s ms after opening" %
                         (visit, at.get("first-contentful-paint", "?"), at.get("zandrel-launch-picture", "?"),
                          at.get("zandrel.wasm", "cached"),
                          at.get("zandrel.data", "cached"), at.get("zandrel-runtime", "?"),
                          at.get("zandrel-first-frame", "?")))
            browser.pump(2.0)  # the offline copy is stored meanwhile
    finally:
        browser.discard()
    return lines


def animation_frames(browser):
    return browser.evaluate(
        "new Promise(function(done){var t=[];var end=performance.now()+%d;"
        "function f(now){t.push(now);if(now<end)requestAnimationFrame(f);else done(t);}"
        "requestAnimationFrame(f);})" % (SECONDS * 1000))


def gap_figures(times):
    gaps = [b - a for a, b in zip(times, times[1:])]
    # A frame that missed its display frame reads a whole display interval more.
    missed = sum(gap > 1.5 * DISPLAY_INTERVAL for gap in gaps)
    fps = len(gaps) / ((times[-1] - times[0]) / 1000.0)
    # Frames on time read 16.66 or 16.67 ms with the finer clock; 16.6 to 16.8 without.
    return ("%.1f fps, p95 frame time %.2f ms (target 16.7), median %.2f ms, %d of %d frames missed their "
                  "display frame" % (fps, percentile(gaps, 0.95), percentile(gaps, 0.5), missed, len(gaps)))


def empty_page(url):
    """The same count on a page of the site that does nothing: what the browser's clock reads
    for frames that all keep time."""
    browser = Browser()
    try:
        browser.open(url)
        return gap_figures(animation_frames(browser))
    finally:
        browser.discard()


def frames(url, pinned):
    browser = Browser()
    try:
        if pinned:
            browser.call("Page.addScriptToEvaluateOnNewDocument",
                         source="window.zandrelDrawing = %s;" % json.dumps(pinned))
        browser.open(url)
        end = time.monotonic() + 40
        while not any("arena: level" in line for line in browser.console):
            if time.monotonic() > end:
                return "the arena did not start; the console said:\n  " + "\n  ".join(browser.console[-20:])
            browser.pump(0.2)
        browser.pump(3.0)
        # The hero walks across while the frames are timed, so the fight is on.
        browser.drag(540, 960, 540, 300, 1.0)
        times = animation_frames(browser)
        costs = browser.evaluate("Module.zandrelFrameCosts.slice(-%d)" % max(1, len(times) - 1)) or [0]
        # Where the resolution ended: the canvas's backing store against the screen's pixels.
        canvas = browser.evaluate("(function(){var c=document.getElementById('canvas');"
                                  "var r=c.getBoundingClientRect();"
                                  "return [c.width,c.height,r.width*devicePixelRatio,r.height*devicePixelRatio];})()")
        renderer = next((line for line in browser.console if "drawing" in line and "canvas at" not in line),
                        "drawing ?")
        changes = max(0, sum("canvas at" in line for line in browser.console) - 1)
    finally:
        browser.discard()
    if len(times) < 2:
        return "no frames were drawn"
    return ("%s; game's own work median %.1f ms, p95 %.1f ms; ended at %dx%d of %dx%d pixels (%.0f%%), "
            "%d resolution changes; %s" %
            (gap_figures(times), percentile(costs, 0.5), percentile(costs, 0.95),
             canvas[0], canvas[1], canvas[2], canvas[3], 100.0 * canvas[0] * canvas[1] / (canvas[2] * canvas[3]),
             changes, renderer.replace("[info] ", "")))


def load():
    with open("/proc/loadavg") as f:
        return "load average " + " ".join(f.read().split()[:3])


def main():
    site = sys.argv[1]
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        port = s.getsockname()[1]
    # Cross-origin isolated, the page's clock reads to 5 microseconds: at its usual 0.1 ms, frames
    # that all keep time read 16.6 to 16.8 ms.
    server = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__), "serve.py"), "--root", site,
                               "--port", str(port), "--bind", "127.0.0.1", "--isolated"],
                              stdout=subprocess.PIPE, text=True)
    server.stdout.readline()
    base = "http://127.0.0.1:%d/?ads=none" % port
    try:
        print("bench-web: phone screen 412x915 at pixel ratio 2.6, %s" % load(), flush=True)
        for line in launch(base):
            print(line, flush=True)
        print("bench-web: level %d map, %d enemies, %d s of frames per run" % (LEVEL, ENEMIES, SECONDS), flush=True)
        print("bench-web: an empty page, for the clock's own reading: %s" %
              empty_page("http://127.0.0.1:%d/manifest.webmanifest" % port), flush=True)
        for name, pinned in RUNS:
            print("bench-web: %s: %s" % (name, frames(base + "&arena=%d&enemies=%d" % (LEVEL, ENEMIES), pinned)),
                  flush=True)
        print("bench-web: %s" % load())
    finally:
        server.terminate()
        server.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
