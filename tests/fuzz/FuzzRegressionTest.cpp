// Every input that ever made a fuzz target fail, run through that target again: each file
// of tests/fuzz/inputs/NAME/ goes to target NAME (fuzz/FuzzTargets.h). A target aborts on a
// broken promise; the sanitizer build catches what goes wrong in memory.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "fuzz/FuzzTargets.h"

namespace {

struct Target {
    const char* name;
    int (*run)(const uint8_t*, size_t);
};

constexpr Target kTargets[] = {
    {"container", FuzzContainer}, {"ini", FuzzIni},     {"lrc", FuzzLrc},
    {"jpeg", FuzzJpeg},           {"movie", FuzzMovie}, {"music", FuzzMusic},
};

void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

class FuzzRegression : public testing::TestWithParam<Target> {};

}  // namespace

TEST_P(FuzzRegression, EveryInputThatEverFailedIsReadSafely) {
    const QDir folder(QStringLiteral(LUMORA_FUZZ_INPUTS) + "/" + GetParam().name);
    ASSERT_TRUE(folder.exists()) << qPrintable(folder.path());
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
        const QByteArray bytes = file.readAll();
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(GetParam().run(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });
