#pragma once

#include <QWidget>

class QProgressBar;

// The boot screen: shown while the device starts its modules, then hands over to the main
// window.
class BootWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BootWidget(QWidget *parent = nullptr);
    ~BootWidget() override;

protected:
    QProgressBar *m_progressBar = nullptr;
};
