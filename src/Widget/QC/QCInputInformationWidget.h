#pragma once

#include "Widget/BaseWidget.h"

#include <QList>

class IconButton;
class QHideEvent;
class QLabel;
class QLineEdit;
class QShowEvent;
class Ui_QCInputInformationWidget;

// Page 23 of a QC run: the lot of the control material and the lower and upper target limit of
// each item of the card's panel. Showing the page starts heating the card. OK checks the
// entries, keeps the limits in init.ini as the next run's defaults, writes the lot and the
// range text ("<lower>~<upper>;" per item) into the QC record and opens the QC heating page.
// Cancel (confirmed) returns to the QC record list; a pull stops the heater and does the same.
class QCInputInformationWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QCInputInformationWidget(QWidget *parent = nullptr);
    ~QCInputInformationWidget() override;

    // The lot field takes at most this many characters.
    static constexpr int kMaxLotLength = 25;

public slots:
    void slotPullCard();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_cancel_clicked();

private:
    struct ItemRow
    {
        QWidget *widget;
        QLineEdit *lower;
        QLineEdit *upper;
        QLabel *lowerWarning;
        QLabel *upperWarning;
        QString minKey;
        QString maxKey;
    };

    void initFace();
    void readFromIni();
    void saveToIni();
    void hideAllWarningLabel();
    QList<ItemRow> visibleRows() const;

    Ui_QCInputInformationWidget *ui;
    QList<ItemRow> m_rows; // aPTT, PT, FIB, TT
};
