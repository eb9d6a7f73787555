#pragma once

#include "Widget/BaseWidget.h"

class SharedMovie;
class QHideEvent;
class QShowEvent;
class SelfCheckInsertCardDialog;
class Ui_SelfCheckInsertCardWidget;

// Page 40: asks for the self-check card. An insertion while the page shows starts one camera
// scan; the self-check card's code opens the self-checking page, any other card is refused
// until it is pulled, and a failed scan asks whether to go on without the code. A pull, a
// confirmed Cancel or a refused go-on lead back to daily maintenance.
class SelfCheckInsertCardWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit SelfCheckInsertCardWidget(QWidget *parent = nullptr);
    ~SelfCheckInsertCardWidget() override;

    static constexpr int kPauseMs = 500;

    static QString testCardText();

public slots:
    void slotInsertCard();
    void slotRecvCode(QString code);
    void slotScanCodeFail();
    void slotPullCard();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_cancel_clicked();

private:
    void initFace();
    void decodeString(QString code);
    void scanCode();
    void hideAllDlg();

    Ui_SelfCheckInsertCardWidget *ui = nullptr;
    SharedMovie *m_insertCardMovie = nullptr;
    SelfCheckInsertCardDialog *m_scanFailDialog = nullptr;
};
