#!/usr/bin/env python3
"""Serves the browser build and hands /vOve/ (the cross-promotion service) through to the local
service on the same origin, so the page reaches it without cross-origin rules. Files go out
gzip-compressed when the browser takes it (site.py writes the .gz beside each). With a certificate
(--tls-cert, --tls-key) it serves HTTPS, and hands out the authority that signed it (--tls-ca) at
/zandrel-local-ca.crt for a phone to trust."""
import argparse
import hashlib
import http.server
import os
import re
import signal
import socket
import ssl
import subprocess
import sys
import urllib.error
import urllib.request

TYPES = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
    ".data": "application/octet-stream", ".webmanifest": "application/manifest+json",
    ".png": "image/png", ".json": "application/json",
}


CA_NAME = "zandrel-local-ca.crt"


def explain_trust(address, ca):
    """How a phone comes to trust this machine's certificate authority (once per phone)."""
    with open(ca) as f:
        der = ssl.PEM_cert_to_DER_cert(f.read())
    fingerprint = ":".join("%02X" % b for b in hashlib.sha256(der).digest())
    print("to trust it on a phone (once): open %s%s, accept the warning for that one download, then\n"
          "  Android: Settings > Security > Encryption & credentials > Install a certificate > CA certificate\n"
          "  iPhone: Settings > Profile Downloaded > Install, then General > About > Certificate Trust Settings\n"
          "  and check its SHA-256 fingerprint there: %s" % (address, CA_NAME, fingerprint), flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--bind", default="0.0.0.0")
    parser.add_argument("--promoservice", help="the service's program, started on a free port")
    parser.add_argument("--promo-arg", action="append", default=[], help="a switch for the service")
    parser.add_argument("--isolated", action="store_true",
                        help="serve the page cross-origin isolated, whose clock reads to 5 microseconds, not 100")
    parser.add_argument("--tls-cert", help="the server's certificate (PEM): serve HTTPS")
    parser.add_argument("--tls-key", help="its private key (PEM)")
    parser.add_argument("--tls-ca", help="the authority's certificate, handed out for phones to trust")
    args = parser.parse_args()
    root = os.path.abspath(args.root)

    promo_address = None
    promo = None
    if args.promoservice:
        promo = subprocess.Popen([args.promoservice, "--port", "0", *args.promo_arg],
                                 stdout=subprocess.PIPE, text=True)
        line = promo.stdout.readline()
        match = re.search(r"(http://127\.0\.0\.1:\d+)", line)
        if not match:
            sys.exit("serve: the cross-promotion service did not start: " + line.strip())
        promo_address = match.group(1)

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, fmt, *values):
            if os.environ.get("ZANDREL_SERVE_LOG"):
                super().log_message(fmt, *values)

        def do_GET(self):
            if self.path.startswith("/vOve/"):
                return self.forward(None)
            if args.tls_ca and self.path.split("?", 1)[0] == "/" + CA_NAME:
                with open(args.tls_ca, "rb") as f:
                    self.wfile.write(self.answer(200, "application/x-x509-ca-cert", f.read()))
                return
            self.send_file()

        def do_HEAD(self):
            self.send_file(head=True)

        def do_POST(self):
            length = int(self.headers.get("Content-Length") or 0)
            body = self.rfile.read(length)
            if self.path.startswith("/vOve/"):
                return self.forward(body)
            self.answer(405, "text/plain", b"no such thing to post to")

        def answer(self, status, kind, body, extra=()):
            self.send_response(status)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(body)))
            # The service worker keeps the offline copy; the browser asks here each time.
            self.send_header("Cache-Control", "no-cache")
            for name, value in extra:
                self.send_header(name, value)
            if args.isolated:
                self.send_header("Cross-Origin-Opener-Policy", "same-origin")
                self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
            self.end_headers()
            return body

        def send_file(self, head=False):
            path = self.path.split("?", 1)[0].split("#", 1)[0]
            if path == "/":
                path = "/index.html"
            file = os.path.normpath(os.path.join(root, path.lstrip("/")))
            if not file.startswith(root + os.sep) or not os.path.isfile(file):
                body = self.answer(404, "text/plain", b"not found")
                if not head:
                    self.wfile.write(body)
                return
            kind = TYPES.get(os.path.splitext(file)[1], "application/octet-stream")
            extra = []
            if "gzip" in (self.headers.get("Accept-Encoding") or "") and os.path.isfile(file + ".gz"):
                file += ".gz"
                extra.append(("Content-Encoding", "gzip"))
            extra.append(("Vary", "Accept-Encoding"))
            # The offline worker fetches every file once more on install; a tag lets that be a
            # short "not modified" instead of a second download.
            stat = os.stat(file)
            tag = '"%x-%x"' % (stat.st_size, int(stat.st_mtime_ns))
            extra.append(("ETag", tag))
            if self.headers.get("If-None-Match") == tag:
                self.send_response(304)
                self.send_header("ETag", tag)
                self.send_header("Cache-Control", "no-cache")
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            with open(file, "rb") as f:
                body = f.read()
            self.answer(200, kind, body, extra)
            if not head:
                self.wfile.write(body)

        def forward(self, body):
            if not promo_address:
                self.wfile.write(self.answer(503, "text/plain", b"no cross-promotion service here"))
                return
            request = urllib.request.Request(promo_address + self.path, data=body, method=self.command)
            if body is not None:
                request.add_header("Content-Type", self.headers.get("Content-Type", "application/octet-stream"))
            try:
                with urllib.request.urlopen(request, timeout=30) as reply:
                    status, kind, data = reply.status, reply.headers.get("Content-Type", ""), reply.read()
            except urllib.error.HTTPError as error:
                status, kind, data = error.code, error.headers.get("Content-Type", ""), error.read()
            except OSError as error:
                self.wfile.write(self.answer(502, "text/plain", str(error).encode()))
                return
            # The list names its icons at the service's own address: the page's origin instead.
            origin = scheme + "://" + (self.headers.get("Host") or "127.0.0.1:%d" % args.port)
            data = data.replace(promo_address.encode(), origin.encode())
            self.wfile.write(self.answer(status, kind, data))

    # Stopped by a signal (a test ending, Ctrl-C) the service it started goes with it.
    def stop(signum, frame):
        raise KeyboardInterrupt
    signal.signal(signal.SIGTERM, stop)

    scheme = "https" if args.tls_cert else "http"
    if args.tls_cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.tls_cert, args.tls_key)

        class Server(http.server.ThreadingHTTPServer):
            daemon_threads = True

            # The handshake runs on the request's own thread, so a slow or refusing client
            # (a phone that does not trust the certificate yet) holds up no one else.
            def finish_request(self, request, client_address):
                request.settimeout(30)
                try:
                    request = context.wrap_socket(request, server_side=True)
                except (ssl.SSLError, OSError):
                    return
                super().finish_request(request, client_address)
    else:
        Server = http.server.ThreadingHTTPServer
    server = Server((args.bind, args.port), Handler)
    print("serving the game on %s://127.0.0.1:%d/" % (scheme, server.server_address[1]), flush=True)
    try:
        # The address this machine would reach the network from (nothing is sent).
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
            probe.connect(("192.0.2.1", 9))
            lan = probe.getsockname()[0]
        if not lan.startswith("127.") and args.bind == "0.0.0.0":
            print("on a phone on the same network: %s://%s:%d/" % (scheme, lan, server.server_address[1]), flush=True)
            if args.tls_ca:
                explain_trust("%s://%s:%d/" % (scheme, lan, server.server_address[1]), args.tls_ca)
    except OSError:
        pass
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        if promo:
            promo.terminate()
            promo.wait()


if __name__ == "__main__":
    main()
