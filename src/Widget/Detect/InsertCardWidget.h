#pragma once

#include "Widget/BaseWidget.h"

#include <QTimer>

class SharedMovie;
class QHideEvent;
class QShowEvent;
class Ui_InsertCardWidget;

// Page 0, the idle page of the patient test: an animation asks for a test card and, while the
// page shows, the card state kept by the board link is looked at once a second. A card that is
// in and not yet checked (state 1) opens the card-check page. The page commands no board.
class InsertCardWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit InsertCardWidget(QWidget *parent = nullptr);
    ~InsertCardWidget() override;

    static constexpr int kPollMs = 1000;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void slotGetCardState();

private:
    Ui_InsertCardWidget *ui;
    SharedMovie *m_movie;
    QTimer m_timer;
};
