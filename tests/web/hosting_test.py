"""The page folder as a host serves it: the module under names of its contents (the page and the
service worker under their own), a precompressed copy beside every text and module file, and the
page working when served as the README's hosting section says, from those copies."""
import gzip
import hashlib
import json
import os
import re
import unittest

import page

HASHED = re.compile(r"^sightmere\.([0-9a-f]{16})\.(js|wasm)$")
# What a host compresses: everything but the pictures, which are compressed already.
COMPRESSED = (".html", ".js", ".wasm", ".webmanifest")


class HostHandler(page.QuietHandler):
    """Serves as the README's hosting section says: the precompressed copy where the browser takes
    gzip, hashed names kept for a year and never asked again, everything else asked again at
    every visit."""

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        packed = path + ".gz"
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not os.path.isfile(packed):
            return super().send_head()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(os.path.getsize(packed)))
        self.end_headers()
        return open(packed, "rb")

    def end_headers(self):
        name = os.path.basename(self.translate_path(self.path))
        self.send_header("Cache-Control", "public, max-age=31536000, immutable"
                         if HASHED.match(name) else "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()


def module_files():
    return sorted(f.name for f in page.PAGE.iterdir() if f.name.startswith("sightmere"))


class NamesTest(unittest.TestCase):
    def test_the_module_is_named_after_its_contents(self):
        named = {}
        for name in module_files():
            if name.endswith(".gz"):
                continue
            match = HASHED.match(name)
            self.assertIsNotNone(match, name)
            self.assertEqual(match.group(1),
                             hashlib.sha256((page.PAGE / name).read_bytes()).hexdigest()[:16])
            named[match.group(2)] = name
        self.assertEqual(set(named), {"js", "wasm"})
        html = (page.PAGE / "index.html").read_text()
        self.assertIn('<script async src="%s">' % named["js"], html)
        self.assertIn('<link rel="preload" href="%s"' % named["wasm"], html)
        # The script names its WebAssembly file by its hashed name.
        self.assertIn('"%s"' % named["wasm"], (page.PAGE / named["js"]).read_text())
        worker = (page.PAGE / "service-worker.js").read_text()
        kept = json.loads("[" + re.search(r"const FILES = \[(.*)\];", worker).group(1) + "]")
        self.assertLessEqual({"index.html", named["js"], named["wasm"]}, set(kept))

    def test_every_text_and_module_file_has_its_compressed_copy(self):
        files = {f.name for f in page.PAGE.iterdir()}
        for name in sorted(files):
            with self.subTest(name):
                if name.endswith(".gz"):
                    self.assertIn(name[:-3], files)
                elif name.endswith(COMPRESSED):
                    self.assertIn(name + ".gz", files)
                    self.assertEqual(gzip.decompress((page.PAGE / (name + ".gz")).read_bytes()),
                                     (page.PAGE / name).read_bytes())


class HostedTest(page.PageTest):
    @classmethod
    def setUpClass(cls):
        cls.server = page.Server(handler_class=HostHandler)
        cls.driver = page.start_browser(cls.width, cls.height, cls.mobile)

    def encodings(self):
        """The encoding of every response of the page's own files, by file name."""
        seen = {}
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.responseReceived":
                response = message["params"]["response"]
                headers = {k.lower(): v for k, v in response["headers"].items()}
                name = response["url"].rsplit("/", 1)[-1] or "index.html"
                seen[name] = headers.get("content-encoding")
        return seen

    def test_works_from_the_compressed_copies_twice(self):
        for visit in ("first", "second"):
            with self.subTest(visit):
                self.driver.get_log("performance")
                self.open(self.server.origin + "/")
                self.keys("100")
                self.assertEqual(self.values(), ("100", "35.7", "0", "0", "35.7"))
        self.driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        self.driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        try:
            self.driver.get_log("performance")
            self.open(self.server.origin + "/")
            encodings = self.encodings()
        finally:
            self.driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": False})
            self.driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": False})
        module = [name for name in module_files() if not name.endswith(".gz")]
        self.assertEqual({name: encodings.get(name) for name in ["index.html", *module]},
                         {name: "gzip" for name in ["index.html", *module]})


if __name__ == "__main__":
    unittest.main()
