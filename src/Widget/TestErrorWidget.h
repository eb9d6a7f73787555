#pragma once

#include "Widget/BaseWidget.h"

#include <QMap>
#include <QString>
#include <QStringList>

class Ui_TestErrorWidget;

// Page 10: the error that ended a test run, with its message. Showing it stores the failure:
// a patient test as an invalid report (handed to the LIS worker, and to the hub worker when
// [Orbis] bIsUploadInvalid is set) with the run's CSV file, a QC run as its QC CSV file, and an
// instrument fault code (one with a point) also as a self-check report with its fault. Finish
// leads, once the card is out, back to the start of the workflow that failed.
//
// The QC error page derives from this class unchanged: the test type of the run in progress
// decides what is stored and where Finish leads.
class TestErrorWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit TestErrorWidget(QWidget *parent = nullptr);
    ~TestErrorWidget() override;

    // The known error codes and their messages (translated when the page was built).
    const QMap<QString, QString> &errorMap() const { return m_errorMap; }

public slots:
    void slotErrorCode(QString eCode);
    // A pulled card changes nothing here: Finish reads the card state.
    void slotPullCard();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    virtual void saveTestErrorResult(QString text);
    virtual void saveQCErrorResult(QString text);
    virtual void saveErrorCode(QString code);

private slots:
    void on_pushButton_Finish_clicked();

private:
    Ui_TestErrorWidget *ui = nullptr;
    QMap<QString, QString> m_errorMap;
    // The storage's refusals met while the error is stored, for the operator.
    QStringList m_told;
};
