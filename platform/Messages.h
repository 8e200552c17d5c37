#pragma once
// Messages and questions in the program's own windows.
//
// Every window of every subsystem shows its messages through these three calls. The
// windows that show them belong to the program (the message box Form14 and the question
// box Form17): the program installs them once they exist (InstallMessageWindows), and
// until then nothing is shown and every question is answered no.

#include <QString>
#include <functional>

// Shows `text` in the message box Form14 and returns when the person has closed it.
void ShowMessage(const QString& text);
// The same under the caption `caption` instead of "提示" (which the box shows again after).
void ShowTitledMessage(const QString& caption, const QString& text);

// Asks a question in Form17 with this caption and text. Answers true only for OK; Cancel
// and the close label answer false.
bool AskQuestion(const QString& caption, const QString& text);

// The windows behind the three calls. `show` gets an empty caption for ShowMessage.
struct MessageBoxes {
    std::function<void(const QString& caption, const QString& text)> show;
    std::function<bool(const QString& caption, const QString& text)> ask;
};
// Installs `windows` (empty functions restore the do-nothing ones).
void InstallMessageWindows(MessageBoxes windows);
