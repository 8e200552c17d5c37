// Where the working folders go: inside a data folder the user owns and may write (the build
// tree, a test library), else in the user's cache folder in the same layout, while the data
// is still read from the data folder.

#include "templates/LibraryFolders.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/Environment.h"
#include "tests/support/TempDir.h"

namespace {

class LibraryFolders : public testing::Test {
protected:
    void SetUp() override {
        environment_.set("XDG_CACHE_HOME", dir_.file("cache").toUtf8());
        QDir().mkpath(dir_.file("data/lumdata"));
    }
    void TearDown() override {
        SetProgramFolder({});
        SetWorkingFolder({});
        // Writable again, so the temporary folder can be removed.
        ::chmod(QFile::encodeName(dir_.file("data/lumdata")).constData(), 0755);
        ::chmod(QFile::encodeName(dir_.file("data")).constData(), 0755);
    }

    // The working folders and two data paths below `data` and `work`.
    static QStringList Layout(const QString& data, const QString& work) {
        return {work + "/lumdata/wj_0_or_2/wjj_00_j_y", work + "/lumdata/wj_y_l", work + "/wj_to_wj",
                data + "/lumdata/wj_0_or_2/wjj_01", data + "/yinyuegeciwenjian/春日.lrc"};
    }
    static QStringList Answered() {
        return {Folders::TemplateWork(), Folders::PreviewWork(), Folders::TransferWork(), Folders::ParameterLibrary(),
                Folders::SampleLyrics()};
    }

    Environment environment_;
    TempDir dir_;
};

bool Chmod(const QString& path, mode_t mode) { return ::chmod(QFile::encodeName(path).constData(), mode) == 0; }
bool GiveToAnotherUser(const QString& path) { return ::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0; }

TEST_F(LibraryFolders, WorkingFoldersStayInADataFolderOfTheUsersOwnElseGoToTheCache) {
    const bool root = ::geteuid() == 0;
    const struct {
        const char* what;
        std::function<bool(const QString& data)> prepare;
        bool inCache;
        bool applies;  // root may write everywhere; only root can give a folder away
    } cases[] = {
        {"the user's own data folder", [](const QString&) { return true; }, false, true},
        {"a data folder of another user", [](const QString& d) { return GiveToAnotherUser(d); }, true, root},
        {"a library of another user", [](const QString& d) { return GiveToAnotherUser(d + "/lumdata"); }, true,
         root},
        {"a read-only data folder", [](const QString& d) { return Chmod(d, 0555); }, true, !root},
        {"a read-only library", [](const QString& d) { return Chmod(d + "/lumdata", 0555); }, true, !root},
    };
    const QString data = dir_.file("data");
    for (const auto& c : cases) {
        if (!c.applies) continue;
        ASSERT_TRUE(::chown(QFile::encodeName(data).constData(), ::geteuid(), ::getegid()) == 0 || !root);
        ASSERT_TRUE(::chown(QFile::encodeName(data + "/lumdata").constData(), ::geteuid(), ::getegid()) == 0 || !root);
        ASSERT_TRUE(Chmod(data, 0755) && Chmod(data + "/lumdata", 0755));
        ASSERT_TRUE(c.prepare(data)) << c.what;
        SetProgramFolder(data);
        const QString work = c.inCache ? dir_.file("cache/lumora") : data;
        EXPECT_EQ(WorkingFolder(), work) << c.what;
        EXPECT_EQ(Answered(), Layout(data, work)) << c.what;
    }
}

TEST_F(LibraryFolders, AWorkingFolderSetIsTakenWhateverTheDataFolder) {
    SetProgramFolder(dir_.file("data"));
    SetWorkingFolder(dir_.file("run/"));
    EXPECT_EQ(Answered(), Layout(dir_.file("data"), dir_.file("run")));
    SetWorkingFolder({});
    EXPECT_EQ(WorkingFolder(), dir_.file("data"));
}

}  // namespace
