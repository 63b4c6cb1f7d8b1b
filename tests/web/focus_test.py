"""The page's start-up in French, keeping nothing between visits, the focus ring, and the fields
alone taking the keyboard focus: a click on any label or the page's face, or a tap, leaves the
focus and the caret in their field. The window's start-up, its focus and a click into a field
placing the caret are the window's tests (tests/window/, which run on the page's markup too); the
Tab key and the focus coming back with the window are the toolkit contract's
(tests/toolkit/contract/)."""
import unittest

from selenium.webdriver.common.keys import Keys

import page

# What a press may land on besides the fields.
ELSEWHERE = ("LabHaut", "LabObs", "LabTot", "Label8", "Label7", "LienWeb", "BoutonFr", "BoutonEn")


class StartTest(page.PageTest):
    def test_starts_in_french(self):
        self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), "fr")

    def test_keeps_nothing_between_visits(self):
        self.keys("100")
        self.click("BoutonEn")
        self.open(self.server.origin + "/")
        self.assertEqual(self.values(), ("0",) * 5)
        self.assertEqual(self.element("LabHaut").text, "Hauteur en m")

    def test_closing_asks_nothing(self):
        self.keys("100")
        self.assertIsNone(self.driver.execute_script("return window.onbeforeunload"))
        self.driver.get("about:blank")
        self.assertEqual(self.driver.current_url, "about:blank")


class FocusRingTest(page.PageTest):
    """The field with the focus shows a ring of at least 3:1 contrast against the face around
    it, in both arrangements; the others show none."""

    SCREENS = {"design": (800, 600, 1, False), "wide": (1280, 800, 1, False),
               "phone": (360, 640, 2, True)}

    def tearDown(self):
        super().tearDown()
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def ring_and_face(self, shot, name, ratio):
        """The colours just outside the field's left edge, half-way down, and farther out."""
        left, top, _, bottom = self.device_rect(self.element(name))
        unit = self.driver.execute_script(
            "return arguments[0].offsetHeight / arguments[1]", self.element(name),
            36 if self.narrow() else 21)
        middle = (top + bottom) // 2
        ring = shot.getpixel((left - round(2 * unit * ratio), middle))
        face = shot.getpixel((left - round(6 * unit * ratio), middle))
        return ring, face

    def test_the_focused_field_shows_a_ring(self):
        for screen, (width, height, ratio, phone) in self.SCREENS.items():
            page.emulate(self.driver, width, height, ratio, phone)
            self.setUp()
            for name in page.FIELDS:
                with self.subTest(screen=screen, field=name):
                    while self.focused() != name:
                        self.keys(Keys.TAB)
                    shot = self.screenshot()
                    for other in page.FIELDS:
                        ring, face = self.ring_and_face(shot, other, ratio)
                        if other == name:
                            self.assertGreaterEqual(page.contrast(ring, face), 3, (ring, face))
                        else:
                            self.assertEqual(ring, face)


class FocusStaysTest(page.PageTest):
    def press_everywhere(self, press):
        self.keys("12")
        self.keys(Keys.LEFT)
        for name in ELSEWHERE:
            with self.subTest(name):
                press(name)
                self.close_other_tabs()
                self.assertEqual(self.focused(), "Altitude1")
                self.assertEqual(self.selection(), (1, 1))
        # The page's face too.
        page.ActionChains(self.driver).move_to_element_with_offset(
            self.element("Label8"), 0, 40).click().perform()
        self.assertEqual(self.focused(), "Altitude1")
        self.assertEqual(self.selection(), (1, 1))

    def test_clicks_leave_the_focus_in_its_field(self):
        self.press_everywhere(self.click)

    def test_taps_leave_the_focus_in_its_field(self):
        self.press_everywhere(self.tap)


class LinkTest(page.PageTest):
    def test_the_link_opens_its_address_in_a_new_tab_without_an_opener(self):
        link = self.element("LienWeb")
        self.assertEqual(link.tag_name, "a")
        self.assertEqual(link.get_attribute("href"), "http://" + link.text + "/")
        self.click("LienWeb")

        def opened_tabs():
            return [target for target in
                    self.driver.execute_cdp_cmd("Target.getTargets", {})["targetInfos"]
                    if target["type"] == "page" and
                    target["url"].startswith("http://" + link.text)]
        self.wait_for(opened_tabs, "no tab opened the link")
        opened = opened_tabs()
        self.assertEqual(len(opened), 1)
        # Opened without an opener: the new tab cannot reach back into the page.
        self.assertFalse(opened[0]["canAccessOpener"])
        self.close_other_tabs()
        self.assertEqual(self.focused(), "Altitude1")

if __name__ == "__main__":
    unittest.main()
