#pragma once

#include <QBrush>
#include <QColor>
#include <QConicalGradient>
#include <QFont>
#include <QPen>
#include <QVector>
#include <QWidget>

class QPainter;

// A painted ring showing a progress value (percent of a full turn) as an arc growing clockwise
// from twelve o'clock over two filled discs, with a text in the middle. Two looks: dashed
// (dash pattern on the arc pen with a dashed background ring, one line of text) and gradient
// (conical gradient arc, dots at both ends, two lines of text separated by a line feed).
// Only setText and setProgressValue repaint; the other setters act at the next paint.
class CircularProgessBar : public QWidget
{
    Q_OBJECT

public:
    explicit CircularProgessBar(QWidget *parent = nullptr);

    void setCircleRatio(const double &arcWidthRatio, const double &outerRatio, const double &innerRatio);
    void setCirclePen(const QPen &outer, const QPen &inner);
    void setCircleBrush(const QBrush &outer, const QBrush &inner);
    void setArcPenBrush(const QBrush &brush);
    void setArcPenDashPattern(const QVector<qreal> &pattern, const bool &background, const QBrush &backgroundBrush);
    void setArcPenGradient(const QConicalGradient &gradient, const bool &enabled);
    void setEndPointCircle(const bool &enabled);
    void setTextProperty(const QColor &colour, const QFont &font);
    void setText(const QString &text);
    void setProgressValue(const double &value);
    QString text() const { return m_text; }
    double progressValue() const { return m_value; }

    void drawCircleProgressBar(QPainter &painter);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_value = 0;
    double m_centerX = 0;
    double m_centerY = 0;
    double m_radius = 0;
    double m_arcWidthRatio = 1.0;
    double m_outerRatio = 0.8;
    double m_innerRatio = 0.6;
    QPen m_outerPen;
    QPen m_innerPen;
    QBrush m_outerBrush;
    QBrush m_innerBrush;
    QString m_text;
    QColor m_textColor;
    QFont m_textFont;
    QPen m_arcPen;
    bool m_dashBackground = false;
    QBrush m_dashBackgroundBrush;
    bool m_gradientEnabled = false;
    QConicalGradient m_arcGradient;
    const double m_pi = 3.141592653589793;
    bool m_endPoints = false;
    QFont m_firstLineFont;
    QFont m_secondLineFont;
    QPen m_firstLinePen;
    QPen m_secondLinePen;
};
