// The service stretch of the road: the access-code page with the full service code, the
// advanced maintenance tiles (the cloud service page, the MCU parameters read from the board,
// the regional configuration shown and left as it is) and the about page.
//
// The keyboards stretch: typing on the on-screen keyboards with their own keys. The program
// builds the keyboard of the user-interface language once per start, so the stretch changes the
// language as a person does (system settings, Save, the program restarts): French for a Latin
// keyboard with accents, then Chinese for the pinyin keyboard, where the road stays (from a
// Chinese start: pinyin, French, Chinese again). Each restart starts the stretch anew in the
// started program; a file of the road's own in the picture folder says how far it got.
#include "DemoRoads.h"

#include "Global/GlobalEnum.h"
#include "Keyboard/ChnKeyboard.h"
#include "Keyboard/GlobalKeyboard.h"
#include "Keyboard/KeyButton.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/BaseWidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QThread>

namespace {

// The text of the visible line edit `name` (GUI thread).
QString shownText(const QString &name)
{
    auto *field = DemoOperator::visible<QLineEdit>(name);
    return field ? field->text() : QString();
}

QString fieldText(DemoOperator &op, const QString &name)
{
    return op.gui([name] { return shownText(name); });
}

// ---------------------------------------------------------------- service

// Presses `button` and waits for the page it leads to.
void pressTo(DemoOperator &op, const char *button, int page)
{
    op.press(QLatin1String(button));
    op.reach(page);
}

// The keyboards are placed on the screen their service read at its start; the offscreen
// platform of the demo has an 800 x 600 screen, the device's is 800 x 1280.
void deviceScreen(DemoOperator &op)
{
    op.gui([] { GlobalKeyboard::GetInstance()->setScreenGeometry(QRect(0, 0, 800, 1280)); });
}

// The full service level's code as the device leaves the factory.
QString serviceCode()
{
    return QStringLiteral("quz784");
}

} // namespace

void DemoRoads::service(DemoOperator &op)
{
    deviceScreen(op);
    enterAccessCode(op, serviceCode(), QStringLiteral("access-code-typed"), true);
    op.arrive(BaseWidget::AdvancedMaintenanceWidgetPage);
    // The full level shows the three tiles that the basic one keeps hidden.
    op.waitFor(QStringLiteral("the full service level's tiles"), [] {
        for (const char *name : {"pushButton_mcu_param", "pushButton_heat_test", "pushButton_personal_config"})
            if (!DemoOperator::visible<QPushButton>(QLatin1String(name)))
                return false;
        return true;
    });
    op.say(QStringLiteral("advanced maintenance at the full level"));

    // The cloud service page: the platform chosen and the mobile signal.
    pressTo(op, "pushButton_cloudServerTest", BaseWidget::CloudServerTestCloudServerWidgetPage);
    op.pause(1500);
    op.picture(QStringLiteral("page29-CloudServerTestCloudServerWidget"));
    op.say(op.gui([] {
        auto *test = DemoOperator::visible<QAbstractButton>(QStringLiteral("radioButton_test"));
        int bars = 0;
        for (int i = 1; i <= 5; ++i) {
            auto *bar = DemoOperator::visible<QLabel>(QStringLiteral("label_bar%1").arg(i));
            bars += bar && bar->property("lit").toBool() ? 1 : 0;
        }
        return QStringLiteral("cloud service: %1 platform, signal %2 of 5 bars")
            .arg(test && test->isChecked() ? QStringLiteral("test") : QStringLiteral("formal"))
            .arg(bars);
    }));
    pressTo(op, "pushButton_back", BaseWidget::AdvancedMaintenanceWidgetPage);

    // The MCU parameters: the block the board sent when the maintenance page showed.
    pressTo(op, "pushButton_mcu_param", BaseWidget::McuParamWidgetPage);
    op.waitFor(QStringLiteral("the board's parameters"), [] {
        auto *pump = DemoOperator::visible<QLineEdit>(QStringLiteral("lineEdit_pump1_per"));
        return pump && !pump->text().isEmpty();
    });
    op.pause(500);
    op.picture(QStringLiteral("page51-McuParamWidget"));
    op.say(QStringLiteral("MCU parameters: pump 1 %1, LED 1 %2")
               .arg(fieldText(op, QStringLiteral("lineEdit_pump1_per")),
                    fieldText(op, QStringLiteral("lineEdit_led1_light"))));
    pressTo(op, "pushButton_back", BaseWidget::AdvancedMaintenanceWidgetPage);

    // The regional configuration: shown, nothing imported.
    op.press(QStringLiteral("pushButton_personal_config"));
    op.arrive(BaseWidget::SystemTimeWidgetPage);
    op.say(QStringLiteral("regional configuration: id \"%1\"").arg(fieldText(op, QStringLiteral("lineEdit_id"))));
    pressTo(op, "pushButton_back", BaseWidget::AdvancedMaintenanceWidgetPage);
    pressTo(op, "pushButton_back", BaseWidget::SettingWidgetPage);

    // About: versions and the serial number as a barcode.
    pressTo(op, "pushButton_aboutInformation", BaseWidget::AboutInformationWidgetPage);
    op.waitFor(QStringLiteral("the serial number's barcode"), [] {
        auto *sn = DemoOperator::visible<QLabel>(QStringLiteral("label_SN"));
        return sn && !sn->pixmap(Qt::ReturnByValue).isNull();
    });
    op.pause(500);
    op.picture(QStringLiteral("page33-AboutInformationWidget"));
    op.say(op.gui([] {
        auto *version = DemoOperator::visible<QLabel>(QStringLiteral("label_version"));
        auto *mcu = DemoOperator::visible<QLabel>(QStringLiteral("label_MCUversion"));
        return QStringLiteral("about: software %1, MCU %2")
            .arg(version ? version->text() : QString(), mcu ? mcu->text() : QString());
    }));
    pressTo(op, "pushButton_back", BaseWidget::SettingWidgetPage);
    home(op);
}

// ---------------------------------------------------------------- keyboards

namespace {

// How far the keyboards stretch got before the program restarted.
struct KeyboardsState
{
    int phase = 0;    // 0 not begun, 1 Chinese chosen, 2 French chosen, 3 Chinese chosen again
    QString first;    // the language the stretch found ("EN" after the first-start wizard)
    int pictures = 0; // pictures taken before the restart
    QString zone;     // the time zone before the first change
};

QString keyboardsStatePath(const DemoOperator &op)
{
    return op.pictureFolder() + QStringLiteral("/keyboards.state");
}

KeyboardsState readKeyboardsState(const DemoOperator &op)
{
    KeyboardsState state;
    if (!QFile::exists(keyboardsStatePath(op)))
        return state;
    QSettings file(keyboardsStatePath(op), QSettings::IniFormat);
    state.phase = file.value(QStringLiteral("phase"), 0).toInt();
    state.first = file.value(QStringLiteral("first")).toString();
    state.pictures = file.value(QStringLiteral("pictures"), 0).toInt();
    state.zone = file.value(QStringLiteral("zone")).toString();
    return state;
}

void writeKeyboardsState(const DemoOperator &op, const KeyboardsState &state)
{
    QSettings file(keyboardsStatePath(op), QSettings::IniFormat);
    file.setValue(QStringLiteral("phase"), state.phase);
    file.setValue(QStringLiteral("first"), state.first);
    file.setValue(QStringLiteral("pictures"), state.pictures);
    file.setValue(QStringLiteral("zone"), state.zone);
    file.sync();
}

LanguageType uiLanguage(DemoOperator &op)
{
    return op.gui([] { return MultiLanguage::getInstance()->m_curLan; });
}

// The keyboard window the keyboard service shows, when it shows.
QWidget *shownKeyboard()
{
    QWidget *keyboard = GlobalKeyboard::GetInstance()->keyboard();
    return keyboard && keyboard->isVisible() ? keyboard : nullptr;
}

// A finger's tap on a line edit: the keyboard comes up. The offscreen platform activates every
// window it shows, the keyboard too (the device's never activates a window that takes no
// focus), so the main window is made active again and the edit keeps the focus the tap gave it.
void tapField(DemoOperator &op, const QString &name)
{
    op.onWidget(name, [](QWidget *field) {
        QTest::mouseClick(field, Qt::LeftButton);
        QApplication::processEvents();
        if (QWidget *main = DemoOperator::mainWindow())
            QApplication::setActiveWindow(main);
        if (QApplication::focusWidget() != field)
            field->setFocus(Qt::MouseFocusReason);
    });
    op.say(QStringLiteral("tap %1").arg(name));
    op.waitFor(QStringLiteral("the on-screen keyboard"), [] { return shownKeyboard() != nullptr; });
}

// Presses the key of the shown keyboard that `isKey` picks; `what` names it in the log.
void pressKey(DemoOperator &op, const QString &what, const std::function<bool(QAbstractButton *)> &isKey)
{
    QPointer<QAbstractButton> key;
    op.waitFor(QStringLiteral("the key %1 on the keyboard").arg(what), [&] {
        QWidget *keyboard = shownKeyboard();
        if (!keyboard)
            return false;
        for (auto *button : keyboard->findChildren<QAbstractButton *>()) {
            if (button->isVisible() && button->isEnabled() && isKey(button)) {
                key = button;
                return true;
            }
        }
        return false;
    });
    op.post([key] {
        if (key)
            QTest::mouseClick(key, Qt::LeftButton);
    });
    // The keyboards drop a second key within 100 ms of the one before.
    op.pause(200);
}

// A letter of the pinyin keyboard's letter page.
void pressPinyinLetter(DemoOperator &op, QChar letter)
{
    pressKey(op, QString(letter), [letter](QAbstractButton *button) {
        auto *key = qobject_cast<Vkbd::KeyButton *>(button);
        return key && key->mode().value == QString(letter);
    });
}

// A key of a Latin keyboard by the text it shows.
void pressLatinKey(DemoOperator &op, QChar letter)
{
    pressKey(op, QString(letter), [letter](QAbstractButton *button) {
        return button->objectName().startsWith(QLatin1String("letterButton_")) && button->text() == QString(letter);
    });
}

// Types a syllable on the pinyin keyboard and picks `character` from its candidates.
void typePinyin(DemoOperator &op, const QString &syllable, const QString &character)
{
    for (const QChar letter : syllable)
        pressPinyinLetter(op, letter);
    op.waitFor(QStringLiteral("the candidates of \"%1\"").arg(syllable), [syllable, character] {
        auto *chn = GlobalKeyboard::GetInstance()->chnKeyboard();
        return chn && chn->composition() == syllable && chn->candidateList()->candidates().contains(character);
    });
    const QStringList shown = op.gui([] {
        QStringList texts;
        for (QPushButton *key : GlobalKeyboard::GetInstance()->chnKeyboard()->candidateList()->keys())
            if (key->isVisible() && !key->text().isEmpty())
                texts << key->text();
        return texts;
    });
    op.say(QStringLiteral("pinyin \"%1\" offers %2").arg(syllable, shown.join(QString())));
    op.picture(QStringLiteral("keyboard-pinyin-") + syllable);
    pressKey(op, character, [character](QAbstractButton *button) {
        return button->objectName().startsWith(QLatin1String("candidate")) && button->text() == character;
    });
    op.say(QStringLiteral("pick %1").arg(character));
}

// A free-text field to type into: the query page's sample number (by the review tab); none (an
// empty name) when no stored report can be queried (the stretch run without the patient test:
// every other free-text field the operator reaches by touch comes with a card).
QString openTextField(DemoOperator &op)
{
    DemoRoads::home(op);
    pressTo(op, "radioButton_Review", BaseWidget::ResultWidgetPage);
    op.pause(300);
    const bool canQuery = op.gui([] {
        auto *query = DemoOperator::visible<QAbstractButton>(QStringLiteral("pushButton_btn2"));
        return query && query->isEnabled();
    });
    if (canQuery) {
        op.press(QStringLiteral("pushButton_btn2"));
        op.reach(BaseWidget::QueryWidgetPage);
        return QStringLiteral("lineEdit_sampleNumber");
    }
    return QString();
}

void leaveTextField(DemoOperator &op)
{
    DemoRoads::home(op);
    op.waitFor(QStringLiteral("the keyboard to go"), [] { return shownKeyboard() == nullptr; });
}

// Picks `text` in the combo box `name` as a finger does: the box, then the row in its list.
void choose(DemoOperator &op, const QString &name, const std::function<int(QComboBox *)> &row, const QString &what)
{
    op.onWidget(name, [](QWidget *box) { QTest::mouseClick(box, Qt::LeftButton); });
    op.waitFor(QStringLiteral("the list of %1").arg(name), [name] {
        auto *box = DemoOperator::visible<QComboBox>(name);
        return box && box->view()->isVisible();
    });
    // The list takes no release within the double-click time of its opening.
    op.pause(QApplication::doubleClickInterval() + 200);
    const bool posted = op.gui([name, row] {
        auto *box = DemoOperator::visible<QComboBox>(name);
        const int index = box ? row(box) : -1;
        if (index < 0)
            return false;
        QAbstractItemView *view = box->view();
        const QModelIndex item = view->model()->index(index, box->modelColumn(), view->rootIndex());
        view->scrollTo(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(item).center());
        return true;
    });
    if (!posted)
        throw DemoFailure{QStringLiteral("no row %1 in %2").arg(what, name)};
    op.say(QStringLiteral("choose %1 in %2").arg(what, name));
    op.waitFor(QStringLiteral("%1 chosen in %2").arg(what, name), [name] {
        auto *box = DemoOperator::visible<QComboBox>(name);
        return box && !box->view()->isVisible();
    });
    op.pause(200);
}

// The row of the time zone combo box that stands for the zone `id` (its texts follow the
// user-interface language), -1 when none does.
int zoneRow(QComboBox *box, const QString &id)
{
    for (int i = 0; i < box->count(); ++i)
        if (MultiLanguage::getInstance()->getTimeZoneId(box->itemText(i)) == id)
            return i;
    return -1;
}

QString shownZone()
{
    auto *box = DemoOperator::visible<QComboBox>(QStringLiteral("comboBox_time_zone"));
    return box ? MultiLanguage::getInstance()->getTimeZoneId(box->currentText()) : QString();
}

// System settings: another language (its code), the time zone kept, Save; the program restarts
// and the started program takes the stretch up at `phase`.
void switchLanguage(DemoOperator &op, KeyboardsState state, const QString &code, int phase)
{
    const QString language = languageTypeToName(code);
    DemoRoads::openSettings(op);
    pressTo(op, "pushButton_systemSetting", BaseWidget::SystemSettingWidgetPage);
    op.pause(300);
    if (state.zone.isEmpty())
        state.zone = op.gui(shownZone);
    choose(
        op, QStringLiteral("comboBox_language"), [language](QComboBox *box) { return box->findText(language); },
        language);
    op.waitFor(QStringLiteral("the language %1 chosen").arg(language), [language] {
        auto *box = DemoOperator::visible<QComboBox>(QStringLiteral("comboBox_language"));
        return box && box->currentText() == language;
    });
    // Choosing a language proposes a zone of its own; the road keeps the zone it had.
    const QString zone = state.zone;
    if (op.gui(shownZone) != zone) {
        choose(
            op, QStringLiteral("comboBox_time_zone"), [zone](QComboBox *box) { return zoneRow(box, zone); }, zone);
        op.waitFor(QStringLiteral("the zone %1 chosen").arg(zone), [zone] { return shownZone() == zone; });
    }
    op.picture(QStringLiteral("system-settings-") + code);
    op.press(QStringLiteral("pushButton_OK"));
    const QString saved = op.waitDialog();
    op.answer(true);
    QString restart;
    op.waitFor(QStringLiteral("the restart message"), [&restart, saved] {
        restart = DemoOperator::sharedDialogText();
        return !restart.isNull() && restart != saved;
    });
    op.say(QStringLiteral("message \"%1\"").arg(restart));
    // What was done so far survives the restart; the started program takes the stretch up there.
    state.phase = phase;
    state.pictures = op.pictureCount() + 1;
    writeKeyboardsState(op, state);
    op.picture(QStringLiteral("restart-") + code);
    // The program ends itself within seconds, and this thread with it; it looks at no window
    // while the program is on its way out.
    QThread::sleep(60);
    throw DemoFailure{QStringLiteral("the program did not restart after the language %1").arg(language)};
}

// After a restart: the boot screen to the insert-card page.
void afterRestart(DemoOperator &op, const KeyboardsState &state, LanguageType expected)
{
    op.setPictureCount(state.pictures);
    op.reach(BaseWidget::InsertCardWidgetPage, 120000);
    op.say(QStringLiteral("keyboards: the program restarted in %1").arg(lanTypeToString(uiLanguage(op))));
    if (uiLanguage(op) != expected)
        throw DemoFailure{QStringLiteral("the program restarted in %1, not %2")
                              .arg(lanTypeToString(uiLanguage(op)), lanTypeToString(expected))};
}

QString keyboardClass()
{
    QWidget *keyboard = GlobalKeyboard::GetInstance()->keyboard();
    return keyboard ? QString::fromLatin1(keyboard->metaObject()->className()) : QStringLiteral("none");
}

// Types `word` into a text field with the keyboard of the user-interface language: `keys`
// presses its keys. Pictures: the keyboard up, then the field's text.
void typeWord(DemoOperator &op, const QString &keyboardName, const QString &word,
              const std::function<void(DemoOperator &)> &keys)
{
    op.say(QStringLiteral("keyboards: the %1 user interface has the %2")
               .arg(lanTypeToString(uiLanguage(op)), op.gui(keyboardClass)));
    const QString field = openTextField(op);
    if (field.isEmpty()) {
        op.say(QStringLiteral("keyboards: no stored report to query, no free-text field to type %1 into (run the "
                              "patient stretch first)")
                   .arg(word));
        return;
    }
    tapField(op, field);
    const QString before = fieldText(op, field);
    op.pause(300);
    op.picture(QStringLiteral("keyboard-") + keyboardName);
    keys(op);
    op.waitFor(QStringLiteral("\"%1\" in %2").arg(word, field),
               [field, want = before + word] { return shownText(field) == want; });
    op.say(QStringLiteral("%1: \"%2\"").arg(field, fieldText(op, field)));
    op.picture(QStringLiteral("typed-") + keyboardName);
    leaveTextField(op);
}

// 中国 on the pinyin keyboard: "zhong" and its first candidate, "guo" and its second.
void typePinyinWord(DemoOperator &op)
{
    typeWord(op, QStringLiteral("pinyin"), QStringLiteral("中国"), [](DemoOperator &op) {
        typePinyin(op, QStringLiteral("zhong"), QStringLiteral("中"));
        typePinyin(op, QStringLiteral("guo"), QStringLiteral("国"));
    });
}

// "café" on the French keyboard, é on a key of its own.
void typeFrenchWord(DemoOperator &op)
{
    const QString word = QStringLiteral("café");
    typeWord(op, QStringLiteral("french"), word, [word](DemoOperator &op) {
        for (const QChar letter : word)
            pressLatinKey(op, letter);
    });
}

} // namespace

void DemoRoads::keyboards(DemoOperator &op)
{
    KeyboardsState state = readKeyboardsState(op);
    deviceScreen(op);
    // Two restarts at most: from another language to French, then to Chinese, where the road
    // stays (the device's own language); from Chinese to French and back.
    switch (state.phase) {
    case 0:
        state.first = lanTypeToString(uiLanguage(op));
        if (state.first == QLatin1String("CHN")) {
            typePinyinWord(op);
            switchLanguage(op, state, QStringLiteral("FRFR"), 2);
        } else if (state.first == QLatin1String("FRFR")) {
            typeFrenchWord(op);
            switchLanguage(op, state, QStringLiteral("CHN"), 1);
        } else {
            op.say(
                QStringLiteral("keyboards: the %1 user interface has the %2").arg(state.first, op.gui(keyboardClass)));
            switchLanguage(op, state, QStringLiteral("FRFR"), 2);
        }
        return;
    case 1:
        afterRestart(op, state, CHN);
        typePinyinWord(op);
        break;
    case 2:
        afterRestart(op, state, FRFR);
        typeFrenchWord(op);
        if (state.first == QLatin1String("CHN"))
            switchLanguage(op, state, state.first, 3);
        else
            switchLanguage(op, state, QStringLiteral("CHN"), 1);
        return;
    default:
        afterRestart(op, state, lanStringToType(state.first));
        op.say(QStringLiteral("keyboards: %1 again, the %2").arg(state.first, op.gui(keyboardClass)));
        break;
    }
    QFile::remove(keyboardsStatePath(op));
}
