// Layer lists as text: reading, checking and writing.
#include <gtest/gtest.h>

#include "analysis/Layers.h"

namespace talmaro::analysis {
namespace {

// Each row pairs a text with the expected fault and the zero-based position of the layer at fault;
// -1 goes with a good list and with one that is empty as a whole. In "0-10,5-20" the second layer
// starts inside the first, so it overlaps, while "10-20,0-10" shares no depth and is only
// unordered. The text after a trailing comma counts as one more layer, hence index 1.
TEST(LayerList, ReadsAndChecksEachFault) {
    struct Case { const char* text; LayerFault fault; int index; } cases[] = {
        {"0-10,10-20,20-30,30-40,40-60,60-80", LayerFault::none, -1},
        {" 0 - 15 , 20-80", LayerFault::none, -1},  // blanks and a gap are fine
        {"0-80", LayerFault::none, -1},
        {"", LayerFault::empty, -1},
        {"  ", LayerFault::empty, -1},
        {"0-10,5-20", LayerFault::overlapping, 1},
        {"10-20,0-10", LayerFault::unordered, 1},
        {"0-10,10-20,15-30", LayerFault::overlapping, 2},
        {"70-90", LayerFault::outside, 0},
        {"0-10,81-82", LayerFault::outside, 1},
        {"10-10", LayerFault::noDepth, 0},
        {"20-10", LayerFault::noDepth, 0},
        {"0-10,x-20", LayerFault::syntax, 1},
        {"0-10,", LayerFault::syntax, 1},
        {"-5-10", LayerFault::syntax, 0},
        {"0-10;10-20", LayerFault::syntax, 0},
        {"0.5-10", LayerFault::syntax, 0},
        {"0-99999999", LayerFault::syntax, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh list for each row, so no case sees layers left by the one before.
        LayerList layers;
        const LayerCheck check = parseLayerList(c.text, layers);
        EXPECT_EQ(check.fault, c.fault);
        EXPECT_EQ(check.index, c.index);
    }
}

TEST(LayerList, TheDefaultIsSoundAndReadsBackFromItsText) {
    const LayerList layers = defaultLayers();
    EXPECT_TRUE(checkLayers(layers).ok());
    EXPECT_EQ(formatLayerList(layers), "0-10,10-20,20-30,30-40,40-60,60-80");
    LayerList read;
    // Reading without a fault is not enough: the layers read must also equal those written.
    EXPECT_TRUE(parseLayerList(formatLayerList(layers), read).ok());
    EXPECT_EQ(read, layers);
}

}  // namespace
}  // namespace talmaro::analysis
