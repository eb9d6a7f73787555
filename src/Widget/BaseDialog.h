#pragma once

#include <QDialog>

// Base of every dialog: a frameless, translucent, window-modal window over the whole window of
// its parent, the screen beneath dimmed by a dark veil, the dialog's own frame where its form
// places it. A press on the veil is consumed. Dialog forms are 800 x 1280, the size of the screen.
class BaseDialog : public QDialog
{
    Q_OBJECT

public:
    // Icon of the one-button dialog: 0 warning, any other value success.
    enum DlgType
    {
        Warning = 0,
        Success = 1,
    };

    explicit BaseDialog(QWidget *parent = nullptr);

    // Line edits: the dialog filters their presses (keyboard) and gives them the shared look.
    void initKbEvent();
    // The switch look (the pages' initCheckBoxSwitchStyle without the outline).
    void initCheckBoxSelectStyle();
    // The tick look (the pages' initCheckBoxSelectStyle).
    void initCheckBoxSwitchStyle();
    void initComboBoxStyle();
    void initRadioButtonStyle();

    virtual void setInfo(QString info);
    virtual void setIconType(BaseDialog::DlgType type);
    // Every showing places the dialog over its owner's window.
    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void coverScreen();
    // A dialog that went hands the activation to the dialog or window beneath it.
    void handOnActivation();
};
