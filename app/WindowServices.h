#pragma once
// The program's services for the subsystems' windows, installed once the windows exist:
//
//   messages and questions   platform/Messages.h         Form14 and Form17 (app/Messages.cpp)
//   long jobs                platform/ProgressJob.h      Form13's timers
//   photo windows            photos/PhotoWindowServices.h       the renderer MainForm, Form2's
//                                                               template tables and photo
//                                                               cells, Form18, Form13
//   music and lyric windows  media/MediaWindowServices.h        Form2's music player, lyric
//                                                               tables, state words and
//                                                               lyric preview command
//   production windows       production/ProductionWindowServices.h  Form2's state and tables,
//                                                               the preview-folder sources
//                                                               (app/PreviewBuild.h), the end
//   template windows         templates/TemplateManagerServices.h    app/TemplateWindowServices.h

// Installs the messages and questions of Form14 and Form17 (app/Messages.cpp).
void InstallProgramMessages();
// Installs every subsystem's services above, messages included.
void InstallWindowServices();
