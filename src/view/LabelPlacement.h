#pragma once
// Which labels of a map to draw: each in turn, left out when its box would overlap a box
// already kept, so that on a dense field the labels never stack into an unreadable block.
// The boxes come from whoever knows the text's size (the painter), in the order of priority.
#include <vector>

namespace talmaro {

// An axis-aligned box in the picture's units.
struct LabelBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// For every box, whether it is kept: the first is, each later one when it overlaps none of
// the boxes kept before it.
std::vector<bool> placeLabels(const std::vector<LabelBox>& boxes);

}  // namespace talmaro
