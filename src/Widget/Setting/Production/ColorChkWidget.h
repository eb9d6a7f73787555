#pragma once

#include <QWidget>

// The full-screen colour test: red when shown, green at the first tap, blue at the second,
// hidden at the third. The caller asks the operator for the verdict.
class ColorChkWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ColorChkWidget(QWidget *parent = nullptr);

    int tapCount = 0;

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};
