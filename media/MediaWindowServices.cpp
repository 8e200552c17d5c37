/*
 * Provides the do-nothing media services and the single process-wide slot that holds whichever
 * services are installed. The fallback player, six lyric tables and two state words live in a
 * private Own that own() builds on first use, so a subclass that overrides every accessor never
 * creates them. The slot is a function-local static, so default services exist from the first call
 * to MediaServices or InstallMediaServices.
 */
#include "media/MediaWindowServices.h"

#include "platform/MusicPlayer.h"
#include "platform/TextTable.h"

struct MediaWindowServices::Own {
    MusicPlayer player;
    TextTable tables[6];
    QString musicOpened = "0";
    QString lyricsOpened = "0";
};

MediaWindowServices::MediaWindowServices() = default;
MediaWindowServices::~MediaWindowServices() = default;

MediaWindowServices::Own& MediaWindowServices::own() {
    if (!own_) own_ = std::make_unique<Own>();
    return *own_;
}

MusicPlayer& MediaWindowServices::musicPlayer() { return own().player; }
LyricTables MediaWindowServices::lyricTables() {
    TextTable* t = own().tables;
    // The six pointers stay valid while this object lives, because own_ is built once and never
    // replaced.
    return {&t[0], &t[1], &t[2], &t[3], &t[4], &t[5]};
}
MediaStateFields MediaWindowServices::state() { return {own().musicOpened, own().lyricsOpened}; }
void MediaWindowServices::openLyricPreview() {}
QString MediaWindowServices::sampleSong() { return {}; }
QString MediaWindowServices::sampleLyricFile() { return {}; }

namespace {
std::unique_ptr<MediaWindowServices>& Installed() {
    static std::unique_ptr<MediaWindowServices> services = std::make_unique<MediaWindowServices>();
    return services;
}
}  // namespace

MediaWindowServices& MediaServices() { return *Installed(); }

void InstallMediaServices(std::unique_ptr<MediaWindowServices> services) {
    // Assigning here destroys the services installed before, so a reference taken earlier from
    // MediaServices() must not be used afterwards.
    Installed() = services ? std::move(services) : std::make_unique<MediaWindowServices>();
}
