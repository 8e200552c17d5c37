/*
 * Supplies the do-nothing defaults of the services and keeps the one installed instance in a
 * function-local static, created on first use. Installing replaces and destroys the previous
 * instance.
 */
#include "photos/PhotoWindowServices.h"

#include "platform/TextTable.h"

PhotoWindowServices::PhotoWindowServices() = default;
PhotoWindowServices::~PhotoWindowServices() = default;

PhotoPicture PhotoWindowServices::renderPhotoPicture(const QString&, QSize, QPoint, QSize, const ThumbnailDecode&) {
    return {};
}
void PhotoWindowServices::hideRendererNumber() {}
LibraryTables PhotoWindowServices::libraryTables() {
    // The empty table is created on the first call and kept, so all five returned references point
    // at that one table while this object lives.
    if (!emptyTable_) emptyTable_ = std::make_unique<TextTable>();
    return {*emptyTable_, *emptyTable_, *emptyTable_, *emptyTable_, *emptyTable_};
}
PhotoSettings PhotoWindowServices::photoSettings() { return {}; }
bool PhotoWindowServices::combinationsOn() { return false; }
void PhotoWindowServices::clearPhotoCells() {}
MatchingResult PhotoWindowServices::lastMatching() { return {}; }

namespace {
std::unique_ptr<PhotoWindowServices>& Installed() {
    static std::unique_ptr<PhotoWindowServices> services = std::make_unique<PhotoWindowServices>();
    return services;
}
}  // namespace

PhotoWindowServices& PhotoServices() { return *Installed(); }

void InstallPhotoServices(std::unique_ptr<PhotoWindowServices> services) {
    // A null argument installs fresh defaults, so the held pointer is always set.
    Installed() = services ? std::move(services) : std::make_unique<PhotoWindowServices>();
}
