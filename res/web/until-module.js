// Until the module runs, a field typed into leaves the others' texts no results of it: they are
// emptied, for the eye and for screen readers alike, and marked, so that the module puts them
// back and computes them. Fields stay where they are, focusable.
(() => {
  const form = document.querySelector(".form");
  const typed = new Set();
  form.addEventListener("input", (event) => {
    if (form.classList.contains("ready")) {
      return;
    }
    typed.add(event.target);
    event.target.removeAttribute("data-uncomputed");
    for (const field of form.querySelectorAll(".edit")) {
      if (!typed.has(field) && !field.hasAttribute("data-uncomputed")) {
        field.value = "";
        field.setAttribute("data-uncomputed", "");
      }
    }
  });
})();
