/*
 * Builds the Orbis link page and drives OrbisThreadCtrl from it. The constructor creates the
 * widgets, fills them from the [Orbis] section and starts the link with what the widgets then
 * hold, so these steps have to keep that order. Save goes the other way: it checks the fields,
 * writes the section and hands the same values to the link. The state lines are read back from the
 * hub object on each refresh, not remembered here.
 */
#include "Widget/Setting/OrbisSettingWidget.h"

#include "Config/Config.h"
#include "Orbis/Thread/OrbisThreadCtrl.h"
#include "Util/Network/NetWorkInterface.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/IpWidget.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDate>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {

const QString kOrbis = QStringLiteral("Orbis");
// The login text when [Orbis] LoginText is not set: twenty '0' characters.
const QString kDefaultLoginText = QString(20, QLatin1Char('0'));

} // namespace

// Holds the page's widget pointers and creates the widgets by hand. The object names matter:
// connectSlotsByName matches them against slots named on_<object>_<signal>, so a button renamed
// here without its slot no longer reacts. The widgets belong to the page, their parent, not to
// this class.
class Ui_OrbisSettingWidget
{
public:
    QLabel *label_title;
    QLabel *label_mode;
    QRadioButton *radioButton_auto;
    QRadioButton *radioButton_manual;
    QLabel *label_ip;
    IpWidget *widget_ip;
    QLabel *label_port;
    QLineEdit *lineEdit_port;
    QLabel *label_stateName;
    QLabel *label_state;
    QLabel *label_addressName;
    QLabel *label_address;
    IconButton *pushButton_save;
    IconButton *pushButton_back;

    void setupUi(QWidget *widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("OrbisSettingWidget"));
        widget->resize(800, 1064);
        label_title = label(widget, "label_title", 74, 31, 641, 40);
        label_title->setAlignment(Qt::AlignCenter);
        label_mode = label(widget, "label_mode", 84, 160, 220, 60);
        radioButton_auto = new QRadioButton(widget);
        radioButton_auto->setObjectName(QStringLiteral("radioButton_auto"));
        radioButton_auto->setGeometry(320, 160, 180, 60);
        radioButton_manual = new QRadioButton(widget);
        radioButton_manual->setObjectName(QStringLiteral("radioButton_manual"));
        radioButton_manual->setGeometry(520, 160, 180, 60);
        // A button group is exclusive by default, so checking one mode unchecks the other, and
        // following the automatic button alone is enough to follow both.
        auto *group = new QButtonGroup(widget);
        group->addButton(radioButton_auto);
        group->addButton(radioButton_manual);
        label_ip = label(widget, "label_ip", 84, 260, 220, 60);
        widget_ip = new IpWidget(widget);
        widget_ip->setObjectName(QStringLiteral("widget_ip"));
        // The entry's own height (58) on the row of the caption.
        widget_ip->setGeometry(320, 261, 396, 58);
        label_port = label(widget, "label_port", 84, 360, 220, 60);
        lineEdit_port = edit(widget, "lineEdit_port", 320, 360);
        label_stateName = label(widget, "label_stateName", 84, 500, 220, 60);
        label_state = label(widget, "label_state", 320, 500, 396, 60);
        label_addressName = label(widget, "label_addressName", 84, 580, 220, 60);
        label_address = label(widget, "label_address", 320, 580, 396, 60);
        pushButton_save = new IconButton(widget);
        pushButton_save->setObjectName(QStringLiteral("pushButton_save"));
        pushButton_save->setGeometry(460, 940, 240, 64);
        pushButton_back = new IconButton(widget);
        pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
        pushButton_back->setGeometry(100, 940, 240, 64);
        retranslateUi(widget);
        QMetaObject::connectSlotsByName(widget);
    }

    void retranslateUi(QWidget *widget)
    {
        widget->setWindowTitle(QStringLiteral("Form"));
        label_title->setText(QCoreApplication::translate("OrbisSettingWidget", "Orbis设置"));
        label_mode->setText(QCoreApplication::translate("OrbisSettingWidget", "连接方式"));
        radioButton_auto->setText(QCoreApplication::translate("OrbisSettingWidget", "自动"));
        radioButton_manual->setText(QCoreApplication::translate("OrbisSettingWidget", "手动"));
        label_ip->setText(QCoreApplication::translate("OrbisSettingWidget", "IP地址"));
        label_port->setText(QCoreApplication::translate("OrbisSettingWidget", "端口"));
        label_stateName->setText(QCoreApplication::translate("OrbisSettingWidget", "连接状态"));
        label_addressName->setText(QCoreApplication::translate("OrbisSettingWidget", "Orbis地址"));
    }

private:
    static QLabel *label(QWidget *parent, const char *name, int x, int y, int w, int h)
    {
        auto *l = new QLabel(parent);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(x, y, w, h);
        return l;
    }
    static QLineEdit *edit(QWidget *parent, const char *name, int x, int y)
    {
        auto *e = new QLineEdit(parent);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(x, y, 396, 60);
        return e;
    }
};

OrbisSettingWidget::OrbisSettingWidget(QWidget *parent) : BaseWidget(parent), ui(new Ui_OrbisSettingWidget)
{
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("OrbisSettingWidget"));
    setObjectName(QStringLiteral("OrbisSettingWidget"));
    ui->setupUi(this);
    initFace();
    loadSettings();

    OrbisThreadCtrl *ctrl = OrbisThreadCtrl::getInstance();
    // Connected before startThread, so that a link that comes up at once still reaches the page.
    connect(ctrl, &OrbisThreadCtrl::sigTcpConnected, this, &OrbisSettingWidget::slotTcpConnected);
    connect(ctrl, &OrbisThreadCtrl::sigUploadResultEnd, this, &OrbisSettingWidget::slotUploadResultEnd);

    const QString ini = QStringLiteral(INIT_INI_PATH);
    LoginInfo info;
    info.serial = Config::readIniPara(QStringLiteral("DeviceOption"), QStringLiteral("SNcode"), QString(), ini);
    info.date = QDate::currentDate();
    info.text = Config::readIniPara(kOrbis, QStringLiteral("LoginText"), kDefaultLoginText, ini);
    // The start values come from the widgets, which loadSettings has just filled. A port field
    // without a number gives 0 through toInt.
    ctrl->startThread(info, ui->radioButton_auto->isChecked(), m_address.text(ui->widget_ip),
                      ui->lineEdit_port->text().toInt());
}

OrbisSettingWidget::~OrbisSettingWidget()
{
    // The link is stopped while ui still exists, because slotTcpConnected writes to its labels.
    // Deleting ui frees just the pointers; the widgets go later with the page.
    OrbisThreadCtrl::getInstance()->stopThread();
    delete ui;
}

void OrbisSettingWidget::initFace()
{
    // The validator keeps letters out while typing but lets an empty field or 0 stand as
    // unfinished input, and setText is not held back by it, so Save checks the port again.
    ui->lineEdit_port->setValidator(new QIntValidator(1, 65535, ui->lineEdit_port));
    ui->pushButton_back->setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                                       QStringLiteral(":/Icon/pushButton_back_click.png"),
                                       QStringLiteral(":/Icon/pushButton_back_grey.png"), tr("返回"));
    ui->pushButton_save->setIconAndQss(QStringLiteral(":/Icon/pushButton_OK_normal.png"),
                                       QStringLiteral(":/Icon/pushButton_OK_click.png"),
                                       QStringLiteral(":/Icon/pushButton_OK_grey.png"), tr("保存"));
    initRadioButtonStyle();
    initKbEvent();
}

void OrbisSettingWidget::loadSettings()
{
    const QString ini = QStringLiteral(INIT_INI_PATH);
    const bool isAuto = Config::readIniPara(kOrbis, QStringLiteral("bIsAuto"), true, ini);
    // An older setting with leading zeros shows, and is used, as decimal bytes.
    m_address.show(ui->widget_ip, NetWorkInterface::normalizedOrAsIs(
                                      Config::readIniPara(kOrbis, QStringLiteral("ServerIP"), QString(), ini)));
    ui->lineEdit_port->setText(Config::readIniPara(kOrbis, QStringLiteral("ServerPort"), QString(), ini));
    (isAuto ? ui->radioButton_auto : ui->radioButton_manual)->setChecked(true);
    // setChecked makes the automatic button emit toggled only when that button changes. With
    // manual mode stored it was never checked and stays silent, so the slot is called directly to
    // set the entries in both cases.
    on_radioButton_auto_toggled(isAuto);
}

void OrbisSettingWidget::showEvent(QShowEvent *event)
{
    BaseWidget::showEvent(event);
    showLinkState();
}

// Asks the hub object for its current address. An empty one counts as no link, which also leaves
// the address line blank.
void OrbisSettingWidget::showLinkState()
{
    QString ip;
    int port = 0;
    OrbisThreadCtrl::getInstance()->m_hubObj.getTcpInfo(ip, port);
    const bool up = !ip.isEmpty();
    ui->label_state->setText(up ? tr("已连接") : tr("未连接"));
    ui->label_state->setProperty("connected", up);
    // Style sheet rules that select on a property are not evaluated again when the property
    // changes; taking the style off the label and putting it back makes the new value count.
    ui->label_state->style()->unpolish(ui->label_state);
    ui->label_state->style()->polish(ui->label_state);
    ui->label_address->setText(up ? QStringLiteral("%1:%2").arg(ip).arg(port) : QString());
}

// Automatic mode locks both entries without clearing them, so going back to manual brings the same
// text back.
void OrbisSettingWidget::on_radioButton_auto_toggled(bool checked)
{
    ui->widget_ip->setEnabled(!checked);
    ui->lineEdit_port->setEnabled(!checked);
    if (checked)
        showLinkState();
}

// Serves as a cue to refresh. The flag is left aside because showLinkState asks the hub object
// itself, so state and address come from one reading.
void OrbisSettingWidget::slotTcpConnected(bool bConnected)
{
    Q_UNUSED(bConnected)
    showLinkState();
}

void OrbisSettingWidget::slotUploadResultEnd(bool bSuccess)
{
    LOG_INFO("orbis", QStringLiteral("Orbis upload result end:%1").arg(bSuccess ? 1 : 0));
}

// In manual mode nothing is stored until both the address and the port pass. Automatic mode skips
// the checks but still writes both fields, so the manual entries are kept for a later switch.
void OrbisSettingWidget::on_pushButton_save_clicked()
{
    const bool isAuto = ui->radioButton_auto->isChecked();
    // Stored, shown and connected to as decimal bytes (a byte with a leading zero would be
    // read as octal when the link connects).
    const QString ip = NetWorkInterface::normalizedOrAsIs(m_address.text(ui->widget_ip).trimmed());
    bool portOk = false;
    const int port = ui->lineEdit_port->text().toInt(&portOk);
    if (!isAuto) {
        if (!NetWorkInterface::isIPValid(ip)) {
            DialogSingleton::getInstance()->showOkDlg(tr("IP地址无效"), BaseDialog::Warning, true, false);
            return;
        }
        if (!portOk || port < 1 || port > 65535) {
            DialogSingleton::getInstance()->showOkDlg(tr("端口无效"), BaseDialog::Warning, true, false);
            return;
        }
    }
    // Put back in the field only after the checks, so that a refused address stays on show for
    // correction.
    m_address.show(ui->widget_ip, ip);
    Config::writeIniPara(kOrbis, {QStringLiteral("bIsAuto"), QStringLiteral("ServerIP"), QStringLiteral("ServerPort")},
                         {isAuto, ip, ui->lineEdit_port->text().trimmed()}, QStringLiteral(INIT_INI_PATH));
    // The link gets the values just written; in automatic mode an empty or unreadable port goes
    // over as 0.
    OrbisThreadCtrl::getInstance()->resetTcpInfo(isAuto, ip, portOk ? port : 0);
    showLinkState();
    DialogSingleton::getInstance()->showOkDlg(tr("保存成功"), BaseDialog::Success, true, false);
}

void OrbisSettingWidget::on_pushButton_back_clicked()
{
    emit sigSwithPage(SettingWidgetPage, QVariant());
}
