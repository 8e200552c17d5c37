/*
 * Makes a disc image from a finished album file by running dvdauthor and then genisoimage, or
 * vcdimager, in a working folder beside the album. Each program's progress is read from the size
 * of what it writes and mapped onto its share of 0–100 for `step`; a `step` that answers false
 * stops the run. The results are then renamed onto their final paths, and the working folder is
 * wiped on every outcome, success included.
 */
#include "platform/DiscImage.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/Events.h"
#include "platform/FileErrors.h"
#include "platform/FolderWipe.h"

namespace {

// One program of the step.
struct Program {
    QString name;
    QString package;          // the Debian package that holds it
    QStringList arguments;
    QStringList environment;  // NAME=value, added to the program's environment
    QString grows;            // what it writes, below the working folder: its size shows the progress
    qint64 expected = 1;      // that size once it is done
    int from = 0, to = 100;   // its share of the whole step
};

// A file's size, or the total size of the files below a folder with links not followed; 0 when
// nothing is there.
qint64 SizeOf(const QString& path) {
    const QFileInfo info(path);
    if (!info.isDir())
        return info.exists() ? info.size() : 0;
    qint64 total = 0;
    QDirIterator it(path, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

// A program's complaint: its first line naming an error, else its first warning, else its
// last line.
QString Complaint(const QString& output) {
    // Case-insensitive; the word boundary binds only to the first alternative, so "error" also
    // matches inside a longer word.
    static const QRegularExpression kError(QStringLiteral("\\bERR|error|fatal|cannot|can't|unable"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kWarning(QStringLiteral("WARN"), QRegularExpression::CaseInsensitiveOption);
    QStringList lines;
    for (const QString& line : output.split('\n'))
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    QString found;
    for (const QString& line : lines)
        if (kError.match(line).hasMatch()) { found = line; break; }
    if (found.isEmpty())
        for (const QString& line : lines)
            if (kWarning.match(line).hasMatch()) { found = line; break; }
    if (found.isEmpty() && !lines.isEmpty())
        found = lines.last();
    // Longer complaints are cut to 200 characters with an ellipsis.
    if (found.size() > 200)
        found = found.left(200) + QStringLiteral("…");
    return found.isEmpty() ? QStringLiteral("没有说明") : found;
}

// A volume label of the album's name: its letters and digits of plain ASCII, upper case,
// at most 32; "ALBUM" when none are left.
QString VolumeLabel(const QString& name) {
    QString label;
    // Upper-cased first, and then only ASCII letters, digits and underscores are kept: "My trip 2"
    // becomes "MYTRIP2".
    for (QChar c : name.toUpper())
        if (c.unicode() < 128 && (c.isLetterOrNumber() || c == '_') && label.size() < 32)
            label.append(c);
    return label.isEmpty() ? QStringLiteral("ALBUM") : label;
}

// Runs `program` in `work`; empty when it ended well, else the reason. `stopped` is set
// when `step` answered false.
QString Run(const Program& program, const QString& work, qint64 limitMs,
            const std::function<bool(int)>& step, bool& stopped) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& pair : program.environment)
        environment.insert(pair.section('=', 0, 0), pair.section('=', 1));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(work);
    // Errors and normal output share one channel, so Complaint sees both in the order they were
    // written.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program.name, program.arguments);
    // A program that does not start within 10 s is reported as missing, with the package that
    // holds it.
    if (!process.waitForStarted(10000))
        return QStringLiteral("没有找到程序 %1（Debian 软件包 %2）").arg(program.name, program.package);

    QByteArray output;
    QElapsedTimer measured;
    measured.start();
    const auto share = [&] {
        const qint64 size = SizeOf(QDir(work).filePath(program.grows));
        // Example: a share of 65–100, `expected` 1000 and 500 bytes written give done 50, and 65 +
        // 50 * 35 / 100 = 82. Capping the size at `expected` keeps the result inside the share.
        const qint64 done = std::min<qint64>(size, program.expected) * 100 / std::max<qint64>(program.expected, 1);
        return program.from + int(done * (program.to - program.from) / 100);
    };
    const bool ended = waitUntil([&] {
        output += process.readAll();
        if (process.state() == QProcess::NotRunning)
            return true;
        // `step` is asked at most every 100 ms.
        if (step && measured.elapsed() >= 100) {
            measured.restart();
            if (!step(share())) {
                stopped = true;
                return true;
            }
        }
        return false;
    }, int(std::min<qint64>(limitMs, INT32_MAX)));
    // When stopped or out of time, the program is killed. A stop gives no reason; running out of
    // time names the limit in seconds.
    if (stopped || !ended) {
        process.kill();
        process.waitForFinished(5000);
        return stopped ? QString() : QStringLiteral("%1 在 %2 秒内没有完成").arg(program.name).arg(limitMs / 1000);
    }
    output += process.readAll();
    const QString text = QString::fromLocal8Bit(output);
    if (process.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("%1 意外终止").arg(program.name);
    if (process.exitCode() != 0)
        return QStringLiteral("%1 报告：%2").arg(program.name, Complaint(text));
    // Ends on the share's upper bound even when the size fell short of `expected`.
    if (step && !step(program.to))
        stopped = true;
    return {};
}

// Gives `from` the name `to`, replacing a file or folder of that name; answers the reason
// when it cannot.
QString Rename(const QString& from, const QString& to) {
    // A real folder at `to` is wiped first so the rename can take its place; a link to a folder is
    // left for the rename to handle.
    if (QFileInfo(to).isDir() && !QFileInfo(to).isSymLink())
        WipeFolder(to);
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return {};
    return WriteErrorText(errno);
}

}  // namespace

// From /a/trip.mpg this gives /a/trip.iso and /a/trip_DVD, or /a/trip.bin and /a/trip.cue.
QStringList DiscImagePaths(const QString& album, DiscKind kind) {
    const QFileInfo info(album);
    const QDir folder = info.dir();
    const QString name = info.completeBaseName();
    if (kind == DiscKind::Dvd)
        return {folder.filePath(name + ".iso"), folder.filePath(name + "_DVD")};
    return {folder.filePath(name + ".bin"), folder.filePath(name + ".cue")};
}

DiscImageResult MakeDiscImage(const DiscImageJob& job, const std::function<bool(int)>& step) {
    DiscImageResult result;
    const QFileInfo album(job.album);
    const QString name = album.completeBaseName();
    const QStringList targets = DiscImagePaths(job.album, job.kind);
    const QString imageName = QFileInfo(targets.first()).fileName();
    const auto fail = [&](const QString& reason) {
        result.error = QStringLiteral("无法制作光盘映像 %1：%2").arg(imageName, reason);
    };
    if (!album.isFile()) {
        fail(QStringLiteral("没有相册文件 %1").arg(album.fileName()));
        return result;
    }
    const QString work = album.dir().filePath(name + ".disc.part");
    WipeFolder(work);  // left by a making that was killed
    if (!QDir().mkpath(work)) {
        fail(UnwritableFolderReason(album.absolutePath()));
        return result;
    }
    const qint64 albumSize = album.size();
    // Each program's time limit is 60 s plus 1 s per whole 4 MiB of album, so a 400 MiB album
    // allows 160 s.
    const qint64 limitMs = 60000 + albumSize / (4 * 1024 * 1024) * 1000;
    const QString label = VolumeLabel(name);

    QList<Program> programs;
    QStringList made;  // in the working folder, in the order of `targets`
    if (job.kind == DiscKind::Dvd) {
        const QString format = QStringLiteral("VIDEO_FORMAT=") + (job.ntsc ? "NTSC" : "PAL");
        // The first dvdauthor pass is measured by the dvd folder growing toward the album's size
        // over 0–60. The -T pass takes 60–65, and genisoimage, measured by the image, takes
        // 65–100.
        programs.append({"dvdauthor", "dvdauthor", {"-o", "dvd", "-t", album.absoluteFilePath()}, {format},
                         "dvd", albumSize, 0, 60});
        programs.append({"dvdauthor", "dvdauthor", {"-o", "dvd", "-T"}, {format}, "dvd", 1, 60, 65});
        programs.append({"genisoimage", "genisoimage",
                         {"-quiet", "-dvd-video", "-udf", "-V", label, "-o", "image.iso", "dvd"}, {},
                         "image.iso", albumSize, 65, 100});
        made = {"image.iso", "dvd"};
    } else {
        QStringList arguments{"-t", job.kind == DiscKind::Vcd ? "vcd2" : "svcd", "-l", label,
                              "-c", name + ".cue", "-b", name + ".bin"};
        if (job.kind == DiscKind::Svcd)
            arguments << "--update-scan-offsets";
        arguments << album.absoluteFilePath();
        // The .bin is expected at the album's size times 2352 / 2324: 232 400 bytes of album give
        // 235 200.
        programs.append({"vcdimager", "vcdimager", arguments, {}, name + ".bin", albumSize * 2352 / 2324, 0, 100});
        made = {name + ".bin", name + ".cue"};
    }

    // The first failure or stop ends the run; a stop leaves `error` empty.
    for (const Program& program : programs) {
        const QString reason = Run(program, work, limitMs, step, result.stopped);
        if (result.stopped || !reason.isEmpty()) {
            if (!reason.isEmpty())
                fail(reason);
            WipeFolder(work);
            return result;
        }
    }
    // `made` and `targets` pair up by index. When a rename fails, the targets already renamed stay
    // in place and remain listed in result.made.
    for (int i = 0; i < made.size(); ++i) {
        if (const QString reason = Rename(QDir(work).filePath(made[i]), targets[i]); !reason.isEmpty()) {
            fail(QStringLiteral("无法写入 %1（%2）").arg(QFileInfo(targets[i]).fileName(), reason));
            WipeFolder(work);
            return result;
        }
        result.made.append(targets[i]);
    }
    WipeFolder(work);
    return result;
}
