// Keeps the page's files for visits with no network, where the browser allows it (https or
// localhost, not a file opened from disk).
if ("serviceWorker" in navigator && window.isSecureContext) {
  navigator.serviceWorker.register("service-worker.js");
}
