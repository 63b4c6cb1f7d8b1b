"""The error box: in French whatever the language, the page inert under it, the focus on its OK
button whatever is clicked behind it, closed by OK, Enter or Escape, and the program carrying on
with the focus back in its field."""
import unittest

from selenium.webdriver.common.keys import Keys

import page

INVALID = "Opération en virgule flottante incorrecte."
OVERFLOW = "Débordement en virgule flottante."


class ErrorBoxTest(page.PageTest):
    def message(self):
        return self.driver.execute_script(
            "return document.querySelector('dialog.error .message').textContent")

    def wait_for_box(self):
        self.wait_for(self.dialog_open, "no error box")

    def test_a_negative_height_shows_the_box_and_changes_nothing(self):
        self.keys("-")
        self.assertFalse(self.dialog_open())
        self.keys("1")
        self.wait_for_box()
        self.assertEqual(self.message(), INVALID)
        self.assertEqual(self.focused(), "")  # the OK button has no id of its own
        self.assertEqual(self.driver.execute_script("return document.activeElement.textContent"),
                         "OK")
        self.assertEqual(self.values(), ("-1", "0", "0", "0", "0"))

    def test_closing_gives_the_focus_back_and_the_program_carries_on(self):
        for close in (Keys.ENTER, Keys.ESCAPE, "click"):
            with self.subTest(repr(close)):
                self.setUp()
                self.keys("-1")
                self.wait_for_box()
                if close == "click":
                    page.ActionChains(self.driver).click(self.driver.find_element(
                        page.By.CSS_SELECTOR, "dialog.error .ok")).perform()
                else:
                    self.keys(close)
                self.assertFalse(self.dialog_open())
                self.assertEqual(self.focused(), "Altitude1")
                self.keys(Keys.BACKSPACE, Keys.BACKSPACE, "100")
                self.assertEqual(self.values()[:2], ("100", "35.7"))

    def test_the_page_behind_is_inert_and_the_ok_button_keeps_the_focus(self):
        self.keys("-1")
        self.wait_for_box()
        for name in ("Altitude2", "BoutonEn", "LabHaut"):
            with self.subTest(name):
                # The box covers the page: the press reaches the point, not the control.
                box = self.element(name).rect
                self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                    "type": "mousePressed", "button": "left", "clickCount": 1,
                    "x": box["x"] + 3, "y": box["y"] + 3})
                self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                    "type": "mouseReleased", "button": "left", "clickCount": 1,
                    "x": box["x"] + 3, "y": box["y"] + 3})
                self.assertTrue(self.dialog_open())
                self.assertEqual(
                    self.driver.execute_script("return document.activeElement.textContent"), "OK")
        self.keys(Keys.TAB)
        self.assertEqual(self.driver.execute_script("return document.activeElement.textContent"),
                         "OK")
        self.assertEqual(self.element("LabHaut").text, "Hauteur en m")
        self.keys(Keys.ENTER)
        self.assertFalse(self.dialog_open())

    def test_the_box_speaks_french_in_english_too(self):
        self.click("BoutonEn")
        self.click("Altitude1")
        self.select_all()
        self.keys("-5")
        self.wait_for_box()
        self.assertEqual(self.message(), INVALID)

    def test_every_faulting_text_shows_the_box_again(self):
        self.keys("-1")
        self.wait_for_box()
        self.keys(Keys.ENTER)
        self.keys("2")
        self.wait_for_box()
        self.assertEqual(self.element("Altitude1").get_property("value"), "-12")

    def test_an_overflow(self):
        self.click("Distance1")
        self.select_all()
        self.keys("1e400")
        self.wait_for_box()
        self.assertEqual(self.message(), OVERFLOW)


# Screens of the design's arrangement and of the narrow one: width, height, device pixel ratio,
# phone.
SCREENS = {"wide": (1280, 800, 1, False), "small": (800, 600, 1, False),
           "large": (2560, 1440, 1, False), "short": (1280, 320, 1, False),
           "phone": (360, 640, 2, True), "small phone": (320, 480, 3, True)}
# The OK button's height against a field's, in the design's pixels of each arrangement.
OK_TO_FIELD = {False: 23 / 21, True: 23 / 36}


class ErrorBoxSizeTest(page.PageTest):
    def tearDown(self):
        super().tearDown()
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_sized_from_the_form_unit_inside_the_screen(self):
        for name, (width, height, ratio, phone) in SCREENS.items():
            with self.subTest(name):
                page.emulate(self.driver, width, height, ratio, phone)
                self.setUp()
                self.keys("-1")
                self.wait_for(self.dialog_open, "no error box")
                box = self.driver.execute_script("""
                    const size = (e) => parseFloat(getComputedStyle(e).fontSize);
                    const box = document.querySelector('dialog.error');
                    const r = box.getBoundingClientRect();
                    return {narrow: """ + page.NARROW + """,
                            rect: [r.left, r.top, r.right, r.bottom],
                            screen: [innerWidth, innerHeight],
                            text: size(box.querySelector('.message')),
                            caption: size(document.getElementById('LabHaut')),
                            ok: box.querySelector('.ok').getBoundingClientRect().height,
                            field: document.getElementById('Altitude1').offsetHeight}""")
                self.assertEqual(box["narrow"], phone)
                left, top, right, bottom = box["rect"]
                self.assertGreaterEqual(left, 0)
                self.assertGreaterEqual(top, 0)
                self.assertLessEqual(right, box["screen"][0])
                self.assertLessEqual(bottom, box["screen"][1])
                self.assertEqual(box["text"], box["caption"])
                self.assertAlmostEqual(box["ok"] / box["field"], OK_TO_FIELD[phone], delta=0.03)


if __name__ == "__main__":
    unittest.main()
