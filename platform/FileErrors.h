#pragma once
// Why a file or folder cannot be written, in the program's own Chinese words, so that a
// failure message says why ("磁盘空间不足") instead of the system's English text; and
// writing a file whole or not at all.
//
//   WriteErrorText(ENOSPC)              "磁盘空间不足"
//   WriteErrorText(EROFS)               "磁盘为只读"
//   UnwritableFolderReason("/mnt/cd")   "磁盘为只读" when nothing can be created there
//
// Only WriteWholeFile changes anything on the disk.

#include <QByteArray>
#include <QString>

// The reason for the system's error number `systemError` (an errno value): a full disk, a
// file larger than the disk or the system allows, a read-only disk, no permission, a
// missing folder and the other failures of writing a file. A number without a text of its
// own answers "系统错误 N".
QString WriteErrorText(int systemError);

// Whether new files and folders can be created in the folder `folder`: empty when they can,
// else the reason (a read-only disk, no permission, no such folder).
QString UnwritableFolderReason(const QString& folder);

// Writes `bytes` into the file at `path`, replacing what it held: empty when every byte
// was written, else the reason; a file that could not be written whole is removed.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);
