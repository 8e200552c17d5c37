#pragma once
// Form13: the progress window of the long jobs (its caption is set per job).
//
// A job is a one-shot timer of this window: the command that starts it sets the progress
// bar and the caption, enables the timer and shows the window modally (runJob, or
// RunProgressJob of platform/ProgressJob.h from a subsystem's window); the timer's handler
// disables itself first, runs the job's body while processing pending events, and the body
// closes the window. The bodies live with the tables they fill:
//
//   Timer3                                   添加照片                photos/PhotoJobs.h
//   Timer_zidong_zhaopian_yu_moban_pipei     自动匹配模板            photos/PhotoJobs.h
//   Timer_shiyong_zuhemoban                  添加照片 (combination)  photos/PhotoJobs.h
//   Timer_zhaopian_fanye                     加载照片: fill the main window's nine photo
//                                            cells with page Form2.Edit_fangye_hao
//                                            (Form13PageLoad.cpp, beside the page view)
//   Timer_tianjia_yinyue                     添加音乐                media/MediaJobs.h
//   Timer_tianjia_geci                       添加歌词                media/MediaJobs.h
//
// The window cannot be closed while its job waits for its tick or runs (the close label,
// Esc and the window manager are refused): its job always runs, and what lastMatching()
// and lastSkipped() answer afterwards is always the work of the job that just ran.

#include <QStringList>
#include <QWidget>

#include "photos/PhotoJobs.h"
#include "platform/Window.h"

class QProgressBar;
class Timer;

class Form13 : public Window {
    Q_OBJECT
public:
    explicit Form13(QWidget* parent = nullptr);

    // Sets the caption and the progress bar (0 ... `progressMax`, at 0), enables `job` and
    // shows the window modally; returns when the job has closed it.
    void runJob(const QString& caption, int progressMax, Timer* job);
    // The time from showing the window to starting its job: 500 ms, so that a person sees
    // the window before its work begins. The make command, with no one to see it, sets 0.
    void setJobDelay(int ms);

    // What the most recent matching (alone, after adding, or from a combination) did.
    const MatchingResult& lastMatching() const { return last_.matching; }
    // The files the most recent add job skipped as not readable, in dialog order.
    const QStringList& lastSkipped() const { return last_.skipped; }
    // The photos the most recent add job refused as too large (kMaxPhotoPixels), in dialog
    // order; they are not in lastSkipped().
    const QStringList& lastTooLarge() const { return last_.tooLarge; }

    QProgressBar* ProgressBar1;                   // the job's progress
    Timer* Timer3;                                // the add job, 500 ms, fires once
    Timer* Timer_zidong_zhaopian_yu_moban_pipei;  // the matching job, 500 ms, fires once
    Timer* Timer_shiyong_zuhemoban;               // the combination job, 500 ms, fires once
    Timer* Timer_zhaopian_fanye;                  // the page load, 500 ms, fires once
    Timer* Timer_tianjia_yinyue;                    // the add-music job, 500 ms, fires once
    Timer* Timer_tianjia_geci;                    // the lyric add job, 500 ms, fires once

public slots:
    void Timer3Timer();
    void Timer_zidong_zhaopian_yu_moban_pipeiTimer();
    void Timer_shiyong_zuhemobanTimer();
    void Timer_zhaopian_fanyeTimer();
    void Timer_tianjia_yinyueTimer();
    void Timer_tianjia_geciTimer();

protected:
    // Refused while a job is pending or running; closes the window otherwise.
    void reject() override;

private:
    PhotoJobResult last_;  // what the most recent job did
    bool jobOpen_ = false;  // runJob is between enabling its job and the job's end
};

// Fills the main window's photo cells Image1 ... Image9 with page Form2.Edit_fangye_hao
// of the photo table, each photo fitted into its cell with a 3-pixel white margin and
// hinted with its number and name; `progress` (may be null) advances once per photo.
void LoadPhotoPage(QProgressBar* progress);
// Empties the nine photo cells and turns their hints off.
void ClearPhotoCells();
