#pragma once

#include "toolkit/Controls.h"

// TForm1's controls arranged for a phone's screen, 360 pixels wide: the captions above their
// fields, the two columns side by side, fields tall enough to tap and the flags at twice their
// size; the design's arrangement does not fit there.
toolkit::NarrowArrangement VisibiliteNarrowForm();
