// The picture of a tillage prescription's zones: each zone filled by its depth on a scale that
// darkens with the depth (white for no ripping), holes of the field left open.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ui/render/PrescriptionMapPainter.h"

namespace talmaro::ui {
namespace {

// A rectangle of the field near 52° N, 5° E, `west`..`east` and `south`..`north` in metres
// from its south-west corner.
GeoRing rectangleRing(double west, double south, double east, double north) {
    constexpr double kLatitude = 52, kLongitude = 5;
    constexpr double kMetresPerDegreeNorth = 111257.0, kMetresPerDegreeEast = 68677.0;
    const auto at = [&](double x, double y) {
        return GeoPosition{kLatitude + y / kMetresPerDegreeNorth, kLongitude + x / kMetresPerDegreeEast};
    };
    return {at(west, north), at(east, north), at(east, south), at(west, south), at(west, north)};
}

int pixelsOf(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) ++count;
    return count;
}

double luminance(const QColor& colour) {
    return 0.2126 * colour.redF() + 0.7152 * colour.greenF() + 0.0722 * colour.blueF();
}

// The scale runs from the rules' shallowest depth to their deepest.
TEST(PrescriptionMapPainter, DeeperZonesAreDarkerAndNoRippingIsWhite) {
    const analysis::TillageRules rules;  // 20 .. 45 cm
    EXPECT_EQ(tillageDepthColour(0, rules), QColor(Qt::white));
    double previous = 1.0;
    for (int depth = 20; depth <= 45; depth += 5) {
        const double now = luminance(tillageDepthColour(depth, rules));
        EXPECT_LT(now, previous) << depth;
        EXPECT_LT(now, luminance(Qt::white) - 0.05) << depth;
        previous = now;
    }
    EXPECT_EQ(tillageDepthColour(60, rules), tillageDepthColour(45, rules));
    EXPECT_EQ(tillageDepthColour(10, rules), tillageDepthColour(20, rules));
    analysis::TillageRules deeper = rules;
    deeper.maxDepth = 60;
    EXPECT_NE(tillageDepthColour(45, deeper), tillageDepthColour(45, rules));
}

// Two zones of 50 m x 100 m; the eastern one and the field have a 20 m x 20 m hole. The fills'
// areas on the picture keep the zones' proportion (5000 m² to 4600 m²), so the hole is not
// painted over and the colours are the zones' depths.
TEST(PrescriptionMapPainter, ZonesAreFilledByTheirDepthAndHolesStayOpen) {
    PrescriptionShapes shapes;
    shapes.ok = true;
    const GeoRing hole = rectangleRing(65, 40, 85, 60);
    shapes.field = {GeoPolygon{{rectangleRing(0, 0, 100, 100), hole}}};
    shapes.fieldHa = 0.96;
    shapes.zones = {ZoneShape{1, 25, 4, 0.5, {GeoPolygon{{rectangleRing(0, 0, 50, 100)}}}},
                    ZoneShape{2, 40, 5, 0.46, {GeoPolygon{{rectangleRing(50, 0, 100, 100), hole}}}}};
    QImage image(900, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    paintPrescriptionMap(painter, QRectF(0, 0, 900, 600), shapes, analysis::TillageRules{}, prescriptionMapTexts(nullptr));
    painter.end();
    if (const QByteArray dir = qgetenv("TALMARO_SCREENSHOTS"); !dir.isEmpty())
        image.save(QString::fromLocal8Bit(dir) + "/prescription-map.png");

    const int shallow = pixelsOf(image, tillageDepthColour(25, analysis::TillageRules{}));
    const int deep = pixelsOf(image, tillageDepthColour(40, analysis::TillageRules{}));
    ASSERT_GT(deep, 20000);
    EXPECT_NEAR(static_cast<double>(shallow) / deep, 5000.0 / 4600.0, 0.03);
}

TEST(PrescriptionMapPainter, APlanWithoutZonesDrawsItsNotice) {
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    paintPrescriptionMap(painter, QRectF(0, 0, 400, 300), PrescriptionShapes{}, analysis::TillageRules{}, prescriptionMapTexts(nullptr));
    painter.end();
    EXPECT_EQ(pixelsOf(image, Qt::red), 0);
    EXPECT_LT(pixelsOf(image, Qt::white), 400 * 300);
}

}  // namespace
}  // namespace talmaro::ui
