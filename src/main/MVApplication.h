#pragma once

#include <QApplication>

// The program's application object: a trail of button presses in the log (none of a keyboard's
// keys: the trail would spell out what was typed), and the on-screen
// keyboard hidden when a press lands outside a line edit and outside the keyboards.
class MVApplication : public QApplication
{
    Q_OBJECT

public:
    MVApplication(int &argc, char **argv);
    ~MVApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;
};
