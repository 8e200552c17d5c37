// The program's message and question windows behind platform/Messages.h.

#include "app/WindowServices.h"

#include "app/Form14.h"
#include "app/Form17.h"
#include "platform/Messages.h"

namespace {
// Form14 shows the text modally and returns once closed.
void ShowInForm14(const QString& text) {
    Form14* box = Windows::get<Form14>();
    box->setMessage(text);
    box->showModal();
}

// With a caption, Form14's title is changed only for this one showing and then put back.
void ShowTitledInForm14(const QString& caption, const QString& text) {
    if (caption.isEmpty()) return ShowInForm14(text);
    Form14* box = Windows::get<Form14>();
    const QString usual = box->windowTitle();
    box->setWindowTitle(caption);
    ShowInForm14(text);
    box->setWindowTitle(usual);
}

// Edit_caozuo is cleared first, so a stale answer or a window closed without answering counts as
// no; only "yes" is yes.
bool AskInForm17(const QString& caption, const QString& text) {
    Form17* box = Windows::get<Form17>();
    box->setField("Edit_caozuo", QString());
    box->setWindowTitle(caption);
    box->setMessage(text);
    box->showModal();
    return box->field("Edit_caozuo") == "yes";
}
}  // namespace

void InstallProgramMessages() { InstallMessageWindows({ShowTitledInForm14, AskInForm17}); }
