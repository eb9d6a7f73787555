#pragma once

#include "Util/Production/Aging.h"
#include "Widget/Setting/Production/ProductionTab.h"

#include <functional>

class StatusButton;
class QLineEdit;

// The aging tab of the production page: aging at normal temperature (after a card check and
// the sample) and at high temperature (a card only), each for the whole number of hours typed.
// The run goes on the global thread pool while the tab counts the time down, the lamp shows
// busy and the device state says occupied; the outcome goes to its byte of the status record.
class AgingWidget : public ProductionTab
{
    Q_OBJECT

public:
    explicit AgingWidget(QWidget *parent = nullptr);
    ~AgingWidget() override;

    using AgingRun = std::function<QString(AgingType type, int hours)>;
    // Test fixtures: what runs in place of Aging::startAging.
    void replaceAgingRun(AgingRun run);

public slots:
    void slotNormalAging();
    void slotHighAging();
    void onAgingTimeout();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    QString samplePrompt() const override;
    bool answerNeedsCard() const override { return false; }

private:
    void setupUi();
    void initWidget();
    void initStatus();
    void agingRunning(AgingType type);
    bool chekcCard(AgingType type);
    QString agingThread(AgingType type, int hours);
    void agingResult(AgingType type, QString error);

    static QString agingName(AgingType type);

    AgingRun m_agingRun;
    AgingType m_type = NormalTempAging;
    qint64 m_remainSeconds = 0;

    StatusButton *widget_normal_aging = nullptr;
    QLineEdit *lineEdit_normal = nullptr;
    StatusButton *widget_high_aging = nullptr;
    QLineEdit *lineEdit_high = nullptr;
};
