#pragma once

#include "Widget/BaseWidget.h"

#include <QString>

class ExportingDialog;
class Ui_ExportWidget;

// Page 19: data export onto the USB stick. The operator ticks the parts to export (test, QC and
// self-check raw data, the database, the logs, the test-result summary) and may bound the range
// with a start and an end date. OK checks the dates, the stick, the choice and the estimated
// size against the stick's free space, then hands range and parts to the export thread and runs
// its progress dialog; the dialog's result is shown and the form is reset.
class ExportWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit ExportWidget(QWidget *parent = nullptr);
    ~ExportWidget() override;

public slots:
    void OKBtnEnable();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_checkBox_testData_toggled(bool checked);
    void on_checkBox_qualityControlData_toggled(bool checked);
    void on_checkBox_selfCheckData_toggled(bool checked);
    void on_checkBox_database_toggled(bool checked);
    void on_checkBox_log_toggled(bool checked);
    void on_pushButton_back_clicked();
    void on_pushButton_OK_clicked();

private:
    void initFace();
    void initWidget();
    void uncheckAll();
    void startExport();
    QList<bool> partsChosen() const;
    // The size in bytes the chosen parts take, in the part order (test, QC, self-check,
    // database, log, result): whole source folders, whatever the range; the result summary
    // counts as one byte, the logs with the cloud library's logs.
    static qint64 estimateSize(const QList<bool> &parts);

    Ui_ExportWidget *ui;
    ExportingDialog *m_exportDialog = nullptr;
    QString m_uDiskPath;
};
