#include "view/LabelPlacement.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace talmaro {

namespace {

bool overlap(const LabelBox& a, const LabelBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

std::vector<bool> placeLabels(const std::vector<LabelBox>& boxes) {
    std::vector<bool> kept(boxes.size(), false);
    if (boxes.empty()) return kept;
    // The kept boxes are looked up in buckets as large as the largest box, so that a box is
    // compared only with the kept ones in its own and the neighbouring buckets.
    double size = 1e-9;
    for (const LabelBox& box : boxes) size = std::max({size, box.right - box.left, box.bottom - box.top});
    const auto bucketOf = [size](double value) { return static_cast<long long>(std::floor(value / size)); };
    const auto key = [](long long column, long long row) { return column * 1000003LL + row; };
    std::unordered_map<long long, std::vector<std::size_t>> buckets;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const LabelBox& box = boxes[i];
        const long long column = bucketOf(box.left);
        const long long row = bucketOf(box.top);
        bool free = true;
        for (long long c = column - 1; c <= column + 1 && free; ++c) {
            for (long long r = row - 1; r <= row + 1 && free; ++r) {
                const auto found = buckets.find(key(c, r));
                if (found == buckets.end()) continue;
                for (std::size_t other : found->second)
                    if (overlap(box, boxes[other])) free = false;
            }
        }
        if (!free) continue;
        kept[i] = true;
        buckets[key(column, row)].push_back(i);
    }
    return kept;
}

}  // namespace talmaro
