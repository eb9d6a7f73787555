/*
 * Draws a short result text itself instead of leaving it to QLabel. setText stores the text and
 * requests a repaint; paintEvent splits it with runs and draws the second run directly after the
 * measured width of the first.
 */
#include "Widget/Review/ResultLabel.h"

#include "Util/Font/AppFont.h"

#include <QFontMetrics>
#include <QPainter>

ResultLabel::ResultLabel(QWidget *parent) : QLabel(parent), m_font(AppFont::getInstance()->getEnFont()) {}

ResultLabel::~ResultLabel() = default;

void ResultLabel::setText(QString text)
{
    // Keeps the base empty, so that QLabel::paintEvent does not draw the text a second time.
    QLabel::setText(QString());
    m_text = text;
    update();
}

void ResultLabel::setFontSize(int pixelSize)
{
    // QFont accepts only sizes above 0, and pixelSize() is -1 for a font sized in points; the old
    // size then stays.
    if (pixelSize > 0)
        m_font.setPixelSize(pixelSize);
}

QStringList ResultLabel::runs(const QString &text)
{
    QString comparator;
    // The first comparator found wins, whatever its position: "a=<5" is split at "=" into "a" and
    // "=<5".
    for (const char *c : {"=", ">", "<"}) {
        if (text.contains(QLatin1String(c))) {
            comparator = QLatin1String(c);
            break;
        }
    }
    if (comparator.isEmpty())
        return text.isEmpty() ? QStringList() : QStringList{text};
    const QStringList parts = text.split(comparator, Qt::SkipEmptyParts);
    // Empty parts are dropped, so "=5" yields one part and "a=b=c" three; both stay whole.
    if (parts.size() != 2)
        return {text};
    // The second run is everything after the first part, comparator included.
    const int first = text.indexOf(parts.at(0));
    return {parts.at(0), text.mid(first + parts.at(0).size())};
}

void ResultLabel::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base class opens its own on the same
        // widget.
        QPainter painter(this);
        const QRect area(0, 0, width(), height());
        const QStringList parts = runs(m_text);
        if (parts.size() == 2) {
            m_font.setWeight(QFont::Normal);
            painter.setFont(m_font);
            painter.drawText(area, Qt::AlignVCenter, parts.at(0));
            const int offset = QFontMetrics(m_font).horizontalAdvance(parts.at(0));
            m_font.setWeight(QFont::Normal);
            painter.setFont(m_font);
            painter.drawText(area.adjusted(offset, 0, 0, 0), Qt::AlignVCenter, parts.at(1));
        } else if (!m_text.isEmpty()) {
            painter.setFont(m_font);
            painter.drawText(area, Qt::AlignVCenter, m_text);
        }
    }
    QLabel::paintEvent(event);
}
