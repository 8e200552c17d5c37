// The lyric job: recording the chosen lyric files.

#include "media/Form5.h"
#include "media/LyricSettings.h"
#include "media/MediaJobs.h"
#include "platform/Events.h"
#include "platform/ProgressJob.h"

// Appends each chosen path with its default settings record, handling pending events before each
// one and advancing once per file, then closes the progress window.
void AddChosenLyricsJob(JobProgress& progress) {
    Form5* lyrics = Windows::get<Form5>();
    for (const QString& path : lyrics->chosenFiles()) {
        processPendingEvents();
        AppendLyricFile(lyrics->lyricTable(), lyrics->settingsTable(), path);
        progress.advance();
    }
    progress.closeWindow();
}
