// The source folders are layered: a folder includes and links only its own folder and the
// ones below it, so a subsystem's windows reach the program above them only through their
// services (app/WindowServices.h).
//
//   app                  the program: links everything below
//   production           album production
//   photos               photo collection and matching
//   templates, media     the template library; music and lyrics (neither knows the other)
//   platform             the thin layer over the machine

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {
const QHash<QString, int>& Levels() {
    static const QHash<QString, int> levels = {
        {"platform", 0}, {"templates", 1}, {"media", 1}, {"photos", 2}, {"production", 3}, {"app", 4},
    };
    return levels;
}

// True when code of `folder` may use `used`: its own folder or a lower one. Folders outside
// the layers (tools, tests, Qt) are not judged here.
bool MayUse(const QString& folder, const QString& used) {
    if (!Levels().contains(used) || used == folder) return true;
    return Levels().value(used) < Levels().value(folder);
}

// The "folder/..." includes of `text` (a source or header of `folder`) that reach a folder
// it may not use, as "line N: folder/File.h".
QStringList WrongIncludes(const QString& folder, const QString& text) {
    static const QRegularExpression include(R"re(^\s*#\s*include\s*"([a-z]+)/([^"]*)")re");
    QStringList wrong;
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = include.match(lines[i]);
        if (match.hasMatch() && !MayUse(folder, match.captured(1)))
            wrong.append(QString("line %1: %2/%3").arg(i + 1).arg(match.captured(1), match.captured(2)));
    }
    return wrong;
}

// The lumora_<folder> libraries that `cmakeText` (a folder's CMakeLists.txt) links and
// `folder` may not use.
QStringList WrongLinks(const QString& folder, const QString& cmakeText) {
    static const QRegularExpression link(R"re(target_link_libraries\s*\(([^)]*)\))re");
    static const QRegularExpression library(R"re(\blumora_([a-z]+)\b)re");
    QStringList wrong;
    for (const QRegularExpressionMatch& call : link.globalMatch(cmakeText)) {
        for (const QRegularExpressionMatch& used : library.globalMatch(call.captured(1))) {
            if (!MayUse(folder, used.captured(1))) wrong.append("lumora_" + used.captured(1));
        }
    }
    return wrong;
}

QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QStringList LayeredFolders() { return {"platform", "templates", "media", "photos", "production"}; }
}  // namespace

TEST(Layering, TheCheckFindsAnIncludeOrLinkOfAFolderAboveOrBeside) {
    struct Case {
        QString folder;
        QString text;
        bool wrong;
    };
    const QList<Case> includes = {
        {"photos", "#include \"app/Form13.h\"", true},
        {"production", "#include \"app/Form2.h\"", true},
        {"photos", "#include \"production/Form18.h\"", true},
        {"templates", "#include \"production/MakingWords.h\"", true},
        {"media", "#include \"templates/LibraryFolders.h\"", true},
        {"templates", "#include \"media/LrcFile.h\"", true},
        {"platform", "  #  include \"photos/PhotoTable.h\"", true},
        {"photos", "#include \"templates/Form8.h\"\n#include \"photos/Form3.h\"", false},
        {"production", "#include \"media/Form5.h\"\n#include \"platform/Window.h\"", false},
        {"app", "#include \"production/Form25.h\"", false},
        {"photos", "#include <QWidget>\n// #include \"app/Form2.h\" said once", false},
    };
    for (const Case& c : includes)
        EXPECT_EQ(!WrongIncludes(c.folder, c.text).isEmpty(), c.wrong) << c.folder.toStdString() << ": " << c.text.toStdString();

    EXPECT_EQ(WrongIncludes("photos", "#include \"photos/Form3.h\"\n#include \"app/Form2.h\""),
              QStringList({"line 2: app/Form2.h"}));
    EXPECT_EQ(WrongLinks("media", "target_link_libraries(lumora_media PUBLIC lumora_templates lumora_platform)"),
              QStringList({"lumora_templates"}));
    EXPECT_TRUE(WrongLinks("production", "target_link_libraries(lumora_production PUBLIC\n  lumora_photos lumora_media)").isEmpty());
}

TEST(Layering, NoFolderIncludesAFolderAboveOrBesideIt) {
    int files = 0;
    for (const QString& folder : LayeredFolders()) {
        QDirIterator it(QString(LUMORA_SOURCE_DIR) + "/" + folder, {"*.h", "*.cpp"}, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            ++files;
            for (const QString& wrong : WrongIncludes(folder, ReadText(path)))
                ADD_FAILURE() << path.toStdString() << " " << wrong.toStdString();
        }
    }
    EXPECT_GT(files, 100);  // the folders were found
}

TEST(Layering, NoFolderLinksALibraryAboveOrBesideIt) {
    for (const QString& folder : LayeredFolders()) {
        const QString cmake = ReadText(QString(LUMORA_SOURCE_DIR) + "/" + folder + "/CMakeLists.txt");
        ASSERT_FALSE(cmake.isEmpty()) << folder.toStdString();
        for (const QString& wrong : WrongLinks(folder, cmake))
            ADD_FAILURE() << folder.toStdString() << " links " << wrong.toStdString();
    }
}
