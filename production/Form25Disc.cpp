// Form25: the disc image beside a disc album.

#include <QFileInfo>
#include <QProgressBar>

#include "platform/DiscImage.h"
#include "platform/Timer.h"
#include "production/AlbumFormat.h"
#include "production/Form25.h"
#include "production/Form6.h"
#include "production/ProductionWindowServices.h"

// Answers false when the making ended here (stopped, or the image failed with its message).
bool Form25::AuthorDiscImage() {
    const Form6* quality = Windows::get<Form6>();
    Window* form24 = Windows::find("Form24");
    if (!form24)
        return true;
    const QString type = ProductionServices().state().Edit_xiangce_leixing;
    const TvSystem system = quality ? quality->tvSystem() : TvSystem::Pal;
    const QSize frame(form24->field("Edit_chicun_width").toInt(), form24->field("Edit_chicun_height").toInt());
    if (!IsDiscFrame(type, system, frame))
        return true;

    DiscImageJob job;
    job.album = edVideoOut;
    job.kind = type == "VCD" ? DiscKind::Vcd : type == "SVCD" ? DiscKind::Svcd : DiscKind::Dvd;
    job.ntsc = system == TvSystem::Ntsc;
    // FinishAlbum waits until the image is made (RunConversion enables it again).
    Timer_guanbi_chuangkou->setEnabled(false);
    const QString image = QFileInfo(DiscImagePaths(job.album, job.kind).first()).fileName();
    LogProgress("Authoring disc image: " + image);
    ProgressBar_tongyong_jindutiao->setRange(0, 100);
    ProgressBar_tongyong_jindutiao->setValue(0);
    const DiscImageResult result = MakeDiscImage(job, [this](int percent) {
        ProgressBar_tongyong_jindutiao->setValue(percent);
        return !stopped();
    });
    if (result.stopped || stopped())
        return false;
    if (!result.ok()) {
        LogProgress(result.error);
        FailMaking(result.error);
        return false;
    }
    LogProgress("Disc image done: " + result.made.join(", "));
    return true;
}
