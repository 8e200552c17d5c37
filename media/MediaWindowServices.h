#pragma once
// What the music and lyric windows (Form4, Form5, Form15, Form23) and their jobs need from
// the rest of the program: the main window's music player and lyric tables, the two state
// words that remember whether a file dialog has offered the sample folder, the main
// window's lyric preview command, and where the sample song and its lyric file lie.
//
// The windows belong to the music and lyrics subsystem and know the program only through
// this interface, as the template windows know it through
// templates/TemplateManagerServices.h: the program installs the real services once its
// windows exist (app/WindowServices.h), and until then every call does nothing (a player
// and empty tables of the services' own, no sample files). Messages and the progress
// window's jobs come from platform/Messages.h and platform/ProgressJob.h.

#include <QString>
#include <memory>

#include "media/LrcFile.h"

class MusicPlayer;
class TextTable;

// The main window's state words the file dialogs read and write (AppState, named as
// there): "0" until the dialog first opened on the sample folder, then "1".
struct MediaStateFields {
    QString& Edit_yinyue_dakai_1ci;  // the music dialog
    QString& Edit_geci_dakai_1ci;    // the lyric dialog
};

class MediaWindowServices {
public:
    MediaWindowServices();
    virtual ~MediaWindowServices();

    // The main window's music player (Form2.MediaPlayer1), which plays and measures songs.
    virtual MusicPlayer& musicPlayer();
    // The main window's six lyric tables, which a lyric file is read into.
    virtual LyricTables lyricTables();
    virtual MediaStateFields state();

    // The main window's lyric preview command (Form2.ListView_daoru_geciDblClick).
    virtual void openLyricPreview();

    // The sample song and its lyric file in the sample folder yinyuegeciwenjian.
    virtual QString sampleSong();
    virtual QString sampleLyricFile();

private:
    struct Own;
    std::unique_ptr<Own> own_;  // the do-nothing services' player, tables and words
    Own& own();
};

// The installed services (the do-nothing ones until the program installs its own).
MediaWindowServices& MediaServices();
// Installs `services` (null restores the do-nothing ones).
void InstallMediaServices(std::unique_ptr<MediaWindowServices> services);
