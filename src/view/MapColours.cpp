#include "view/MapColours.h"

#include <array>
#include <cmath>

namespace talmaro {

namespace {

// Viridis at nine even steps from 0 (dark purple) to 1 (yellow).
constexpr std::array<Rgb, 9> kViridis = {0x440154, 0x472D7B, 0x3B528B, 0x2C728E, 0x21918C,
                                         0x28AE80, 0x5EC962, 0xADDC30, 0xFDE725};

int channel(Rgb colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); }

// The scale at t (0..1), between its steps in a straight line.
Rgb viridis(double t) {
    const double at = std::fmin(1.0, std::fmax(0.0, t)) * (kViridis.size() - 1);
    const std::size_t low = static_cast<std::size_t>(std::floor(at));
    const std::size_t high = low + 1 < kViridis.size() ? low + 1 : low;
    const double share = at - static_cast<double>(low);
    Rgb colour = 0;
    for (int shift : {16, 8, 0}) {
        const double value = channel(kViridis[low], shift) * (1 - share) + channel(kViridis[high], shift) * share;
        colour |= static_cast<Rgb>(std::lround(value)) << shift;
    }
    return colour;
}

}  // namespace

Rgb mapClassColour(int index, int count, bool reversed) {
    if (count <= 1) return viridis(0.5);
    // From yellow (1) for the lowest class to dark purple (0) for the highest.
    double t = 1.0 - static_cast<double>(index) / (count - 1);
    if (reversed) t = 1.0 - t;
    return viridis(t);
}

}  // namespace talmaro
