// The module starts once the window has had its first frame, its own work holding none of it up;
// both of its files are already on their way (preloaded). A hidden page has no frames: it starts
// at once.
(() => {
  const start = () => {
    const script = document.createElement("script");
    script.src = "@MODULE_SCRIPT_SRC@";
    document.head.append(script);
  };
  if (document.visibilityState === "hidden") {
    start();
  } else {
    requestAnimationFrame(() => setTimeout(start));
  }
})();
