/*
 * Turns packed ARGB pixels into a canvas by way of ImageData, which wants the bytes in R, G, B, A
 * order.
 */
#include "toolkit/web/Picture.h"

#include <cstdint>
#include <vector>

namespace web {

val PictureCanvas(const toolkit::Picture& picture, std::optional<toolkit::Argb> transparent) {
  std::vector<std::uint8_t> rgba;
  rgba.reserve(picture.pixels.size() * 4);
  for (const toolkit::Argb pixel : picture.pixels) {
    // Each cast keeps the low eight bits: 0xFFD4D0C8 gives D4, D0, C8 and then FF for alpha.
    rgba.push_back(static_cast<std::uint8_t>(pixel >> 16));
    rgba.push_back(static_cast<std::uint8_t>(pixel >> 8));
    rgba.push_back(static_cast<std::uint8_t>(pixel));
    rgba.push_back(pixel == transparent ? 0 : static_cast<std::uint8_t>(pixel >> 24));
  }
  val canvas = Element("canvas", "picture");
  canvas.set("width", val(picture.width));
  canvas.set("height", val(picture.height));
  // The view only points into rgba; building the array from it copies the bytes.
  const val bytes = val::global("Uint8ClampedArray")
                        .new_(emscripten::typed_memory_view(rgba.size(), rgba.data()));
  const val image = val::global("ImageData").new_(bytes, val(picture.width), val(picture.height));
  canvas.call<val>("getContext", val("2d")).call<void>("putImageData", image, val(0), val(0));
  return canvas;
}

}  // namespace web
