/*
 * Finds a form's controls by name, for tests that aim the mouse or read hints. The control's
 * dynamic type decides the route: one with its own window is measured through its handle, while a
 * graphic control reports its place within the form.
 */
#include "form_spot.h"

#include "shown_text.h"

Spot SpotOf(win32::Form& form, std::string_view control) {
  if (const auto* windowed = dynamic_cast<const win32::Control*>(&form.Named(control))) {
    RECT client;
    GetClientRect(windowed->Handle(), &client);
    return {windowed->Handle(), {client.right / 2, client.bottom / 2}};
  }
  const RECT place = PlaceOf(form, control);
  return {form.Handle(), {(place.left + place.right) / 2, (place.top + place.bottom) / 2}};
}

RECT PlaceOf(const win32::Form& form, std::string_view control) {
  if (const auto* part = dynamic_cast<const win32::GraphicControl*>(&form.Named(control))) {
    return part->Place();
  }
  RECT place;
  GetWindowRect(dynamic_cast<const win32::Control&>(form.Named(control)).Handle(), &place);
  // GetWindowRect answers in screen coordinates; both corners are converted to the form's client
  // area.
  MapWindowPoints(HWND_DESKTOP, form.Handle(), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

HWND WindowOf(win32::Form& form, std::string_view control) {
  return dynamic_cast<const win32::Control&>(form.Named(control)).Handle();
}

std::string HintOver(win32::Form& form, std::string_view control) {
  return ShownHint(form.HintWindow().Handle(), form.Handle(), SpotOf(form, control).at);
}
