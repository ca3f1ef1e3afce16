// Widget tests run under the offscreen platform with one QApplication for the whole run.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The modules the desktop program loads on first use, as this build made them.
    qputenv("TALMARO_GEO_MODULE", TALMARO_GEO_MODULE_PATH);
    qputenv("TALMARO_XLSX_MODULE", TALMARO_XLSX_MODULE_PATH);
    qputenv("TALMARO_PRINT_MODULE", TALMARO_PRINT_MODULE_PATH);
    qputenv("TALMARO_SERIAL_MODULE", TALMARO_SERIAL_MODULE_PATH);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
