/*
 * Builds the controls of the message windows: a message label, styled buttons, and a row of
 * visible buttons that each click a hidden twin, so the behaviour hangs on the twins.
 */
#include "platform/DialogParts.h"

#include <QLabel>
#include <QPushButton>

QLabel* MessageLabel(QWidget* window) {
    auto* label = new QLabel(window);
    label->setObjectName("Label_xianshi_xiaoxi");
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(false);
    label->setStyleSheet("font-size: 14px; color: #1c2d3e;");
    // Placed from the window's width at the time of the call, so the window must have its size
    // first; a later resize does not move the label.
    label->setGeometry(20, 55, window->width() - 40, 40);
    return label;
}

QPushButton* DialogButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFixedSize(96, 30);
    button->setStyleSheet(
        "QPushButton { background: #2e547a; color: white; border: none; border-radius: 4px; font-size: 14px; }"
        "QPushButton:hover { background: #3d6a96; } QPushButton:pressed { background: #1e3a56; }"
        "QPushButton:disabled { background: #8da2b6; }");
    return button;
}

QWidget* HiddenButtonBox(QWidget* window) {
    auto* box = new QWidget(window);
    box->setObjectName("Panel_yincang");
    box->hide();
    return box;
}

QPushButton* HiddenButton(const QString& name, const QString& text, QWidget* box) {
    auto* button = new QPushButton(text, box);
    button->setObjectName(name);
    return button;
}

void AddTwinButtonRow(QWidget* window, const QVector<TwinButton>& buttons) {
    // Each call makes a new hidden box.
    QWidget* hidden = HiddenButtonBox(window);
    int left = 12;
    for (const TwinButton& button : buttons) {
        QPushButton* visible = DialogButton(button.visible, button.caption, window);
        // In a window 200 pixels tall the row sits at y 150, and 96-pixel buttons start at x 12,
        // 120 and 228.
        visible->move(left, window->height() - 50);
        left += visible->width() + 12;
        QPushButton* twin =
            HiddenButton(button.twin, button.twinCaption.isEmpty() ? button.caption : button.twinCaption, hidden);
        QObject::connect(twin, &QPushButton::clicked, window, button.command);
        QObject::connect(visible, &QPushButton::clicked, twin, &QPushButton::click);
    }
}
