"""Start-up as the program's, the Tab key over the five fields, and the fields alone taking the
keyboard focus: a click or a tap elsewhere leaves the focus and the caret in their field."""
import unittest

from selenium.webdriver.common.keys import Keys

import page

# What a press may land on besides the fields.
ELSEWHERE = ("LabHaut", "LabObs", "LabTot", "Label8", "Label7", "LienWeb", "BoutonFr", "BoutonEn")


class StartTest(page.PageTest):
    def test_starts_as_the_program(self):
        self.assertEqual(self.values(), ("0",) * 5)
        self.assertEqual(self.focused(), "Altitude1")
        self.assertEqual(self.selection(), (0, 1))
        self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), "fr")
        self.assertEqual(self.element("LabHaut").text, "Hauteur en m")
        self.assertEqual(self.driver.title, "Sightmere")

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


class TabTest(page.PageTest):
    def test_tab_goes_round_the_fields_selecting_their_text(self):
        visited = []
        for _ in range(5):
            self.keys(Keys.TAB)
            visited.append(self.focused())
            value = self.element(visited[-1]).get_property("value")
            self.assertEqual(self.selection(), (0, len(value)))
        self.assertEqual(visited, ["Distance1", "Altitude2", "Distance2", "Distance3", "Altitude1"])

    def test_shift_tab_goes_the_other_way(self):
        visited = []
        for _ in range(5):
            page.ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(
                Keys.SHIFT).perform()
            visited.append(self.focused())
        self.assertEqual(visited, ["Distance3", "Distance2", "Altitude2", "Distance1", "Altitude1"])

    def test_a_click_into_a_field_places_the_caret(self):
        self.click("Distance2")
        self.assertEqual(self.focused(), "Distance2")
        start, end = self.selection()
        self.assertEqual(start, end)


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
