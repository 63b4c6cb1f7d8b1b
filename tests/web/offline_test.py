"""Offline and installable: after one visit the page works with no network; it asks for nothing
but its own files; its manifest names the icon at 192 and 512 pixels, whole-factor enlargements
of the same 32 x 32 pixels; the single file works opened from disk."""
import hashlib
import json
import re
import struct
import unittest
import zlib

import page


def png_pixels(path):
    """The RGBA rows of a PNG written without filters, as the build writes the icons."""
    data = path.read_bytes()
    width, height = struct.unpack(">II", data[16:24])
    chunks, at = b"", 8
    while at < len(data):
        (size,), kind = struct.unpack(">I", data[at:at + 4]), data[at + 4:at + 8]
        if kind == b"IDAT":
            chunks += data[at + 8:at + 8 + size]
        at += 12 + size
    raw = zlib.decompress(chunks)
    row = width * 4 + 1
    return width, height, [raw[y * row + 1:(y + 1) * row] for y in range(height)]


class OfflineTest(page.PageTest):
    def compute(self):
        self.keys("100")
        return self.values()

    def requests(self):
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls

    def test_works_with_no_network_after_one_visit(self):
        self.driver.execute_async_script(
            "navigator.serviceWorker.ready.then(() => arguments[0]())")
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        try:
            self.open(self.server.origin + "/")
            self.assertEqual(self.compute(), ("100", "35.7", "0", "0", "35.7"))
        finally:
            self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 0, "downloadThroughput": -1,
                "uploadThroughput": -1})

    def test_the_cache_is_named_after_the_files_contents(self):
        worker = (page.PAGE / "service-worker.js").read_text()
        name = re.search(r'const CACHE = "([^"]+)"', worker).group(1)
        files = json.loads("[" + re.search(r"const FILES = \[(.*)\];", worker).group(1) + "]")
        contents = "".join("%s %s\n" % (f, hashlib.sha256((page.PAGE / f).read_bytes()).hexdigest())
                           for f in files if f != "./")
        self.assertEqual(name, "sightmere-" + hashlib.sha256(contents.encode()).hexdigest()[:16])
        self.driver.execute_async_script(
            "navigator.serviceWorker.ready.then(() => arguments[0]())")
        self.wait_for(lambda: name in self.driver.execute_async_script(
            "caches.keys().then(arguments[0])"))

    def test_asks_for_nothing_but_its_own_files(self):
        self.driver.get_log("performance")
        self.open(self.server.origin + "/")
        self.compute()
        urls = self.requests()
        self.assertTrue(urls)
        for url in urls:
            self.assertTrue(url.startswith(self.server.origin + "/") or url.startswith("data:"),
                            url)

    def test_the_manifest_and_its_icons(self):
        manifest = json.loads((page.PAGE / "manifest.webmanifest").read_text())
        self.assertEqual(manifest["start_url"], "./")
        icons = {icon["sizes"]: icon["src"] for icon in manifest["icons"]}
        self.assertEqual(set(icons), {"192x192", "512x512"})
        _, _, small = png_pixels(page.PAGE / icons["192x192"])
        for sizes, src in icons.items():
            with self.subTest(sizes):
                width, height, rows = png_pixels(page.PAGE / src)
                self.assertEqual("%dx%d" % (width, height), sizes)
                factor = width // 32
                self.assertEqual(factor * 32, width)
                # Every pixel is that of its 32 x 32 source pixel: the same as the 192 icon's.
                for y in range(0, height, 7):
                    for x in range(0, width, 5):
                        source = (y // factor * 6, x // factor * 6)
                        self.assertEqual(rows[y][4 * x:4 * x + 4],
                                         small[source[0]][4 * source[1]:4 * source[1] + 4])
        self.assertIn('rel="manifest"', (page.PAGE / "index.html").read_text())


class SingleFileTest(page.PageTest):
    def setUp(self):
        self.open(page.SINGLE_FILE.as_uri())

    def test_works_opened_from_disk(self):
        self.keys("100")
        self.assertEqual(self.values(), ("100", "35.7", "0", "0", "35.7"))
        self.click("Altitude2")
        self.select_all()
        self.keys("10")
        self.assertEqual(self.values()[4], "47.0")
        self.click("BoutonEn")
        self.assertEqual(self.element("LabHaut").text, "Height in m")
        self.click("Altitude1")
        self.select_all()
        self.keys("-1")
        self.wait_for(self.dialog_open)
        self.keys(page.Keys.ENTER)
        self.click("LienWeb")
        self.wait_for(lambda: len(self.driver.window_handles) == 2)
        self.close_other_tabs()


if __name__ == "__main__":
    unittest.main()
