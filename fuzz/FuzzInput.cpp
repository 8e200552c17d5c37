/*
 * Gives the readers, which take a path, each fuzz input as a file named by process id and suffix,
 * so parallel fuzzing processes never share one.
 */
#include "fuzz/FuzzTargets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

QString WriteInputFile(const uint8_t* data, size_t size, const char* suffix) {
    // The folder is chosen on the first call only; every later call reuses it.
    static const QString folder = QFileInfo("/dev/shm").isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    const QString path = QStringLiteral("%1/lumora-fuzz-%2%3").arg(folder).arg(getpid()).arg(QLatin1String(suffix));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)) {
        std::fprintf(stderr, "cannot write the fuzz input to %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}
