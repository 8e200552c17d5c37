/*
 * Turns the make command's words into MakeArguments: the options, the photo files, warnings, and
 * the first fault as a message. ParseMakeArguments builds a fresh Parser bound to the caller's
 * current folder, so relative paths resolve against that folder and not the process's. parse reads
 * every word once, collecting option values and photo arguments. It then resolves the photos, the
 * output file and type, and the size, in that order, and stops at the first step that records a
 * fault. The progress line and the help text are formatted here for the same command.
 */
#include "app/MakeCommand.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "production/AlbumFormat.h"
#include "production/MakingPlan.h"
#include "templates/FrameClock.h"

namespace {
// Used when -o is absent: it has no suffix, so the type stays as given and the album name is this
// word as it stands, saved in the current folder.
const QString kDefaultAlbumName = QStringLiteral("相册");
const QString kSeeHelp = QStringLiteral("（用法见 lumora make --help）");

QString Absolute(const QString& path, const QString& currentFolder) {
    return QDir::cleanPath(QDir(currentFolder).absoluteFilePath(path));
}

// Lists a type's sizes for error messages, as in "1280x720 720x576", one "WxH" per row of
// OutputSizes.
QString SizeListText(const QString& type) {
    QStringList rows;
    for (QSize size : OutputSizes(type)) rows.append(QString("%1x%2").arg(size.width()).arg(size.height()));
    return rows.join(" ");
}

// The album type whose file extension `suffix` is (lower case, without the dot); ".mpg"
// answers DVD, the most common of its three types. Empty for another extension.
QString TypeOfExtension(const QString& suffix) {
    // The caller has already lowered the suffix, so each type's extension is compared exactly with
    // "." plus the suffix.
    if (suffix == "mpg") return "DVD";
    for (const QString& type : AlbumTypes())
        if (AlbumFileExtension(type) == "." + suffix) return type;
    return {};
}

// The parsing state: the options so far and the first fault.
class Parser {
public:
    // One Parser per call; result_ and size_ collect state across the loop and the later steps, so
    // a Parser is not reused.
    explicit Parser(QString currentFolder) : current_(std::move(currentFolder)) {}

    // A word is a photo argument when it comes after "--", is a lone "-" or has no leading '-'.
    // Only long options split at the first '=', as "--type=dvd" gives name "--type" and value
    // "dvd"; "-o=x" stays whole and is an unknown option. A help word returns at once and skips
    // every photo and output check, but only if no fault came before it.
    MakeArguments parse(const QStringList& arguments) {
        QString output;
        bool typeGiven = false;
        QStringList photoArguments;
        bool optionsEnded = false;
        // The loop ends at the first fault, including faults that existingFile and readChoice
        // record without returning.
        for (int i = 0; i < arguments.size() && result_.error.isEmpty(); ++i) {
            const QString& word = arguments[i];
            if (optionsEnded || !word.startsWith('-') || word == "-") {
                photoArguments.append(word);
                continue;
            }
            if (word == "--") {
                optionsEnded = true;
                continue;
            }
            QString name = word;
            QString value;
            bool inlineValue = false;
            if (const int equals = int(word.indexOf('=')); word.startsWith("--") && equals > 0) {
                name = word.left(equals);
                value = word.mid(equals + 1);
                inlineValue = true;
            }
            if (name == "-h" || name == "--help") {
                result_.options.help = true;
                return result_;
            }
            // "--disc=1" also lands here: its name is "--disc", and the value after '=' is
            // ignored.
            if (name == "--disc") {
                result_.options.disc = true;
                continue;
            }
            static const QStringList valued = {"--music", "--lyrics", "--type", "--size", "--tv", "--quality",
                                               "--sync", "-o", "--output", "--data"};
            if (!valued.contains(name)) return fail("未知选项：" + word + kSeeHelp);
            if (!inlineValue) {
                // A separate value is always the next word, even one starting with '-', so "-o
                // --disc" takes "--disc" as the output file.
                if (i + 1 >= arguments.size()) return fail("选项 " + name + " 缺少参数" + kSeeHelp);
                value = arguments[++i];
            }
            if (name == "--music") result_.options.songs.append(existingFile(value, "音乐文件"));
            else if (name == "--lyrics") result_.options.lyrics.append(existingFile(value, "歌词文件"));
            else if (name == "--type") typeGiven = readType(value);
            else if (name == "--size") size_ = value;
            else if (name == "--tv") readChoice(name, value, {"pal", "ntsc"}, &result_.options.ntsc);
            else if (name == "--quality") readChoice(name, value, {"standard", "high"}, &result_.options.highQuality);
            else if (name == "--sync") readChoice(name, value, {"templates", "music"}, &result_.options.followMusic);
            else if (name == "-o" || name == "--output") output = value;
            else if (name == "--data") result_.options.dataFolder = Absolute(value, current_);
        }
        // Photos come before the output, and the output comes before the size, because readOutput
        // may set the type from -o's extension, and readSize checks that type.
        if (!result_.error.isEmpty()) return result_;
        readPhotos(photoArguments);
        if (!result_.error.isEmpty()) return result_;
        readOutput(output, typeGiven);
        if (!result_.error.isEmpty()) return result_;
        readSize();
        return result_;
    }

private:
    // Keeps only the first message, so a later fault cannot hide the cause; it returns result_ so
    // that parse can write "return fail(...)".
    MakeArguments fail(const QString& message) {
        if (result_.error.isEmpty()) result_.error = message;
        return result_;
    }

    // Returns the absolute path even when the file is missing; the recorded fault ends the loop,
    // so that path is never used.
    QString existingFile(const QString& path, const QString& what) {
        const QString absolute = Absolute(path, current_);
        const QFileInfo info(absolute);
        if (!info.exists()) fail("找不到" + what + "：" + path);
        else if (!info.isFile()) fail(what + "不是文件：" + path);
        return absolute;
    }

    // Matching is case-blind through toUpper: "mp4" and "Mp4" both look up "MP4". The answer tells
    // parse whether --type set the type; a repeated --type keeps the last one.
    bool readType(const QString& value) {
        const QString type = value.toUpper();
        if (!AlbumTypes().contains(type)) {
            fail("未知的相册类型：" + value + "（可选 " + AlbumTypes().join("、") + "）");
            return false;
        }
        result_.options.type = type;
        return true;
    }

    // A choice of two words: `*second` holds whether the second was chosen.
    void readChoice(const QString& name, const QString& value, const QStringList& words, bool* second) {
        // The value is lower-cased first: "--tv NTSC" finds index 1 and sets ntsc to true, while
        // "--quality standard" finds index 0 and sets highQuality to false.
        const int index = int(words.indexOf(value.toLower()));
        if (index < 0) {
            fail("选项 " + name + " 只能是 " + words.join(" 或 ") + "：" + value);
            return;
        }
        *second = index == 1;
    }

    // Photos keep the order given, and a folder adds its JPG files in name order. An existing
    // non-folder is added without an extension check. An empty folder only warns, but no photo at
    // all is a fault.
    void readPhotos(const QStringList& arguments) {
        for (const QString& argument : arguments) {
            const QString absolute = Absolute(argument, current_);
            const QFileInfo info(absolute);
            if (!info.exists()) {
                fail("找不到照片文件：" + argument);
                return;
            }
            if (!info.isDir()) {
                result_.options.photos.append(absolute);
                continue;
            }
            const QStringList photos = JpgFilesOf(absolute);
            if (photos.isEmpty()) result_.warnings.append("文件夹中没有 JPG 照片：" + argument);
            result_.options.photos.append(photos);
        }
        if (result_.options.photos.isEmpty()) fail("没有添加照片文件！" + kSeeHelp);
    }

    // The album's folder and name from -o, and the type from its extension when --type was
    // not given.
    void readOutput(const QString& output, bool typeGiven) {
        MakeOptions& options = result_.options;
        const QString path = Absolute(output.isEmpty() ? kDefaultAlbumName : output, current_);
        const QFileInfo info(path);
        // A trailing '/' or an existing folder is refused before any suffix is read, since the
        // name's last part must be the album's file name.
        if (output.endsWith('/') || info.isDir()) {
            fail("-o 应当给出相册的文件名，而不是文件夹：" + output);
            return;
        }
        const QString suffix = info.suffix().toLower();
        const QString typeOfSuffix = TypeOfExtension(suffix);
        // Decides the type only when --type was absent and the suffix belongs to a known type; an
        // unknown suffix such as "trip.xyz" keeps the whole "trip.xyz" as the album name.
        if (!typeGiven && !typeOfSuffix.isEmpty()) options.type = typeOfSuffix;
        const QString extension = AlbumFileExtension(options.type);
        if (!typeOfSuffix.isEmpty() && "." + suffix != extension) {
            fail("文件扩展名 ." + info.suffix() + " 与相册类型 " + options.type + " 不符（" + options.type +
                 " 相册的文件是 " + extension + "）");
            return;
        }
        const QString fileName = info.fileName();
        // When the suffix names a type, the extension's length is cut from the file name, so
        // "trip" plus the extension becomes "trip"; the check above has made the suffix equal to
        // that extension.
        options.albumName = typeOfSuffix.isEmpty() ? fileName : fileName.left(fileName.size() - extension.size());
        options.folder = info.absolutePath();
        // The folder is not created here; a missing folder is a fault.
        if (!QFileInfo(options.folder).isDir()) fail("保存相册的文件夹不存在：" + QDir::toNativeSeparators(options.folder));
    }

    void readSize() {
        MakeOptions& options = result_.options;
        if (options.disc && !size_.isEmpty()) {
            fail("--size 与 --disc 不能同时使用");
            return;
        }
        if (options.disc && options.type != "VCD" && options.type != "SVCD" && options.type != "DVD") {
            fail("只有 VCD、SVCD、DVD 相册有光盘尺寸（--disc），" + options.type + " 没有");
            return;
        }
        // With no --size, options.size keeps the value it already had.
        if (size_.isEmpty()) return;
        // One to five digits on each side, with x, X, × or * between them and spaces allowed
        // around it: " 1280 × 720 " is read after trimming as 1280 by 720.
        static const QRegularExpression form(QStringLiteral("^(\\d{1,5})\\s*[xX×*]\\s*(\\d{1,5})$"));
        const QRegularExpressionMatch match = form.match(size_.trimmed());
        if (!match.hasMatch()) {
            fail("尺寸应写作 宽x高，例如 1280x720：" + size_);
            return;
        }
        const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
        // The rows of the type as listed under PAL; under NTSC a disc row has another size,
        // so there the album type window's own list decides.
        if (!options.ntsc && !OutputSizes(options.type).contains(size)) {
            fail(QString("%1 相册没有 %2 × %3 这个尺寸（可选 %4）")
                     .arg(options.type).arg(size.width()).arg(size.height()).arg(SizeListText(options.type)));
            return;
        }
        options.size = size;
    }

    QString current_;
    QString size_;
    MakeArguments result_;
};
}  // namespace

MakeArguments ParseMakeArguments(const QStringList& arguments, const QString& currentFolder) {
    return Parser(currentFolder).parse(arguments);
}

// Only readable files are listed, sorted by name. The suffix check is case-blind, so ".JPG" and
// ".jpeg" count. A missing folder gives an empty list, which readPhotos reports as a warning.
QStringList JpgFilesOf(const QString& folder) {
    QStringList files;
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name)) {
        const QString suffix = info.suffix().toLower();
        if (suffix == "jpg" || suffix == "jpeg") files.append(info.absoluteFilePath());
    }
    return files;
}

// The counts are clamped so the bar never overflows: with done 30 and total 120, filled =
// 30*24/120 = 6 '#' and 18 '-', and percent = 25, printed three wide. With total 0 the bar is all
// '-' at 0%. A negative MakingSecondsLeft leaves the time as "--:--:--".
QString MakeProgressLine(qint64 done, qint64 total, qint64 elapsedMs) {
    constexpr int kBarWidth = 24;
    total = qMax<qint64>(total, 0);
    done = qBound<qint64>(0, done, total);
    const int filled = total > 0 ? int(done * kBarWidth / total) : 0;
    const int percent = total > 0 ? int(done * 100 / total) : 0;
    QString left = QStringLiteral("--:--:--");
    if (const qint64 seconds = MakingSecondsLeft(done, total, elapsedMs); seconds >= 0) left = SecondsToClock(seconds);
    return QString("[%1%2] %3%  %4/%5 帧  剩余 %6")
        .arg(QString(filled, '#'), QString(kBarWidth - filled, '-'))
        .arg(percent, 3)
        .arg(done)
        .arg(total)
        .arg(left);
}

// The only place users see the options: a name added to parse's valued list should appear here
// too, in both languages.
QString MakeHelpText() {
    return QStringLiteral(
        "用法：lumora make 照片... [选项]\n"
        "\n"
        "把照片、歌曲和 LRC 歌词文件做成一个音乐电子相册，不需要屏幕。照片可以是 JPG 文件，\n"
        "也可以是文件夹（读入其中的 JPG 文件，按文件名顺序）。制作时逐步显示进度和剩余时间，\n"
        "完成后显示相册文件的路径、时长、音视频流和制作速度。\n"
        "\n"
        "  --music 歌曲.mp3         添加音乐（可多次给出，按给出的顺序）\n"
        "  --lyrics 歌词.lrc        添加歌词（可多次给出）\n"
        "  --type 类型              相册类型：VCD SVCD DVD AVI MP4 WMV MOV（默认 DVD，\n"
        "                           或按 -o 的扩展名）\n"
        "  --size 宽x高             输出尺寸，须是该类型尺寸列表中的一行（默认 1280x720）\n"
        "  --disc                   光盘标准尺寸（VCD、SVCD、DVD 尺寸列表的最后一行，按电视制式）\n"
        "  --tv pal|ntsc            电视制式（默认 pal）\n"
        "  --quality standard|high  画质：标清或高清（默认 high）\n"
        "  --sync templates|music   随模板文件同步（音乐循环，默认）或随音乐文件同步（模板循环）\n"
        "  -o 文件                  相册文件（默认当前文件夹中的“相册”加类型的扩展名）；\n"
        "                           同名文件会被替换\n"
        "  --data 文件夹            程序数据文件夹（默认在程序旁边；供测试使用）\n"
        "  -h, --help               显示本说明\n"
        "\n"
        "退出状态：0 相册已制作；1 程序拒绝或制作失败（原因见标准错误）；2 命令行有误；\n"
        "130 / 143 被 Ctrl-C（SIGINT）或 SIGTERM 停止，如同“停止制作”，不留下相册文件。\n"
        "\n"
        "Usage: lumora make PHOTO... [options]\n"
        "\n"
        "Makes a music-video photo album from photos, songs and LRC lyric files, with no screen\n"
        "needed. A photo may be a JPG file or a folder (its JPG files are read in name order).\n"
        "Prints each stage, a progress bar with the time left, and at the end the album file's\n"
        "path, length, streams and the making speed.\n"
        "\n"
        "  --music SONG.mp3         add a song (repeatable, in the order given)\n"
        "  --lyrics FILE.lrc        add a lyric file (repeatable)\n"
        "  --type TYPE              album type: VCD SVCD DVD AVI MP4 WMV MOV (default DVD, or\n"
        "                           the one of -o's extension)\n"
        "  --size WxH               output size, a row of the type's size list (default 1280x720)\n"
        "  --disc                   the disc standard's size (the last row of VCD, SVCD and DVD,\n"
        "                           by TV system)\n"
        "  --tv pal|ntsc            TV system (default pal)\n"
        "  --quality standard|high  picture quality (default high)\n"
        "  --sync templates|music   follow the templates, music looping (default), or follow\n"
        "                           the music, templates looping\n"
        "  -o FILE                  the album file (default \"相册\" with the type's extension in\n"
        "                           the current folder); a file of that name is replaced\n"
        "  --data DIR               the program's data folder (default beside the program; for tests)\n"
        "  -h, --help               show this help\n"
        "\n"
        "Exit status: 0 made; 1 the program refused or failed the making (the reason on standard\n"
        "error); 2 a wrong command line; 130 / 143 stopped by Ctrl-C (SIGINT) or SIGTERM, as\n"
        "停止制作 stops it, leaving no album file.\n");
}
