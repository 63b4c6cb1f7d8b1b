"""Runs a test suite's page in headless Chromium and fails unless every test passes.

The suite runs inside the page; its user asks this script, over the page's own server, for each
input it makes: keys, the mouse, another tab taking the focus. The script performs it with the
browser's own input (WebDriver actions) while the suite waits, and answers once the browser has
dealt with it. It also reads the screen's pixels for the suite.

usage: run_in_browser.py FOLDER PAGE [--screen WIDTHxHEIGHT] [GTEST_ARGUMENT...]
FOLDER holds the page (PAGE, an HTML file) and its module; the screen is 320 x 240 pixels unless
given."""
import argparse
import io
import json
import pathlib
import sys
import threading
import urllib.parse

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "web"))
import page  # noqa: E402  (tests/web/page.py: the browser and the server the page tests use)

from PIL import Image  # noqa: E402
from selenium.webdriver.common.actions import interaction  # noqa: E402
from selenium.webdriver.common.actions.action_builder import ActionBuilder  # noqa: E402
from selenium.webdriver.common.actions.mouse_button import MouseButton  # noqa: E402
from selenium.webdriver.common.actions.pointer_input import PointerInput  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

# The screen at the design's resolution: the form's unit is one CSS pixel, one device pixel.
SCREEN = (320, 240)
# The suite's whole run, at most, in seconds.
PATIENCE = 600
KEYS = {"Home": Keys.HOME, "End": Keys.END, "Left": Keys.LEFT, "Backspace": Keys.BACKSPACE,
        "Delete": Keys.DELETE}
BUTTONS = {0: MouseButton.LEFT, 1: MouseButton.MIDDLE, 2: MouseButton.RIGHT}
# Just right of a control, where a press that moves out of it ends.
OUTSIDE = 4


class User:
    """The input the suite asks for, as the browser's own: each request names its action, and
    the control by a selector of the page."""

    def __init__(self, driver):
        self.driver = driver
        self.page = driver.current_window_handle
        self.shot = None

    def act(self, request):
        """Performs the request; returns what it read, if anything."""
        return getattr(self, "do_" + request["action"])(request) or ""

    def keys(self, keys, held=None):
        builder = ActionBuilder(self.driver)
        if held:
            builder.key_action.key_down(held)
        for key in keys:
            builder.key_action.key_down(key).key_up(key)
        if held:
            builder.key_action.key_up(held)
        builder.perform()

    def do_type(self, request):
        self.keys(request["text"])

    def do_key(self, request):
        self.keys(KEYS[request["key"]])

    def do_shortcut(self, request):
        self.keys(request["key"], held=Keys.CONTROL)

    def do_tab(self, request):
        self.keys(Keys.TAB, held=Keys.SHIFT if request["backwards"] else None)

    def pointer(self, request, then=lambda pointer, button: None, move=True):
        """Moves the mouse over the control, or just right of it where the request is not
        inside, then does the rest with its button."""
        # The pointer goes straight to its point, without the moves on the way.
        builder = ActionBuilder(self.driver, duration=0,
                                mouse=PointerInput(interaction.POINTER_MOUSE, "mouse"))
        if move:
            element = self.driver.find_element(By.CSS_SELECTOR, request["target"])
            x = 0 if request.get("inside", True) else element.rect["width"] / 2 + OUTSIDE
            builder.pointer_action.move_to(element, int(x), 0)
        then(builder.pointer_action, BUTTONS[request.get("button", 0)])
        builder.perform()

    def do_press(self, request):
        self.pointer(request, lambda pointer, button: pointer.pointer_down(button))

    def do_release(self, request):
        self.pointer(request, lambda pointer, button: pointer.pointer_up(button),
                     move=not request["inside"])

    def do_double_click(self, request):
        self.pointer(request, lambda pointer, button: pointer.click().click())

    def do_hover(self, request):
        self.pointer(request)

    def do_move(self, request):
        self.pointer(request)

    def do_deactivate(self, request):
        # A tab of its own comes to the front; the page's tab goes to the back. Until the page
        # is active again, input and screenshots are the other tab's, as the screen's would be.
        self.driver.switch_to.new_window("tab")

    def do_reactivate(self, request):
        self.driver.close()
        self.driver.switch_to.window(self.page)

    def do_pixel(self, request):
        # The page says when the screen is as at the last reading, which then serves again.
        if not request["again"] or self.shot is None:
            png = self.driver.get_screenshot_as_png()
            self.shot = Image.open(io.BytesIO(png)).convert("RGB")
        red, green, blue = self.shot.getpixel((request["x"], request["y"]))
        return str(red << 16 | green << 8 | blue)


class SuiteHandler(page.QuietHandler):
    """Serves the page; /act performs an input, /done takes the suite's outcome."""

    user = None
    outcome = None
    finished = None

    def do_POST(self):
        body = self.rfile.read(int(self.headers["Content-Length"])).decode()
        answer = ""
        if self.path == "/act":
            try:
                answer = self.user.act(json.loads(body))
            except Exception as error:  # the suite reports it as its test's failure
                answer = "!%s: %s" % (type(error).__name__, error)
        elif self.path == "/done":
            type(self).outcome = json.loads(body)
            self.finished.set()
        data = answer.encode()
        self.send_response(200)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)


def main(folder, page_name, screen, arguments):
    handler = type("Handler", (SuiteHandler,), {"finished": threading.Event()})
    server = page.Server(folder, handler)
    driver = page.start_browser(*screen)
    try:
        page.emulate(driver, *screen, 1)
        driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": server.origin,
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        handler.user = User(driver)
        query = urllib.parse.urlencode([("arg", argument) for argument in arguments])
        driver.get(server.origin + "/" + page_name + "?" + query)
        if not handler.finished.wait(PATIENCE):
            driver.switch_to.window(handler.user.page)
            print("\n".join(driver.execute_script("return output")))
            for entry in driver.get_log("browser"):
                print(entry["message"])
            print("The suite did not finish within %d s" % PATIENCE)
            return 1
        outcome = handler.outcome
        print("\n".join(outcome["output"]))
        return outcome["status"]
    finally:
        page.stop_browser(driver)
        server.stop()


if __name__ == "__main__":
    parser = argparse.ArgumentParser(allow_abbrev=False)
    parser.add_argument("folder")
    parser.add_argument("page")
    parser.add_argument("--screen", default="%dx%d" % SCREEN)
    options, gtest_arguments = parser.parse_known_args()
    screen = tuple(int(size) for size in options.screen.split("x"))
    sys.exit(main(options.folder, options.page, screen, gtest_arguments))
