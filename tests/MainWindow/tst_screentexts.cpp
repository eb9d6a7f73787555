// Every screen in every language: the main window's frame and every page of its registry
// (reached as the device gets to them, every tab of a page), the shared dialogs with every
// message and question the program shows in them, the import dialogs of the advanced maintenance
// page and the export dialog of the export page as they run, the on-screen
// keyboard of the language with its pages and accents, the Wi-Fi password entry of the wireless
// page and of the first-start wizard, and the wizard's steps. Each
// text they show fits the room its widget gives it, and outside the Chinese user interface none
// is Chinese, except where Chinese is wanted: the native name of the Chinese language, the
// factory's production and R&D screens, and data as it was stored. A failure names the language,
// the screen, the widget and the text.

#include "BoardSim.h"
#include "Database/SqlInit.h"
#include "Keyboard/ChnKeyboard.h"
#include "Keyboard/GlobalKeyboard.h"
#include "Keyboard/KeyBoardBase.h"
#include "Keyboard/MultiKeyBoard.h"
#include "MainWindowFixture.h"
#include "PageHost.h"
#include "PageRoads.h"
#include "Screen.h"
#include "ScreenTexts.h"
#include "Screenshot.h"
#include "TestSandbox.h"
#include "UpgradePackage.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/Dialog/ExportingDialog.h"
#include "Widget/Dialog/ImportSelectDialog.h"
#include "Widget/Dialog/ImportingDialog.h"
#include "Widget/Dialog/InformationDialog.h"
#include "Widget/Dialog/OKInformationDialog.h"
#include "Widget/Dialog/ProcessBarDialog.h"
#include "Widget/Setting/Start/StartMainWidget.h"
#include "Widget/Setting/WifiPanel.h"
#include "WifiScreen.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QtTest>

#include <iterator>

using namespace mainwindow;
using screentexts::Checker;

namespace {

// Screens that speak Chinese in every language: the factory's production and R&D screens, and
// the hospital form, which no road reaches and whose captions are kept in Chinese.
const QSet<int> kChineseScreens = {BaseWidget::HospitalInformationWidgetPage, BaseWidget::RNDWidgetPage,
                                   BaseWidget::DebugWidgetPage, BaseWidget::ScreenCaliWidgetPage,
                                   BaseWidget::ProductionMainPage};

// A text as it was stored, or its beginning where a table cell cuts it short on purpose.
bool isStored(const QString &text)
{
    QString shown = text;
    if (shown.endsWith(QChar(0x2026)))
        shown.chop(1);
    for (const QString &stored : PageRoads::storedTexts())
        if (stored.contains(shown))
            return true;
    return false;
}

QString languageName(int language)
{
    return lanTypeToString(LanguageType(language));
}

// A C++ string literal's text (the escapes the sources use).
QString unescaped(const QString &literal)
{
    QString out;
    for (int i = 0; i < literal.size(); ++i) {
        if (literal[i] == QLatin1Char('\\') && i + 1 < literal.size()) {
            const QChar next = literal[++i];
            out += next == QLatin1Char('n') ? QChar('\n') : next == QLatin1Char('t') ? QChar('\t') : next;
        } else {
            out += literal[i];
        }
    }
    return out;
}

// The functions whose texts the pages show as messages, passed on in a variable.
const char *const kMessageFunctions[] = {"ResultInterface::storeMessage", "ErrorCodeInterface::notStoredText"};

// The messages and questions the program puts into the shared dialogs, as its sources write
// them: the translated texts of every call that shows one, of the functions above, and the
// messages the import, export and upgrade workers end with (which their dialogs pass on).
// Questions apart from messages.
struct DialogTexts
{
    QSet<QString> messages;
    QSet<QString> questions;
    QSet<QString> messageFunctions; // those of kMessageFunctions found
};

DialogTexts dialogTexts()
{
    static const QRegularExpression translated(
        QStringLiteral("(?:\\btr|QCoreApplication::translate)\\((?:\"[^\"]*\",\\s*)?\"((?:[^\"\\\\]|\\\\.)+)\""));
    static const QRegularExpression statement(
        QStringLiteral("(showOkDlg|showInfoDlg|emit\\s+sig\\w*(?:Msg|End)\\w*)\\s*\\(([^;]*);"));
    DialogTexts texts;
    const QString source = qEnvironmentVariable("MV410_SOURCE_DIR") + QStringLiteral("/src");
    QDirIterator files(source, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString code = QString::fromUtf8(file.readAll());
        // The USB workers' own texts are all messages of their dialogs.
        const bool worker = files.filePath().contains(QStringLiteral("/SingletonThreads/Copy/")) ||
                            files.filePath().contains(QStringLiteral("/Util/file/"));
        auto calls = statement.globalMatch(code);
        while (calls.hasNext()) {
            const QRegularExpressionMatch call = calls.next();
            QSet<QString> &into = call.captured(1) == QLatin1String("showInfoDlg") ? texts.questions : texts.messages;
            auto found = translated.globalMatch(call.captured(2));
            while (found.hasNext())
                into.insert(unescaped(found.next().captured(1)));
        }
        if (worker) {
            auto found = translated.globalMatch(code);
            while (found.hasNext())
                texts.messages.insert(unescaped(found.next().captured(1)));
        }
        for (const char *function : kMessageFunctions) {
            const int start = code.indexOf(QStringLiteral("QString %1(").arg(QLatin1String(function)));
            if (start < 0)
                continue;
            texts.messageFunctions.insert(QLatin1String(function));
            auto found = translated.globalMatch(code.mid(start, code.indexOf(QStringLiteral("\n}\n"), start) - start));
            while (found.hasNext())
                texts.messages.insert(unescaped(found.next().captured(1)));
        }
    }
    // The answers of the questions are buttons, not messages.
    for (const char *button : {"确定", "取消", "是", "否"}) {
        texts.messages.remove(QString::fromUtf8(button));
        texts.questions.remove(QString::fromUtf8(button));
    }
    return texts;
}

// Every translation of each of `sources` in the language's translation file (any context), the
// source text itself where a file has none.
QStringList translations(int language, const QSet<QString> &sources)
{
    QFile file(qEnvironmentVariable("MV410_SOURCE_DIR") + QStringLiteral("/src/Resource/Translations/") +
               languageName(language) + QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> out;
    QSet<QString> translated;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && sources.contains(source)) {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            const QString text = xml.readElementText();
            if (type == QLatin1String("obsolete") || type == QLatin1String("vanished") || text.isEmpty())
                continue;
            out.insert(text);
            translated.insert(source);
        }
    }
    for (const QString &source : sources)
        if (!translated.contains(source))
            out.insert(source);
    QStringList list = out.values();
    list.sort();
    return list;
}

} // namespace

class TestScreenTexts : public QObject
{
    Q_OBJECT

    BoardSim sim;
    PageRoads m_roads{sim};
    MV410 *m_window = nullptr;
    DialogWatcher *m_dialogs = nullptr;
    Checker *m_checker = nullptr;
    QString m_screen;   // what the operator looks at now
    QFont m_systemFont; // the font before the program sets its own
    bool m_chineseScreen = false;

    int current() const { return m_window->getStackCurWidget(); }

    // Waits until the screen stays the same for a while: pages fill themselves just after they
    // show. An animated page never does, and is taken as it is at the end.
    static void settle()
    {
        QImage last = Screen::picture();
        QElapsedTimer quiet;
        quiet.start();
        const bool settled = QTest::qWaitFor(
            [&] {
                const QImage now = Screen::picture();
                if (now != last) {
                    last = now;
                    quiet.restart();
                }
                return quiet.elapsed() >= 150;
            },
            1000);
        Q_UNUSED(settled)
    }

    // A picture of the screen for a reviewer: texts-<language>-<name>.png.
    static void savePicture(const QString &name)
    {
        saveScreenshot(QStringLiteral("texts-%1-%2").arg(languageName(MultiLanguage::getInstance()->m_curLan), name),
                       Screen::picture());
    }

    // Looks at every window on the screen now: `m_window` as the screen `m_screen`, the others
    // (dialogs, keyboards, pop-ups) under their own names.
    void lookAtScreen()
    {
        for (QWidget *window : Screen::stackedWindows()) {
            const QString name = window == m_window ? m_screen : m_screen + " > " + window->objectName();
            look(window, name);
        }
    }

    void look(QWidget *root, const QString &name)
    {
        const bool chineseScreen = m_chineseScreen;
        m_checker->allowChinese([chineseScreen](const QWidget *w, const QString &text) {
            Q_UNUSED(w)
            // The native name of Chinese in the lists of languages.
            return chineseScreen || text == languageTypeToName(QStringLiteral("CHN")) || isStored(text);
        });
        m_checker->check(root, name);
    }

    void buildWindow(int language)
    {
        delete m_dialogs;
        m_dialogs = nullptr;
        delete m_window;
        m_window = nullptr;
        MultiLanguage::getInstance()->init(LanguageType(language));
        MultiLanguage::getInstance()->m_dateFormat = QStringLiteral("yyyy/MM/dd");
        // The marker of the camera bypass shows while the window is looked at (the R&D page, which
        // sets it, hides it again when it is left); the scans still use the camera.
        TestVarSingleton::getInstance()->closeCamera.store(true);
        m_window = new MV410;
        TestVarSingleton::getInstance()->closeCamera.store(false);
        m_roads.setWindow(m_window);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_dialogs = new DialogWatcher;
        // Questions (a cancelled run, a reboot after a self-check) are answered no; each dialog
        // is looked at before its answer.
        m_dialogs->answerOk = false;
        m_dialogs->onShown = [this](BaseDialog *dialog) {
            lookAtScreen();
            savePicture(
                QString(m_screen + " " + dialog->objectName()).replace(QRegularExpression("[^A-Za-z0-9]+"), "-"));
        };
    }

    // Every tab of every tab bar the screen shows, each touched in turn: on the tab itself when
    // the bar shows it, else on the arrow that steps forward (a button beside the bar).
    void lookAtTabs(QWidget *page, const QString &picture)
    {
        for (QTabBar *bar : page->findChildren<QTabBar *>()) {
            if (!bar->isVisible())
                continue;
            const int first = bar->currentIndex();
            QWidget *corner = nullptr;
            if (auto *tabs = qobject_cast<QTabWidget *>(bar->parentWidget()))
                corner = tabs->cornerWidget(Qt::TopRightCorner);
            for (int i = 0; i < bar->count(); ++i) {
                if (i == first || !bar->isTabEnabled(i))
                    continue;
                for (int step = 0; step < bar->count() && bar->currentIndex() != i; ++step) {
                    if (bar->rect().contains(bar->tabRect(i))) {
                        Screen::tap(bar->mapToGlobal(bar->tabRect(i).center()));
                    } else if (corner) {
                        QAbstractButton *forward = nullptr;
                        for (QAbstractButton *b : corner->findChildren<QAbstractButton *>())
                            if (b->isEnabled() && (!forward || b->x() > forward->x()))
                                forward = b;
                        if (!forward)
                            break;
                        Screen::tap(forward);
                    }
                    QCoreApplication::processEvents();
                }
                QVERIFY2(bar->currentIndex() == i, qPrintable(m_screen + ": tab " + bar->tabText(i) + " not reached"));
                settle();
                const QString before = m_screen;
                m_screen += " > " + bar->tabText(i);
                lookAtScreen();
                savePicture(picture + QStringLiteral("-tab%1").arg(i));
                m_screen = before;
            }
        }
    }

    void lookAtPages()
    {
        for (const auto &page : PageRoads::pages()) {
            m_screen = QStringLiteral("page %1 %2").arg(page.first).arg(page.second);
            m_chineseScreen = kChineseScreens.contains(page.first);
            m_roads.open(page.first);
            if (QTest::currentTestFailed())
                return;
            settle();
            lookAtScreen();
            const QString picture =
                QStringLiteral("page-%1-%2").arg(page.first, 2, 10, QLatin1Char('0')).arg(page.second);
            savePicture(picture);
            lookAtTabs(m_window->page(page.first), picture);
            m_roads.leave(page.first);
            if (QTest::currentTestFailed())
                return;
        }
        m_chineseScreen = false;
    }

    // The shared dialogs as the program fills them: a question, a message, the progress ring.
    void lookAtSharedDialogs()
    {
        m_window->slotSwithPage(BaseWidget::SettingWidgetPage);
        m_screen = QStringLiteral("shared dialogs");
        DialogSingleton *dialogs = DialogSingleton::getInstance();
        dialogs->showInfoDlg(QObject::tr("请确认是否删除"), QObject::tr("确定"), QObject::tr("取消"));
        dialogs->showOkDlg(QObject::tr("删除失败"), BaseDialog::Warning, true, true);
        auto *progress = static_cast<ProcessBarDialog *>(dialogs->getDialog(DialogSingleton::ProgressType));
        QVERIFY(progress);
        progress->setTitle(QObject::tr("仪器重启中，请稍侯..."));
        progress->show();
        settle();
        lookAtScreen();
        progress->hide();
        lookAtDialogTexts();
    }

    // Every message and question the program shows in the shared dialogs, in the dialog that
    // shows it, each measured in turn.
    void lookAtDialogTexts()
    {
        const DialogTexts texts = dialogTexts();
        QCOMPARE(texts.messageFunctions.size(), int(std::size(kMessageFunctions)));
        QVERIFY2(texts.messages.size() >= 30 && texts.questions.size() >= 5,
                 qPrintable(QStringLiteral("%1 messages and %2 questions found in the sources")
                                .arg(texts.messages.size())
                                .arg(texts.questions.size())));
        const int language = MultiLanguage::getInstance()->m_curLan;
        DialogSingleton *dialogs = DialogSingleton::getInstance();
        auto *message = qobject_cast<OKInformationDialog *>(dialogs->getDialog(DialogSingleton::OKType));
        auto *question = qobject_cast<InformationDialog *>(dialogs->getDialog(DialogSingleton::InformationType));
        QVERIFY(message && question);
        const QStringList messages = translations(language, texts.messages);
        QVERIFY(!messages.isEmpty());
        // Shown here, not by a page: left to this look.
        m_dialogs->answers = false;
        // Each text in turn in the shown dialog, looked at under `screen`.
        auto lookThrough = [this](auto *dialog, const QString &screen, const QStringList &infos) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            m_screen = screen;
            for (const QString &text : infos) {
                dialog->setInfo(text);
                look(dialog, m_screen + " > " + dialog->objectName());
            }
            dialog->hide();
        };
        message->setBtnVisible(true);
        message->setIconType(BaseDialog::Warning);
        lookThrough(message, QStringLiteral("messages"), messages);
        const QStringList questions = translations(language, texts.questions);
        QVERIFY(!questions.isEmpty());
        question->setBtnText(QObject::tr("确定"), QObject::tr("取消"));
        lookThrough(question, QStringLiteral("questions"), questions);
        m_dialogs->answers = true;
    }

    // The visible dialog of class T, null when none shows.
    template <class T> static T *shownDialog()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<T *>(w); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }

    // The import tile of the advanced maintenance page as service staff use it, once for each
    // kind: the choice, the question (answered OK), the importing ring and the message the
    // import ends with (the stick of the run holds neither an export nor calibration files).
    void lookAtImportDialogs()
    {
        m_roads.open(BaseWidget::AdvancedMaintenanceWidgetPage);
        if (QTest::currentTestFailed())
            return;
        QWidget *page = m_window->page(BaseWidget::AdvancedMaintenanceWidgetPage);
        auto *tile = page->findChild<QAbstractButton *>(QStringLiteral("pushButton_import"));
        QVERIFY(tile);
        m_dialogs->answerOk = true;
        for (const char *choice : {"radioButton_data", "radioButton_code"}) {
            m_screen = QStringLiteral("import ") + QLatin1String(choice);
            const QString picture = QString(m_screen).replace(QRegularExpression("[^A-Za-z0-9]+"), "-");
            int selectFrames = 0;
            int importingFrames = 0;
            bool chosen = false;
            bool importingSeen = false;
            QTimer poll;
            poll.setInterval(20);
            // Runs inside the dialogs' own event loops; each is looked at once it has shown a while.
            connect(&poll, &QTimer::timeout, [&] {
                if (auto *select = shownDialog<ImportSelectDialog>(); select && !chosen) {
                    if (++selectFrames < 2)
                        return;
                    chosen = true;
                    lookAtScreen();
                    savePicture(picture + QStringLiteral("-select"));
                    Screen::tap(select->findChild<QAbstractButton *>(QLatin1String(choice)));
                    lookAtScreen();
                    Screen::tap(select->findChild<QAbstractButton *>(QStringLiteral("pushButton_OK")));
                } else if (shownDialog<ImportingDialog>() && !importingSeen) {
                    if (++importingFrames < 2)
                        return;
                    importingSeen = true;
                    lookAtScreen();
                    savePicture(picture + QStringLiteral("-importing"));
                }
            });
            poll.start();
            const int shown = m_dialogs->seen.size();
            QVERIFY(Screen::tap(tile));
            QTRY_VERIFY_WITH_TIMEOUT(m_dialogs->seen.size() >= shown + 2 && !shownDialog<ImportingDialog>() &&
                                         !DialogSingleton::getInstance()->isOtherDlgShow(),
                                     30000);
            poll.stop();
            QVERIFY2(chosen, choice);
            QVERIFY2(importingSeen, choice);
        }
        m_dialogs->answerOk = false;
    }

    // The export of the test data onto the stick, as the export page runs it: the exporting
    // ring and the message it ends with.
    void lookAtExportDialog()
    {
        m_roads.open(BaseWidget::ExportWidgetPage);
        if (QTest::currentTestFailed())
            return;
        QWidget *page = m_window->page(BaseWidget::ExportWidgetPage);
        auto *part = page->findChild<QAbstractButton *>(QStringLiteral("checkBox_testData"));
        auto *ok = page->findChild<QAbstractButton *>(QStringLiteral("pushButton_OK"));
        QVERIFY(part && ok);
        if (!part->isChecked())
            QVERIFY(Screen::tap(part));
        QVERIFY(part->isChecked());
        m_screen = QStringLiteral("export");
        bool seen = false;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            if (seen || !shownDialog<ExportingDialog>())
                return;
            seen = true;
            lookAtScreen();
            savePicture(QStringLiteral("export-exporting"));
        });
        poll.start();
        const int shown = m_dialogs->seen.size();
        QVERIFY(Screen::tap(ok));
        QTRY_VERIFY_WITH_TIMEOUT(m_dialogs->seen.size() > shown && !shownDialog<ExportingDialog>() &&
                                     !DialogSingleton::getInstance()->isOtherDlgShow(),
                                 60000);
        poll.stop();
        QVERIFY(seen);
    }

    // The keyboard of the language, on each of its pages, and an accent pop-up (over the access
    // code's field).
    void lookAtKeyboard()
    {
        m_window->slotSwithPage(BaseWidget::AdvancedMaintenancePasswordWidgetPage);
        QLineEdit *edit = nullptr;
        for (QLineEdit *candidate :
             m_window->page(BaseWidget::AdvancedMaintenancePasswordWidgetPage)->findChildren<QLineEdit *>())
            if (candidate->isVisible() && candidate->isEnabled()) {
                edit = candidate;
                break;
            }
        QVERIFY(edit);
        QVERIFY(Screen::tap(edit));
        QWidget *keyboard = GlobalKeyboard::GetInstance()->keyboard();
        QVERIFY(keyboard);
        QTRY_VERIFY(keyboard->isVisible());
        m_screen = QStringLiteral("keyboard");
        lookAtScreen();
        savePicture(QStringLiteral("keyboard"));
        // Every key that turns the keyboard to another page, touched until the first page is back.
        const QStringList pageKeys = {"symbolButton", "shiftButton", "pushButton_switch", "pushButton_symbol"};
        for (const QString &name : pageKeys) {
            auto *key = keyboard->findChild<QPushButton *>(name);
            if (!key || !key->isVisible())
                continue;
            for (int turn = 0; turn < 3; ++turn) {
                Screen::tap(key);
                QCoreApplication::processEvents();
                m_screen = QStringLiteral("keyboard > ") + name;
                lookAtScreen();
                savePicture(QStringLiteral("keyboard-%1-%2").arg(name).arg(turn));
            }
        }
        // A long press on a letter with accents opens its accent selector.
        if (auto *letter = keyboard->findChild<QPushButton *>(QStringLiteral("letterButton_row1_3"))) {
            QTest::mousePress(letter, Qt::LeftButton);
            QTest::qWait(700);
            m_screen = QStringLiteral("keyboard > accents of ") + letter->text();
            lookAtScreen();
            savePicture(QStringLiteral("keyboard-accents"));
            QTest::mouseRelease(letter, Qt::LeftButton);
        }
        GlobalKeyboard::GetInstance()->hidekb();
    }

    // The password entry of the Wi-Fi panel on `window`, with its hint, opened as a person does:
    // the switch on, a tap on a network that asks for a key; then Cancel, and the switch as it was.
    void lookAtWifiPassword(QWidget *window, const QString &picture)
    {
        auto *panel = window->findChild<WifiPanel *>();
        QVERIFY(panel);
        auto *wifiSwitch = panel->findChild<QAbstractButton *>(QStringLiteral("checkBox_wifiSwitch"));
        QVERIFY(wifiSwitch);
        const bool wasOn = wifiSwitch->isChecked();
        if (!wasOn)
            QVERIFY(Screen::tap(wifiSwitch));
        QVERIFY(wifiSwitch->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(wifiscreen::tapNetwork(panel, QStringLiteral("Home")), 30000);
        auto *field = panel->findChild<QLineEdit *>(QStringLiteral("lineEdit_password"));
        QVERIFY(field);
        QTRY_VERIFY(field->isVisible());
        QVERIFY(field->text().isEmpty() && !field->placeholderText().isEmpty());
        settle();
        const QString before = m_screen;
        m_screen += QStringLiteral(" > password of Home");
        lookAtScreen();
        savePicture(picture + QStringLiteral("-password"));
        // Tapped to type, with the keyboard up.
        QVERIFY(ScreenKeyboard::tapField(field));
        settle();
        m_screen += QStringLiteral(" > keyboard");
        lookAtScreen();
        savePicture(picture + QStringLiteral("-password-keyboard"));
        m_screen = before;
        QVERIFY(ScreenKeyboard::close());
        QVERIFY(Screen::tap(panel->findChild<QPushButton *>(QStringLiteral("pushButton_cancel"))));
        QTRY_VERIFY(!field->isVisible());
        if (!wasOn)
            QVERIFY(Screen::tap(wifiSwitch));
        QCOMPARE(wifiSwitch->isChecked(), wasOn);
    }

    // The first-start wizard as it comes up at the first start, the language tapped: the language
    // step, the Wi-Fi step (with its password entry, and its message when no network was joined)
    // and the date and time step.
    void lookAtWizard(int language)
    {
        delete m_dialogs;
        m_dialogs = nullptr;
        // As at the first start: the wizard comes up before the program has set its font, and
        // the operator taps the language.
        QApplication::setFont(m_systemFont);
        StartSettingVar::GetInstance()->language = NoLanguage;
        StartMainWidget wizard;
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        auto *choice = wizard.findChild<QPushButton *>(lanTypeToString(LanguageType(language)));
        QVERIFY(choice);
        QVERIFY(Screen::tap(choice));
        QCOMPARE(int(MultiLanguage::getInstance()->m_curLan), language);
        m_screen = QStringLiteral("wizard language");
        settle();
        lookAtScreen();
        savePicture(QStringLiteral("wizard-language"));
        auto *next = wizard.findChild<QPushButton *>(QStringLiteral("pushButton_next"));
        QVERIFY(next);
        QVERIFY(Screen::tap(next));
        m_screen = QStringLiteral("wizard network");
        settle();
        lookAtScreen();
        savePicture(QStringLiteral("wizard-network"));
        lookAtWifiPassword(&wizard, QStringLiteral("wizard-network"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(Screen::tap(next));
        settle();
        m_screen = QStringLiteral("wizard network message");
        lookAtScreen();
        savePicture(QStringLiteral("wizard-network-message"));
        auto *stack = wizard.findChild<QStackedWidget *>();
        QVERIFY(stack);
        if (stack->currentIndex() != 2) {
            // The message asks for a network; without one the step is left with the switch off.
            for (QAbstractButton *button : stack->currentWidget()->findChildren<QAbstractButton *>()) {
                if (button->isCheckable() && button->isChecked() &&
                    button->objectName().contains("switch", Qt::CaseInsensitive))
                    Screen::tap(button);
            }
            Screen::tap(next);
        }
        settle();
        m_screen = QStringLiteral("wizard time");
        lookAtScreen();
        savePicture(QStringLiteral("wizard-time"));
    }

private slots:
    void initTestCase()
    {
        m_systemFont = QApplication::font();
        AppFont::getInstance()->init();
        sqlInit(QStringLiteral("MV410.db"));
        TestSandbox::current()->stageTool(QStringLiteral("date"), QStringLiteral("Sun Dec 27 17:00:00 UTC 2026\n"));
        // The version page searches the stick whenever it shows: an accepted package keeps it on
        // its page without a message.
        QVERIFY(UpgradePackage::insertStickWithPackage(TestSandbox::current()->root()));
        // Wi-Fi networks to open a password entry on.
        QVERIFY(wifiscreen::stageNetworks());
        m_roads.prepare();
        // Heating goes on while its page shows: no report of the target reached moves it on.
        const QString boards = mainwindow::startBoards(sim, {"heater reports off"});
        QVERIFY2(boards.isEmpty(), qPrintable(boards));
    }
    void cleanupTestCase()
    {
        delete m_dialogs;
        delete m_window;
        mainwindow::stopBoards(sim);
    }

    // Chinese last: its pinyin keyboard stays for the rest of the run.
    void everyTextFits_data()
    {
        QTest::addColumn<int>("language");
        for (LanguageType language : {EN, DE, ES, FRCA, FRFR, IT, CHN})
            QTest::newRow(qPrintable(languageName(language))) << int(language);
    }
    void everyTextFits()
    {
        QFETCH(int, language);
        Checker checker(language == CHN);
        m_checker = &checker;
        buildWindow(language);
        if (QTest::currentTestFailed())
            return;
        QElapsedTimer clock;
        clock.start();
        lookAtPages();
        if (QTest::currentTestFailed())
            return;
        const qint64 pages = clock.restart();
        lookAtSharedDialogs();
        if (QTest::currentTestFailed())
            return;
        lookAtImportDialogs();
        if (QTest::currentTestFailed())
            return;
        lookAtExportDialog();
        if (QTest::currentTestFailed())
            return;
        lookAtKeyboard();
        m_roads.open(BaseWidget::WirelessNetworkWidgetPage);
        if (QTest::currentTestFailed())
            return;
        m_screen = QStringLiteral("page 15 wireless");
        lookAtWifiPassword(m_window->page(BaseWidget::WirelessNetworkWidgetPage), QStringLiteral("page-15"));
        if (QTest::currentTestFailed())
            return;
        m_roads.leave(BaseWidget::WirelessNetworkWidgetPage);
        if (QTest::currentTestFailed())
            return;
        lookAtWizard(language);
        qInfo("%s: %d texts; pages %lld ms, dialogs, keyboard and wizard %lld ms", qPrintable(languageName(language)),
              checker.textCount(), static_cast<long long>(pages), static_cast<long long>(clock.elapsed()));
        if (!qEnvironmentVariableIsEmpty("MV410_SCREENTEXTS_DUMP")) {
            QFile dump(qEnvironmentVariable("MV410_SCREENTEXTS_DUMP") + "-" + languageName(language) + ".txt");
            if (dump.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                QTextStream out(&dump);
                out.setCodec("UTF-8");
                for (const auto &shown : checker.shown())
                    out << shown.screen << " | " << shown.widget << " | " << shown.text << " | " << shown.needed.width()
                        << "x" << shown.needed.height() << " in " << shown.room.width() << "x" << shown.room.height()
                        << "\n";
            }
        }
        m_checker = nullptr;
        // One line a finding (a failure message of QtTest is cut at a thousand characters).
        for (const screentexts::Finding &finding : checker.findings())
            qWarning("%s | %s", qPrintable(languageName(language)), qPrintable(finding.line()));
        QVERIFY2(checker.findings().isEmpty(),
                 qPrintable(QStringLiteral("%1: %2 texts do not fit or are not translated (the lines above: language | "
                                           "screen | widget | text | problem)")
                                .arg(languageName(language))
                                .arg(checker.findings().size())));
    }
};

MV410_TEST_MAIN(TestScreenTexts)
#include "tst_screentexts.moc"
