/*
 * Do-nothing production services whose fields and tables are created on first use. A
 * function-local static holds the installed services, and installing replaces them. Null installs
 * a fresh default, which also resets its fields.
 */
#include "production/ProductionWindowServices.h"

#include "platform/TextTable.h"

struct ProductionWindowServices::Own {
    // Slot 5 is handed out as Edit_kuozhanming_1 by state(), in MakingStateFields order.
    QString words[7] = {{}, {}, {}, {}, {}, QStringLiteral(".rar"), {}};  // as AppState starts
    TextTable parameters;
    TextTable completed;
};

ProductionWindowServices::ProductionWindowServices() = default;
ProductionWindowServices::~ProductionWindowServices() = default;

ProductionWindowServices::Own& ProductionWindowServices::own() {
    if (!own_) own_ = std::make_unique<Own>();
    return *own_;
}

MakingStateFields ProductionWindowServices::state() {
    QString* w = own().words;
    // The references point into this object's storage, so they lapse once
    // InstallProductionServices replaces this object.
    return {w[0], w[1], w[2], w[3], w[4], w[5], w[6]};
}
const TextTable& ProductionWindowServices::parameterTable() { return own().parameters; }
TextTable& ProductionWindowServices::completedTemplates() { return own().completed; }
PreviewAlbum ProductionWindowServices::previewAlbum() { return {}; }
PhotoPainter ProductionWindowServices::photoPainter() { return {}; }
void ProductionWindowServices::releasePhotoDecodes() {}
void ProductionWindowServices::endProgram() {}

namespace {
std::unique_ptr<ProductionWindowServices>& Installed() {
    static std::unique_ptr<ProductionWindowServices> services = std::make_unique<ProductionWindowServices>();
    return services;
}
}  // namespace

ProductionWindowServices& ProductionServices() { return *Installed(); }

void InstallProductionServices(std::unique_ptr<ProductionWindowServices> services) {
    // The previous services are destroyed here, along with any field references taken from them.
    Installed() = services ? std::move(services) : std::make_unique<ProductionWindowServices>();
}
