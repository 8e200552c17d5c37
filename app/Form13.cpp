/*
 * Runs each long job of the progress window as a one-shot timer. The constructor makes six timers
 * through JobTimer, each bound to one handler of this window. runJob sets the caption and the bar,
 * clears the shared result last_, enables the chosen timer and shows the window modally. The
 * handlers here disable their own timer, wrap the window in a ProgressOf adapter and pass it, with
 * last_, to a job body; through the adapter the body can move the bar and close the window.
 * jobOpen_ covers the span from arming a job to the modal call's return, and reject refuses to
 * close the window during it.
 */
#include "app/Form13.h"

#include <QProgressBar>

#include "app/Program.h"
#include "media/MediaJobs.h"
#include "photos/PhotoJobs.h"
#include "photos/PhotoRendering.h"
#include "platform/CaptionBar.h"
#include "platform/ProgressJob.h"
#include "platform/Timer.h"

namespace {
// The window as a job's body sees it.
class ProgressOf : public JobProgress {
public:
    // Holds only a reference to the window; each handler builds it as a local, so it lives just
    // for the duration of the body's call.
    explicit ProgressOf(Form13& window) : window_(window) {}
    void advance() override {
        QProgressBar* bar = window_.ProgressBar1;
        // Stops at the maximum: with a range of 0 … 3 and the bar at 3, further calls leave it at
        // 3; on a 0 … 0 range it never moves.
        if (bar->value() < bar->maximum()) bar->setValue(bar->value() + 1);
    }
    void restart(int maximum) override {
        window_.ProgressBar1->setRange(0, maximum);
        window_.ProgressBar1->setValue(0);
    }
    void complete() override { window_.ProgressBar1->setValue(window_.ProgressBar1->maximum()); }
    // Accepting ends the modal showing, so runJob's showModal returns and it disarms the timer.
    void closeWindow() override { window_.accept(); }

private:
    Form13& window_;
};

Timer* JobTimer(Form13* window, const char* name, void (Form13::*handler)()) {
    // The pointer-to-member call lets one helper serve all six handlers; the lambda keeps the raw
    // window pointer, so the timer must not outlive the window.
    auto* timer = new Timer(window, 500, [window, handler] { (window->*handler)(); });
    timer->setObjectName(name);
    return timer;
}
}  // namespace

Form13::Form13(QWidget* parent) : Window("Form13", QString(), parent) {
    resize(420, 120);
    SkinSmallWindow(this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    // Leaves a 20-pixel margin on each side: 420 - 40 gives a bar 380 wide at x 20.
    ProgressBar1->setGeometry(20, 60, width() - 40, 24);
    // A 0 … 0 range shows Qt's busy indicator until runJob sets a real range.
    ProgressBar1->setRange(0, 0);
    Timer3 = JobTimer(this, "Timer3", &Form13::Timer3Timer);
    Timer_zidong_zhaopian_yu_moban_pipei = JobTimer(this, "Timer_zidong_zhaopian_yu_moban_pipei",
                                                    &Form13::Timer_zidong_zhaopian_yu_moban_pipeiTimer);
    Timer_shiyong_zuhemoban = JobTimer(this, "Timer_shiyong_zuhemoban", &Form13::Timer_shiyong_zuhemobanTimer);
    Timer_zhaopian_fanye = JobTimer(this, "Timer_zhaopian_fanye", &Form13::Timer_zhaopian_fanyeTimer);
    Timer_tianjia_yinyue = JobTimer(this, "Timer_tianjia_yinyue", &Form13::Timer_tianjia_yinyueTimer);
    Timer_tianjia_geci = JobTimer(this, "Timer_tianjia_geci", &Form13::Timer_tianjia_geciTimer);
}

void Form13::setJobDelay(int ms) {
    // Covers every timer made in the constructor, so whichever job is armed next waits `ms` after
    // the window shows.
    for (Timer* job : {Timer3, Timer_zidong_zhaopian_yu_moban_pipei, Timer_shiyong_zuhemoban, Timer_zhaopian_fanye,
                       Timer_tianjia_yinyue, Timer_tianjia_geci})
        job->setInterval(ms);
}

void Form13::runJob(const QString& caption, int progressMax, Timer* job) {
    setWindowTitle(caption);
    ProgressBar1->setRange(0, progressMax);
    ProgressBar1->setValue(0);
    // Nothing of an earlier job may pass for this one's result.
    last_ = PhotoJobResult();
    // Set before the timer is enabled, so reject refuses from the moment the job is armed.
    jobOpen_ = true;
    // Armed before showModal because that call returns only after the job has closed the window;
    // the tick is delivered during the modal wait.
    job->setEnabled(true);
    showModal();
    jobOpen_ = false;
    // Only the program's end closes the window before its job has run; the job must not
    // start after that.
    job->setEnabled(false);
}

void Form13::reject() {
    // The job's timer fires within half a second and every job ends by closing the window,
    // so refusing leaves no wait without an end; the program's end closes it regardless.
    if (jobOpen_ && !Program::ended()) return;
    // Reached when no job is open, or once the program has ended.
    Window::reject();
}

void Form13::Timer3Timer() {
    // Disabled first so the timer cannot fire again and restart the body while the body processes
    // pending events; the body runs once per runJob.
    Timer3->setEnabled(false);
    ProgressOf progress(*this);
    AddChosenPhotosJob(progress, last_);
}

void Form13::Timer_zidong_zhaopian_yu_moban_pipeiTimer() {
    Timer_zidong_zhaopian_yu_moban_pipei->setEnabled(false);
    ProgressOf progress(*this);
    MatchWaitingPhotosJob(progress, last_);
}

void Form13::Timer_shiyong_zuhemobanTimer() {
    Timer_shiyong_zuhemoban->setEnabled(false);
    ProgressOf progress(*this);
    CombinationJob(progress, last_);
}

void Form13::Timer_tianjia_yinyueTimer() {
    Timer_tianjia_yinyue->setEnabled(false);
    HideRendererNumber();
    ProgressOf progress(*this);
    // Only the skipped list is passed, so lastTooLarge() and lastMatching() stay as runJob cleared
    // them.
    AddChosenMusicJob(progress, last_.skipped);
}

void Form13::Timer_tianjia_geciTimer() {
    Timer_tianjia_geci->setEnabled(false);
    HideRendererNumber();
    ProgressOf progress(*this);
    // Receives no result, so every part of last_ stays empty after this job.
    AddChosenLyricsJob(progress);
}
