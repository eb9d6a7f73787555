/*
 * Draws a text into a transparent picture of the label's current size, so a later resize needs
 * another drawText().
 */
#include "Widget/RedefineWidget/RedefLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

RedefLabel::RedefLabel(QWidget *parent) : QLabel(parent) {}

void RedefLabel::drawText(QString text)
{
    QPixmap picture(size());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(QStringLiteral("#4D4D4D")));
    QFont font = painter.font();
    font.setPointSize(17);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int x = picture.width() - metrics.horizontalAdvance(text);
    // The baseline, a little below the middle: height 40 and font height 20 give 25.
    const int y = (picture.height() + metrics.height() / 2) / 2;
    painter.drawText(x, y, text);
    painter.end();
    setPixmap(picture);
}
