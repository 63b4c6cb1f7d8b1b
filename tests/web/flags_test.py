"""The language flags: worked by a left click or a tap only, exactly one down, the captions, the
link's hint and the page's language following them."""
import unittest

import page

FRENCH = {"LabHaut": "Hauteur en m", "LabDist": "Distance de l'horizon en km",
          "LabObs": "Observateur", "LabPoint": "Point observé", "LabTot": "Distance totale en km"}
ENGLISH = {"LabHaut": "Height in m", "LabDist": "Distance of the horizon in km",
           "LabObs": "Observer", "LabPoint": "Observed point", "LabTot": "Total distance in km"}
UNCHANGED = ("Label7", "Label8", "LienWeb")


class FlagsTest(page.PageTest):
    def captions(self):
        return {name: self.element(name).text for name in FRENCH}

    def pressed(self):
        return tuple(self.element(name).get_attribute("aria-pressed")
                     for name in ("BoutonFr", "BoutonEn"))

    def language(self):
        return self.driver.execute_script("return document.documentElement.lang")

    def test_english_then_french(self):
        self.keys("100")
        fixed = {name: self.element(name).text for name in UNCHANGED}
        for press in (self.click, self.tap):
            with self.subTest(press.__name__):
                press("BoutonEn")
                self.assertEqual(self.captions(), ENGLISH)
                self.assertEqual(self.pressed(), ("false", "true"))
                self.assertEqual(self.language(), "en")
                press("BoutonFr")
                self.assertEqual(self.captions(), FRENCH)
                self.assertEqual(self.pressed(), ("true", "false"))
                self.assertEqual(self.language(), "fr")
        self.assertEqual({name: self.element(name).text for name in UNCHANGED}, fixed)
        self.assertEqual(self.values(), ("100", "35.7", "0", "0", "35.7"))

    def test_the_button_that_is_down_stays_down(self):
        self.click("BoutonEn")
        self.click("BoutonEn")
        self.assertEqual(self.pressed(), ("false", "true"))
        self.assertEqual(self.captions(), ENGLISH)

    def test_a_right_click_does_nothing(self):
        self.click("BoutonEn", button="right")
        self.assertEqual(self.pressed(), ("true", "false"))
        self.assertEqual(self.captions(), FRENCH)

    def test_a_release_outside_does_nothing(self):
        actions = page.ActionChains(self.driver)
        actions.click_and_hold(self.element("BoutonEn"))
        actions.move_to_element(self.element("LabTot")).release().perform()
        self.assertEqual(self.pressed(), ("true", "false"))
        self.assertEqual(self.captions(), FRENCH)

    def test_held_the_face_sinks_and_rises_as_the_pointer_goes(self):
        flag = self.element("BoutonEn")
        actions = page.ActionChains(self.driver)
        actions.click_and_hold(flag).perform()
        self.assertIn("sunken", flag.get_attribute("class"))
        page.ActionChains(self.driver).move_to_element(self.element("LabTot")).perform()
        self.assertNotIn("sunken", flag.get_attribute("class"))
        page.ActionChains(self.driver).move_to_element(flag).perform()
        self.assertIn("sunken", flag.get_attribute("class"))
        page.ActionChains(self.driver).release().perform()
        self.assertEqual(self.pressed(), ("false", "true"))
        self.assertIn("checkered", flag.get_attribute("class"))
        self.assertNotIn("checkered", self.element("BoutonFr").get_attribute("class"))

    def test_the_flags_never_take_the_focus(self):
        for name in ("BoutonFr", "BoutonEn"):
            self.assertEqual(self.element(name).get_attribute("tabindex"), "-1")
        self.click("BoutonEn")
        self.assertEqual(self.focused(), "Altitude1")


if __name__ == "__main__":
    unittest.main()
