/*
 * Queries a modem over a serial port that is open while the widget is shown and released when it
 * hides. A button slot calls its getter, which sends one AT command through exchange() and passes
 * the raw answer to a static parser; the returned text goes into the label of that row. The
 * parsers touch no member state, so they can be tried without a port.
 */
#include "Widget/Setting/Production/_4GWidget.h"

#include "Config/Config.h"
#include "Platform/Platform.h"
#include "log/log.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSerialPort>

namespace {
const char kAtPort[] = "/dev/ttyUSB3";
}

_4GWidget::_4GWidget(QWidget *parent) : BaseWidget(parent)
{
    setupUi();
}

_4GWidget::~_4GWidget()
{
    // The port has no parent, so Qt does not free it. After a hide the pointer is null and the
    // delete does nothing.
    delete m_port;
}

void _4GWidget::setupUi()
{
    setObjectName(QStringLiteral("_4GWidget"));
    resize(800, 1064);
    setWindowTitle(QStringLiteral("Form"));
    auto *layoutWidget = new QWidget(this);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(40, 30, 760, 250);
    auto *grid = new QGridLayout(layoutWidget);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);

    // Builds one row and hands the value label and button back through the reference parameters;
    // the name label is returned so that the caller can adjust its width. The object names given
    // here are what connectSlotsByName() later matches.
    auto addRow = [&](int row, const char *nameLabel, const char *text, const char *valueLabel, const char *buttonName,
                      const char *buttonText, QLabel *&value, QPushButton *&button) {
        auto *name = new QLabel(layoutWidget);
        name->setObjectName(QLatin1String(nameLabel));
        name->setText(QString::fromUtf8(text));
        grid->addWidget(name, row, 0);
        value = new QLabel(layoutWidget);
        value->setObjectName(QLatin1String(valueLabel));
        grid->addWidget(value, row, 1);
        button = new QPushButton(layoutWidget);
        button->setObjectName(QLatin1String(buttonName));
        button->setText(QString::fromUtf8(buttonText));
        button->setMinimumHeight(64);
        grid->addWidget(button, row, 2);
        return name;
    };
    QLabel *first =
        addRow(0, "label_2", "ICCID:", "label_iccid", "pushButton_iccid", "获取ICCID", label_iccid, pushButton_iccid);
    first->setMinimumWidth(200);
    first->setMaximumWidth(150);
    pushButton_iccid->setMaximumWidth(200);
    addRow(1, "label_3", "状态:", "label_status", "pushButton_status", "获取状态", label_status, pushButton_status);
    QLabel *third = addRow(2, "label_4", "信号强度:", "label_signal", "pushButton_signal", "获取状态", label_signal,
                           pushButton_signal);
    third->setMinimumWidth(200);
    QMetaObject::connectSlotsByName(this);
}

void _4GWidget::showEvent(QShowEvent *event)
{
    // The result is not needed here: after a failed open, exchange() sees a closed port and gives
    // an empty answer.
    init4GSerial();
    BaseWidget::showEvent(event);
}

void _4GWidget::hideEvent(QHideEvent *event)
{
    seriaPortUnInit();
    BaseWidget::hideEvent(event);
}

bool _4GWidget::init4GSerial()
{
    if (!m_port)
        m_port = new QSerialPort;
    m_port->setPortName(Platform::path(QLatin1String(kAtPort)));
    if (!m_port->open(QIODevice::ReadWrite)) {
        LOG_INFO("main", QStringLiteral("Can not open ") + QLatin1String(kAtPort));
        return false;
    }
    m_port->setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    return true;
}

void _4GWidget::seriaPortUnInit()
{
    // May be called repeatedly, since the pointer is reset after the delete; the next show creates
    // a new port object.
    if (!m_port)
        return;
    if (m_port->isOpen())
        m_port->close();
    delete m_port;
    m_port = nullptr;
}

QByteArray _4GWidget::exchange(const QByteArray &command)
{
    const bool open = m_port && m_port->isOpen();
    if (open) {
        // A late answer to an earlier command must not be read as the answer to this one.
        m_port->clear(QSerialPort::Input);
        m_port->readAll();
        m_port->write(command);
    }
    // The wait has a fixed length and also happens with a closed port. Whatever has arrived by its
    // end is taken as the whole answer.
    Config::msSleep(kAnswerWaitMs);
    const QByteArray answer = open ? m_port->readAll() : QByteArray();
    LOG_INFO("main", QStringLiteral("rec:") + QString::fromUtf8(answer));
    return answer;
}

QString _4GWidget::parseIccid(const QByteArray &answer)
{
    if (!answer.contains("+QCCID:"))
        return QString();
    const QStringList parts = QString::fromUtf8(answer).split(QLatin1Char('\n'));
    if (parts.size() < 2)
        return QString();
    // Takes the second line. "AT+QCCID\r\r\n+QCCID: 1234\r\n" splits into the echo and "+QCCID:
    // 1234\r"; removing the prefix and simplifying leaves "1234".
    QString iccid = parts.at(1);
    iccid.remove(QStringLiteral("+QCCID:"));
    return iccid.simplified();
}

QString _4GWidget::parseStatus(const QByteArray &answer)
{
    // An empty answer or another operator's name also gives the text for not registered.
    return answer.contains("CHINA MOBILE") ? QStringLiteral("已注册中国移动") : QStringLiteral("未注册运营商");
}

QString _4GWidget::parseSignal(const QByteArray &answer)
{
    if (!answer.contains("+CSQ:"))
        return QStringLiteral("0");
    // Keeps what stands before the first comma. "AT+CSQ\r\r\n+CSQ: 24,99" becomes
    // "AT+CSQ\r\r\n+CSQ: 24"; without the echo and the prefix, simplified() leaves "24".
    QString signal = QString::fromUtf8(answer).split(QLatin1Char(',')).first();
    signal.remove(QStringLiteral("AT+CSQ"));
    signal.remove(QStringLiteral("+CSQ:"));
    return signal.simplified();
}

QString _4GWidget::getIccid()
{
    return parseIccid(exchange(QByteArrayLiteral("AT+QCCID\r\n")));
}

QString _4GWidget::getStatus()
{
    return parseStatus(exchange(QByteArrayLiteral("AT+COPS?\r\n")));
}

QString _4GWidget::getSignal()
{
    return parseSignal(exchange(QByteArrayLiteral("AT+CSQ\r\n")));
}

void _4GWidget::on_pushButton_iccid_clicked()
{
    // Lives until the slot returns, and so spans the whole exchange with its wait.
    WidgetDisable lock(this, 3);
    label_iccid->setText(getIccid());
}

void _4GWidget::on_pushButton_status_clicked()
{
    WidgetDisable lock(this, 3);
    label_status->setText(getStatus());
}

void _4GWidget::on_pushButton_signal_clicked()
{
    WidgetDisable lock(this, 3);
    // The range is fixed text added to whatever was parsed, so an answer without "+CSQ:" shows as
    // "0 (10~31)".
    label_signal->setText(getSignal() + QStringLiteral(" (10~31)"));
}
