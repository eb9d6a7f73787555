/*
 * Edits the address and port of the LIS server and shows whether the LIS worker is connected. The
 * constructor builds the form, subscribes to the shared LisThread and starts it, so creating the
 * page is enough to get the worker going. showEvent fills the fields from the ini file; saving
 * checks both values, writes them back and then calls the worker's disconnect(). The connection
 * state reaches the label through slotConnect, both from the worker's signal and from the query at
 * each show.
 */
#include "Widget/Setting/ListSettingWidget.h"

#include "Config/Config.h"
#include "Lis/LisThread.h"
#include "Util/Network/NetWorkInterface.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/IpWidget.h"
#include "log/log.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace {

// Used for reading and for writing, so both sides stay on the same ini section.
const char *const kGroup = "Lis";

// QStringLiteral needs INIT_INI_PATH to expand to a string literal; a run-time path would not
// compile here.
QString iniPath()
{
    return QStringLiteral(INIT_INI_PATH);
}

} // namespace

ListSettingWidget::ListSettingWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("ListSettingWidget"));
    buildForm();
    initKbEvent();

    LisThread *lis = LisThread::getInstance();
    // The signal is connected before the state is queried and the worker started, so a change
    // reported after that is not missed. retranslate comes last because it displays m_connected.
    connect(lis, &LisThread::sigConnect, this, &ListSettingWidget::slotConnect);
    m_connected = lis->isConnected();
    lis->start();
    retranslate();
}

void ListSettingWidget::buildForm()
{
    resize(800, 1064);
    auto label = [this](const char *name, const QRect &geometry) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(geometry);
        return l;
    };
    m_title = label("label_title", QRect(74, 31, 641, 40));
    m_title->setAlignment(Qt::AlignCenter);
    m_stateCaption = label("label_stateCaption", QRect(60, 120, 300, 56));
    m_state = label("label_state", QRect(380, 120, 360, 56));
    m_ipCaption = label("label_ip", QRect(60, 200, 300, 56));
    m_ip = new IpWidget(this);
    m_ip->setObjectName(QStringLiteral("widget_ip"));
    // The entry's own height (58) on the row of the caption.
    m_ip->setGeometry(380, 199, 360, 58);
    m_portCaption = label("label_port", QRect(60, 280, 300, 56));
    m_port = new QLineEdit(this);
    m_port->setObjectName(QStringLiteral("lineEdit_port"));
    m_port->setGeometry(380, 280, 360, 56);
    m_port->setMaxLength(5);
    // The validator limits typing to numbers of up to five digits, not to real ports: 70000 can be
    // entered, and the range is left to isPortValid on saving. The field owns the validator.
    m_port->setValidator(new QIntValidator(0, 99999, m_port));

    m_back = new IconButton(this);
    m_back->setObjectName(QStringLiteral("pushButton_back"));
    m_back->setGeometry(100, 940, 240, 64);
    m_save = new IconButton(this);
    m_save->setObjectName(QStringLiteral("pushButton_save"));
    m_save->setGeometry(460, 940, 240, 64);
    QMetaObject::connectSlotsByName(this);
}

void ListSettingWidget::retranslate()
{
    m_title->setText(tr("LIS设置"));
    m_stateCaption->setText(tr("连接状态"));
    m_ipCaption->setText(tr("服务器IP"));
    m_portCaption->setText(tr("端口"));
    m_state->setText(m_connected ? tr("已连接") : tr("未连接"));
    m_state->setProperty("connected", m_connected);
    m_back->setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                          QStringLiteral(":/Icon/pushButton_back_click.png"),
                          QStringLiteral(":/Icon/pushButton_back_grey.png"), tr("返回"));
    m_save->setIconAndQss(QStringLiteral(":/Icon/pushButton_OK_normal.png"),
                          QStringLiteral(":/Icon/pushButton_OK_click.png"),
                          QStringLiteral(":/Icon/pushButton_OK_grey.png"), tr("保存"));
}

// Reloads the stored values every time, so edits left unsaved on an earlier visit are replaced.
void ListSettingWidget::showEvent(QShowEvent *event)
{
    // An older setting with leading zeros shows as the worker uses it.
    m_address.show(m_ip, NetWorkInterface::normalizedOrAsIs(Config::readIniPara(
                             QLatin1String(kGroup), QStringLiteral("ServerIP"), QString(), iniPath())));
    // A missing entry reads as 0, and a port of 0 or less shows as an empty field instead of a
    // number.
    const int port = Config::readIniPara(QLatin1String(kGroup), QStringLiteral("ServerPort"), 0, iniPath());
    m_port->setText(port > 0 ? QString::number(port) : QString());
    slotConnect(LisThread::getInstance()->isConnected());
    BaseWidget::showEvent(event);
}

// Sets text and property together, so that wording and colour cannot disagree.
void ListSettingWidget::slotConnect(bool connected)
{
    m_connected = connected;
    m_state->setText(connected ? tr("已连接") : tr("未连接"));
    m_state->setProperty("connected", connected);
    // The colour follows the property: the sheet is evaluated again.
    m_state->style()->unpolish(m_state);
    m_state->style()->polish(m_state);
}

// Nothing is written until both values have passed, so a wrong port does not leave a new address
// stored with the old port. If both are wrong, the address is reported first.
void ListSettingWidget::on_pushButton_save_clicked()
{
    // Stored and shown as decimal bytes, the form the LIS worker connects to.
    const QString typed = m_address.text(m_ip);
    const QString ip = NetWorkInterface::normalizedIP(typed.trimmed());
    bool isNumber = false;
    // An empty or non-numeric text gives port 0 with isNumber false, so the flag is tested before
    // the range.
    const int port = m_port->text().trimmed().toInt(&isNumber);
    LOG_INFO("main", QStringLiteral("Lis save ip:%1 port:%2").arg(typed, m_port->text()));
    if (ip.isEmpty()) {
        DialogSingleton::getInstance()->showOkDlg(tr("IP地址无效"), BaseDialog::Warning, true, false);
        return;
    }
    if (!isNumber || !NetWorkInterface::isPortValid(port)) {
        DialogSingleton::getInstance()->showOkDlg(tr("端口无效"), BaseDialog::Warning, true, false);
        return;
    }
    m_address.show(m_ip, ip);
    // Both keys go out in one call, ahead of disconnect(). In the opposite order, a read of the
    // ini file right after the disconnect could still find the old server.
    Config::writeIniPara(QLatin1String(kGroup), {QStringLiteral("ServerIP"), QStringLiteral("ServerPort")}, {ip, port},
                         iniPath());
    LisThread::getInstance()->disconnect();
    DialogSingleton::getInstance()->showOkDlg(tr("保存成功"), BaseDialog::Success, true, false);
}

void ListSettingWidget::on_pushButton_back_clicked()
{
    emit sigSwithPage(SettingWidgetPage, QVariant());
}
