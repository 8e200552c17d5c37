#pragma once
// Long jobs on the program's progress window (Form13), as the subsystems see them.
//
// A job is one of the progress window's one-shot timers, named as its resource ("Timer3",
// "Timer_tianjia_yinyue"). A window starts it with RunProgressJob; the progress window
// shows itself modally, and when the timer fires it runs the job's body, which lives in the
// subsystem whose tables the job fills (photos/PhotoJobs.h, media/MediaJobs.h). The body
// sees the window only as a JobProgress: it moves the bar, and it closes the window when
// its work is done, before it shows its messages.
//
// The program installs the progress window once it exists (InstallProgressJobs); until
// then RunProgressJob does nothing.

#include <QString>
#include <functional>

class JobProgress {
public:
    virtual ~JobProgress() = default;
    // One step further; never past the end of the bar.
    virtual void advance() = 0;
    // A new range 0 ... `maximum`, at 0.
    virtual void restart(int maximum) = 0;
    // The bar at its end.
    virtual void complete() = 0;
    // Closes the progress window: the job's work is done.
    virtual void closeWindow() = 0;
};

// Runs the progress window's job `job` under `caption`, its bar 0 ... `progressMax`;
// returns when the job has closed the window.
void RunProgressJob(const QString& caption, int progressMax, const QString& job);

// Installs the progress window's runner (an empty function restores the do-nothing one).
void InstallProgressJobs(std::function<void(const QString& caption, int progressMax, const QString& job)> run);
