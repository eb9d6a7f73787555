/*
 * Paints the ring from stored settings: the setters fill members, and paintEvent derives centre
 * and radius from the current size before handing over to drawCircleProgressBar. That method
 * layers its parts from back to front: two filled discs, the dashed background ring, the progress
 * arc, the end dots and the text. The arc pen is shared state, since its brush and width are
 * rewritten during painting.
 */
#include "Widget/RedefineWidget/CircularProgessBar.h"

#include <QPainter>
#include <QtMath>

CircularProgessBar::CircularProgessBar(QWidget *parent) : QWidget(parent)
{
    setCircleRatio(1.0, 0.8, 0.6);
    setCircleBrush(QBrush(QColor(QStringLiteral("#808080"))), QBrush(QColor(QStringLiteral("#CBF6FE"))));
    setCirclePen(QPen(Qt::NoPen), QPen(Qt::NoPen));
    setArcPenBrush(QBrush(QColor(QStringLiteral("#008CFE"))));
    setTextProperty(QColor(QStringLiteral("#000000")), QFont());
    resize(300, 300);
}

void CircularProgessBar::setCircleRatio(const double &arcWidthRatio, const double &outerRatio, const double &innerRatio)
{
    m_arcWidthRatio = arcWidthRatio;
    m_outerRatio = outerRatio;
    m_innerRatio = innerRatio;
}

void CircularProgessBar::setCirclePen(const QPen &outer, const QPen &inner)
{
    m_outerPen = outer;
    m_innerPen = inner;
}

void CircularProgessBar::setCircleBrush(const QBrush &outer, const QBrush &inner)
{
    m_outerBrush = outer;
    m_innerBrush = inner;
}

void CircularProgessBar::setArcPenBrush(const QBrush &brush)
{
    // A flat cap ends each dash and the arc exactly at its angle; QPen's default square cap would
    // run past it by half the pen width.
    m_arcPen.setCapStyle(Qt::FlatCap);
    m_arcPen.setBrush(brush);
}

void CircularProgessBar::setArcPenDashPattern(const QVector<qreal> &pattern, const bool &background,
                                              const QBrush &backgroundBrush)
{
    // QPen counts dash lengths in pen widths, so the dashes scale with the ring's thickness.
    m_arcPen.setDashPattern(pattern);
    m_dashBackground = background;
    m_dashBackgroundBrush = backgroundBrush;
}

void CircularProgessBar::setArcPenGradient(const QConicalGradient &gradient, const bool &enabled)
{
    m_arcGradient = gradient;
    m_gradientEnabled = enabled;
}

void CircularProgessBar::setEndPointCircle(const bool &enabled)
{
    m_endPoints = enabled;
}

void CircularProgessBar::setTextProperty(const QColor &colour, const QFont &font)
{
    m_textColor = colour;
    m_textFont = font;
}

void CircularProgessBar::setText(const QString &text)
{
    m_text = text;
    update();
}

void CircularProgessBar::setProgressValue(const double &value)
{
    // Stored unclamped: above 100 the arc passes a full turn, and below 0 it grows
    // counterclockwise.
    m_value = value;
    update();
}

void CircularProgessBar::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    m_centerX = width() * 0.5;
    m_centerY = height() * 0.5;
    // Half the shorter side, so the ring stays round and inside a widget that is not square.
    m_radius = qMin(width(), height()) * 0.5;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    drawCircleProgressBar(painter);
}

void CircularProgessBar::drawCircleProgressBar(QPainter &painter)
{
    const double outerRadius = m_radius * m_outerRatio;
    const double innerRadius = m_radius * m_innerRatio;
    const double thickness = outerRadius - innerRadius;
    // The pen is centred on its path, so the arc runs midway between the discs. A 300 by 300
    // widget with ratios 0.8 and 0.6 gives radii 120 and 90, thickness 30 and mid 105.
    const double mid = innerRadius + thickness * 0.5;
    const QPointF centre(m_centerX, m_centerY);
    const QRectF arcRect(m_centerX - mid, m_centerY - mid, 2 * mid, 2 * mid);

    const double startAngle = -90.0 * m_pi / 180.0;
    // One percent is 3.6 degrees, and -90 puts zero at the top. With y pointing down, angles grow
    // clockwise: 25 gives 0 degrees, three o'clock.
    const double endAngle = (m_value * 3.6 - 90.0) * m_pi / 180.0;

    painter.setPen(m_outerPen);
    painter.setBrush(m_outerBrush);
    painter.drawEllipse(centre, outerRadius, outerRadius);
    painter.setPen(m_innerPen);
    painter.setBrush(m_innerBrush);
    // Drawn after the outer disc, which it covers except for the visible ring.
    painter.drawEllipse(centre, innerRadius, innerRadius);

    m_arcPen.setWidthF(thickness * m_arcWidthRatio);
    painter.setBrush(Qt::NoBrush);
    if (m_dashBackground) {
        // The background ring borrows the arc pen to get the same width and dashes, so the brush
        // is put back for the progress arc.
        const QBrush kept = m_arcPen.brush();
        m_arcPen.setBrush(m_dashBackgroundBrush);
        painter.setPen(m_arcPen);
        painter.drawArc(arcRect, 1440, -5760);
        m_arcPen.setBrush(kept);
    }
    if (m_gradientEnabled) {
        m_arcGradient.setCenter(centre);
        m_arcPen.setBrush(QBrush(m_arcGradient));
    }
    painter.setPen(m_arcPen);
    // Qt counts arcs in sixteenths of a degree, with negative spans clockwise: 1440 is twelve
    // o'clock, and 25 percent spans -1440, a quarter turn.
    painter.drawArc(arcRect, 1440, -int(m_value * 57.6));

    // At 100 both dots would fall on the same spot, so none is drawn.
    if (m_endPoints && m_value < 100) {
        const float k = float(thickness / 2);
        const int diameter = int(2 * k);
        const double x0 = m_centerX + mid * qCos(startAngle);
        const double y0 = m_centerY + mid * qSin(startAngle);
        const double x1 = m_centerX + mid * qCos(endAngle);
        const double y1 = m_centerY + mid * qSin(endAngle);
        painter.setPen(m_outerPen);
        painter.setBrush(QColor(QStringLiteral("#CF4F49")));
        painter.drawEllipse(QRect(int(x0 - k), int(y0 - k), diameter, diameter));
        painter.setBrush(QColor(QStringLiteral("#E26963")));
        painter.drawEllipse(QRect(int(x1 - k), int(y1 - k), diameter, diameter));
        painter.setBrush(QColor(QStringLiteral("#ffffff")));
        painter.drawEllipse(QRect(int(x1 - k / 2), int(y1 - k / 2), int(k), int(k)));
    }

    const QStringList parts = m_text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Empty parts do not count: a text with one filled line is drawn whole with the font and
    // colour of setTextProperty. The two-line look uses its own, and a third line is not drawn.
    if (parts.size() < 2) {
        painter.setPen(QPen(m_textColor, 1));
        painter.setFont(m_textFont);
        painter.drawText(arcRect, Qt::AlignCenter, m_text);
        return;
    }
    m_firstLineFont = QFont(QStringLiteral("Roboto"));
    m_firstLineFont.setWeight(75);
    m_firstLineFont.setPixelSize(28);
    m_secondLineFont = QFont(QStringLiteral("Source Han Sans CN"));
    m_secondLineFont.setWeight(QFont::Normal);
    m_secondLineFont.setPixelSize(18);
    m_firstLinePen.setColor(QColor(QStringLiteral("#4D4D4D")));
    m_secondLinePen.setColor(QColor(QStringLiteral("#808080")));
    const double r = outerRadius;
    painter.setPen(m_firstLinePen);
    painter.setFont(m_firstLineFont);
    // Both text boxes are measured from the widget's corner in outer radii and centred at x = r,
    // which is the ring's centre when the ring fills a square widget.
    painter.drawText(QRectF(0.5525 * r - 5, 0.7125 * r, 0.895 * r + 10, 0.275 * r), Qt::AlignCenter, parts.at(0));
    painter.setPen(m_secondLinePen);
    painter.setFont(m_secondLineFont);
    painter.drawText(QRectF(0.625 * r, 1.1875 * r, 0.75 * r, 0.25 * r), Qt::AlignCenter, parts.at(1));
}
