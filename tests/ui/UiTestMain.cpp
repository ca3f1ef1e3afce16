// Widget tests run under the offscreen platform with one QApplication for the whole run.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The GDAL module, which the desktop program loads on first use, as this build made it.
    qputenv("TALMARO_GEO_MODULE", TALMARO_GEO_MODULE_PATH);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
