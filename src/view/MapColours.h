#pragma once
// The colours of the field map: a sequential scale that people with any common colour-vision
// deficiency read in the same order (viridis: light yellow through green and blue to dark
// purple, uniform in lightness), and a neutral grey for "no value" that lies on none of it.
#include "view/GraphModel.h"

namespace talmaro {

// "no value": mid grey.
constexpr Rgb kNoValueColour = 0xA0A0A0;

// The colour of class `index` of `count` classes: the lowest class lightest, the highest
// darkest; `reversed` turns that round (low values darkest: a hardpan nearer the surface).
Rgb mapClassColour(int index, int count, bool reversed = false);

}  // namespace talmaro
