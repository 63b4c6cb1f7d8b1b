/*
 * Looks up a compiled-in picture by its exact name, decoding it on the first request for it.
 */
#include "toolkit/Pictures.h"

#include <stdexcept>
#include <string>

// The pictures' own files, compiled in as they are.
#include "pictures/flag_en.xpm"
#include "pictures/flag_fr.xpm"
#include "pictures/mainicon.xpm"

namespace toolkit {

const Picture& StoredPicture(std::string_view name) {
  if (name == "flag_fr") {
    // The static local lasts until the program exits, so callers may keep the reference; later
    // calls return the same object.
    static const Picture french = ReadXpm(flag_fr);
    return french;
  }
  if (name == "flag_en") {
    static const Picture english = ReadXpm(flag_en);
    return english;
  }
  if (name == "mainicon") {
    static const Picture icon = ReadXpm(mainicon);
    return icon;
  }
  throw std::out_of_range("no stored picture named " + std::string(name));
}

}  // namespace toolkit
