/*
 * Puts a computed lyric look on a QLabel: its text, font, colour and geometry. A zero-offset
 * drop-shadow effect gives the label a halo, so labels show an edge like the one PaintLyricLine
 * draws on frames.
 */
#include "media/LyricLabel.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>

#include "media/Form5.h"

void ApplyLyricSettings(QLabel& label, const LyricLook& look) {
    label.setText(look.text);
    label.setFont(look.font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, look.colour);
    label.setPalette(palette);
    label.setGeometry(look.box);
    // The edge the making draws around the line (PaintLyricLine), as a halo of the label.
    auto* edge = qobject_cast<QGraphicsDropShadowEffect*>(label.graphicsEffect());
    // The effect is created on the first call and reused afterwards; only its colour and radius
    // follow the look.
    if (!edge) {
        edge = new QGraphicsDropShadowEffect(&label);
        edge->setOffset(0, 0);
        label.setGraphicsEffect(edge);
    }
    edge->setColor(LyricOutlineColour(look.colour));
    // For example, a 40 px font gives an outline width of 2 and a blur radius of 6.
    edge->setBlurRadius(3 * LyricOutlineWidth(look.font));
}

void ApplyLyricSettings(QLabel& label, const QWidget& area, const QString& text, int index) {
    const Form5* lyrics = Windows::get<Form5>();
    // Without a lyric window or settings table, the line gets the record a newly added file would
    // have.
    const TextTable* settings = lyrics ? lyrics->ListView_geci_shezhi_canshu : nullptr;
    const LyricLook look = settings ? ComputeLyricLook(*settings, index, text, area.size())
                                    : ComputeLyricLook(DefaultLyricSettings(1, QString()), text, area.size());
    ApplyLyricSettings(label, look);
}
