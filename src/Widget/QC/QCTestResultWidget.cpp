/*
 * Ends a QC run by showing the report whose id arrives as the page parameter, read back from the
 * database. The run's data in qcVar are not used for this, so hideEvent() can clear them whichever
 * way the page is left.
 */
#include "Widget/QC/QCTestResultWidget.h"

#include "Global/TestVarSingleton.h"
#include "SingletonThreads/sound/SpeakerVoiceSingleton.h"
#include "Util/result/ErrorCodeInterface.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "log/log.h"

QCTestResultWidget::QCTestResultWidget(QWidget *parent)
    : QCResultPage(parent, "QCTestResultWidget", QRect(52, 32, 661, 50), QRect(40, 102, 721, 241), "pushButton_Finish")
{
    m_button->setIconAndQss(QStringLiteral(":/Icon/pushButton_OK_normal.png"),
                            QStringLiteral(":/Icon/pushButton_OK_click.png"),
                            QStringLiteral(":/Icon/pushButton_OK_grey.png"), QObject::tr("完成"));
    QMetaObject::connectSlotsByName(this);
}

void QCTestResultWidget::slotShowQCResult()
{
    ErrorCodeInterface::updateDevState();
    SpeakerVoiceSingleton::getInstance()->playSound(SpeakerVoiceThread::SoundInformation, 0);
    // An invalid parameter gives id 0; if no such record can be read, the fields stay empty.
    showReport(m_param.toInt());
}

void QCTestResultWidget::hideEvent(QHideEvent *event)
{
    TestVarSingleton::getInstance()->qcVar.clear();
    QCResultPage::hideEvent(event);
}

void QCTestResultWidget::on_pushButton_Finish_clicked()
{
    LOG_INFO("main", QStringLiteral("QCTestResultWidget::on_pushButton_Finish_clicked"));
    // A card still in the slot keeps the page open; Finish has to be pressed again once it is out.
    if (TestVarSingleton::getInstance()->cardState != 0) {
        DialogSingleton::getInstance()->showOkDlg(QObject::tr("请拔出已使用的检测卡"), BaseDialog::Warning, true, true);
        return;
    }
    emit sigSwithPage(QCResultWidgetPage, QVariant());
}
