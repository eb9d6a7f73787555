/*
 * Holds the shared dialogs and keeps its own requests from overlapping. init must run before the
 * first request; until then showInfoDlg returns 0 and showOkDlg does nothing. The progress dialog
 * has no show method here: callers reach it through getDialog, and while it is visible the other
 * two are refused.
 */
#include "Widget/Dialog/DialogSingleton.h"

#include "Widget/Dialog/InformationDialog.h"
#include "Widget/Dialog/OKInformationDialog.h"
#include "Widget/Dialog/ProcessBarDialog.h"
#include "log/log.h"

DialogSingleton *DialogSingleton::getInstance()
{
    static DialogSingleton instance;
    return &instance;
}

void DialogSingleton::init(QWidget *parent)
{
    for (auto it = m_dialogs.begin(); it != m_dialogs.end(); ++it) {
        // The pointer is null if the old parent has already deleted the dialog, and deleting null
        // does nothing.
        delete it.value().data();
        it.value() = nullptr;
    }
    m_dialogs.clear();

    BaseDialog *information = new InformationDialog(parent);
    information->hide();
    m_dialogs.insert(InformationType, information);
    BaseDialog *ok = new OKInformationDialog(parent);
    ok->hide();
    m_dialogs.insert(OKType, ok);
    BaseDialog *progress = new ProcessBarDialog(parent);
    progress->hide();
    m_dialogs.insert(ProgressType, progress);
}

BaseDialog *DialogSingleton::getDialog(DialogSingleton::DialogType type) const
{
    // A type not in the map gives a null pointer.
    return m_dialogs.value(type);
}

bool DialogSingleton::isOtherDlgShow() const
{
    for (const QPointer<BaseDialog> &dialog : m_dialogs) {
        if (dialog && dialog->isVisible())
            return true;
    }
    return false;
}

int DialogSingleton::showInfoDlg(QString info, QString okText, QString cancelText)
{
    if (isOtherDlgShow()) {
        LOG_INFO("main", QStringLiteral("isOtherDlgShow"));
        return 0;
    }
    auto *dialog = qobject_cast<InformationDialog *>(getDialog(InformationType));
    if (!dialog) {
        LOG_INFO("main", QStringLiteral("infoDlg == NULL"));
        return 0;
    }
    dialog->setBtnText(okText, cancelText);
    dialog->setInfo(info);
    // exec runs an event loop in which the dialog can be deleted, for instance by init; the guard
    // is then null and the answer is 0.
    QPointer<InformationDialog> guard(dialog);
    dialog->exec();
    return guard && guard->result() ? 1 : 0;
}

void DialogSingleton::showOkDlg(QString info, BaseDialog::DlgType type, bool btnVisible, bool modal)
{
    // A refused message is dropped, not queued for later.
    if (isOtherDlgShow()) {
        LOG_INFO("main", QStringLiteral("isOtherDlgShow"));
        return;
    }
    auto *dialog = qobject_cast<OKInformationDialog *>(getDialog(OKType));
    if (!dialog) {
        LOG_INFO("main", QStringLiteral("okDlg == NULL"));
        return;
    }
    dialog->setBtnVisible(btnVisible);
    dialog->setInfo(info);
    dialog->setIconType(type);
    // Without modal the call returns at once, and the message blocks further requests until it is
    // hidden.
    if (modal)
        dialog->exec();
    else
        dialog->show();
}

// Hiding a dialog that is in exec also ends that call; a waiting showInfoDlg then returns 0.
void DialogSingleton::hideDlg()
{
    for (const QPointer<BaseDialog> &dialog : m_dialogs) {
        if (dialog)
            dialog->hide();
    }
}
