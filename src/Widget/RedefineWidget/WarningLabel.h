#pragma once

#include <QLabel>

class QHBoxLayout;
class QVBoxLayout;

// A text with a red asterisk beside it that marks a field needing attention. The text set on
// the label itself (as on any label) is taken over by "label_text" at the first paint.
class WarningLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WarningLabel(QWidget *parent = nullptr);

    void showWarning(bool show);
    // "label_text" gets `text`, and no more width than the text needs.
    void setLimitText(QString text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QHBoxLayout *horizontalLayout;
    QLabel *label_text;
    QVBoxLayout *verticalLayout;
    QLabel *label_warning;
    QLabel *label;
};
