#!/usr/bin/env python3
"""Makes the served site from Emscripten's output: the page, the launch screen's art the page
shows before the game's first frame, the install manifest with icons drawn here, the service
worker that keeps the offline copy, and a gzip copy of every file.
Prints the size of the first download, compressed as the server sends it."""
import gzip
import hashlib
import json
import math
import os
import shutil
import struct
import sys
import zlib

BACKGROUND = (16, 20, 24)


def png(size, pixel):
    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for x in range(size):
            rows.extend(pixel(x / size, y / size))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def icon_pixel(u, v):
    # The game's picture in one glance: a guard's vision cone reaching for the hero.
    dx, dy = u - 0.5, v - 0.5
    r = math.hypot(dx, dy)
    colour = BACKGROUND
    cx, cy = u - 0.30, v - 0.30
    angle = math.atan2(cy, cx)
    if 0.05 < math.hypot(cx, cy) < 0.62 and abs(angle - math.pi / 4) < 0.38:
        colour = (222, 196, 74)
    if math.hypot(u - 0.68, v - 0.68) < 0.11:
        colour = (236, 120, 48)
    if math.hypot(u - 0.27, v - 0.27) < 0.08:
        colour = (190, 52, 52)
    alpha = 255 if r < 0.5 else 0  # round, the launchers mask the rest
    return (*colour, alpha)


def main():
    built, site, assets = sys.argv[1], sys.argv[2], sys.argv[3]
    shutil.rmtree(site, ignore_errors=True)
    os.makedirs(site)
    shutil.copy(os.path.join(built, "zandrel.html"), os.path.join(site, "index.html"))
    for name in ("zandrel.js", "zandrel.wasm", "zandrel.data"):
        shutil.copy(os.path.join(built, name), os.path.join(site, name))
    for part, name in (("Launch/Background", "background"), ("Launch/Logo", "logo"), ("Slider/Back", "slider"),
                       ("Slider/Fill", "slider-fill")):
        shutil.copy(os.path.join(assets, "Sprites", "UI", part + ".png"), os.path.join(site, "launch-%s.png" % name))
    for size in (192, 512):
        with open(os.path.join(site, "icon-%d.png" % size), "wb") as f:
            f.write(png(size, icon_pixel))
    manifest = {
        "name": "Zandrel", "short_name": "Zandrel", "start_url": "./", "scope": "./",
        "display": "fullscreen", "orientation": "portrait",
        "background_color": "#101418", "theme_color": "#101418",
        "icons": [{"src": "icon-%d.png" % s, "sizes": "%dx%d" % (s, s), "type": "image/png", "purpose": "any maskable"}
                  for s in (192, 512)],
    }
    with open(os.path.join(site, "manifest.webmanifest"), "w") as f:
        json.dump(manifest, f, indent=2)
    files = sorted(os.listdir(site))
    digest = hashlib.sha256()
    for name in files:
        with open(os.path.join(site, name), "rb") as f:
            digest.update(name.encode() + f.read())
    worker = open(os.path.join(os.path.dirname(__file__), "sw.js")).read()
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(["./"] + files))
    with open(os.path.join(site, "sw.js"), "w") as f:
        f.write(worker)
    total = 0
    for name in sorted(os.listdir(site)):
        path = os.path.join(site, name)
        with open(path, "rb") as f:
            data = gzip.compress(f.read(), 9, mtime=0)
        with open(path + ".gz", "wb") as f:
            f.write(data)
        if name != "icon-512.png":
            total += len(data)
        print("site: %-22s %9d bytes, %9d gzipped" % (name, os.path.getsize(path), len(data)))
    print("site: first download %.2f MB compressed" % (total / 1e6))


if __name__ == "__main__":
    main()
