#pragma once

#include "Widget/BaseWidget.h"

class IconButton;
class QHideEvent;
class QLabel;
class SharedMovie;
class QShowEvent;

// Page 35, the start of a QC run: an animation asks for a test card; a card inserted while the
// page shows opens the QC card-check page. A card already in when the page shows starts
// nothing. Cancel, once confirmed, returns to the QC record list.
class QCTestInsertCardWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QCTestInsertCardWidget(QWidget *parent = nullptr);

public slots:
    void slotInsertCard();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_cancel_clicked();

private:
    void initFace();

    QLabel *label_10;
    QLabel *label_shouGif;
    IconButton *pushButton_cancel;
    SharedMovie *m_movie;
};
