"""What the page tests share: the built page served on localhost, a headless Chromium driven by
selenium with real key, mouse and touch input, and a few readings of the page."""
import functools
import http.server
import io
import os
import pathlib
import shutil
import tempfile
import threading
import unittest

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

ROOT = pathlib.Path(__file__).resolve().parents[2]
BUILD = pathlib.Path(os.environ.get("SIGHTMERE_WEB_BUILD", ROOT / "build-web"))
PAGE = BUILD / "page"
SINGLE_FILE = BUILD / "Sightmere.html"
SCREENSHOTS = BUILD / "screenshots"
AXE = BUILD / "node_modules" / "axe-core" / "axe.min.js"
# What axe-core audits: WCAG 2.2 A and AA and its best practices.
AXE_TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"]

# The fields as screen readers name them, in either language.
FRENCH_FIELDS = [
    ("textbox", "Hauteur en m, Observateur"),
    ("textbox", "Distance de l'horizon en km, Observateur"),
    ("textbox", "Hauteur en m, Point observé"),
    ("textbox", "Distance de l'horizon en km, Point observé"),
    ("textbox", "Distance totale en km"),
]
ENGLISH_FIELDS = [
    ("textbox", "Height in m, Observer"),
    ("textbox", "Distance of the horizon in km, Observer"),
    ("textbox", "Height in m, Observed point"),
    ("textbox", "Distance of the horizon in km, Observed point"),
    ("textbox", "Total distance in km"),
]

FIELDS = ("Altitude1", "Distance1", "Altitude2", "Distance2", "Distance3")
# Whether the page lays the form out in its narrow arrangement, as a script's expression.
NARROW = ("getComputedStyle(document.querySelector('.form'))"
          ".getPropertyValue('--narrow').trim() === '1'")
# What one waits for at most; the page answers within a frame, this is only a bound.
PATIENCE = 10


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


class Server:
    """The page folder served on 127.0.0.1, on a port of the system's choosing."""

    def __init__(self, folder=PAGE, handler_class=QuietHandler):
        handler = functools.partial(handler_class, directory=str(folder))
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()
        self.origin = "http://localhost:%d" % self.httpd.server_address[1]

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def chromium():
    """Debian's Chromium, or the one named by SIGHTMERE_CHROMIUM."""
    return os.environ.get("SIGHTMERE_CHROMIUM") or shutil.which("chromium") or "/usr/bin/chromium"


def start_browser(width=800, height=600, mobile=False, ratio=None, load="normal"):
    """A headless Chromium of that window size; a phone's screen where mobile. Given a device
    pixel ratio, its screen has it as a real one (an emulated one lays the page out in CSS
    pixels, where a real one lays it out in device pixels). A load of "eager" has a visit return
    once the page's HTML is read, without waiting for its scripts."""
    profile = tempfile.mkdtemp(prefix="sightmere-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = chromium()
    options.page_load_strategy = load
    # The machine's network is closed: nothing but the page is asked for.
    for argument in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--user-data-dir=" + profile,
                     "--window-size=%d,%d" % (width, height), "--lang=en-US"):
        options.add_argument(argument)
    # A page put in the back by another tab keeps its timers' pace, as a desktop window does.
    for argument in ("--disable-background-timer-throttling", "--disable-renderer-backgrounding",
                     "--disable-backgrounding-occluded-windows"):
        options.add_argument(argument)
    if ratio is not None:
        options.add_argument("--force-device-scale-factor=%g" % ratio)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or
                                              "/usr/bin/chromedriver"), options=options)
    driver.profile_folder = profile
    if mobile:
        emulate(driver, width, height, 0 if ratio else 2, mobile=True)
    return driver


def emulate(driver, width, height, ratio, mobile=False):
    """Makes the page's screen width x height CSS pixels at the device pixel ratio (0 keeps the
    screen's own), a phone's with touch where mobile."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": mobile})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                           {"enabled": mobile, "maxTouchPoints": 1})


def contrast(one, other):
    """The contrast ratio of two sRGB colours, as WCAG reckons it."""
    def luminance(colour):
        linear = [c / 255 / 12.92 if c <= 10 else ((c / 255 + 0.055) / 1.055) ** 2.4
                  for c in colour]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    light, dark = sorted((luminance(one), luminance(other)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def stop_browser(driver):
    driver.quit()
    shutil.rmtree(driver.profile_folder, ignore_errors=True)


class PageTest(unittest.TestCase):
    """A fresh visit of the served page for every test; the browser lives for the class."""

    width, height, mobile = 800, 600, False

    @classmethod
    def setUpClass(cls):
        cls.server = Server()
        cls.driver = start_browser(cls.width, cls.height, cls.mobile)

    @classmethod
    def tearDownClass(cls):
        stop_browser(cls.driver)
        cls.server.stop()

    def setUp(self):
        self.open(self.server.origin + "/")

    def tearDown(self):
        # The page reports nothing to its console: no script error, no failed request.
        errors = [entry["message"] for entry in self.driver.get_log("browser")
                  if entry["level"] == "SEVERE"]
        self.assertEqual(errors, [])

    def open(self, url):
        self.driver.get(url)
        WebDriverWait(self.driver, PATIENCE).until(
            lambda d: d.execute_script(
                "const f = document.querySelector('.form');"
                " return f !== null && !f.hidden && document.activeElement.id === 'Altitude1'"))

    # Readings of the page.
    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def narrow(self):
        return self.driver.execute_script("return " + NARROW)

    def values(self):
        return tuple(self.element(name).get_property("value") for name in FIELDS)

    def focused(self):
        return self.driver.execute_script("return document.activeElement.id")

    def selection(self):
        return tuple(self.driver.execute_script(
            "const e = document.activeElement; return [e.selectionStart, e.selectionEnd]"))

    def screenshot(self):
        """What the screen shows, in device pixels, as RGB."""
        return Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")

    def device_rect(self, element):
        """The element's border box in the screenshot's device pixels: left, top, right, bottom."""
        return tuple(self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect(), k = devicePixelRatio;"
            " return [r.left, r.top, r.right, r.bottom].map((v) => Math.round(v * k))",
            element))

    def accessibility_tree(self):
        """What a screen reader finds, from Chromium's accessibility tree: each node it reads as
        its role, name, properties, description and value."""
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        shown = []
        for node in nodes:
            if node.get("ignored"):
                continue
            properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
            shown.append((node.get("role", {}).get("value"), node.get("name", {}).get("value", ""),
                          properties, node.get("description", {}).get("value", ""),
                          node.get("value", {}).get("value")))
        return shown

    def violations(self):
        """axe-core's findings on the page as it is: each rule broken with the elements."""
        self.driver.execute_script(AXE.read_text())
        return self.driver.execute_async_script(
            "axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}})"
            ".then((result) => arguments[1](result.violations.map("
            "(v) => [v.id, v.nodes.map((n) => n.target.join(' '))])))", AXE_TAGS)

    def dialog_open(self):
        return self.driver.execute_script("return document.querySelector('dialog.error').open")

    def close_other_tabs(self):
        start = self.driver.current_window_handle
        for handle in self.driver.window_handles:
            if handle != start:
                self.driver.switch_to.window(handle)
                self.driver.close()
        self.driver.switch_to.window(start)

    def wait_for(self, condition, message=""):
        WebDriverWait(self.driver, PATIENCE).until(lambda d: condition(), message)

    # Real input.
    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def click(self, name, button="left"):
        actions = ActionChains(self.driver)
        target = self.element(name)
        if button == "left":
            actions.click(target)
        else:
            actions.context_click(target)
        actions.perform()

    def tap(self, name, offset=(0, 0)):
        finger = PointerInput(interaction.POINTER_TOUCH, "finger")
        actions = ActionBuilder(self.driver, mouse=finger)
        actions.pointer_action.move_to(self.element(name), *offset).pointer_down().pointer_up()
        actions.perform()

    def select_all(self):
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("a").key_up(
            Keys.CONTROL).perform()

    def type_into(self, name, text):
        """Clicks into the field, selects its whole text with the keyboard and types over it."""
        self.click(name)
        self.select_all()
        self.keys(text)
