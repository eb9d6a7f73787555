#pragma once

#include "Widget/BaseWidget.h"

#include <QButtonGroup>
#include <QString>

class QHideEvent;
class QShowEvent;
class Ui_InputPidWidget;

// Page 2, the sample input of the patient test. Showing it starts heating the card to
// 37.50 degrees; the operator enters the sample number and the animal's data, Next stores them
// in the patient record and opens the heating page. Pulling the card stops the heating and
// returns to the insert-card page.
class InputPidWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit InputPidWidget(QWidget *parent = nullptr);
    ~InputPidWidget() override;

    static constexpr int kMaxTextLength = 25;
    static constexpr int kMaxChineseInName = 10;
    static constexpr int kMaxAgeDigits = 3;
    static constexpr int kHeatTarget = 3750; // hundredths of a degree

public slots:
    void slotPullCard();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_lineEdit_pid_textChanged(const QString &text);
    void on_lineEdit_animalName_textChanged(const QString &text);
    void on_lineEdit_animalAge_textChanged(const QString &text);
    void on_pushButton_next_clicked();
    void slotAnimalToggled(int id, bool checked);

private:
    void initAnimalRadios();
    void fillFromRecord();

    Ui_InputPidWidget *ui;
    QButtonGroup m_animalGroup;
};
