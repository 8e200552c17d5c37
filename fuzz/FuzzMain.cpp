// libFuzzer's entry points for one target, chosen by LUMORA_FUZZ_TARGET (FuzzTargets.h).
// Every target runs inside an application on Qt's offscreen platform, as in the tests.

#include <QApplication>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return LUMORA_FUZZ_TARGET(data, size);
}
