"""A phone's screen, 360 x 640 CSS pixels with touch: the narrow arrangement, all of it visible
without scrolling sideways, fields tall enough to tap with text large enough to read, and taps
working where clicks do. Wide screens keep the design's arrangement, scaled with the text."""
import unittest

import page

CONTROLS = page.FIELDS + ("LabHaut", "LabDist", "LabObs", "LabPoint", "LabTot", "Label7",
                          "Label8", "LienWeb", "BoutonFr", "BoutonEn")


class PhoneTest(page.PageTest):
    width, height, mobile = 360, 640, True

    def test_everything_shows_without_scrolling_sideways(self):
        self.assertTrue(self.narrow())
        view = self.driver.execute_script(
            "return [innerWidth, innerHeight, document.documentElement.scrollWidth]")
        self.assertEqual(view[0], 360)
        self.assertLessEqual(view[2], view[0])
        for name in CONTROLS:
            with self.subTest(name):
                box = self.element(name).rect
                self.assertGreaterEqual(box["x"], 0)
                self.assertLessEqual(box["x"] + box["width"], view[0])
                self.assertLessEqual(box["y"] + box["height"], view[1])

    def test_fields_are_tall_enough_with_readable_text(self):
        for name in page.FIELDS:
            with self.subTest(name):
                self.assertGreaterEqual(self.element(name).rect["height"], 32)
                size = self.driver.execute_script(
                    "return parseFloat(getComputedStyle(arguments[0]).fontSize)",
                    self.element(name))
                self.assertGreaterEqual(size, 14)

    def test_taps_work_where_clicks_do(self):
        self.tap("Altitude2")
        self.assertEqual(self.focused(), "Altitude2")
        self.select_all()
        self.keys("100")
        self.assertEqual(self.values(), ("0", "0", "100", "35.7", "35.7"))
        self.tap("BoutonEn")
        self.assertEqual(self.element("LabHaut").text, "Height in m")
        self.assertEqual(self.focused(), "Altitude2")
        self.tap("LienWeb")
        self.close_other_tabs()
        self.assertEqual(self.focused(), "Altitude2")


class WideTest(page.PageTest):
    width, height = 1280, 900

    def test_the_design_arrangement_scaled_with_the_text(self):
        self.assertFalse(self.narrow())
        one = self.element("Altitude1").rect
        other = self.element("Altitude2").rect
        self.assertEqual(one["y"], other["y"])
        # The columns stand as far apart, against the fields' height, as in the design.
        self.assertAlmostEqual((other["x"] - one["x"]) / one["height"], (272 - 168) / 21, 1)
        self.assertGreater(one["height"], 21)


if __name__ == "__main__":
    unittest.main()
