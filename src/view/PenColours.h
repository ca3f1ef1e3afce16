#pragma once
// The colours of the 20 legend slots; the average curve uses colour 0, its deviation bars
// colour 4.
#include <array>

#include "view/GraphModel.h"

namespace talmaro {

constexpr int kLegendSlots = 20;

constexpr std::array<Rgb, kLegendSlots> penColours = {
    0xFF0000, 0xCF6171, 0xC5F779, 0xFFF796, 0x4186BE, 0xCF9EBE, 0x71BEBE,
    0xFFFF00, 0xFF00FF, 0x00FFFF, 0x00FF00, 0x7F7F7F, 0x000000, 0x9E1828,
    0xAECE92, 0x968A38, 0x414171, 0x963C59, 0x418179, 0xBEBEBE,
};

}  // namespace talmaro
