// The user's own folders: the cache folder named by XDG_CACHE_HOME or HOME, and the runtime
// folder of the single-instance lock, which another user can neither take over nor hold.

#include "platform/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/Environment.h"
#include "tests/support/TempDir.h"

namespace {

mode_t ModeOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

bool MakeFolder(const QString& path, mode_t mode) {
    return QDir().mkpath(path) && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Gives `path` to the user nobody; only root can.
bool GiveToAnotherUser(const QString& path) { return ::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0; }

TEST(UserFolders, TheCacheFolderIsXdgCacheHomeWhenAbsoluteElseTheHomesCache) {
    const struct {
        const char* what;
        QByteArray cacheHome;
        QString expected;
    } cases[] = {
        {"absolute XDG_CACHE_HOME", "/srv/cache", "/srv/cache/lumora"},
        {"with a trailing separator", "/srv/cache/", "/srv/cache/lumora"},
        {"unset", "", "/home/someone/.cache/lumora"},
        {"relative, ignored", "cache", "/home/someone/.cache/lumora"},
    };
    for (const auto& c : cases) {
        Environment environment;
        environment.set("HOME", "/home/someone");
        environment.set("XDG_CACHE_HOME", c.cacheHome);
        EXPECT_EQ(UserCacheFolder(), c.expected) << c.what;
    }
}

enum class Expected { Runtime, Own, Cache };

// Each case prepares the runtime folder and the temporary folder and names the folder the
// lock must go to: XDG_RUNTIME_DIR (run/), lumora-<uid> in the temporary folder (tmp/) or
// the cache folder.
TEST(UserFolders, TheRuntimeFolderIsOneOnlyThisUserCanWrite) {
    const QString own = "tmp/lumora-" + QString::number(::geteuid());
    const struct {
        const char* what;
        bool runtimeSet;
        std::function<bool(const TempDir&)> prepare;  // false: the case could not be prepared
        Expected expected;
        bool needsRoot = false;                       // only root can give a folder away
    } cases[] = {
        {"the session's runtime folder", true, [](const TempDir& d) { return MakeFolder(d.file("run"), 0700); },
         Expected::Runtime},
        {"no runtime folder set", false, [](const TempDir&) { return true; }, Expected::Own},
        {"a runtime folder that is missing", true, [](const TempDir&) { return true; }, Expected::Own},
        {"a runtime folder others may write", true, [](const TempDir& d) { return MakeFolder(d.file("run"), 0777); },
         Expected::Own},
        {"an own folder left open to others is narrowed", false,
         [&own](const TempDir& d) { return MakeFolder(d.file(own), 0777); }, Expected::Own},
        {"an own folder that is a symbolic link", false,
         [&own](const TempDir& d) { return MakeFolder(d.file("elsewhere"), 0700) && QFile::link(d.file("elsewhere"), d.file(own)); },
         Expected::Cache},
        {"a runtime folder of another user", true,
         [](const TempDir& d) { return MakeFolder(d.file("run"), 0700) && GiveToAnotherUser(d.file("run")); },
         Expected::Own, true},
        {"an own folder taken by another user", false,
         [&own](const TempDir& d) { return MakeFolder(d.file(own), 0700) && GiveToAnotherUser(d.file(own)); },
         Expected::Cache, true},
    };
    for (const auto& c : cases) {
        if (c.needsRoot && ::geteuid() != 0) continue;
        TempDir dir;
        ASSERT_TRUE(MakeFolder(dir.file("tmp"), 01777));
        ASSERT_TRUE(c.prepare(dir)) << c.what;
        Environment environment;
        environment.set("TMPDIR", dir.file("tmp").toUtf8());
        environment.set("XDG_CACHE_HOME", dir.file("cache").toUtf8());
        environment.set("XDG_RUNTIME_DIR", c.runtimeSet ? dir.file("run").toUtf8() : QByteArray());

        const QString folder = UserRuntimeFolder();
        const QString expected = c.expected == Expected::Runtime ? dir.file("run")
                                 : c.expected == Expected::Own   ? dir.file(own)
                                                                 : dir.file("cache/lumora");
        EXPECT_EQ(folder, expected) << c.what;
        const QFileInfo info(folder);
        EXPECT_TRUE(info.isDir() && !info.isSymLink()) << c.what;
        EXPECT_EQ(info.ownerId(), ::geteuid()) << c.what;
        if (c.expected == Expected::Own) {
            EXPECT_EQ(ModeOf(folder), 0700u) << c.what;
        }
    }
}

}  // namespace
