#pragma once
// Depth layers: the ranges of depth an analysis summarises, each [top, bottom) in whole cm.
//
// A list is sound when it has at least one layer, every layer lies within 0..80 cm with
// top < bottom, and the layers follow each other downwards without overlapping (gaps between
// them are allowed). A reading at depth d belongs to a layer when top <= d < bottom; a layer
// whose bottom is 80 also takes d = 80, so that the deepest reading is not lost.
//
// Written as text the list is "top-bottom" items separated by commas: "0-10,10-20,20-30".
#include <string>
#include <vector>

namespace talmaro::analysis {

// The depth of the deepest reading, and so the deepest bottom a layer may have.
constexpr int kDeepestDepth = 80;

struct Layer {
    int top = 0;     // cm, included
    int bottom = 0;  // cm, excluded (but see kDeepestDepth)
    bool operator==(const Layer& other) const { return top == other.top && bottom == other.bottom; }
};

using LayerList = std::vector<Layer>;

// 0-10, 10-20, 20-30, 30-40, 40-60, 60-80.
LayerList defaultLayers();

// What is wrong with a layer list; `index` (0-based) names the layer at fault, and for
// overlapping and unordered layers the one that comes too high after index - 1.
enum class LayerFault {
    none,
    syntax,      // an item is not "top-bottom" with whole numbers
    empty,       // no layer at all
    outside,     // a layer reaches outside 0..80 cm
    noDepth,     // top >= bottom
    unordered,   // a layer starts above the one before it
    overlapping, // a layer starts inside the one before it
};

struct LayerCheck {
    LayerFault fault = LayerFault::none;
    int index = -1;
    bool ok() const { return fault == LayerFault::none; }
};

LayerCheck checkLayers(const LayerList& layers);

// Reads a list written as text ("0-10, 10-20"; blanks around numbers are allowed) and checks
// it. The layers are filled as far as they could be read, also when the result is a fault.
LayerCheck parseLayerList(const std::string& text, LayerList& layers);

// "0-10,10-20,...": the text parseLayerList reads back.
std::string formatLayerList(const LayerList& layers);

// "10-20".
std::string formatLayer(const Layer& layer);

// Whether a reading at `depth` belongs to `layer`.
inline bool inLayer(const Layer& layer, int depth) {
    return depth >= layer.top && (depth < layer.bottom || (depth == kDeepestDepth && layer.bottom == kDeepestDepth));
}

}  // namespace talmaro::analysis
