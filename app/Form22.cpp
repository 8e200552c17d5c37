/*
 * A small skinned tool window, 668 x 472, that only cancels: the caption's close button and the
 * hidden Button1 both run Button1Click, which rejects the dialog.
 */
#include "app/Form22.h"

#include <QPushButton>

#include "platform/DialogParts.h"
#include "platform/CaptionBar.h"

Form22::Form22(QWidget* parent) : Window("Form22", "插入视频", parent) {
    resize(668, 472);
    CaptionBar* caption = SkinSmallWindow(this, false);
    connect(caption, &CaptionBar::closeReleased, this, &Form22::Button1Click);
    Button1 = HiddenButton("Button1", "取消", HiddenButtonBox(this));
    connect(Button1, &QPushButton::clicked, this, &Form22::Button1Click);
}

void Form22::Button1Click() { reject(); }
