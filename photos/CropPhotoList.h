#pragma once
// The photo list of the crop window Form9 (ListView_zhaopian_wenjian), which the main
// window's crop command rebuilds before it shows the window.

#include <QString>
#include <QStringList>

class TextTable;

// The list's captions.
QStringList CropPhotoListCaptions();    // 序号 照片名称 使用次数 照片位置 标注 行号

// One row per slot that holds a photo (its 照片位置 not empty), in slot order. 使用次数
// counts the slot rows with the same photo row.
void RebuildCropPhotoList(TextTable& list, const TextTable& slotTable, const TextTable& photos);

// Form9's chosen-row field Edit_xuanzhonghang when no row is chosen.
inline const QString kNoCropRow = QStringLiteral("wu");
