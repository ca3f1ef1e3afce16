// The profiles page of the field report: every plot's band and mean curve and the threshold
// line on one axis, their texts and the layer tables fitting their boxes in every language on
// A4 and Letter. With TALMARO_SCREENSHOTS=dir it saves the panel of the delivered grid example.
#include "ui/render/ReportProfiles.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTranslator>
#include <fstream>

#include "data/PenFile.h"
#include "ui/render/TextFit.h"
#include "ui/render/Translations.h"

namespace talmaro::ui {
namespace {

QImage image(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.setDotsPerMeterX(5906);  // 150 dpi
    picture.setDotsPerMeterY(5906);
    picture.fill(Qt::white);
    return picture;
}

// The report's body font.
QFont bodyFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    return font;
}

// One series of mean 1.0 MPa and deviation 0.25 at every depth, threshold 2.0.
ReportProfiles oneSeries(bool withDeviation) {
    ProfileSeries series;
    series.name = "NORTH";
    for (int d = 0; d <= 80; ++d) {
        series.depths.push_back(d);
        series.mean.push_back(1.0);
        series.sd.push_back(withDeviation ? std::optional<double>(0.25) : std::nullopt);
        series.n.push_back(withDeviation ? 5 : 1);
    }
    ReportProfiles profiles;
    profiles.profiles.series = {series};
    profiles.profiles.threshold = 2.0;
    return profiles;
}

bool nearColour(QRgb pixel, const QColor& colour, int slack) {
    return std::abs(qRed(pixel) - colour.red()) <= slack && std::abs(qGreen(pixel) - colour.green()) <= slack &&
           std::abs(qBlue(pixel) - colour.blue()) <= slack;
}

TEST(ReportProfilesTest, TheBandTheCurveAndTheThresholdLineAreDrawn) {
    for (bool withDeviation : {true, false}) {
        SCOPED_TRACE(withDeviation);
        const ReportProfiles profiles = oneSeries(withDeviation);
        QImage picture = image(1400, 1000);
        const QRectF area(0, 0, 1400, 1000);
        {
            QPainter painter(&picture);
            paintReportProfiles(painter, area, profiles, bodyFont());
        }
        const ProfileFrame frame = reportProfilesFrame(area, profiles, bodyFont(), &picture);
        ASSERT_GT(frame.plot.width(), 700);
        const auto x = [&](double value) { return static_cast<int>(frame.plot.left() + value / frame.high * frame.plot.width()); };
        const auto y = [&](double depth) { return static_cast<int>(frame.plot.top() + depth / 80 * frame.plot.height()); };
        const QColor colour = profileColour(0);
        EXPECT_TRUE(nearColour(picture.pixel(x(1.0), y(45)), colour, 40)) << "the curve";
        const QRgb inBand = picture.pixel(x(1.15), y(45));
        const QRgb outside = picture.pixel(x(1.4), y(45));
        EXPECT_EQ(outside, qRgb(255, 255, 255));
        if (withDeviation) {
            EXPECT_NE(inBand, qRgb(255, 255, 255)) << "the band";
            EXPECT_GT(qBlue(inBand), qRed(inBand)) << "tinted with the series' colour";
        } else {
            EXPECT_EQ(inBand, qRgb(255, 255, 255)) << "no band without a deviation";
        }
        // The threshold line: dashed, so some pixels along it are its red.
        int red = 0;
        for (int d = 1; d < 80; ++d) red += nearColour(picture.pixel(x(2.0), y(d)), QColor(0xb0, 0x20, 0x2a), 60);
        EXPECT_GT(red, 20);
    }
}

// The analysis of a plot with the default layers, as the report shows it.
analysis::PlotAnalysis sampleAnalysis() {
    analysis::PlotAnalysis plot;
    for (const analysis::Layer& layer : analysis::defaultLayers())
        plot.layers.push_back({layer, analysis::describeSample({1.234 + layer.top / 40.0, 2.5, 0.987, 3.105})});
    plot.layers.back().stats = analysis::describeSample({});
    return plot;
}

// `count` plots, the last with a long name.
ProfileSet strips(int count) {
    ProfileSet set;
    set.threshold = 2.0;
    for (int i = 1; i <= count; ++i) {
        ProfileSeries series;
        series.name = i < count ? "STRIP-" + std::to_string(i) : "Zone " + std::to_string(i) + ": headland along the ditch";
        for (int d = 0; d <= 80; ++d) {
            series.depths.push_back(d);
            series.mean.push_back(0.5 + i * 0.2 + d / 40.0);
            series.sd.push_back(0.3);
            series.n.push_back(10);
        }
        set.series.push_back(series);
    }
    return set;
}

bool overlap(const QRectF& a, const QRectF& b) {
    const QRectF both = a.intersected(b);
    return both.width() > 0.5 && both.height() > 0.5;
}

// The box a text covers on the page (a turned text covers its box turned about its centre).
QRectF covered(const ProfileTextBox& text) {
    if (!text.vertical) return text.box;
    const QPointF c = text.box.center();
    return {c.x() - text.box.height() / 2, c.y() - text.box.width() / 2, text.box.height(), text.box.width()};
}

// Every text of the panel in `area` fits its box, lies in the area and overlaps no other.
void expectTextsFit(const QRectF& area, const ReportProfiles& profiles, const QPdfWriter& writer) {
    const std::vector<ProfileTextBox> texts = reportProfilesTextBoxes(area, profiles, bodyFont(), &writer);
    ASSERT_GT(texts.size(), 20u);
    EXPECT_GT(reportProfilesFrame(area, profiles, bodyFont(), &writer).plot.width(), area.width() * 0.25) << "the legend leaves the curves room";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string text = texts[i].text.toStdString();
        EXPECT_TRUE(textFits(texts[i].box, texts[i].text, bodyFont(), texts[i].flags, &writer)) << text;
        EXPECT_TRUE(area.contains(covered(texts[i]))) << text;
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(overlap(covered(texts[i]), covered(texts[j]))) << text << " / " << texts[j].text.toStdString();
    }
}

TEST(ReportProfilesTest, NoTextIsCutOrOverlapsInAnyLanguageOnA4OrLetter) {
    for (const char* language : {"en", "de", "nl", "fr", "es"}) {
        const std::unique_ptr<QTranslator> translator = loadTranslator(TALMARO_BUILD_DIR, language);
        if (std::string(language) != "en") ASSERT_TRUE(translator) << language;
        for (QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
            SCOPED_TRACE(std::string(language) + (size == QPageSize::A4 ? " A4" : " Letter"));
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setResolution(300);
            writer.setPageLayout(QPageLayout(QPageSize(size), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                             QPageLayout::Millimeter));
            ReportProfiles profiles;
            profiles.texts = reportProfilesTexts(translator.get());
            // Eight and twenty plots on almost half a page, the legend in one column and in two, and
            // forty too, the legend beneath the curves.
            for (const auto& [count, height] : {std::pair{8, 0.45}, std::pair{20, 0.45}, std::pair{40, 0.45}}) {
                SCOPED_TRACE(count);
                profiles.profiles = strips(count);
                expectTextsFit(QRectF(0, 0, writer.width(), writer.height() * height), profiles, writer);
            }
            // The layer table full width, and two beside each other.
            const ReportTable table = layerTable(sampleAnalysis(), profiles.texts);
            for (double share : {1.0, 0.5}) {
                ReportTableStyle style;
                style.font = bodyFont();
                const ReportTableLayout layout = layoutReportTable(table, writer.width() * share, style, &writer);
                const auto faults = checkReportTable(table, layout, &writer);
                EXPECT_TRUE(faults.empty()) << share << ": " << faults.front().text.toStdString();
                if (share == 1.0) EXPECT_DOUBLE_EQ(layout.font.pointSizeF(), 10) << "no need to shrink at full width";
            }
            QPainter painter;
            ASSERT_TRUE(painter.begin(&writer));
            paintReportProfiles(painter, QRectF(0, 0, writer.width(), writer.height() * 0.45), profiles, bodyFont());
            ASSERT_TRUE(painter.end());
        }
    }
}

TEST(ReportProfilesTest, TheLayerTableWritesTheAnalysisDecimalsAndLeavesMissingValuesEmpty) {
    const ReportTable table = layerTable(sampleAnalysis(), reportProfilesTexts(nullptr), QLatin1Char(','));
    ASSERT_EQ(table.columns.size(), 7u);
    EXPECT_EQ(table.columns[2].head, QStringLiteral("Mean (MPa)"));
    EXPECT_FALSE(table.columns[0].numeric);
    EXPECT_TRUE(table.columns[1].numeric);
    ASSERT_EQ(table.rows.size(), 6u);
    EXPECT_EQ(table.rows[0], (QStringList{"0-10", "4", "1,957", "1,013", "1,867", "0,987", "3,105"}));
    EXPECT_EQ(table.rows[5], (QStringList{"60-80", "0", "", "", "", "", ""}));
}

TEST(ReportProfilesTest, AnEmptySetSaysSoInsteadOfDrawing) {
    ReportProfiles profiles;
    QImage picture = image(800, 600);
    QPainter painter(&picture);
    paintReportProfiles(painter, QRectF(0, 0, 800, 600), profiles, bodyFont());
    const auto texts = reportProfilesTextBoxes(QRectF(0, 0, 800, 600), profiles, bodyFont(), &picture);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const ProfileTextBox& t) { return t.text == QStringLiteral("No readings to draw."); }));
}

// The panel and the first plot's layer table of the delivered grid example, on an A4 width at
// 150 dpi, in English and German.
TEST(ReportProfilesTest, Screenshot) {
    const char* folder = std::getenv("TALMARO_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "TALMARO_SCREENSHOTS not set";
    std::ifstream in(std::string(TALMARO_LANG_DIR) + "/../examples/flevoland-grid-2024.pen", std::ios::binary);
    PenProject project;
    ASSERT_EQ(readPenProject(in, project), kPenReadOk);
    std::vector<int> plots;
    for (int p = 1; p <= project.plotCount(); ++p) plots.push_back(p);
    analysis::AnalysisParameters parameters;
    parameters.withProfile = true;
    const std::vector<analysis::AnalysedPlot> analysed = analysis::analyseProject(project, plots, {}, parameters);
    for (const char* language : {"en", "de"}) {
        const std::unique_ptr<QTranslator> translator = loadTranslator(TALMARO_BUILD_DIR, language);
        ReportProfiles profiles;
        profiles.profiles = profileSetOf(analysed);
        profiles.texts = reportProfilesTexts(translator.get());
        if (std::string(language) == "de") profiles.decimalPoint = QLatin1Char(',');
        // A4 at 150 dpi less 15 mm margins: 1063 pixels wide.
        QImage picture = image(1063, 1000);
        QPainter painter(&picture);
        paintReportProfiles(painter, QRectF(0, 0, 1063, 620), profiles, bodyFont());
        ReportTableStyle style;
        style.font = bodyFont();
        const ReportTable table = layerTable(analysed.front().analysis, profiles.texts, profiles.decimalPoint);
        const ReportTableLayout layout = layoutReportTable(table, 1063, style, &picture);
        paintReportTable(painter, QPointF(0, 660), table, layout);
        painter.end();
        EXPECT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("report-profiles-%1.png").arg(language))));
    }
}

}  // namespace
}  // namespace talmaro::ui
