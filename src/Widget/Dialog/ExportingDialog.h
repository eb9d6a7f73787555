#pragma once

#include "Widget/BaseDialog.h"

#include <QString>

class CircularProgessBar;
class QFrame;
class QLabel;

// The progress of one USB export: showing it starts the export thread, whose steps move the
// ring (index x 99 / range, so the running steps stay below 100 %); it hides at the end (100 %
// for about 200 ms first) or at once when there is nothing to export. The export page reads
// m_resultText and m_isExportOk after exec(). The operator cannot close it.
class ExportingDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit ExportingDialog(QWidget *parent = nullptr);

    QString m_resultText;
    bool m_isExportOk = false;
    // True once the export this showing started has ended (m_resultText is then its result);
    // false while it runs or when the dialog was hidden before its end.
    bool m_isExportEnded = false;

public slots:
    void closeFaceSlot();
    void setCircleProgressBar(float value);
    void slotExporting(int index);
    void slotBarRange(int range);
    void slotExportEnd(int type);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QFrame *frame = nullptr;
    CircularProgessBar *circularProgress = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_3 = nullptr;
    int m_allBarRange = 0;
};
