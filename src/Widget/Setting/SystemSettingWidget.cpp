/*
 * Builds the settings page and moves its values between the controls, the ini file and the running
 * system. Showing the page loads the stored values; the slider and combo box handlers apply a
 * change at once and mark the page as modified; OK writes the values and sets the clock. The
 * handlers are bound by object name, so the names given in setupUi have to match the slot names.
 * Selections made by code run the combo box handlers too, which is why the order of filling the
 * lists and the place where the two flags are cleared both matter.
 */
#include "Widget/Setting/SystemSettingWidget.h"

#include "Config/Config.h"
#include "SingletonThreads/sound/SpeakerVoiceSingleton.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/TimeWidget.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

namespace {

const char *const kSystemGroup = "SystemSetting";

// The default is what a missing key yields; callers choose it per key, 100 for the brightness and
// 50 for the volumes.
int storedLevel(const char *key, int defaultValue)
{
    return Config::readIniPara(QLatin1String(kSystemGroup), QLatin1String(key), defaultValue,
                               QStringLiteral(INIT_INI_PATH));
}

// Gives the zone's id, not the text shown in the combo box. Callers turn it into the description
// before looking for it in the list.
QString storedZone()
{
    return Config::readIniPara(QStringLiteral("AreaConfig"), QStringLiteral("TimeZone"), "Asia/Shanghai",
                               QStringLiteral(INIT_INI_PATH));
}

} // namespace

// The pointers own nothing: the widgets are children of the page or of the slider container and
// are deleted by their Qt parents.
class Ui_SystemSettingWidget
{
public:
    QLabel *label;
    QLabel *label_4;
    QComboBox *comboBox_language;
    QLabel *label_10;
    QComboBox *comboBox_time_zone;
    QLabel *label_9;
    TimeWidget *widget_time;
    QLabel *label_5, *label_6, *label_8, *label_7;
    QSlider *horizontalSlider_lignt, *horizontalSlider_sound, *horizontalSlider_add_sound, *horizontalSlider_kb_sound;
    QLabel *label_lightBlack, *label_lightWhite, *label_voiceLittle, *label_voiceBig, *label_voiceLittle_3,
        *label_voiceBig_3, *label_voiceLittle_2, *label_voiceBig_2;
    IconButton *pushButton_back;
    IconButton *pushButton_OK;

    static QLabel *newLabel(QWidget *parent, const char *name)
    {
        auto *l = new QLabel(parent);
        l->setObjectName(QLatin1String(name));
        return l;
    }
    static QLabel *newIcon(QWidget *parent, const char *name, const char *image)
    {
        QLabel *l = newLabel(parent, name);
        l->setFixedSize(32, 32);
        l->setPixmap(QPixmap(QLatin1String(image)));
        return l;
    }
    // The range stays at Qt's default of 0 to 99, and setValue clamps to it. The 19 is just a
    // starting position; showSettingValue replaces it while the page is being constructed.
    static QSlider *newSlider(QWidget *parent, const char *name)
    {
        auto *s = new QSlider(Qt::Horizontal, parent);
        s->setObjectName(QLatin1String(name));
        s->setMinimumHeight(64);
        s->setValue(19);
        return s;
    }

    // Places the widgets at fixed positions in an 800 by 1064 page. The object names set here are
    // part of the behaviour, since both the slot connections and style sheet selectors can go by
    // them.
    void setupUi(QWidget *widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("SystemSettingWidget"));
        widget->resize(800, 1064);
        label = newLabel(widget, "label");
        label->setGeometry(74, 31, 652, 45);
        label->setAlignment(Qt::AlignCenter);

        label_4 = newLabel(widget, "label_4");
        label_4->setGeometry(60, 110, 220, 56);
        comboBox_language = new QComboBox(widget);
        comboBox_language->setObjectName(QStringLiteral("comboBox_language"));
        comboBox_language->setGeometry(300, 110, 440, 56);
        comboBox_language->setMinimumSize(400, 56);

        // The zones' names need (nearly) the page's whole width: the time zone goes under its
        // caption, and the time's caption beside the time.
        label_10 = newLabel(widget, "label_10");
        label_10->setGeometry(60, 186, 680, 40);
        comboBox_time_zone = new QComboBox(widget);
        comboBox_time_zone->setObjectName(QStringLiteral("comboBox_time_zone"));
        comboBox_time_zone->setGeometry(40, 230, 720, 56);
        comboBox_time_zone->setMinimumSize(400, 56);

        label_9 = newLabel(widget, "label_9");
        label_9->setGeometry(60, 330, 140, 170);
        label_9->setMinimumSize(100, 40);
        label_9->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        widget_time = new TimeWidget(widget);
        widget_time->setObjectName(QStringLiteral("widget_time"));
        widget_time->setGeometry(210, 330, 530, 170);
        widget_time->setFixedSize(530, 170);

        // The slider rows get a container of their own, so a grid can line them up while the rest
        // of the page keeps absolute positions.
        auto *sliders = new QWidget(widget);
        sliders->setObjectName(QStringLiteral("widget_sliders"));
        sliders->setGeometry(60, 530, 680, 360);
        auto *grid = new QGridLayout(sliders);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(30);
        label_5 = newLabel(sliders, "label_5");
        label_6 = newLabel(sliders, "label_6");
        label_8 = newLabel(sliders, "label_8");
        label_7 = newLabel(sliders, "label_7");
        horizontalSlider_lignt = newSlider(sliders, "horizontalSlider_lignt");
        horizontalSlider_sound = newSlider(sliders, "horizontalSlider_sound");
        horizontalSlider_add_sound = newSlider(sliders, "horizontalSlider_add_sound");
        horizontalSlider_kb_sound = newSlider(sliders, "horizontalSlider_kb_sound");
        label_lightBlack = newIcon(sliders, "label_lightBlack", ":/Icon/systemSetting_brightness_min.png");
        label_lightWhite = newIcon(sliders, "label_lightWhite", ":/Icon/systemSetting_brightness_max.png");
        label_voiceLittle = newIcon(sliders, "label_voiceLittle", ":/Icon/systemSetting_volume_min.png");
        label_voiceBig = newIcon(sliders, "label_voiceBig", ":/Icon/systemSetting_volume_max.png");
        label_voiceLittle_3 = newIcon(sliders, "label_voiceLittle_3", ":/Icon/systemSetting_volume_min.png");
        label_voiceBig_3 = newIcon(sliders, "label_voiceBig_3", ":/Icon/systemSetting_volume_max.png");
        label_voiceLittle_2 = newIcon(sliders, "label_voiceLittle_2", ":/Icon/systemSetting_volume_min.png");
        label_voiceBig_2 = newIcon(sliders, "label_voiceBig_2", ":/Icon/systemSetting_volume_max.png");
        // A row holds the caption, the low-end icon, the slider and the high-end icon. The
        // suffixes do not follow the row order: the icons ending in _3 belong to the third row and
        // those ending in _2 to the fourth.
        QWidget *rows[4][4] = {
            {label_5, label_lightBlack, horizontalSlider_lignt, label_lightWhite},
            {label_6, label_voiceLittle, horizontalSlider_sound, label_voiceBig},
            {label_8, label_voiceLittle_3, horizontalSlider_add_sound, label_voiceBig_3},
            {label_7, label_voiceLittle_2, horizontalSlider_kb_sound, label_voiceBig_2},
        };
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                grid->addWidget(rows[r][c], r, c);
        // Spare width goes to the slider column; the icons are fixed at 32 pixels and the captions
        // keep the width they need.
        grid->setColumnStretch(2, 1);

        pushButton_back = new IconButton(widget);
        pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
        pushButton_back->setGeometry(100, 940, 240, 64);
        pushButton_OK = new IconButton(widget);
        pushButton_OK->setObjectName(QStringLiteral("pushButton_OK"));
        pushButton_OK->setGeometry(460, 940, 240, 64);
        retranslateUi(widget);
        // Has to come after the children exist and have their names, because it searches them for
        // the senders of the on_... slots. From here on, filling a combo box can already run its
        // handler.
        QMetaObject::connectSlotsByName(widget);
    }

    // The context string has to equal the one in the translation files, or the source text is
    // shown. The two buttons are missing here because initFace gives them their captions together
    // with their icons.
    void retranslateUi(QWidget *widget)
    {
        widget->setWindowTitle(QStringLiteral("Form"));
        label->setText(QCoreApplication::translate("SystemSettingWidget", "系统设置"));
        label_4->setText(QCoreApplication::translate("SystemSettingWidget", "语言设置"));
        label_10->setText(QCoreApplication::translate("SystemSettingWidget", "时区设置"));
        label_9->setText(QCoreApplication::translate("SystemSettingWidget", "时间设置"));
        label_5->setText(QCoreApplication::translate("SystemSettingWidget", "显示亮度"));
        label_6->setText(QCoreApplication::translate("SystemSettingWidget", "提示音量"));
        label_8->setText(QCoreApplication::translate("SystemSettingWidget", "加样音量"));
        label_7->setText(QCoreApplication::translate("SystemSettingWidget", "键盘音量"));
    }
};

// setupUi comes first because the init steps use its widgets. The languages are filled before the
// zones: selecting the first language runs its handler, which then finds an empty zone list and so
// changes no zone.
SystemSettingWidget::SystemSettingWidget(QWidget *parent) : BaseWidget(parent), ui(new Ui_SystemSettingWidget)
{
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("SystemSettingWidget"));
    setObjectName(QStringLiteral("SystemSettingWidget"));
    ui->setupUi(this);
    initLanCBox();
    initTimeZoneCBox();
    initFace();
    initComboBoxStyle();
    initKbEvent();
}

SystemSettingWidget::~SystemSettingWidget()
{
    // Frees the struct of pointers; the widgets themselves go with the page through Qt's parent
    // ownership.
    delete ui;
}

// Adding the first name to the empty list selects it and runs the language handler, which raises
// both flags. showEvent lowers them again before the user can act.
void SystemSettingWidget::initLanCBox()
{
    ui->comboBox_language->clear();
    for (const QString &code : MultiLanguage::getInstance()->getSelectLanguages())
        ui->comboBox_language->addItem(languageTypeToName(code));
}

void SystemSettingWidget::initTimeZoneCBox()
{
    MultiLanguage *language = MultiLanguage::getInstance();
    // Without the blocker, filling the empty list would select its first zone and the handler
    // would set the system to it.
    const QSignalBlocker blocker(ui->comboBox_time_zone);
    ui->comboBox_time_zone->clear();
    ui->comboBox_time_zone->addItems(language->getAllTimeZone());
    const int index = ui->comboBox_time_zone->findText(language->getTimeZoneDesc(storedZone()));
    // A stored zone that is not in the list leaves the first entry selected.
    if (index >= 0)
        ui->comboBox_time_zone->setCurrentIndex(index);
}

// Runs during construction, so the stored brightness is applied to the screen as soon as the page
// object is built, even before the page is shown.
void SystemSettingWidget::initFace()
{
    showSettingValue();
    ui->pushButton_back->setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                                       QStringLiteral(":/Icon/pushButton_back_click.png"),
                                       QStringLiteral(":/Icon/pushButton_back_grey.png"), tr("返回"));
    ui->pushButton_OK->setIconAndQss(QStringLiteral(":/Icon/pushButton_OK_normal.png"),
                                     QStringLiteral(":/Icon/pushButton_OK_click.png"),
                                     QStringLiteral(":/Icon/pushButton_OK_grey.png"), tr("保存"));
}

// Brings the controls back to the stored values. Besides the first fill, it serves each showing of
// the page and the discarding of changes by the back button.
void SystemSettingWidget::showSettingValue()
{
    {
        const QSignalBlocker light(ui->horizontalSlider_lignt);
        const QSignalBlocker sound(ui->horizontalSlider_sound);
        const QSignalBlocker addSound(ui->horizontalSlider_add_sound);
        const QSignalBlocker kbSound(ui->horizontalSlider_kb_sound);
        const int lightValue = storedLevel("LightValue", 100);
        // Setting a slider from code emits no sliderReleased, so the stored brightness has to be
        // applied by this call. It also undoes a brightness that was tried out and then discarded.
        Config::setLightToLinux(lightValue);
        ui->horizontalSlider_lignt->setValue(lightValue);
        ui->horizontalSlider_sound->setValue(storedLevel("VoiceValue", 50));
        ui->horizontalSlider_kb_sound->setValue(storedLevel("KbVoiceValue", 50));
        ui->horizontalSlider_add_sound->setValue(storedLevel("AddVoiceValue", 50));
    }
    // The slider blockers have ended with their scope and did not cover the combo boxes anyway, so
    // the handlers of the two selections below do run.
    MultiLanguage *language = MultiLanguage::getInstance();
    // Selections that change run their handlers (the language one proposes a zone; the stored
    // zone is selected again after it).
    const int lanIndex = ui->comboBox_language->findText(languageTypeToName(lanTypeToString(language->m_curLan)));
    if (lanIndex >= 0)
        ui->comboBox_language->setCurrentIndex(lanIndex);
    // This has to follow the language selection. If the user tried another language, going back to
    // the stored one proposes that language's zone, and this step replaces the proposal with the
    // stored zone.
    const int zoneIndex = ui->comboBox_time_zone->findText(language->getTimeZoneDesc(storedZone()));
    if (zoneIndex >= 0)
        ui->comboBox_time_zone->setCurrentIndex(zoneIndex);
}

// Reacts to the end of a drag, so the brightness changes once per drag and not at each step. The
// ini file keeps the old level until OK.
void SystemSettingWidget::on_horizontalSlider_lignt_sliderReleased()
{
    m_isModified = true;
    Config::setLightToLinux(ui->horizontalSlider_lignt->value());
}

void SystemSettingWidget::on_horizontalSlider_sound_sliderReleased()
{
    m_isModified = true;
    // Plays the prompt as a sample of the new level. The slider's 0 to 99 becomes 1 to 100 here:
    // at 49 the sound is played with 50, while OK stores the plain 49.
    SpeakerVoiceSingleton::getInstance()->playSound(SpeakerVoiceThread::SoundInformation,
                                                    ui->horizontalSlider_sound->value() + 1);
}

void SystemSettingWidget::on_horizontalSlider_add_sound_sliderReleased()
{
    m_isModified = true;
    // Uses the sound of its own channel, so the user hears the prompt that this slider governs.
    SpeakerVoiceSingleton::getInstance()->playSound(SpeakerVoiceThread::SoundAddSample,
                                                    ui->horizontalSlider_add_sound->value() + 1);
}

void SystemSettingWidget::on_horizontalSlider_kb_sound_sliderReleased()
{
    m_isModified = true;
    SpeakerVoiceSingleton::getInstance()->playSound(SpeakerVoiceThread::SoundKeyboard,
                                                    ui->horizontalSlider_kb_sound->value() + 1);
}

void SystemSettingWidget::on_comboBox_language_currentIndexChanged(const QString &name)
{
    m_isModified = true;
    // Records that a selection took place, not that it differs from the stored language; choosing
    // another language and then the first one again leaves it set.
    m_isLanChanged = true;
    // Two conversions are needed: the displayed name gives the language's code string, and the
    // code string gives the enum value.
    const LanguageType language = lanStringToType(languageNameToType(name));
    MultiLanguage *multi = MultiLanguage::getInstance();
    // There are two proposals: CHN gets its own zone, and any other language gets the one of EN.
    const QString zone = Config::getTimeZoneFromLan(language == CHN ? CHN : EN);
    const int index = ui->comboBox_time_zone->findText(multi->getTimeZoneDesc(zone));
    // If the proposed zone differs from the selected one, this runs the zone handler and so
    // changes the system's zone at once. A proposal that is not in the list leaves the zone as it
    // was.
    if (index >= 0)
        ui->comboBox_time_zone->setCurrentIndex(index);
}

void SystemSettingWidget::on_comboBox_time_zone_currentIndexChanged(const QString &text)
{
    m_isModified = true;
    MultiLanguage::getInstance()->setTimeZoneToLinux(MultiLanguage::getInstance()->getTimeZoneId(text));
    // Has to follow the zone change, so that the local time is taken in the new zone. It
    // overwrites a time the user has entered but not saved, so the zone should be chosen before
    // the time.
    ui->widget_time->setTime(QDateTime::currentDateTime());
}

void SystemSettingWidget::on_pushButton_OK_clicked()
{
    // A time the clock cannot hold is refused before anything is stored.
    if (ui->widget_time->getTime() > TimeWidget::latestTime()) {
        LOG_INFO("main", QStringLiteral("SystemSettingWidget time refused:%1")
                             .arg(ui->widget_time->getTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
        // The entry goes back to the current time and nothing else is touched: the other choices
        // stay on the page, unsaved, and the flags keep their state.
        ui->widget_time->setTime(QDateTime::currentDateTime());
        DialogSingleton::getInstance()->showOkDlg(tr("时间不能晚于2038-01-01 00:00:00"), BaseDialog::DlgType(0), true,
                                                  true);
        return;
    }
    const QString path = QStringLiteral(INIT_INI_PATH);
    // Keys and values are paired by position, so both lists have to keep the same order:
    // brightness, prompt, sample adding, keyboard.
    Config::writeIniPara(QLatin1String(kSystemGroup),
                         {QStringLiteral("LightValue"), QStringLiteral("VoiceValue"), QStringLiteral("AddVoiceValue"),
                          QStringLiteral("KbVoiceValue")},
                         {ui->horizontalSlider_lignt->value(), ui->horizontalSlider_sound->value(),
                          ui->horizontalSlider_add_sound->value(), ui->horizontalSlider_kb_sound->value()},
                         path);
    MultiLanguage *language = MultiLanguage::getInstance();
    language->setCurLan(lanStringToType(languageNameToType(ui->comboBox_language->currentText())));
    // The description in the combo box is translated back to the zone's id; storedZone expects the
    // id in the ini file.
    const QString zone = language->getTimeZoneId(ui->comboBox_time_zone->currentText());
    Config::writeIniPara(QStringLiteral("AreaConfig"), {QStringLiteral("TimeZone")}, {zone}, path);
    // The zone is set before the time is saved, because the entered time is a local time and has
    // to be read in the chosen zone.
    language->setTimeZoneToLinux(zone);
    // By now the levels, the language and the zone are stored. A failing clock therefore changes
    // the message, but undoes none of them and does not stop the restart after a language change.
    if (ui->widget_time->saveTime())
        DialogSingleton::getInstance()->showOkDlg(tr("保存成功"), BaseDialog::DlgType(1), true, true);
    else
        DialogSingleton::getInstance()->showOkDlg(tr("时间设置失败"), BaseDialog::DlgType(0), true, true);
    m_isModified = false;
    switchLanguage();
}

void SystemSettingWidget::switchLanguage()
{
    Config::msSleep(500);
    if (!m_isLanChanged)
        return;
    // The timer is started before the dialog is shown, so the restart stays due after about two
    // seconds even if the dialog waits in an event loop. With the page as its context, the timer
    // is dropped if the page is destroyed first.
    QTimer::singleShot(2000, Qt::CoarseTimer, this, [] { Config::restartApp(); });
    DialogSingleton::getInstance()->showOkDlg(tr("保存成功,仪器将自动重启"), BaseDialog::DlgType(1), false, true);
}

void SystemSettingWidget::on_pushButton_back_clicked()
{
    // Edits of the time are tracked by the time widget itself, so the page's own flag is not
    // enough to tell whether something would be lost.
    if (m_isModified || ui->widget_time->isEdited()) {
        // The answer 0 keeps the page open with its changes; another answer discards them.
        if (DialogSingleton::getInstance()->showInfoDlg(tr("确认不保存？"), tr("确定"), tr("取消")) == 0)
            return;
        showSettingValue();
    }
    emit sigSwithPage(SettingWidgetPage, QVariant());
}

void SystemSettingWidget::showEvent(QShowEvent *event)
{
    showSettingValue();
    // The flags are cleared after the reload, not before it: the selections in showSettingValue
    // can run the handlers that raise them, and an untouched page would then ask for confirmation
    // or restart after OK.
    m_isModified = false;
    m_isLanChanged = false;
    BaseWidget::showEvent(event);
}

void SystemSettingWidget::hideEvent(QHideEvent *event)
{
    // A zone tried out and not saved is undone however the page is left.
    MultiLanguage::getInstance()->setTimeZoneToLinux(QString());
    BaseWidget::hideEvent(event);
}
