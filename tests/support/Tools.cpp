/*
 * Helpers for tests that drive the built programs: finding their folder, running one with a time
 * limit and collecting its exit code and output, copying a folder tree, and reading a printed
 * table back out of a program's output. RunTool starts the process and leaves the waiting and
 * collecting to FinishRun, which tests that start a process themselves can also call.
 */
#include "tests/support/Tools.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

// The environment variable wins over the folder fixed at build time.
QString BinDir() { return qEnvironmentVariable("LUMORA_BIN_DIR", LUMORA_BIN_DIR); }

ToolRun RunTool(const QString& program, const QStringList& arguments, int timeoutMs) {
    QProcess process;
    process.start(BinDir() + "/" + program, arguments);
    return FinishRun(process, timeoutMs);
}

ToolRun FinishRun(QProcess& process, int timeoutMs) {
    ToolRun run;
    if (!process.waitForFinished(timeoutMs)) {
        // Killing and waiting again keeps the process from outliving the QProcess; the returned
        // run keeps exitCode -1 and empty output.
        process.kill();
        process.waitForFinished();
        return run;
    }
    // A crash reports -1 rather than an exit code.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

void CopyFolder(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + "/" + QDir(from).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}

QList<QStringList> PrintedTable(const QString& output, const QString& name) {
    const QStringList lines = output.split('\n');
    QList<QStringList> rows;
    // The heading must match a whole line exactly.
    int line = int(lines.indexOf("# " + name));
    if (line < 0) return rows;
    // Skipping two lines passes the heading and the caption: a heading at index 3 makes the rows
    // start at index 5.
    for (line += 2; line < lines.size() && !lines[line].startsWith('#') && !lines[line].isEmpty(); ++line)
        rows.append(lines[line].split('\t'));
    return rows;
}
