"""The form in the page's HTML: the window shows before the module has arrived, with its captions,
its five fields showing 0, its flags and its link, and screen readers are told what they are told
once it has; the module takes it over with no change of a pixel; what is typed before it runs is
computed once it does, focus, caret and selection kept, the other fields saying nothing, to the
eye or to a screen reader, until then; a module that never comes leaves the window showing and no
false result.
The test's own server holds the module's script back until the test lets it go, or fails it."""
import threading
import unittest

from PIL import ImageChops
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import page

FLAGS = ("BoutonFr", "BoutonEn")
CAPTIONS = {"LabObs": "Observateur", "LabPoint": "Point observé", "LabHaut": "Hauteur en m",
            "LabDist": "Distance de l'horizon en km", "LabTot": "Distance totale en km"}
# The fields' texts once 100 has been typed into the first: the others are not computed yet.
TYPED = ("100", "", "", "", "")
# The caret blinks: both screenshots are taken with it hidden.
NO_CARET = """
const style = document.createElement('style');
style.textContent = '* { caret-color: transparent !important; }';
document.head.append(style);
"""

# The layout shifts the browser saw since the page started.
LAYOUT_SHIFTS = """
const done = arguments[0], shifts = [];
new PerformanceObserver((list) => shifts.push(...list.getEntries().map((e) => e.value)))
    .observe({type: "layout-shift", buffered: true});
setTimeout(() => done(shifts), 200);
"""
# The body's elements as the HTML gave them, and whether the page holds exactly those later.
KEEP_ELEMENTS = "window.htmlElements = Array.from(document.body.querySelectorAll('*'));"
SAME_ELEMENTS = """
const now = Array.from(document.body.querySelectorAll('*'));
return [now.length === window.htmlElements.length,
        now.every((element, i) => element === window.htmlElements[i])];
"""


class HeldModuleHandler(page.QuietHandler):
    """Serves the page; its module's script only once released, or never where failing."""
    released = threading.Event()
    failing = False

    def do_GET(self):
        if self.path.startswith("/sightmere.") and self.path.endswith(".js"):
            if self.failing:
                self.send_error(503)
                return
            self.released.wait()
        super().do_GET()


class MarkupTest(page.PageTest):
    width, height, mobile, ratio = 1280, 800, False, None
    name = "wide"

    @classmethod
    def setUpClass(cls):
        pass

    @classmethod
    def tearDownClass(cls):
        pass

    def setUp(self):
        self.handler = type("Handler", (HeldModuleHandler,),
                            {"released": threading.Event(), "failing": False})
        self.server = page.Server(handler_class=self.handler)
        # A fresh browser each time: a service worker would hand the module over itself.
        self.driver = page.start_browser(self.width, self.height, self.mobile, self.ratio,
                                         load="eager")

    def tearDown(self):
        self.handler.released.set()
        try:
            if not self.handler.failing:
                super().tearDown()
        finally:
            page.stop_browser(self.driver)
            self.server.stop()

    def visit(self):
        self.driver.get(self.server.origin + "/")

    def ready(self):
        return self.driver.execute_script(
            "return document.querySelector('.form').classList.contains('ready')")

    def release(self):
        self.handler.released.set()
        self.wait_for(self.ready, "the module did not take the form over")

    def read_aloud(self):
        """What screen readers are told of each node: role, name, description and value (the
        focus and the other states aside)."""
        return [(role, name, description, value)
                for role, name, _, description, value in self.accessibility_tree()]

    def field_values_read(self):
        """The fields' values as screen readers read them: an empty one has none."""
        return tuple(value or "" for role, _, _, value in self.read_aloud() if role == "textbox")

    def check_window_shows(self):
        self.assertFalse(self.ready())
        view = self.driver.execute_script("return [innerWidth, innerHeight]")
        for name in page.FIELDS:
            field = self.element(name)
            self.assertTrue(field.is_displayed(), name)
            self.assertEqual(field.get_property("value"), "0")
            rect = field.rect
            self.assertLessEqual(rect["x"] + rect["width"], view[0], name)
        for name, caption in CAPTIONS.items():
            self.assertEqual(self.element(name).text, caption)
        for name in FLAGS:
            self.assertTrue(self.driver.execute_script(
                "const p = arguments[0].querySelector('.picture');"
                " return p.complete && p.naturalWidth > 0 && p.getBoundingClientRect().width > 0",
                self.element(name)), name)
        self.assertEqual(self.element("LienWeb").get_attribute("href"),
                         "http://sightmere.example/")
        self.assertEqual(self.narrow(), self.mobile)

    def test_the_window_shows_before_the_module_and_after(self):
        self.visit()
        self.check_window_shows()
        page.SCREENSHOTS.mkdir(parents=True, exist_ok=True)
        self.driver.save_screenshot(str(page.SCREENSHOTS / ("before-module-%s.png" % self.name)))
        self.driver.execute_script(KEEP_ELEMENTS)
        self.release()
        self.assertEqual(self.focused(), "Altitude1")
        # The module works on the very elements of the HTML: none added, none replaced.
        self.assertEqual(self.driver.execute_script(SAME_ELEMENTS), [True, True])
        self.driver.save_screenshot(str(page.SCREENSHOTS / ("after-module-%s.png" % self.name)))

    def test_screen_readers_are_told_before_the_module_what_they_are_told_after(self):
        self.visit()
        before = self.read_aloud()
        self.assertFalse(self.ready())
        fields = [(role, name) for role, name, _, _ in before if role == "textbox"]
        self.assertEqual(fields, page.FRENCH_FIELDS)
        self.release()
        self.assertEqual(self.read_aloud(), before)

    def test_fields_not_computed_yet_say_nothing_and_can_still_be_reached(self):
        self.visit()
        self.click("Altitude1")
        self.select_all()
        self.keys("100")
        self.assertEqual(self.values(), TYPED)
        self.assertEqual(self.field_values_read(), TYPED)
        self.assertEqual(self.violations(), [])
        self.keys(Keys.TAB)
        self.assertEqual(self.focused(), "Distance1")
        self.assertFalse(self.ready())
        self.release()
        self.assertEqual(self.field_values_read(), ("100", "35.7", "0", "0", "35.7"))
        self.assertEqual(self.focused(), "Distance1")

    def test_the_module_changes_no_pixel_it_takes_over(self):
        """The flags too: the stylesheet alone lays their pixels on the device's as the module's
        measure of their faces does, on screens whose design pixel is a fraction of a device
        pixel too."""
        self.visit()
        # The focus in a field both times, where the user put it.
        self.click("Altitude2")
        self.driver.execute_script(NO_CARET)
        before = self.screenshot()
        self.assertFalse(self.ready())
        self.release()
        self.assertEqual(self.focused(), "Altitude2")
        after = self.screenshot()
        self.assertEqual(before.size, after.size)
        self.assertIsNone(ImageChops.difference(before, after).getbbox())
        # Nor did anything move meanwhile, not even in a layout never painted.
        self.assertEqual(self.driver.execute_async_script(LAYOUT_SHIFTS), [])

    def test_text_typed_before_the_module_is_computed_once_it_runs(self):
        self.visit()
        self.click("Altitude1")
        self.select_all()
        self.keys("100")
        # The middle figure selected.
        self.keys(Keys.ARROW_LEFT, Keys.ARROW_LEFT)
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.ARROW_RIGHT).key_up(
            Keys.SHIFT).perform()
        selection = self.selection()
        self.assertEqual(selection, (1, 2))
        # Not computed yet: the other fields say nothing.
        self.assertEqual(self.values(), TYPED)
        self.release()
        self.assertEqual(self.values(), ("100", "35.7", "0", "0", "35.7"))
        self.assertEqual(self.focused(), "Altitude1")
        self.assertEqual(self.selection(), selection)
        # The module works on from there.
        self.keys(Keys.END, "0")
        self.assertEqual(self.values()[0], "1000")
        self.assertNotEqual(self.values()[1], "35.7")

    def test_a_module_that_never_comes_leaves_the_window_and_no_false_result(self):
        self.handler.failing = True
        self.visit()
        self.wait_for(lambda: self.driver.execute_script(
            "return document.readyState === 'complete'"), "the page did not load")
        self.check_window_shows()
        self.click("Altitude1")
        self.select_all()
        self.keys("100")
        self.assertEqual(self.values(), TYPED)
        self.assertFalse(self.ready())


class PhoneMarkupTest(MarkupTest):
    width, height, mobile = 360, 640, True
    name = "phone"


class FractionalMarkupTest(MarkupTest):
    """A design pixel of 1.87 CSS pixels, 2.34 device pixels."""
    width, height, mobile, ratio = 800, 600, False, 1.25
    name = "fractional"


class FractionalPhoneMarkupTest(MarkupTest):
    """A design pixel of 1.08 CSS pixels, 3.25 device pixels."""
    width, height, mobile, ratio = 390, 844, True, 3
    name = "fractional-phone"


if __name__ == "__main__":
    unittest.main()
