/*
 * Reads depth-layer lists from text, writes them back and decides whether a list is sound.
 * parseLayerList moves one position through the text, readNumber advancing it past each number,
 * and hands the finished list to checkLayers, so typed lists and lists built in code meet the same
 * rules. Both stop at the first fault and report the layer it belongs to. Formatting checks
 * nothing.
 */
#include "analysis/Layers.h"

#include <cctype>

namespace talmaro::analysis {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A whole number of at most 6 digits at text[i], blanks around it skipped; i moves past it.
bool readNumber(const std::string& text, std::size_t& i, int& value) {
    while (i < text.size() && isBlank(text[i])) ++i;
    std::size_t digits = 0;
    long number = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        // The seventh digit fails before it is added, so the number stays within 999999 and fits
        // an int; value is then left untouched.
        if (++digits > 6) return false;
        number = number * 10 + (text[i++] - '0');
    }
    while (i < text.size() && isBlank(text[i])) ++i;
    value = static_cast<int>(number);
    return digits > 0;
}

}  // namespace

LayerList defaultLayers() { return {{0, 10}, {10, 20}, {20, 30}, {30, 40}, {40, 60}, {60, 80}}; }

LayerCheck checkLayers(const LayerList& layers) {
    if (layers.empty()) return {LayerFault::empty, -1};
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        const int index = static_cast<int>(i);
        if (layer.top < 0 || layer.bottom > kDeepestDepth || layer.top > kDeepestDepth)
            return {LayerFault::outside, index};
        // This also catches a negative bottom, which the range test above lets through: top is at
        // least 0 here.
        if (layer.top >= layer.bottom) return {LayerFault::noDepth, index};
        if (i == 0) continue;
        const Layer& before = layers[i - 1];
        // Must come before the overlap test, which would also be true here. After 10-20, a layer
        // 5-8 is unordered, 15-30 overlaps, and 25-30 passes with a gap.
        if (layer.top < before.top) return {LayerFault::unordered, index};
        if (layer.top < before.bottom) return {LayerFault::overlapping, index};
    }
    return {};
}

LayerCheck parseLayerList(const std::string& text, LayerList& layers) {
    layers.clear();
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i == text.size()) return {LayerFault::empty, -1};
    while (true) {
        Layer layer;
        const int index = static_cast<int>(layers.size());
        if (!readNumber(text, i, layer.top) || i >= text.size() || text[i] != '-')
            return {LayerFault::syntax, index};
        ++i;
        // A trailing comma ends here or in the test for the top: "0-10," gives a syntax fault with
        // index 1, and 0-10 stays in layers.
        if (!readNumber(text, i, layer.bottom)) return {LayerFault::syntax, index};
        layers.push_back(layer);
        if (i == text.size()) break;
        if (text[i] != ',') return {LayerFault::syntax, index};
        ++i;
    }
    return checkLayers(layers);
}

std::string formatLayer(const Layer& layer) {
    return std::to_string(layer.top) + "-" + std::to_string(layer.bottom);
}

std::string formatLayerList(const LayerList& layers) {
    std::string text;
    for (const Layer& layer : layers) {
        if (!text.empty()) text += ',';
        text += formatLayer(layer);
    }
    return text;
}

}  // namespace talmaro::analysis
