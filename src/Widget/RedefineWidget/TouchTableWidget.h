#pragma once

#include <QTableWidget>

class QTimer;

// The touch-screen test: a grid of 80 x 80 px cells; every cell pressed or slid over turns
// green, and 160 marked cells end the test with success. A press held still for about four
// seconds ends it with failure.
class TouchTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit TouchTableWidget(QWidget *parent = nullptr);

    // Fixes the grid size from the widget's current size.
    void tableInit();
    // A fresh unmarked grid.
    void createTable();

signals:
    void sigTouchEnd(bool success);

public slots:
    void slotTimerOut();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setTouchCell(QMouseEvent *event);

    bool m_pressed = false;
    int m_gridWidth = 0;
    int m_gridHeight = 0;
    int m_touchedCount = 0;
    QTimer *m_timer;
    int m_stillTicks = 0;
    bool m_unmoved = false;
};
