"""The window's hints over the link and the flags, in their languages, and none on touch. When
a hint shows and hides is the toolkit contract's (tests/toolkit/contract/, which runs on the page
too)."""
import time
import unittest

import page

# The desktop's own pause before a hint shows, in seconds, and a margin for a busy machine.
HINT_PAUSE = 0.5
MARGIN = 1.0


class HintsTest(page.PageTest):
    def hint(self):
        return self.driver.execute_script(
            "const h = document.querySelector('.hint'); return h.hidden ? null : h.textContent")

    def rest_over(self, name):
        page.ActionChains(self.driver).move_to_element(self.element(name)).perform()
        self.wait_for(self.hint, "no hint over " + name)
        return self.hint()

    def move_away(self):
        page.ActionChains(self.driver).move_to_element(self.element("Label8")).perform()

    def test_hints_of_the_link_and_the_flags(self):
        self.assertEqual(self.rest_over("LienWeb"), "Aller sur le site Internet")
        self.move_away()
        self.assertEqual(self.rest_over("BoutonFr"), "Version française")
        self.move_away()
        self.assertEqual(self.rest_over("BoutonEn"), "English version")

    def test_the_link_hint_follows_the_language(self):
        self.click("BoutonEn")
        self.assertEqual(self.rest_over("LienWeb"), "Go to the Internet site")

    def test_a_flag_hint_is_marked_with_its_own_language(self):
        def language():
            return self.driver.execute_script(
                "return document.querySelector('.hint').closest('[lang]').lang")
        for page_language, flag in (("fr", None), ("en", "BoutonEn")):
            if flag:
                self.click(flag)
            for name, expected in (("BoutonFr", "fr"), ("BoutonEn", "en"),
                                   ("LienWeb", page_language)):
                with self.subTest(page=page_language, hint=name):
                    self.rest_over(name)
                    self.assertEqual(language(), expected)
                    self.move_away()

    def test_no_hint_on_a_touch_screen(self):
        self.tap("LienWeb")
        self.close_other_tabs()
        self.tap("BoutonFr")
        time.sleep(HINT_PAUSE + MARGIN)
        self.assertIsNone(self.hint())


if __name__ == "__main__":
    unittest.main()
