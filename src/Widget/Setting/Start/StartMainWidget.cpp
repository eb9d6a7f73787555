/*
 * Runs a first set-up in three steps: language, network, time. The pages sit in a stack; onNext()
 * copies the inputs of the page being left into the shared StartSettingVar, and onBack() returns
 * without storing. Some choices take effect at once, namely the language, the Wi-Fi connection and
 * the time zone, while finish() writes the collected settings to the ini file, sets the clock and
 * restarts the program. The network step is skipped in both directions when WifiEnable is false.
 */
#include "Widget/Setting/Start/StartMainWidget.h"

#include "Config/Config.h"
#include "Global/TestVarSingleton.h"
#include "Keyboard/GlobalKeyboard.h"
#include "SingletonThreads/wifi/WirelessNetworkSingleton.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/LineEditHooks.h"
#include "Widget/RedefineWidget/TimeWidget.h"
#include "Widget/Setting/WifiPanel.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Must equal the context literal in the QT_TRANSLATE_NOOP calls, because a translation is looked
// up by context and source text together.
const char *const kContext = "StartMainWidget";

// enterTimePage() selects by position: 0 for Chinese, 1 for other languages.
const char *const kDateFormats[] = {"yyyy/MM/dd", "dd/MM/yyyy"};

} // namespace

StartMainWidget::StartMainWidget(QWidget *parent) : QWidget(parent)
{
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("StartMainWidget"));
    setObjectName(QStringLiteral("StartMainWidget"));
    setWindowFlags(Qt::FramelessWindowHint);
    resize(800, 1280);
    WidgetStyle::ensureApplicationStyleSheet();
    DialogSingleton::getInstance()->init(this);
    GlobalKeyboard::GetInstance()->initKeyBoard();
    m_wifiEnabled =
        Config::readIniPara(QStringLiteral("AreaConfig"), QStringLiteral("WifiEnable"), true, INIT_INI_PATH);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(60, 80, 60, 60);
    m_stack = new QStackedWidget(this);
    // The order must agree with LanguagePage, NetworkPage and TimePage, which are used as stack
    // indexes. The network page is therefore built even when Wi-Fi is disabled and the page is not
    // visited.
    m_stack->addWidget(buildLanguagePage());
    m_stack->addWidget(buildNetworkPage());
    m_stack->addWidget(buildTimePage());
    layout->addWidget(m_stack, 1);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("label_message"));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_message);

    auto *buttons = new QHBoxLayout;
    auto *back = translated(new QPushButton(this), QT_TRANSLATE_NOOP("StartMainWidget", "上一步"));
    back->setObjectName(QStringLiteral("pushButton_back"));
    auto *next = translated(new QPushButton(this), QT_TRANSLATE_NOOP("StartMainWidget", "下一步"));
    next->setObjectName(QStringLiteral("pushButton_next"));
    buttons->addWidget(back);
    buttons->addStretch(1);
    buttons->addWidget(next);
    layout->addLayout(buttons);
    connect(back, &QPushButton::clicked, this, &StartMainWidget::onBack);
    connect(next, &QPushButton::clicked, this, &StartMainWidget::onNext);
    // Has to follow the building of the pages, since findChildren() returns just the line edits
    // that exist now, those of the Wi-Fi panel included.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        LineEditHooks::prepare(edit, this, true);
}

StartMainWidget::~StartMainWidget() = default;

bool StartMainWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto *edit = qobject_cast<QLineEdit *>(watched);
        if (edit && edit->isEnabled())
            LineEditHooks::showKeyboardFor(edit);
    }
    // The press is not consumed for the keyboard's sake, so the line edit still receives it and
    // can place its cursor.
    return QWidget::eventFilter(watched, event);
}

template <typename W> W *StartMainWidget::translated(W *widget, const char *source)
{
    // Keeps the widget and the untranslated source so that retranslate() can set the text anew.
    // Only the pointer to the source is held, so pass string literals, and the widget must live as
    // long as this window.
    m_texts.append({widget, source});
    widget->setText(QCoreApplication::translate(kContext, source));
    return widget;
}

int StartMainWidget::currentPage() const
{
    return m_stack->currentIndex();
}

QWidget *StartMainWidget::buildLanguagePage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(translated(new QLabel(page), QT_TRANSLATE_NOOP("StartMainWidget", "请选择语言")));
    m_languageButtons = new QButtonGroup(this);
    m_languageButtons->setExclusive(true);
    for (const QString &code : MultiLanguage::getInstance()->getSelectLanguages()) {
        auto *button = new QPushButton(languageTypeToName(code), page);
        button->setObjectName(code);
        button->setCheckable(true);
        // The button's id is the language type, which arrives as the argument of
        // onLanguageChosen(). The language names are not registered in m_texts, so they keep their
        // wording when the language changes.
        m_languageButtons->addButton(button, lanStringToType(code));
        layout->addWidget(button);
    }
    layout->addStretch(1);
    connect(m_languageButtons, &QButtonGroup::idClicked, this, &StartMainWidget::onLanguageChosen);
    return page;
}

QWidget *StartMainWidget::buildNetworkPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(translated(new QLabel(page), QT_TRANSLATE_NOOP("StartMainWidget", "无线网络")));
    // A network joined here is remembered at once, as on the wireless page, so the panel's list
    // of remembered networks shows it; the last step saves it again with its connection time.
    m_wifi = new WifiPanel(page);
    layout->addWidget(m_wifi, 1);
    connect(m_wifi, &WifiPanel::sigConnected, this, [this](WifiInfo info) {
        m_message->clear();
        // onNext() takes a non-empty name as the proof of a connection, so it is set here, when
        // the panel reports success.
        StartSettingVar::GetInstance()->wifiSsid = info.ssid;
        StartSettingVar::GetInstance()->wifiPassword = info.password;
    });
    connect(m_wifi, &WifiPanel::sigSwitchChanged, this, [](bool on) {
        if (!on) {
            // Switching off forgets the joined network. After switching on again, the operator
            // must connect once more before going on.
            StartSettingVar::GetInstance()->wifiSsid.clear();
            StartSettingVar::GetInstance()->wifiPassword.clear();
        }
    });
    return page;
}

void StartMainWidget::enterNetworkPage()
{
    m_stack->setCurrentIndex(NetworkPage);
    // networkDone is set when the page is left forwards. Coming back from the time page therefore
    // keeps the existing connection instead of resetting it.
    if (StartSettingVar::GetInstance()->networkDone)
        return;
    // A fresh Wi-Fi set-up: nothing connected, the switch as the operator last left it.
    WirelessNetworkSingleton::getInstance()->wifiThread.resetCurrentWifi();
    if (m_wifi->isSwitchOn())
        m_wifi->applySwitch();
}

QWidget *StartMainWidget::buildTimePage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(translated(new QLabel(page), QT_TRANSLATE_NOOP("StartMainWidget", "日期和时间")));
    m_timeSync = translated(new QCheckBox(page), QT_TRANSLATE_NOOP("StartMainWidget", "网络同步时间"));
    m_timeSync->setObjectName(QStringLiteral("checkBox_timeSync"));
    m_timeSync->setStyleSheet(WidgetStyle::checkBoxTick());
    layout->addWidget(m_timeSync);
    layout->addWidget(translated(new QLabel(page), QT_TRANSLATE_NOOP("StartMainWidget", "时区")));
    // Stays empty until enterTimePage() fills it, because the default zone depends on the language
    // chosen.
    m_zone = new QComboBox(page);
    m_zone->setObjectName(QStringLiteral("comboBox_timeZone"));
    layout->addWidget(m_zone);
    layout->addWidget(translated(new QLabel(page), QT_TRANSLATE_NOOP("StartMainWidget", "日期格式")));
    m_dateFmt = new QComboBox(page);
    m_dateFmt->setObjectName(QStringLiteral("comboBox_dateFmt"));
    for (const char *format : kDateFormats)
        m_dateFmt->addItem(QString::fromLatin1(format));
    layout->addWidget(m_dateFmt);
    m_time = new TimeWidget(page);
    m_time->setObjectName(QStringLiteral("widget_time"));
    m_time->setFixedSize(530, 170);
    layout->addWidget(m_time, 0, Qt::AlignHCenter);
    connect(m_dateFmt, &QComboBox::currentTextChanged, m_time, [this](const QString &fmt) { m_time->setDtFmt(fmt); });
    connect(m_zone, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        // Clearing the box in enterTimePage() signals an empty text, which names no zone.
        if (text.isEmpty())
            return;
        // The zone is applied to the system at once, and the time is read after that, so the
        // widget shows the present time in the new zone.
        MultiLanguage::getInstance()->setTimeZoneToLinux(MultiLanguage::getInstance()->getTimeZoneId(text));
        m_time->setTime(QDateTime::currentDateTime());
    });
    layout->addStretch(1);
    return page;
}

void StartMainWidget::retranslate()
{
    m_wifi->retranslate();
    for (const auto &text : qAsConst(m_texts)) {
        const QString translatedText = QCoreApplication::translate(kContext, text.second);
        // Covers the push buttons and the check box; QLabel does not derive from QAbstractButton
        // and needs its own cast.
        if (auto *button = qobject_cast<QAbstractButton *>(text.first))
            button->setText(translatedText);
        else if (auto *label = qobject_cast<QLabel *>(text.first))
            label->setText(translatedText);
    }
}

void StartMainWidget::onLanguageChosen(int id)
{
    // Stored for finish(), which makes the choice the current language through setCurLan(); init()
    // here switches the running program.
    StartSettingVar::GetInstance()->language = id;
    MultiLanguage::getInstance()->init(LanguageType(id));
    // The language's font reaches every widget built before it: one polished under a style sheet
    // keeps the family it was polished with otherwise (at the first start, the system's, wider
    // than the program's, which cut texts). Parents come before their children; a font a widget
    // was given on purpose stays.
    setFont(QFont());
    for (QWidget *widget : findChildren<QWidget *>()) {
        // Setting a default QFont leaves WA_SetFont unset, so the same widgets are reached again
        // when another language is chosen.
        if (!widget->testAttribute(Qt::WA_SetFont))
            widget->setFont(QFont());
    }
    // Needs the init() above, since the texts are looked up in the language active now.
    retranslate();
}

void StartMainWidget::enterTimePage()
{
    StartSettingVar *choices = StartSettingVar::GetInstance();
    // Without a click on the language page the running language decides the defaults.
    const LanguageType language =
        choices->language == NoLanguage ? MultiLanguage::getInstance()->m_curLan : LanguageType(choices->language);
    MultiLanguage::getInstance()->initZoneMap();
    m_zone->clear();
    // Filling the empty box selects its first entry, so the zone handler already runs for that
    // one. The language's own zone must be selected afterwards to win; if it has no description,
    // the first entry stays.
    m_zone->addItems(MultiLanguage::getInstance()->getAllTimeZone());
    const QString zoneDesc = MultiLanguage::getInstance()->getTimeZoneDesc(Config::getTimeZoneFromLan(language));
    if (!zoneDesc.isEmpty())
        m_zone->setCurrentText(zoneDesc);
    m_dateFmt->setCurrentIndex(language == CHN ? 0 : 1);
    // Set directly, because the box signals changes only. Its first format was selected before the
    // signal was connected, so for Chinese the index stays 0 and the widget would not be told.
    m_time->setDtFmt(m_dateFmt->currentText());
    // These defaults are set at each entry, so changes made on this page are lost after going back
    // and forward again.
    m_timeSync->setChecked(true);
    m_stack->setCurrentIndex(TimePage);
}

void StartMainWidget::onNext()
{
    m_message->clear();
    StartSettingVar *choices = StartSettingVar::GetInstance();
    switch (m_stack->currentIndex()) {
    case LanguagePage:
        if (m_wifiEnabled)
            enterNetworkPage();
        else
            enterTimePage();
        break;
    case NetworkPage:
        // With the switch on, a joined network is required; with it off, the step may be passed
        // without one.
        if (m_wifi->isSwitchOn() && choices->wifiSsid.isEmpty()) {
            m_message->setText(tr("先连接网络再进行下一步"));
            return;
        }
        choices->networkDone = true;
        choices->wifiSwitch = m_wifi->isSwitchOn();
        choices->wifiAuto = m_wifi->isAutoOn();
        enterTimePage();
        break;
    case TimePage:
        choices->timeSync = m_timeSync->isChecked();
        // Stores the zone's id, not the description shown, as setTimeZoneToLinux() is given the
        // id.
        choices->timeZone = MultiLanguage::getInstance()->getTimeZoneId(m_zone->currentText());
        choices->dateFmt = m_dateFmt->currentText();
        choices->dateTime = m_time->getTime();
        finish();
        break;
    default:
        break;
    }
}

void StartMainWidget::onBack()
{
    m_message->clear();
    // From the time page with Wi-Fi enabled this goes back one step. In the other cases it shows
    // the language page, which on that page itself changes nothing.
    if (m_stack->currentIndex() == TimePage && m_wifiEnabled)
        enterNetworkPage();
    else
        m_stack->setCurrentIndex(LanguagePage);
}

void StartMainWidget::finish()
{
    StartSettingVar *choices = StartSettingVar::GetInstance();
    LOG_INFO("main", QStringLiteral("StartMainWidget finish language:%1").arg(choices->language));
    // With no language chosen, the current one is left as it is.
    if (choices->language != NoLanguage)
        MultiLanguage::getInstance()->setCurLan(LanguageType(choices->language));
    // Written even when the network step was skipped; then the values are those StartSettingVar
    // already held.
    Config::writeIniPara(QStringLiteral("WIFI"), {QStringLiteral("wifi_sw"), QStringLiteral("wifi_auto")},
                         {choices->wifiSwitch, choices->wifiAuto}, INIT_INI_PATH);
    if (choices->wifiSwitch && !choices->wifiSsid.isEmpty())
        WifiPanel::rememberNetwork(choices->wifiSsid, choices->wifiPassword);
    Config::writeIniPara(QStringLiteral("AreaConfig"), {QStringLiteral("TimeSync"), QStringLiteral("TimeZone")},
                         {choices->timeSync, choices->timeZone}, INIT_INI_PATH);
    // Applied before the clock is set, so that the chosen time is saved with the new zone in
    // force.
    MultiLanguage::getInstance()->setTimeZoneToLinux(choices->timeZone);
    Config::writeIniPara(QStringLiteral("DeviceOption"), {QStringLiteral("DateFmt")}, {choices->dateFmt},
                         INIT_INI_PATH);
    if (choices->dateTime.isValid()) {
        m_time->setTime(choices->dateTime);
        // A clock that cannot be set is logged and does not stop the set-up; an invalid date skips
        // this step.
        if (!m_time->saveTime())
            LOG_INFO("main", "StartMainWidget time not set");
    }
    // Written after the other settings, so a program that ends earlier in this method leaves the
    // key unchanged.
    Config::writeIniPara(QStringLiteral("DeviceOption"), {QStringLiteral("Reset")}, {false}, INIT_INI_PATH);
    // Emitted before the restart, so directly connected receivers still run in this process.
    emit sigFinished();
    Config::restartApp();
}
