#!/usr/bin/env python3
"""Frame rate of the browser build in headless Chromium on a phone's screen: the largest level's
map with twelve enemies (an arena fight), frame times read from the page's animation frames.
Prints figures; asserts nothing."""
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


def main():
    site = sys.argv[1]
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        port = s.getsockname()[1]
    server = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__), "serve.py"), "--root", site,
                               "--port", str(port), "--bind", "127.0.0.1"], stdout=subprocess.PIPE, text=True)
    server.stdout.readline()
    browser = Browser()
    try:
        browser.open("http://127.0.0.1:%d/?ads=none&arena=%d&enemies=%d" % (port, LEVEL, ENEMIES))
        end = time.monotonic() + 40
        while not any("arena: level" in line for line in browser.console):
            if time.monotonic() > end:
                print("bench-web: the arena did not start; the console said:\n  " + "\n  ".join(browser.console[-20:]))
                return 1
            browser.pump(0.2)
        browser.pump(3.0)
        # The hero walks across while the frames are timed, so the fight is on.
        browser.drag(540, 960, 540, 300, 1.0)
        times = browser.evaluate(
            "new Promise(function(done){var t=[];var end=performance.now()+%d;"
            "function f(now){t.push(now);if(now<end)requestAnimationFrame(f);else done(t);}"
            "requestAnimationFrame(f);})" % (SECONDS * 1000))
        costs = sorted(browser.evaluate("Module.zandrelFrameCosts.slice(-%d)" % max(1, len(times) - 1)) or [0])
        renderer = next((line for line in browser.console if "drawing" in line), "?")
    finally:
        browser.discard()
        server.terminate()
        server.wait()
    frames = sorted(b - a for a, b in zip(times, times[1:]))
    if not frames:
        print("bench-web: no frames were drawn")
        return 1
    p95 = frames[min(len(frames) - 1, int(len(frames) * 0.95))]
    fps = len(frames) / ((times[-1] - times[0]) / 1000.0)
    print("bench-web: level %d map, %d enemies, 412x915 at pixel ratio 2.6, %s" % (LEVEL, ENEMIES, renderer))
    print("bench-web: %.1f fps over %d frames, p95 frame time %.1f ms (target 16.7 ms), median %.1f ms" %
          (fps, len(frames), p95, frames[len(frames) // 2]))
    print("bench-web: the game's own work per frame (update and drawing calls): median %.1f ms, p95 %.1f ms" %
          (costs[len(costs) // 2], costs[min(len(costs) - 1, int(len(costs) * 0.95))]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
