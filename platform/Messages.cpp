/*
 * The three calls reach the windows that InstallMessageWindows last stored in one function-local
 * static; while `show` or `ask` is empty, nothing is shown and every question answers false.
 */
#include "platform/Messages.h"

namespace {
MessageBoxes& Installed() {
    static MessageBoxes windows;
    return windows;
}
}  // namespace

void ShowMessage(const QString& text) { ShowTitledMessage(QString(), text); }

void ShowTitledMessage(const QString& caption, const QString& text) {
    if (Installed().show) Installed().show(caption, text);
}

bool AskQuestion(const QString& caption, const QString& text) {
    return Installed().ask && Installed().ask(caption, text);
}

void InstallMessageWindows(MessageBoxes windows) { Installed() = std::move(windows); }
