#pragma once
// The controls the message windows share: the message label and their buttons, including
// the hidden twins that carry the behaviour.

#include <QString>
#include <QVector>
#include <functional>

class QLabel;
class QPushButton;
class QWidget;

// The message label Label_xianshi_xiaoxi: centred, 14-pixel text on one line, cut at the
// label's width; spans the window between the caption and the buttons.
QLabel* MessageLabel(QWidget* window);
// A visible button with the program's look.
QPushButton* DialogButton(const QString& name, const QString& text, QWidget* parent);
// The hidden box that holds a window's twin buttons.
QWidget* HiddenButtonBox(QWidget* window);
// A hidden twin button in `box`.
QPushButton* HiddenButton(const QString& name, const QString& text, QWidget* box);

// One button of a window's button row: the visible button and its hidden twin, which
// carries the command. The twin's caption is the visible one unless given.
struct TwinButton {
    QString visible;
    QString twin;
    QString caption;
    std::function<void()> command;
    QString twinCaption = {};
};
// Lays `buttons` out left to right along the bottom of `window` (12 pixels apart, the row
// 50 pixels above the window's bottom edge), their twins in a new hidden box: a visible
// button clicks its twin, and the twin runs the command.
void AddTwinButtonRow(QWidget* window, const QVector<TwinButton>& buttons);
