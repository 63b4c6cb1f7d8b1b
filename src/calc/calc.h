// The calculation core: tangent-distance formulas and the field number text.
// Pure functions with no window or toolkit dependency.
#pragma once

#include "calc/extended.h"
#include "calc/float_fault.h"
#include "calc/floating_point_setting.h"
#include "calc/number_text.h"
#include "calc/tangent_distance.h"
