#!/usr/bin/env python3
"""Serves the web page (build/web/) on 127.0.0.1, as a real server should:

  scripts/serve-page.py [--port 8000] [--directory build/web]

A file with a precompressed copy beside it (NAME.br, NAME.gz, made by scripts/build-web.sh) is
sent as that copy, with Content-Encoding, to a browser whose Accept-Encoding takes it; the
copies are never asked for by name. A file named after its contents (NAME.0123456789.EXT) never
changes, so the browser may keep it for a year; the page and the service worker keep their
names from build to build and are checked with the server at every use (Cache-Control:
no-cache). With --port 0 the system picks the port; the first line printed names the address.
Each request is logged on standard error with the bytes of its answer's body."""

import argparse
import email.utils
import http.server
import os
import re
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".txt": "text/plain; charset=utf-8",
}
# The strongest first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
CONTENT_NAMED = re.compile(r"\.[0-9a-f]{10}\.[^./]+$")


def accepted(header):
    """The content codings an Accept-Encoding header takes (those with a q above 0)."""
    taken = set()
    for part in header.split(","):
        fields = [field.strip() for field in part.split(";")]
        coding = fields[0].lower()
        quality = 1.0
        for field in fields[1:]:
            if field.lower().startswith("q="):
                try:
                    quality = float(field[2:])
                except ValueError:
                    quality = 0.0
        if coding and quality > 0:
            taken.add(coding)
    return taken


class PageHandler(http.server.SimpleHTTPRequestHandler):
    server_version = "serve-page"
    protocol_version = "HTTP/1.1"
    # The bytes of the body an answer sends, for the log.
    sent_bytes = "-"

    def log_request(self, code="-", size="-"):
        super().log_request(code, self.sent_bytes if size == "-" else size)

    def do_GET(self):
        self.answer(with_body=True)

    def do_HEAD(self):
        self.answer(with_body=False)

    def answer(self, with_body):
        self.sent_bytes = "-"
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                self.send_response(301)
                self.send_header("Location", self.path.split("?", 1)[0] + "/")
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            path = os.path.join(path, "index.html")
        name = os.path.basename(path)
        if not os.path.isfile(path) or name.endswith((".gz", ".br")):
            self.send_error(404)
            return
        taken = accepted(self.headers.get("Accept-Encoding", ""))
        sent, coding, copies = path, None, False
        for candidate, suffix in ENCODINGS:
            if os.path.isfile(path + suffix):
                copies = True
                if coding is None and candidate in taken:
                    sent, coding = path + suffix, candidate
        modified = int(os.stat(path).st_mtime)
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if int(email.utils.parsedate_to_datetime(since).timestamp()) >= modified:
                    self.send_response(304)
                    self.cache_headers(name, copies)
                    self.end_headers()
                    return
            except (TypeError, ValueError):
                pass
        with open(sent, "rb") as f:
            body = f.read()
        self.sent_bytes = len(body) if with_body else 0
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(name)[1], "application/octet-stream"))
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", email.utils.formatdate(modified, usegmt=True))
        self.cache_headers(name, copies)
        self.end_headers()
        if with_body:
            self.wfile.write(body)

    def cache_headers(self, name, copies):
        if copies:
            self.send_header("Vary", "Accept-Encoding")
        if CONTENT_NAMED.search(name):
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        else:
            self.send_header("Cache-Control", "no-cache")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--directory", default=os.path.join(root, "build", "web"))
    options = parser.parse_args()
    if not os.path.isfile(os.path.join(options.directory, "index.html")):
        sys.exit("no %s/index.html: run scripts/build-web.sh first" % options.directory)

    def handler(*args, **kwargs):
        return PageHandler(*args, directory=options.directory, **kwargs)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler)
    print("Serving %s on http://127.0.0.1:%d/" % (options.directory, server.server_address[1]),
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
