// The entry of every test program: an offscreen QApplication, then GoogleTest.

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Lumora");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
