#include "platform/UserFolders.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Whether `path` is (or links to) a folder owned by this user that no one else may write.
bool IsOwnPrivateFolder(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// lumora-<user number> in the temporary folder, made private; empty when it is not ours.
QString TemporaryUserFolder() {
    const QString path = QDir::tempPath() + "/lumora-" + QString::number(::geteuid());
    const QByteArray name = QFile::encodeName(path);
    ::mkdir(name.constData(), 0700);  // an existing one is checked below
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return {};
    if ((info.st_mode & 077) != 0 && ::chmod(name.constData(), 0700) != 0) return {};
    return path;
}
}  // namespace

QString UserCacheFolder() {
    // As the XDG rules say, a relative XDG_CACHE_HOME is ignored.
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!QDir::isAbsolutePath(cache)) cache = QDir::homePath() + "/.cache";
    return QDir::cleanPath(cache + "/lumora");
}

QString UserRuntimeFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && IsOwnPrivateFolder(runtime)) return QDir::cleanPath(runtime);
    const QString temporary = TemporaryUserFolder();
    if (!temporary.isEmpty()) return temporary;
    const QString cache = UserCacheFolder();
    QDir().mkpath(cache);
    return cache;
}
