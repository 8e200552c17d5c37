/*
 * Maps system error numbers (errno values) to fixed Chinese reason texts, and builds two write
 * checks on that mapping: one tests a folder's existence, kind and access, the other writes a file
 * whole through POSIX open, write and close. Both route every failure through WriteErrorText, so a
 * caller gets either an empty text or exactly one reason.
 */
#include "platform/FileErrors.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

QString WriteErrorText(int systemError) {
    switch (systemError) {
    case ENOSPC: return QStringLiteral("磁盘空间不足");
    case EDQUOT: return QStringLiteral("超出了磁盘配额");
    case EFBIG: return QStringLiteral("文件超过了磁盘或系统允许的大小");
    case EROFS: return QStringLiteral("磁盘为只读");
    case EACCES:
    case EPERM: return QStringLiteral("没有写入权限");
    case ENOENT: return QStringLiteral("文件夹不存在");
    case ENOTDIR: return QStringLiteral("路径中有一项不是文件夹");
    case EISDIR: return QStringLiteral("已有同名的文件夹");
    case ENAMETOOLONG: return QStringLiteral("文件名过长");
    case EIO: return QStringLiteral("磁盘读写错误");
    case ENOMEM: return QStringLiteral("内存不足");
    case EMFILE:
    case ENFILE: return QStringLiteral("打开的文件过多");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("文件正在被使用");
    case EINVAL: return QStringLiteral("参数无效");
    // Any number not listed above keeps its value in the text, so an unexpected failure can still
    // be told apart from the others.
    default: return QStringLiteral("系统错误 %1").arg(systemError);
    }
}

QString UnwritableFolderReason(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.exists())
        return WriteErrorText(ENOENT);
    if (!info.isDir())
        return WriteErrorText(ENOTDIR);
    // access() sees a read-only mount and missing permission alike, also for the
    // super-user (whom only the former stops).
    if (::access(QFile::encodeName(info.filePath()).constData(), W_OK | X_OK) != 0)
        return WriteErrorText(errno);
    return {};
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    // O_TRUNC empties an existing file before writing, the 0666 mode is further narrowed by the
    // process umask, and O_CLOEXEC keeps the descriptor out of programs started later.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return WriteErrorText(errno);
    int failure = 0;
    // write() may take fewer bytes than asked, so the loop resumes from `done`; an interrupted
    // call (EINTR) is retried, and any other error ends the loop with its number kept. An empty
    // array writes nothing and leaves an empty file.
    for (qsizetype done = 0; done < bytes.size() && !failure;) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written > 0)
            done += written;
        else if (written < 0 && errno != EINTR)
            failure = errno;
    }
    // close() can report an error held back from earlier writes; it counts only when no earlier
    // failure was recorded, so the first reason wins.
    if (::close(fd) != 0 && !failure)
        failure = errno;
    if (!failure)
        return {};
    ::unlink(name.constData());
    return WriteErrorText(failure);
}
