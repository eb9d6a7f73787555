#pragma once

#include "Widget/BaseDialog.h"

#include <QString>

class CircularProgessBar;
class QFrame;
class QLabel;

// The progress of one USB import: showing it starts the data import (importType 0) or the
// calibration import (any other value); the ring follows whichever of the two runs. On a
// failure it hides and shows the worker's text with an OK button; on success it shows the text
// without a button for a moment and reboots the device (about 2.2 s after the worker's end).
// Signals reaching it while hidden are dropped.
class ImportingDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit ImportingDialog(QWidget *parent = nullptr);

    int barRange = 0;
    int importType = 0;

public slots:
    void slotBarRange(int range);
    void slotExporting(int index);
    void setCircleProgressBar(float value);
    void slotImportMsg(int type, QString msg);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QFrame *frame = nullptr;
    QLabel *label_2 = nullptr;
    CircularProgessBar *circularProgress = nullptr;
    QLabel *label_3 = nullptr;
};
