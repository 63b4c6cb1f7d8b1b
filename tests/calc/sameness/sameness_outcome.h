#pragma once

#include <string>

#include "sameness_cases.h"

// The outcome of a case through the core this program is built with, as bytes: every result bit
// for bit, every written text, and which fault, if any, stopped the computation.
std::string Outcome(const Case& c);
