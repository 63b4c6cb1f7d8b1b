#pragma once

#include <string_view>

#include "toolkit/Xpm.h"

namespace toolkit {

// The pictures stored with the program, decoded once, by name: the flags "flag_fr" and "flag_en"
// and the application icon "mainicon". Throws std::out_of_range for any other name.
const Picture& StoredPicture(std::string_view name);

}  // namespace toolkit
