#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

// A sub-result in a result cell ("FIB=2.50g/L", "aPTT>150.0s"), painted by the label itself in
// the Latin UI font as two runs split at its comparator ("=", else ">", else "<"); a text that
// does not split into exactly two parts is painted whole. The base label holds no text, so the
// owner sizes the label.
class ResultLabel : public QLabel
{
public:
    explicit ResultLabel(QWidget *parent = nullptr);
    ~ResultLabel() override;

    void setText(QString text);
    void setFontSize(int pixelSize);

    QString text() const { return m_text; }
    QFont paintFont() const { return m_font; }

    // The runs the text is painted in: two (name, comparator and value) or one (the whole text).
    static QStringList runs(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QFont m_font;
};
