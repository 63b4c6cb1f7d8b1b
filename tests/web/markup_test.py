"""The form in the page's HTML: the window shows before the module has arrived, with its captions,
its five fields showing 0, its flags and its link; the module takes it over with no change of a
pixel; what is typed before it runs is computed once it does, focus, caret and selection kept;
a module that never comes leaves the window showing and no false result.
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
# What a hidden text's colour computes to.
TRANSPARENT = "rgba(0, 0, 0, 0)"
# The caret blinks: both screenshots are taken with it hidden.
NO_CARET = """
const style = document.createElement('style');
style.textContent = '* { caret-color: transparent !important; }';
document.head.append(style);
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
    width, height, mobile = 1280, 800, False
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
        self.driver = page.start_browser(self.width, self.height, self.mobile, load="eager")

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

    def test_the_module_changes_no_pixel_it_takes_over(self):
        """The flags too: the module measures their faces in device pixels, where the stylesheet
        alone draws them at the form's unit, which on these two screens is whole device
        pixels (on others the module's measure moves their pictures onto whole ones)."""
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
        self.assertEqual(self.values(), ("100", "0", "0", "0", "0"))
        # Not computed yet: the other fields say nothing.
        for name in page.FIELDS[1:]:
            self.assertEqual(self.element(name).value_of_css_property("color"), TRANSPARENT)
        self.release()
        self.assertEqual(self.values(), ("100", "35.7", "0", "0", "35.7"))
        self.assertEqual(self.focused(), "Altitude1")
        self.assertEqual(self.selection(), selection)
        for name in page.FIELDS[1:]:
            self.assertNotEqual(self.element(name).value_of_css_property("color"),
                                TRANSPARENT)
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
        self.assertEqual(self.values(), ("100", "0", "0", "0", "0"))
        for name in page.FIELDS[1:]:
            self.assertEqual(self.element(name).value_of_css_property("color"), TRANSPARENT)
        self.assertFalse(self.ready())


class PhoneMarkupTest(MarkupTest):
    width, height, mobile = 360, 640, True
    name = "phone"


if __name__ == "__main__":
    unittest.main()
