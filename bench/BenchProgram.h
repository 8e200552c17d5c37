#pragma once
// The program as the benchmarks run it: over a copy of the shipped library in a folder of
// their own, with no screen and a scripted desktop.

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <memory>

#include "app/Form2.h"
#include "app/MainForm.h"
#include "app/Program.h"
#include "bench/BenchFiles.h"
#include "platform/Desktop.h"
#include "platform/Events.h"
#include "templates/LibraryFolders.h"

// Copies the shipped library (build/bin/lumdata, beside the benchmark's own folder) into
// `folder`/lumdata; false when the build has none.
inline bool CopyShippedLibrary(const QString& folder) {
    const QString shipped = QCoreApplication::applicationDirPath() + "/../bin/lumdata";
    if (!QFileInfo(shipped).isDir()) return false;
    CopyFolder(shipped, folder + "/lumdata");
    return true;
}

// Starts the program over `folder` (its lock there too), with a scripted desktop whose
// modal windows give up after 2 s, and fills the library tables as the loading chain does.
inline std::unique_ptr<Program> StartProgramOver(const QString& folder) {
    SetProgramFolder(folder);
    Program::setLockFolder(folder);
    auto desktop = std::make_unique<ScriptedDesktop>();
    desktop->setModalTimeLimit(2000);
    Desktop::install(std::move(desktop));
    auto program = std::make_unique<Program>();
    Form2* main = Windows::get<Form2>();
    for (const char* command : {"Button29Click", "Button30Click", "Button31Click", "Button32Click", "Button53Click"})
        main->invokeHandler(command);
    processPendingEvents();
    return program;
}
