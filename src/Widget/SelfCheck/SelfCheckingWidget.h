#pragma once

#include "Widget/BaseWidget.h"

#include <QMap>
#include <QString>
#include <QStringList>

class QLabel;
class QMovie;
class QHideEvent;
class QShowEvent;
class Ui_SelfCheckingWidget;

// Page 26: the self-check with the self-check card. Showing the page marks the card and camera
// items, sets the lamp busy and starts the board's card self-check; its codes are revealed item
// by item (heating, optics, pump, a second apart) and stored as a self-check report of the
// insert-card kind, which also opens and solves faults. A run that was meant to clear faults
// and leaves power-on faults open offers a reboot. A pull while it runs ends on the error page
// with "E015"; Back asks before it abandons a run and wants the card out afterwards.
class SelfCheckingWidget : public BaseWidget
{
    Q_OBJECT

public:
    enum SelfCheckStatus
    {
        Passed = 0,
        Failed = 1,
        Running = 2,
    };

    explicit SelfCheckingWidget(QWidget *parent = nullptr);
    ~SelfCheckingWidget() override;

    static constexpr int kStartDelayMs = 10;
    static constexpr int kRevealStepMs = 1000;

    // The codes of the card self-check and their texts (translated when the page was built).
    const QMap<QString, QString> &errorCodeMap() const { return m_errCodeMap; }

    static QString rebootQuestion();

public slots:
    void startSelfCheck();
    void slotSelfCheckEnd(QStringList codes);
    void slotPullCard();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_back_clicked();

private:
    void setLabelPixmap(QLabel *label, SelfCheckingWidget::SelfCheckStatus status);
    void checkStartFault();

    Ui_SelfCheckingWidget *ui = nullptr;
    QMovie *m_loadingMovie = nullptr;
    QMap<QString, QString> m_errCodeMap;
};
