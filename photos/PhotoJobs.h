#pragma once
// The photo jobs that the progress window Form13 runs from its timers:
//
//   Timer3                                 添加照片: read, check and record the files Form3
//                                          chose, then match the new photos
//   Timer_zidong_zhaopian_yu_moban_pipei   自动匹配模板: match the waiting photos
//   Timer_shiyong_zuhemoban                添加照片 with a combination: record the files
//                                          Form3's combination pick left in its pending
//                                          tables, then fill them into Form41's chosen
//                                          combination (photos/Combinations.h)
//
// Each body advances `progress` as it goes, records what it did in `result`, closes the
// window when its work is done, then shows its messages: one naming every file skipped as
// unreadable or too large (kMaxPhotoPixels, refused before decoding); one, when a matching
// pass placed nothing while photos still waited, saying how many found no template.

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "photos/Matching.h"

class JobProgress;

// What a photo job did.
struct PhotoJobResult {
    MatchingResult matching;  // the matching (alone, after adding, or from a combination)
    QStringList skipped;      // files skipped as not readable, in dialog order
    QStringList tooLarge;     // photos refused as too large, in dialog order
};

void AddChosenPhotosJob(JobProgress& progress, PhotoJobResult& result);
void MatchWaitingPhotosJob(JobProgress& progress, PhotoJobResult& result);
void CombinationJob(JobProgress& progress, PhotoJobResult& result);

// Records each of `files` that is a readable JPG photo in the photo table (the others go
// to the result's skipped files, those too large to its too-large ones), advancing
// `progress` once per file. The add and combination jobs begin with it. The photos after
// the one being recorded are read and decoded ahead on the other cores (WorkAhead); the
// table, its order and the skipped files are the same as when every photo is done in turn.
void AppendPhotoFiles(JobProgress& progress, PhotoJobResult& result, const QStringList& files);

// Holds Form3's photo table view still while a photo job changes the table photo by photo
// (recording, marking placed): every change resets the shown view, and repainting it after
// each photo costs more than decoding the photo (2000 photos added in 26 s instead of 4 s).
// The view repaints once, with the table as the job left it, when the hold ends.
class HeldPhotoTableView {
public:
    HeldPhotoTableView();
    ~HeldPhotoTableView();
    HeldPhotoTableView(const HeldPhotoTableView&) = delete;
    HeldPhotoTableView& operator=(const HeldPhotoTableView&) = delete;

private:
    QPointer<QWidget> view_;  // null when there was nothing to hold
};
