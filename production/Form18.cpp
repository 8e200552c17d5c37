/*
 * Builds the system settings window as five stacked group boxes of radio buttons and reads two of
 * its choices back for the photo commands. For each box, Group must run before Radio, because
 * Radio adds its button to the layout that Group installs. The checked radio buttons are the
 * window's only state, so photoSettings and combinationsOn report whatever is checked at the
 * moment they are called.
 */
#include "production/Form18.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/DialogParts.h"
#include "platform/CaptionBar.h"

namespace {

// A group box of radio buttons at `top`; the buttons are exclusive within it.
QGroupBox* Group(QWidget* window, const QString& name, const QString& caption, int top) {
    auto* group = new QGroupBox(caption, window);
    group->setObjectName(name);
    // The box spans the window less 20 px on each side, so the window must already be sized: at
    // 560 wide the box is 520 wide.
    group->setGeometry(20, top, window->width() - 40, 70);
    // The layout takes the group as its parent and so becomes the group's layout, which Radio
    // relies on when it calls group->layout().
    new QVBoxLayout(group);
    return group;
}

QRadioButton* Radio(QGroupBox* group, const QString& name, const QString& caption, bool checked) {
    auto* button = new QRadioButton(caption, group);
    button->setObjectName(name);
    // Radio buttons that share the group as parent are auto-exclusive, so checking one unchecks
    // its sibling in the same box.
    button->setChecked(checked);
    group->layout()->addWidget(button);
    return button;
}

}  // namespace

Form18::Form18(QWidget* parent) : Window("Form18", "系统设置", parent) {
    resize(560, 520);
    SkinSmallWindow(this);

    // The box tops are 80 px apart, which leaves 10 px between the 70 px boxes.
    QGroupBox* horizontalCrop = Group(this, "GroupBox1", "导入照片时，对横照片的剪裁效果   (支持单张照片模板效果)", 50);
    RadioButton_hengzhaopian_moren = Radio(horizontalCrop, "RadioButton_hengzhaopian_moren", "横照片剪裁成适中效果", false);
    RadioButton_hengzhaopian_quanping = Radio(horizontalCrop, "RadioButton_hengzhaopian_quanping", "横照片剪裁成全屏效果", true);

    QGroupBox* verticalCrop = Group(this, "GroupBox2", "导入照片时，对竖照片的剪裁效果   (支持单张照片模板效果)", 130);
    RadioButton_shuzhaopian_moren = Radio(verticalCrop, "RadioButton_shuzhaopian_moren", "竖照片剪裁成适中效果", true);

    QGroupBox* horizontalShow = Group(this, "GroupBox3", "主界面横照片显示效果", 210);
    RadioButton_zhujiemian_heng_shizhong = Radio(horizontalShow, "RadioButton_zhujiemian_heng_shizhong", "横照片适中显示效果", false);
    RadioButton_zhujiemian_heng_quanpin = Radio(horizontalShow, "RadioButton_zhujiemian_heng_quanpin", "横照片全屏显示效果", true);

    QGroupBox* verticalShow = Group(this, "GroupBox4", "主界面竖照片显示效果", 290);
    RadioButton_zhujiemian_shu_shizhong = Radio(verticalShow, "RadioButton_zhujiemian_shu_shizhong", "竖照片适中显示效果", true);

    QGroupBox* combinations = Group(this, "GroupBox5", "导入照片时，使用模板组合效果", 370);
    RadioButton_moban_zuhe_shiyong = Radio(combinations, "RadioButton_moban_zuhe_shiyong", "使用模板组合效果", false);
    RadioButton_moban_zuhe_bushiyong = Radio(combinations, "RadioButton_moban_zuhe_bushiyong", "不使用模板组合效果", true);

    QPushButton* back = HiddenButton("Button1", "返    回", HiddenButtonBox(this));
    connect(back, &QPushButton::clicked, this, &Form18::Button1Click);
}

PhotoSettings Form18::photoSettings() const {
    PhotoSettings settings;
    // Only the vertical crop choice is copied; every other member of PhotoSettings keeps the value
    // a fresh PhotoSettings starts with.
    settings.verticalPhotoFit = RadioButton_shuzhaopian_moren->isChecked();
    return settings;
}

bool Form18::combinationsOn() const { return RadioButton_moban_zuhe_shiyong->isChecked(); }

// The radio buttons are left as they are, so the choices are still set when the window is opened
// again.
void Form18::Button1Click() { reject(); }
