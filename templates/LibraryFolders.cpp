/*
 * Finds the program's data folder and working folder and builds the fixed library and work paths
 * under them. A folder chosen with SetProgramFolder or SetWorkingFolder wins; otherwise the data
 * folder is the executable's folder if it holds lumdata, else the installed share/lumora folder if
 * that does, else the executable's folder. The working folder is the user cache for installed
 * data, the data folder itself when the user owns and may write it (and its lumdata), and the user
 * cache otherwise. Every path is worked out again on each call, so a later Set call changes all
 * paths built after it.
 */
#include "templates/LibraryFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

#include "platform/UserFolders.h"

namespace {
// An empty string means no folder has been chosen.
QString& chosenProgramFolder() {
    static QString folder;
    return folder;
}
QString& chosenWorkingFolder() {
    static QString folder;
    return folder;
}

// Empty stays empty, so setting "" drops a choice; otherwise the path is cleaned, e.g.
// "/opt/app/./data/" becomes "/opt/app/data".
QString Clean(const QString& folder) {
    return folder.isEmpty() ? QString() : QDir::cleanPath(QDir::fromNativeSeparators(folder));
}

bool HoldsLibrary(const QString& folder) { return QFileInfo(folder + "/lumdata").isDir(); }

// The data folder of an installed copy, relative to the executable's folder.
QString InstalledDataFolder() { return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/lumora"); }

// Whether `folder` is a folder the user owns and may write.
bool IsOwnWritable(const QString& folder) {
    const QFileInfo info(folder);
    // Owned means the folder's owner id matches the effective user id.
    return info.isDir() && info.ownerId() == ::geteuid() && info.isWritable();
}

QString InData(const QString& relative) { return ProgramFolder() + "/" + relative; }
QString InWork(const QString& relative) { return WorkingFolder() + "/" + relative; }
}  // namespace

QString ProgramFolder() {
    if (!chosenProgramFolder().isEmpty()) return chosenProgramFolder();
    const QString beside = QCoreApplication::applicationDirPath();
    if (HoldsLibrary(beside)) return beside;
    const QString installed = InstalledDataFolder();
    return HoldsLibrary(installed) ? installed : beside;
}

void SetProgramFolder(const QString& folder) { chosenProgramFolder() = Clean(folder); }

QString WorkingFolder() {
    if (!chosenWorkingFolder().isEmpty()) return chosenWorkingFolder();
    const QString data = ProgramFolder();
    // An installed copy is shared data even for the user who owns it (root and /usr).
    if (chosenProgramFolder().isEmpty() && data == InstalledDataFolder()) return UserCacheFolder();
    const QString library = data + "/lumdata";
    // Both the data folder and, if present, its lumdata folder must be owned and writable;
    // otherwise work goes to the user cache.
    const bool own = IsOwnWritable(data) && (!QFileInfo::exists(library) || IsOwnWritable(library));
    return own ? data : UserCacheFolder();
}

void SetWorkingFolder(const QString& folder) { chosenWorkingFolder() = Clean(folder); }

namespace Folders {
// Library paths sit under ProgramFolder and follow SetProgramFolder.
QString Data() { return InData("lumdata"); }
QString ParameterLibrary() { return InData("lumdata/wj_0_or_2/wjj_01"); }
QString MovieLibrary() { return InData("lumdata/wj_0_or_2/wjj_02"); }
QString StartupArchive() { return InData("lumdata/wj_0_or_2_2/wj_0_or_2_2_d.rar"); }
QString ClosingArchive() { return InData("lumdata/wj_0_or_3_3/wj_0_or_3_3_d.rar"); }
QString CombinationLibrary() { return InData("lumdata/wj_0_or_9_9"); }
QString InterfacePictures() { return InData("lumdata/jiemian"); }
QString SampleMusic() { return InData("yinyuegeciwenjian"); }
QString SampleSong() { return SampleMusic() + "/春日.mp3"; }
QString SampleLyrics() { return SampleMusic() + "/春日.lrc"; }

// Work paths sit under WorkingFolder, so they can differ from the library paths for the same
// relative name.
QString TemplateWork() { return InWork("lumdata/wj_0_or_2/wjj_00_j_y"); }
QString PreviewWork() { return InWork("lumdata/wj_y_l"); }
QString TransferWork() { return InWork("wj_to_wj"); }
}  // namespace Folders
