/*
 * Edits the identity entries of the device in the ini file and runs the screen, touch, camera and
 * built-in code checks. The serial numbers and the MAC address are validated before storeIdentity
 * writes them. The colour check is settled inside its own slot, while the other checks only start
 * there and end in a later slot, when a signal brings the result. The camera and code checks share
 * one scanner, and scanMode tells the result slots which of them is open. Each outcome is saved by
 * reading the whole status record, changing one byte and writing it back.
 */
#include "Widget/Setting/Production/DebugWidget.h"

#include "Config/Config.h"
#include "Global/DevVersion.h"
#include "SingletonThreads/Camera/QRCodeSingleton.h"
#include "Util/Network/NetWorkInterface.h"
#include "Util/Production/ProductionSampling.h"
#include "Util/Production/StatusSave.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/DateLineEdit.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/StatusButton.h"
#include "Widget/Setting/Production/ColorChkWidget.h"
#include "Widget/Setting/Production/ProductionTab.h"
#include "Widget/Setting/Production/TouchTest.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using ProductionSampling::say;

namespace {

// Used for reading in showEvent and for writing in storeIdentity; both need the same section, or
// saved values would not come back.
const char kGroup[] = "DeviceOption";

// A to Z only. QChar::isUpper would also accept capitals such as É.
bool isCapital(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

// Only the digits 0 to 9: a number conversion would also take a sign or blanks.
bool allDigits(const QString &text)
{
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    // The loop does not run for an empty text, which would otherwise pass as all digits.
    return !text.isEmpty();
}

void showWarning(const QString &text)
{
    DialogSingleton::getInstance()->showOkDlg(text, BaseDialog::Warning, true, true);
}

void showSuccess(const QString &text)
{
    DialogSingleton::getInstance()->showOkDlg(text, BaseDialog::Success, true, true);
}

} // namespace

DebugWidget::DebugWidget(QWidget *parent) : BaseWidget(parent)
{
    setupUi();
    initKbEvent();
    initWidget();
}

DebugWidget::~DebugWidget()
{
    // Created without a parent, so Qt does not delete it along with this page.
    delete m_touchTest;
}

void DebugWidget::setupUi()
{
    setObjectName(QStringLiteral("DebugWidget"));
    resize(800, 1064);
    setWindowTitle(QStringLiteral("Form"));

    pushButton_back = new IconButton(this);
    pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
    pushButton_back->setGeometry(288, 960, 244, 64);
    pushButton_back->setText(QStringLiteral("返回"));

    auto *layoutWidget = new QWidget(this);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(20, 20, 761, 346);
    auto *grid = new QGridLayout(layoutWidget);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);

    // The caller creates the edit because the date row needs a DateLineEdit where the others use a
    // plain QLineEdit. The button is returned so that the caller can keep it in its member.
    auto addRow = [&](int row, QLineEdit *edit, const char *editName, const char *buttonName, const char *text) {
        edit->setObjectName(QLatin1String(editName));
        edit->setMinimumSize(480, 64);
        edit->setMaximumSize(520, 64);
        grid->addWidget(edit, row, 0);
        auto *button = new QPushButton(layoutWidget);
        button->setObjectName(QLatin1String(buttonName));
        button->setMinimumHeight(64);
        button->setText(QString::fromUtf8(text));
        grid->addWidget(button, row, 1);
        return button;
    };
    lineEdit_SNCode = new QLineEdit(layoutWidget);
    pushButton_SNCode = addRow(1, lineEdit_SNCode, "lineEdit_SNCode", "pushButton_SNCode", "PemraSN号");
    lineEdit_SNCode_In = new QLineEdit(layoutWidget);
    pushButton_SNCode_In = addRow(2, lineEdit_SNCode_In, "lineEdit_SNCode_In", "pushButton_SNCode_In", "内部SN号");
    lineEdit_MacAddr = new QLineEdit(layoutWidget);
    pushButton_MacAddr = addRow(3, lineEdit_MacAddr, "lineEdit_MacAddr", "pushButton_MacAddr", "MAC地址");
    lineEdit_ProduceDate = new DateLineEdit(layoutWidget);
    pushButton_ProduceDate =
        addRow(4, lineEdit_ProduceDate, "lineEdit_ProduceDate", "pushButton_ProduceDate", "生产日期");

    label = new QLabel(layoutWidget);
    label->setObjectName(QStringLiteral("label"));
    label->setMinimumHeight(64);
    label->setText(QStringLiteral("内核版本:"));
    grid->addWidget(label, 5, 0);
    label_kernel_verion = new QLabel(layoutWidget);
    label_kernel_verion->setObjectName(QStringLiteral("label_kernel_verion"));
    label_kernel_verion->setAlignment(Qt::AlignCenter);
    grid->addWidget(label_kernel_verion, 5, 1);

    QVBoxLayout *column = ProductionTab::stepColumn(this, QRect(20, 400, 764, 376), "layoutWidget1");
    auto addCheck = [column](const char *name) { return ProductionTab::addStep(column, name, {762, 70}, {760, 70}); };
    widget_color_chk = addCheck("widget_color_chk");
    widget_touch_chk = addCheck("widget_touch_chk");
    widget_camera = addCheck("widget_camera");
    widget_qrcode = addCheck("widget_qrcode");

    // Connects by object name: pushButton_SNCode is tied to on_pushButton_SNCode_clicked. It has
    // to run after the children are named, and renaming a button or its slot alone breaks the link
    // at run time, not at compile time.
    QMetaObject::connectSlotsByName(this);
}

void DebugWidget::initWidget()
{
    widget_color_chk->setButtonName(QStringLiteral("颜色检验"));
    widget_touch_chk->setButtonName(QStringLiteral("触摸检验"));
    widget_camera->setButtonName(QStringLiteral("摄像头检验"));
    widget_qrcode->setButtonName(QStringLiteral("二维码检验"));
    connect(widget_color_chk, &StatusButton::sigButtonClick, this, &DebugWidget::slotColorChk);
    connect(widget_touch_chk, &StatusButton::sigButtonClick, this, &DebugWidget::slotTouchChk);
    connect(widget_camera, &StatusButton::sigButtonClick, this, &DebugWidget::slotCameraChk);
    connect(widget_qrcode, &StatusButton::sigButtonClick, this, &DebugWidget::slotQrcodeChk);

    // Without a parent it is a window of its own. It is built once, kept hidden, and shown again
    // for each touch check.
    m_touchTest = new TouchTest;
    m_touchTest->hide();
    connect(m_touchTest, &TouchTest::sigTouchChkEnd, this, &DebugWidget::slotTouchChkEnd);

    // The scanner is shared and these connections last as long as the page, so results can arrive
    // from scans this page did not start. The slots test isVisible for that reason.
    connect(QRCodeSingleton::getInstance(), &QRCodeSingleton::sigSendCode, this, &DebugWidget::slotRecvCode);
    connect(QRCodeSingleton::getInstance(), &QRCodeSingleton::sigScanCodeFail, this, &DebugWidget::slotScanCodeFail);
}

// Reloads the editors from the ini file at each show, so text typed but not saved is replaced by
// the stored values.
void DebugWidget::showEvent(QShowEvent *event)
{
    label_kernel_verion->setText(DevVersion::getInstance().kernelVersion);
    const QString ini = QStringLiteral(INIT_INI_PATH);
    lineEdit_SNCode->setText(Config::readIniPara(kGroup, QStringLiteral("SNcode"), QString(), ini));
    lineEdit_SNCode_In->setText(Config::readIniPara(kGroup, QStringLiteral("SNcode_In"), QString(), ini));
    lineEdit_MacAddr->setText(Config::readIniPara(kGroup, QStringLiteral("MacAddr"), QString(), ini));
    lineEdit_ProduceDate->setText(Config::readIniPara(kGroup, QStringLiteral("ProductDate"), QString(), ini));
    initStatus();
    BaseWidget::showEvent(event);
}

void DebugWidget::hideEvent(QHideEvent *event)
{
    BaseWidget::hideEvent(event);
}

// The bytes are cast straight to the button's enum, so the 1 and 2 that the check slots store have
// to stay equal to its pass and fail values.
void DebugWidget::initStatus()
{
    const ProductionStatus status = StatusSave::getInstance()->getProStatus();
    widget_color_chk->setStatus(StatusButton::BtnStatus(status.colorChk));
    widget_touch_chk->setStatus(StatusButton::BtnStatus(status.touchChk));
    widget_camera->setStatus(StatusButton::BtnStatus(status.cameraChk));
    widget_qrcode->setStatus(StatusButton::BtnStatus(status.codeLabelChk));
}

// Returns the error text, or an empty string when the serial is acceptable. An empty serial is
// accepted, which lets the operator clear the entry. Otherwise it is 60000, two capitals and five
// digits: "60000AB12345" passes, "600001B12345" fails at the sixth character. The length test
// comes first so that the at() calls stay in range. The messages count positions from 1, the code
// from 0.
QString DebugWidget::partnerSerialError(const QString &serial)
{
    if (serial.isEmpty())
        return QString();
    if (serial.size() != 12)
        return QStringLiteral("序列号长度不是12位");
    if (serial.left(5) != QLatin1String("60000"))
        return QStringLiteral("序列号前缀错误");
    if (!isCapital(serial.at(5)) || !isCapital(serial.at(6)))
        return QStringLiteral("序列号6 7位不是大写字母");
    if (!allDigits(serial.mid(7, 5)))
        return QStringLiteral("序列号后缀不全是数字");
    return QString();
}

// Five digits starting with 001, a capital, a digit, a capital and four digits: "00123A4B5678"
// passes. Unlike the partner serial, an empty text is refused, by the length test.
QString DebugWidget::internalSerialError(const QString &serial)
{
    if (serial.size() != 12)
        return QStringLiteral("序列号长度不是12位");
    if (!allDigits(serial.left(5)) || serial.left(3) != QLatin1String("001"))
        return QStringLiteral("序列号前缀错误");
    if (!isCapital(serial.at(5)))
        return QStringLiteral("序列号第6位不是大写字母");
    if (!allDigits(serial.mid(6, 1)))
        return QStringLiteral("序列号第7位不是数字");
    if (!isCapital(serial.at(7)))
        return QStringLiteral("序列号第8位不是大写字母");
    if (!allDigits(serial.mid(8, 4)))
        return QStringLiteral("序列号后缀不全是数字");
    return QString();
}

// Dashes and commas become colons, so "A1-B2" and "A1,B2" both give "A1:B2". Letter case stays as
// typed.
QString DebugWidget::colonMacAddress(const QString &mac)
{
    QString colons = mac;
    colons.replace(QLatin1Char('-'), QLatin1Char(':'));
    colons.replace(QLatin1Char(','), QLatin1Char(':'));
    return colons;
}

// The confirmation is shown only when the write reports success. On failure the key is logged and
// the operator warned, and the editor keeps its text for another try.
void DebugWidget::storeIdentity(const QString &key, const QString &value, const QString &confirmation)
{
    if (Config::writeIniPara(kGroup, {key}, {value}, QStringLiteral(INIT_INI_PATH))) {
        showSuccess(confirmation);
    } else {
        say(QStringLiteral("Can not write ") + key);
        showWarning(QStringLiteral("保存失败"));
    }
}

void DebugWidget::on_pushButton_SNCode_clicked()
{
    // Taken as typed, without trimming, so a stray blank counts towards the length and gets the
    // serial refused.
    const QString serial = lineEdit_SNCode->text();
    const QString error = partnerSerialError(serial);
    if (!error.isEmpty()) {
        showWarning(error);
        return;
    }
    say(QStringLiteral("Save Pemra sn %1").arg(serial));
    storeIdentity(QStringLiteral("SNcode"), serial, QStringLiteral("修改Pemra序列号成功"));
}

void DebugWidget::on_pushButton_SNCode_In_clicked()
{
    const QString serial = lineEdit_SNCode_In->text();
    const QString error = internalSerialError(serial);
    if (!error.isEmpty()) {
        showWarning(error);
        return;
    }
    say(QStringLiteral("Save MV sn %1").arg(serial));
    storeIdentity(QStringLiteral("SNcode_In"), serial, QStringLiteral("修改内部序列号成功"));
}

void DebugWidget::on_pushButton_MacAddr_clicked()
{
    const QString mac = lineEdit_MacAddr->text();
    if (!NetWorkInterface::isMacAddress(mac)) {
        showWarning(QStringLiteral("MAC地址无效"));
        say(QStringLiteral("Mac is invalid:") + mac);
        return;
    }
    // The check runs on the typed text and the separators are unified only for storing. The editor
    // keeps the typed form until the next show reads the stored one.
    storeIdentity(QStringLiteral("MacAddr"), colonMacAddress(mac), QStringLiteral("修改MAC地址成功"));
}

void DebugWidget::on_pushButton_ProduceDate_clicked()
{
    storeIdentity(QStringLiteral("ProductDate"), lineEdit_ProduceDate->text(), QStringLiteral("修改生产日期成功"));
}

void DebugWidget::slotColorChk()
{
    ProductionStatus status = StatusSave::getInstance()->getProStatus();
    auto *colours = new ColorChkWidget;
    colours->show();
    // Starts as failed, so any answer other than 1 counts as a failure.
    quint8 outcome = 2;
    if (DialogSingleton::getInstance()->showInfoDlg(QStringLiteral("屏幕颜色是否正常"), QStringLiteral("确定"),
                                                    QStringLiteral("取消")) == 1) {
        widget_color_chk->setValue(QStringLiteral("屏幕颜色检验成功"));
        outcome = 1;
    } else {
        widget_color_chk->setValue(QStringLiteral("屏幕颜色检验失败"));
    }
    status.colorChk = outcome;
    StatusSave::getInstance()->saveProStatus(status);
    widget_color_chk->setStatus(StatusButton::BtnStatus(outcome));
    // The third tap may already have hidden the window. It has no parent, so it is deleted here,
    // once the dialog has returned and the verdict is saved.
    colours->close();
    delete colours;
}

void DebugWidget::slotTouchChk()
{
    // Only opens the test; the outcome is recorded in slotTouchChkEnd when the test signals its
    // end.
    m_touchTest->show();
}

void DebugWidget::slotTouchChkEnd(bool flag)
{
    ProductionStatus status = StatusSave::getInstance()->getProStatus();
    say(QStringLiteral("slotTouchChkEnd"));
    const quint8 outcome = flag ? 1 : 2;
    widget_touch_chk->setValue(flag ? QStringLiteral("屏幕触摸检验成功") : QStringLiteral("屏幕触摸检验失败"));
    widget_touch_chk->setStatus(StatusButton::BtnStatus(outcome));
    status.touchChk = outcome;
    StatusSave::getInstance()->saveProStatus(status);
}

// Mode 0 is the camera check, 1 the built-in code check. The page is disabled so that no second
// scan can be started from it, and only slotRecvCode and slotScanCodeFail enable it again, so each
// scan has to end in one of them. scanMode is set before the scanner starts because those slots
// read it.
void DebugWidget::startScan(int mode)
{
    setEnabled(false);
    scanMode = mode;
    if (mode == 0)
        widget_camera->setValue(QStringLiteral("摄像头检验中..."));
    else
        widget_qrcode->setValue(QStringLiteral("内置二维码检验中..."));
    QRCodeSingleton::getInstance()->startScan();
}

void DebugWidget::slotCameraChk()
{
    startScan(0);
}

void DebugWidget::slotQrcodeChk()
{
    startScan(1);
}

void DebugWidget::slotRecvCode(QString msg)
{
    // Comes before the visibility test, so a page hidden during the scan is usable when it is
    // shown again.
    setEnabled(true);
    if (!isVisible())
        return;
    ProductionStatus status = StatusSave::getInstance()->getProStatus();
    if (scanMode == 1) {
        // The code check needs this text somewhere in the message, in the same letter case. The
        // camera check below ignores the content: that a code was read at all shows that the
        // camera works.
        const bool found = msg.contains(QLatin1String("VarloMedtrix"));
        widget_qrcode->setValue(found ? QStringLiteral("内置二维码检验成功") : QStringLiteral("内置二维码检验失败"));
        status.codeLabelChk = found ? 1 : 2;
        widget_qrcode->setStatus(StatusButton::BtnStatus(status.codeLabelChk));
    } else {
        widget_camera->setValue(QStringLiteral("摄像头检验成功"));
        widget_camera->setStatus(StatusButton::PASS);
        status.cameraChk = 1;
    }
    StatusSave::getInstance()->saveProStatus(status);
}

// A scan without a result fails whichever check is open, and only the byte of that check changes.
// As in slotRecvCode, the page is enabled first, and nothing is recorded while it is hidden.
void DebugWidget::slotScanCodeFail()
{
    setEnabled(true);
    if (!isVisible())
        return;
    ProductionStatus status = StatusSave::getInstance()->getProStatus();
    if (scanMode == 1) {
        widget_qrcode->setValue(QStringLiteral("内置二维码检验失败"));
        widget_qrcode->setStatus(StatusButton::FAIL);
        status.codeLabelChk = 2;
    } else {
        widget_camera->setValue(QStringLiteral("摄像头检验失败"));
        widget_camera->setStatus(StatusButton::FAIL);
        status.cameraChk = 2;
    }
    StatusSave::getInstance()->saveProStatus(status);
}
