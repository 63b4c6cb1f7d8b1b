"""What a screen reader finds, read from Chromium's accessibility tree: the form as the page's main
landmark under a heading naming the program, the fields named by their row and column in the
shown language, the flags as buttons named by their hints with their pressed state, the link as a
link, and the error box as an alert dialog."""
import unittest

import page

# Each text a screen reader reads, in each language of the page: what it says and the language it
# is marked in, its own or the page's. The version and author lines and the error message stay
# French; a flag's name is in its own language.
TEXTS = {
    "fr": {"version line": ("Version 1.0 du 26 mai 2002", "fr"),
           "author line": ("© Équipe Sightmere", "fr"),
           "row caption": ("Hauteur en m", "fr"),
           "French flag's name": ("Version française", "fr"),
           "English flag's name": ("English version", "en"),
           "French flag's description": ("Affiche la fenêtre en français.", "fr"),
           "error message": ("Opération en virgule flottante incorrecte.", "fr")},
    "en": {"version line": ("Version 1.0 du 26 mai 2002", "fr"),
           "author line": ("© Équipe Sightmere", "fr"),
           "row caption": ("Height in m", "en"),
           "French flag's name": ("Version française", "fr"),
           "English flag's name": ("English version", "en"),
           "French flag's description": ("Shows the window in French.", "en"),
           "error message": ("Opération en virgule flottante incorrecte.", "fr")},
}
# The texts' elements; a name or description given through aria-labelledby or aria-describedby
# is the element it points to.
READ_TEXTS = """
const id = (name) => document.getElementById(name);
const pointed = (name, attribute) => id(id(name).getAttribute(attribute));
const texts = {"version line": id("Label8"), "author line": id("Label7"),
               "row caption": id("LabHaut"),
               "French flag's name": pointed("BoutonFr", "aria-labelledby"),
               "English flag's name": pointed("BoutonEn", "aria-labelledby"),
               "French flag's description": pointed("BoutonFr", "aria-describedby"),
               "error message": id(document.querySelector("dialog.error").getAttribute(
                   "aria-describedby"))};
return Object.fromEntries(Object.entries(texts).map(
    ([what, e]) => [what, [e.textContent, e.closest("[lang]").getAttribute("lang")]]));
"""


class AccessibilityTest(page.PageTest):
    def tree(self):
        return [node[:4] for node in self.accessibility_tree()]

    def named(self, role):
        return [(r, name) for r, name, _, _ in self.tree() if r == role]

    def test_fields_are_named_by_row_and_column_in_the_shown_language(self):
        self.assertEqual(self.named("textbox"), page.FRENCH_FIELDS)
        self.click("BoutonEn")
        self.assertEqual(self.named("textbox"), page.ENGLISH_FIELDS)
        self.click("BoutonFr")
        self.assertEqual(self.named("textbox"), page.FRENCH_FIELDS)

    def test_flags_are_buttons_named_by_their_hints_with_their_state(self):
        def flags():
            return [(name, properties.get("pressed")) for role, name, properties, _ in self.tree()
                    if role == "button"]
        self.assertEqual(flags(), [("Version française", "true"), ("English version", "false")])
        self.click("BoutonEn")
        self.assertEqual(flags(), [("Version française", "false"), ("English version", "true")])

    def test_the_link_is_a_link_described_by_its_hint(self):
        links = [(name, description) for role, name, _, description in self.tree()
                 if role == "link"]
        caption = self.element("LienWeb").text
        self.assertEqual(links, [(caption, "Aller sur le site Internet")])
        self.click("BoutonEn")
        links = [(name, description) for role, name, _, description in self.tree()
                 if role == "link"]
        self.assertEqual(links, [(caption, "Go to the Internet site")])

    def test_the_error_box_is_an_alert_dialog_named_by_its_caption(self):
        self.keys("-1")
        self.wait_for(self.dialog_open)
        dialogs = [(name, description) for role, name, _, description in self.tree()
                   if role == "alertdialog"]
        self.assertEqual(dialogs, [("Sightmere", "Opération en virgule flottante incorrecte.")])
        # The page behind is out of the reader's reach while the box shows.
        self.assertEqual(self.named("textbox"), [])

    def test_the_form_is_the_main_landmark_under_a_heading_naming_the_program(self):
        roles = [(role, name, properties.get("level")) for role, name, properties, _ in self.tree()
                 if role in ("main", "heading")]
        self.assertEqual(roles, [("main", "", None), ("heading", "Sightmere", 1)])
        # Every control is inside it.
        self.assertTrue(self.driver.execute_script(
            "return [...document.querySelectorAll('.control')].every("
            "(c) => c.closest('main') !== null)"))

    def test_the_heading_is_not_seen(self):
        shown = self.driver.get_screenshot_as_png()
        self.driver.execute_script("document.querySelector('h1').remove()")
        self.assertEqual(self.driver.get_screenshot_as_png(), shown)

    def test_every_text_is_marked_with_its_language(self):
        for language, flag in (("fr", None), ("en", "BoutonEn"), ("fr", "BoutonFr")):
            with self.subTest(language):
                if flag:
                    self.click(flag)
                self.click("Altitude1")
                self.select_all()
                self.keys("-1")
                self.wait_for(self.dialog_open, "no error box")
                self.assertEqual(self.driver.execute_script(
                    "return document.documentElement.lang"), language)
                texts = self.driver.execute_script(READ_TEXTS)
                self.assertEqual({what: tuple(text) for what, text in texts.items()},
                                 TEXTS[language])
                self.keys(page.Keys.ENTER)

    def test_the_captions_are_text(self):
        texts = {name for role, name, _, _ in self.tree() if role == "StaticText"}
        self.assertLessEqual({"Hauteur en m", "Observateur", "Version 1.0 du 26 mai 2002"}, texts)


if __name__ == "__main__":
    unittest.main()
