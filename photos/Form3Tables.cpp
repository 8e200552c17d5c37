/*
 * Gathers the tables and settings that photo commands and jobs use from the windows that own them,
 * so the results refer to those windows' own tables. TableOn returns a window's named table and
 * adds it with the given captions only when it is missing, so the first ProgramAlbumTables call
 * creates Form8's three album tables and later calls return the same ones.
 */
#include "photos/Form3Tables.h"

#include "photos/Form21.h"
#include "photos/Form3.h"
#include "photos/Form41.h"
#include "photos/PhotoTable.h"
#include "photos/PhotoWindowServices.h"
#include "photos/SlotTable.h"
#include "platform/TextTable.h"
#include "templates/Form8.h"

namespace {
TextTable& TableOn(Window* window, const QString& name, const QStringList& captions) {
    if (TextTable* table = window->table(name)) return *table;
    return *window->addTable(name, captions);
}
}  // namespace

LibraryTables ProgramLibraryTables() { return PhotoServices().libraryTables(); }

// The five tables come from three windows: the import list of Form3, three tables of Form8 created
// on demand, and Form21's background list.
AlbumTables ProgramAlbumTables() {
    Form8* manager = Windows::get<Form8>();
    return {*Windows::get<Form3>()->ListView_daoru_zhaopian,
            TableOn(manager, "ListView_qubu_hengzhao", HorizontalPhotoTableCaptions()),
            TableOn(manager, "ListView_moban_shiyong", UsedTemplateTableCaptions()),
            TableOn(manager, "ListView_moban_shiyong_canshu", SlotTableCaptions()),
            *Windows::get<Form21>()->ListView_moban_beijing};
}

MatchingWork ProgramMatchingWork() { return Windows::get<Form3>()->matchingWork(); }

MatchingOptions ProgramMatchingOptions() {
    MatchingOptions options;
    // The mode word is read as it stands now, so it reflects whichever Form41 button last accepted
    // the dialog.
    options.templateMode = Windows::get<Form41>()->Edit_mobanfashi;
    options.settings = PhotoServices().photoSettings();
    return options;
}
