// The music job: measuring the chosen MP3 files and recording them in Form4's table.

#include "media/MediaJobs.h"

#include "media/Form4.h"
#include "media/MediaWindowServices.h"
#include "media/MusicTable.h"
#include "platform/Events.h"
#include "platform/Messages.h"
#include "platform/MusicPlayer.h"
#include "platform/ProgressJob.h"

void AddChosenMusicJob(JobProgress& progress, QStringList& skipped) {
    MusicPlayer& player = MediaServices().musicPlayer();
    TextTable& music = Windows::get<Form4>()->musicTable();
    // Cleared first, so that after the job the list names only the files this run skipped.
    skipped.clear();
    for (const QString& path : Windows::get<Form4>()->chosenFiles()) {
        processPendingEvents();
        QString error;
        // On success the player now holds this file, so Length() gives its duration; a failure
        // adds no row, and the rows before and after it still go in.
        if (SwitchMusic(player, path, false, error))
            AppendMusic(music, path, player.Length());
        else
            skipped.append(path);
        progress.advance();
    }
    progress.closeWindow();
    if (!skipped.isEmpty()) ShowMessage(SkippedMusicMessage(skipped));
}
