"""The five fields coupled at every keystroke, typed with the keyboard."""
import unittest

from selenium.webdriver.common.keys import Keys

import page

# Named scenarios: the texts typed over the whole text of a field, in order, and the five fields
# afterwards (Altitude1, Distance1, Altitude2, Distance2, Distance3).
SCENARIOS = {
    "observer height": ([("Altitude1", "100")], ("100", "35.7", "0", "0", "35.7")),
    "observer distance": ([("Distance1", "35.7")], ("100", "35.7", "0", "0", "35.7")),
    "both heights give the total": ([("Altitude1", "100"), ("Altitude2", "10")],
                                    ("100", "35.7", "10", "11.3", "47.0")),
    "total solves the observed point": ([("Altitude1", "100"), ("Distance3", "50")],
                                        ("100", "35.7", "16", "14.3", "50")),
    "total below the fixed side changes nothing else": (
        [("Altitude1", "100"), ("Distance3", "20")], ("100", "35.7", "0", "0", "20")),
    "total after the observed point solves the observer": (
        [("Altitude2", "100"), ("Distance3", "40")], ("1", "4.3", "100", "35.7", "40")),
    "a comma stops the reading": ([("Distance1", "12,5")], ("11", "12,5", "0", "0", "12.0")),
    "minus zero": ([("Altitude1", "-0")], ("-0", "-0.0", "0", "0", "0.0")),
    "a program write is no user change": ([("Altitude1", "1.7")],
                                          ("1.7", "4.7", "0", "0", "4.7")),
}


class CouplingTest(page.PageTest):
    def test_scenarios(self):
        for name, (typed, expected) in SCENARIOS.items():
            with self.subTest(name):
                self.setUp()
                for field, text in typed:
                    self.type_into(field, text)
                self.assertEqual(self.values(), expected)

    def test_every_keystroke_recomputes(self):
        # The first key replaces the selected "0" of the start.
        seen = []
        for key in "100":
            self.keys(key)
            seen.append(self.values()[1])
        self.assertEqual(seen, ["3.6", "11.3", "35.7"])

    def test_deleting_a_height_leaves_the_rest(self):
        self.keys("100")
        self.select_all()
        self.keys(Keys.BACKSPACE)
        self.assertEqual(self.values(), ("", "35.7", "0", "0", "35.7"))

    def test_undo_is_a_user_change(self):
        self.keys("100")
        self.assertEqual(self.values()[1], "35.7")
        page.ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("z").key_up(
            Keys.CONTROL).perform()
        self.assertNotEqual(self.element("Altitude1").get_property("value"), "100")
        self.assertNotEqual(self.values()[1], "35.7")


if __name__ == "__main__":
    unittest.main()
