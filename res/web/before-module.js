// What the page does before its module runs.
(() => {
  // The device pixel ratio, by which the stylesheet lays the flags' pixels on the device's.
  document.documentElement.style.setProperty("--device-pixels", devicePixelRatio);
  // A field typed into leaves the others' texts no results of it: they are emptied, for the eye
  // and for screen readers alike, and marked, so that the module puts them back and computes
  // them. Fields stay where they are, focusable.
  const typed = new Set();
  document.addEventListener("input", (event) => {
    const form = event.target.closest(".form");
    if (form === null || form.classList.contains("ready")) {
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
