"""Drives Debian's Chromium, headless, over its DevTools protocol on a pipe (no network port):
a phone's screen and touch, the page's console (where the game prints its event log), taps,
drags, reloads and screenshots."""
import base64
import fcntl
import json
import os
import shutil
import subprocess
import tempfile
import time

PHONE = {"width": 412, "height": 915, "deviceScaleFactor": 2.6, "mobile": True}


class Browser:
    def __init__(self, profile=None, phone=PHONE):
        self.own_profile = profile is None
        self.profile = profile or tempfile.mkdtemp(prefix="zandrel-chromium-")
        self.phone = phone
        self.next_id = 0
        self.events = []
        self.console = []
        self.bytes_received = 0  # over the network, as sent (compressed), since the start
        self.buffer = b""
        self.start()

    def start(self):
        command = shutil.which("chromium") or "chromium"
        flags = ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--no-default-browser-check", "--mute-audio", "--autoplay-policy=user-gesture-required",
                 "--user-data-dir=" + self.profile, "--remote-debugging-pipe"]
        # Chromium's sandbox cannot start as root; anyone else keeps it.
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        to_browser_read, self.to_browser = os.pipe()
        self.from_browser, from_browser_write = os.pipe()
        # The protocol pipe is the child's descriptors 3 (commands in) and 4 (answers out).
        # The pipe's own ends may already be 3 or 4 (a caller with those free): each is first copied
        # above them, so that putting it in place is a real copy and drops close-on-exec.
        def wire():
            read = fcntl.fcntl(to_browser_read, fcntl.F_DUPFD, 10)
            write = fcntl.fcntl(from_browser_write, fcntl.F_DUPFD, 10)
            os.dup2(read, 3)
            os.dup2(write, 4)
        # Only descriptors 3 and 4 are inheritable in the child (os.pipe's are close-on-exec).
        self.process = subprocess.Popen([command, *flags, "about:blank"], close_fds=False, preexec_fn=wire,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self.session = None
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.call("Network.enable")
        self.call("Emulation.setDeviceMetricsOverride", **self.phone)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def close(self):
        try:
            self.call("Browser.close", browser=True)
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self.to_browser)
        os.close(self.from_browser)

    def restart(self):
        """Closes the browser and opens it again on the same profile, as a player would."""
        self.close()
        self.start()

    def discard(self):
        self.close()
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)

    # --- the protocol ---------------------------------------------------------------------
    def call(self, method, browser=False, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if self.session and not browser:
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        while True:
            reply = self.read()
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})

    def read(self, timeout=60.0):
        while b"\0" not in self.buffer:
            chunk = os.read(self.from_browser, 1 << 20)
            if not chunk:
                raise RuntimeError("the browser closed its pipe")
            self.buffer += chunk
        raw, self.buffer = self.buffer.split(b"\0", 1)
        message = json.loads(raw)
        if "method" in message:
            self.on_event(message)
        return message

    def on_event(self, message):
        if message["method"] == "Runtime.consoleAPICalled":
            text = " ".join(str(arg.get("value", arg.get("description", ""))) for arg in message["params"]["args"])
            self.console.append(text)
            if text.startswith("{"):
                try:
                    event = json.loads(text)
                except ValueError:
                    return
                if isinstance(event, dict) and "event" in event:
                    self.events.append(event)
        elif message["method"] == "Network.loadingFinished":
            self.bytes_received += message["params"].get("encodedDataLength", 0)
        elif message["method"] == "Runtime.exceptionThrown":
            self.console.append("exception: " + json.dumps(message["params"]["exceptionDetails"])[:500])

    def pump(self, seconds):
        """Lets the page run for a while, collecting what it prints."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            try:
                self.evaluate("1")
            except RuntimeError as error:
                # A page on its way to the next document answers nothing for a moment.
                if "navigated or closed" not in str(error) and "context" not in str(error):
                    raise
            time.sleep(0.05)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        return result.get("result", {}).get("value")

    # --- what a player does -----------------------------------------------------------------
    def open(self, url):
        self.events.clear()
        self.call("Page.navigate", url=url)

    def reload(self):
        self.events.clear()
        self.call("Page.reload", ignoreCache=False)

    def wait_for(self, predicate, timeout, what, since=0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for event in self.events[since:]:
                if predicate(event):
                    return event
            self.pump(0.1)
        raise AssertionError("waited %.0f s for %s; the console said:\n  %s" % (timeout, what, "\n  ".join(self.console[-30:])))

    def touch(self, kind, x, y):
        points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": 1, "radiusX": 4, "radiusY": 4, "force": 1}]
        self.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def reference_to_css(self, x, y):
        """The game's 1080 x 1920 reference position at the canvas's place on the page."""
        box = self.canvas_box()
        return box[0] + x / 1080.0 * box[2], box[1] + y / 1920.0 * box[3]

    def canvas_box(self):
        """The canvas's place on the page in CSS pixels: (left, top, width, height)."""
        return self.evaluate("(function(){var r=document.getElementById('canvas').getBoundingClientRect();"
                             "return [r.left,r.top,r.width,r.height];})()")

    def frames(self, count):
        """Waits until the page has drawn `count` more animation frames (the game runs one a
        frame), however slowly the machine draws them; a page that draws none gives up after 5 s."""
        self.evaluate("Promise.race([new Promise(function(done){var n=%d;function next(){if(--n<0)done();"
                      "else requestAnimationFrame(next);}next();}),"
                      "new Promise(function(done){setTimeout(done,5000);})])" % count)

    def tap(self, x, y, hold=0.08):
        self.tap_css(*self.reference_to_css(x, y), hold=hold)

    def tap_css(self, cx, cy, hold=0.08):
        # The game reads a press on its next frame; a release within the same frame would hide it.
        self.touch("touchStart", cx, cy)
        self.pump(hold)
        self.frames(2)
        self.touch("touchEnd", cx, cy)

    def drag(self, x1, y1, x2, y2, seconds, steps=20):
        ax, ay = self.reference_to_css(x1, y1)
        bx, by = self.reference_to_css(x2, y2)
        self.touch("touchStart", ax, ay)
        for i in range(1, steps + 1):
            self.pump(seconds / steps)
            self.touch("touchMove", ax + (bx - ax) * i / steps, ay + (by - ay) * i / steps)
        self.touch("touchEnd", bx, by)

    def key(self, name, code=27):
        for kind in ("rawKeyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=name, code=name, windowsVirtualKeyCode=code,
                      nativeVirtualKeyCode=code)
            self.pump(0.05)

    def picture(self, box, width):
        """The page inside box = (left, top, width, height) in CSS pixels, as PNG bytes about
        `width` image pixels across (a small one is quick to take and to read)."""
        # The clip's scale is on top of the device's pixel ratio.
        scale = width / (box[2] * self.evaluate("devicePixelRatio"))
        clip = {"x": box[0], "y": box[1], "width": box[2], "height": box[3], "scale": scale}
        return base64.b64decode(self.call("Page.captureScreenshot", format="png", clip=clip)["data"])

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
