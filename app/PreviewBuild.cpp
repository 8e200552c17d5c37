/*
 * Gives Form12 the two sources its preview-folder builder needs: the album, read from the windows'
 * current tables on each call, and a painter that renders through MainForm.
 * InstallPreviewBuildSources looks up Form12 at once, so it has to run after the windows exist.
 */
#include "app/PreviewBuild.h"

#include "app/Form2.h"
#include "photos/Form3Tables.h"
#include "photos/PhotoRendering.h"
#include "app/RenderPhoto.h"
#include "photos/PreviewAlbum.h"
#include "templates/Form12.h"

PreviewAlbum ProgramPreviewAlbum() {
    const AlbumTables album = ProgramAlbumTables();
    // Form2's template parameter table joins the four album tables.
    return CollectPreviewAlbum({album.usedTemplates, album.slotTable, album.backgrounds, album.photos,
                                *Windows::get<Form2>()->ListView_mobancanshu});
}

PhotoPainter RendererPhotoPainter() {
    return [](const QString& path, QSize photoSize, const PanelPlacement& placement,
              const ThumbnailDecode& ahead) -> PaintedPhoto {
        // The number overlay is hidden first, so no earlier number is painted into the panel.
        HideRendererNumber();
        const RenderedPhoto rendered = RenderPhoto(RenderPhotoRequest{
            path, placement.picture.size(), placement.picture.topLeft(), placement.panel, photoSize, ahead});
        // A timed-out render is reported as failed, the same as an icon.
        return {rendered.image, rendered.isIcon || rendered.timedOut};
    };
}

void InstallPreviewBuildSources() {
    if (Form12* builder = Windows::get<Form12>()) builder->setBuildSources(ProgramPreviewAlbum, RendererPhotoPainter());
}
