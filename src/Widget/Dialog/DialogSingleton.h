#pragma once

#include "Widget/BaseDialog.h"

#include <QMap>
#include <QPointer>
#include <QString>

class QWidget;

// The three shared dialogs of the program (question, message, progress), created by init
// under the main window (or the first-start wizard). Only one of them shows at a time: a
// request while any is visible is refused and logged "isOtherDlgShow". GUI thread only.
class DialogSingleton
{
public:
    enum DialogType
    {
        InformationType = 0,
        OKType = 1,
        ProgressType = 2,
    };

    static DialogSingleton *getInstance();

    // (Re)creates the three dialogs, hidden, as children of `parent`.
    void init(QWidget *parent);
    // The dialog of `type`; null before init (or once its parent is gone).
    BaseDialog *getDialog(DialogSingleton::DialogType type) const;
    bool isOtherDlgShow() const;
    // Modal question: 1 when OK ended it, 0 for Cancel, a refusal or any other hiding.
    int showInfoDlg(QString info, QString okText, QString cancelText);
    // A message with the warning (0) or success sign; `modal` waits until it hides.
    void showOkDlg(QString info, BaseDialog::DlgType type, bool btnVisible, bool modal);
    void hideDlg();

private:
    DialogSingleton() = default;
    DialogSingleton(const DialogSingleton &) = delete;
    DialogSingleton &operator=(const DialogSingleton &) = delete;

    // Guarded pointers: the dialogs belong to their parent and go with it.
    QMap<DialogType, QPointer<BaseDialog>> m_dialogs;
};
