/*
 * Checks how BaseWidget pages and BaseDialog dialogs prepare their fields and controls, and how a
 * click on a field leads to the shared keyboard or calendar. The fixtures build a form and end
 * with initKbEvent; a test then clicks a field and reads the result from GlobalKeyboard and
 * GlobalCalendar. Both singletons outlive a test, so cleanup hides them after each one. Other
 * tests pin the page numbers, the modality of a dialog, the sheets and drawn look of the controls,
 * label shortening and the menu tile.
 */
#include "Keyboard/GlobalKeyboard.h"
#include "Screen.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/BaseDialog.h"
#include "Widget/BaseWidget.h"
#include "Widget/RedefineWidget/DateLineEdit.h"
#include "Widget/RedefineWidget/GlobalCalendar.h"
#include "Widget/RedefineWidget/NewCalendarWidget.h"
#include "Widget/WidgetStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMetaEnum>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

namespace {

// Compared as a whole string with styleSheet(), so a changed space or property order in the sheet
// the widgets set fails the tests even where the look stays the same.
const char *const kLineEditSheet =
    "QLineEdit{outline: 0px;background: #F5F5F5;border: 1px solid #CCCCCC;border-radius: 10px;font-size: 24px;"
    "font-weight: 400;color: #4D4D4D;}"
    "QLineEdit:focus{outline: 0px;background: #FFFFFF;border: 1px solid #BE3731;border-radius: 10px;"
    "font-size: 24px;font-weight: 400;color: #4D4D4D;}"
    "QLineEdit:disabled{outline: 0px;background: #CCCCCC;border: 1px solid #CCCCCC;border-radius: 10px;"
    "font-size: 24px;font-weight: 400;color: #4D4D4D;}";

// A page as the screens build theirs: a form, then initKbEvent.
class Page : public BaseWidget
{
public:
    // initKbEvent comes last because it treats the fields that exist when it runs; a field added
    // later gets neither the sheet nor the keyboard, as lineEditMadeLaterIsLeftAlone shows.
    Page()
    {
        resize(800, 1280);
        plain = new QLineEdit(this);
        plain->setObjectName("lineEdit_name");
        plain->setGeometry(100, 200, 400, 56);
        auto *ipFrame = new QWidget(this);
        // This object name spares ipField the shared sheet: its own border rule has to survive
        // initKbEvent.
        ipFrame->setObjectName("frame_ip_widget");
        ipFrame->setGeometry(100, 300, 400, 56);
        ipField = new QLineEdit(ipFrame);
        ipField->setStyleSheet("border: none;");
        auto *box = new QWidget(this);
        box->setObjectName("widget_query");
        box->setGeometry(0, 400, 800, 200);
        startTime = new DateLineEdit(box);
        // The calendar's title depends on this name: lineEdit_startTime and lineEdit_endTime give
        // different headings.
        startTime->setObjectName("lineEdit_startTime");
        startTime->setGeometry(100, 0, 300, 56);
        endTime = new DateLineEdit(box);
        endTime->setObjectName("lineEdit_endTime");
        endTime->setGeometry(100, 100, 300, 56);
        low = new QLineEdit(this);
        low->setObjectName("lineEdit_low");
        // Low enough to be covered by a keyboard at the bottom: on a 1280 high screen with the
        // page at its top, a 300 high keyboard would start at 980, and this field spans 1150 to
        // 1206.
        low->setGeometry(100, 1150, 400, 56);
        initKbEvent();
    }
    QLineEdit *plain;
    QLineEdit *ipField;
    DateLineEdit *startTime;
    DateLineEdit *endTime;
    QLineEdit *low;
};

// The counterpart of Page for dialogs. Here the date field opens the keyboard instead of the
// calendar and has StrongFocus, where a page gives it ClickFocus.
class Dialog : public BaseDialog
{
public:
    explicit Dialog(QWidget *parent) : BaseDialog(parent)
    {
        resize(800, 1280);
        auto *frame = new QWidget(this);
        frame->setObjectName("frame_ip_widget"); // no exemption in dialogs
        frame->setGeometry(110, 430, 580, 430);
        edit = new QLineEdit(frame);
        edit->setGeometry(20, 20, 300, 56);
        date = new DateLineEdit(frame);
        date->setGeometry(20, 120, 300, 56);
        initKbEvent();
    }
    QLineEdit *edit;
    DateLineEdit *date;
};

// A page that counts the presses reaching it.
class CountingPage : public BaseWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        BaseWidget::mousePressEvent(event);
    }
};

QWidget *calendarWindow()
{
    return GlobalCalendar::GetInstance()->calendar();
}

QString calendarTitle()
{
    return calendarWindow()->findChild<QLabel *>("label_information")->text();
}

} // namespace

class TestBaseWidget : public QObject
{
    Q_OBJECT

private:
    // Owned here: made in initTestCase, deleted in cleanupTestCase and lent to GlobalKeyboard in
    // between. A test that takes it away from GlobalKeyboard has to give it back for the tests
    // after it.
    QWidget *m_keyboard = nullptr;

private slots:
    void initTestCase()
    {
        MultiLanguage::getInstance()->m_curLan = CHN;
        MultiLanguage::getInstance()->m_dateFormat = "dd/MM/yyyy";
        AppFont::getInstance()->init();
        m_keyboard = new QWidget(nullptr, Qt::FramelessWindowHint);
        m_keyboard->setObjectName("PinyinKeyBoard");
        m_keyboard->resize(800, 300);
        GlobalKeyboard::GetInstance()->setKeyboard(m_keyboard);
    }
    void cleanupTestCase() { delete m_keyboard; }
    // Qt Test calls this after each test function and each data row, failed ones included. Without
    // it a window left open would be seen by the isVisible checks of a later test.
    void cleanup()
    {
        GlobalKeyboard::GetInstance()->hidekb();
        GlobalCalendar::GetInstance()->hideCalendar();
    }

    // The position in the table is the page number, and nullptr marks a number without a page: 24,
    // 34, 41, 45, 46 and 49. A name inserted in the middle would shift the numbers after it, so a
    // new page takes a gap or the end; the counts in pageNumbersStopAt58 then change too.
    void pageNumbers_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("page");
        const char *const pages[59] = {
            "InsertCardWidget",
            "CardInfoCheckWidget",
            "InputPidWidget",
            "HeatingWidget",
            "SettingWidget",
            "ResultWidget",
            "AddAntiBloodWidget",
            "AddSampleWidget",
            "TestingWidget",
            "TestResultWidget",
            "TestErrorWidget",
            "TestErrorDetailWidget",
            "QueryWidget",
            "ResultCheckWidget",
            "WiredNetworkWidget",
            "WirelessNetworkWidget",
            "OrbisSettingWidget",
            "AdvancedMaintenancePasswordWidget",
            "DailyMaintenanceWidget",
            "ExportWidget",
            "QCResultWidget",
            "QCQueryWidget",
            "QCqueryResultsWidget",
            "QCInputInformationWidget",
            nullptr,
            "SelfCheckResultWidget",
            "SelfCheckingWidget",
            "SelfCheckFaultWidget",
            "AdvancedMaintenanceWidget",
            "CloudServerTestCloudServerWidget",
            "HospitalInformationWidget",
            "SystemSettingWidget",
            "PersonaliseWidget",
            "AboutInformationWidget",
            nullptr,
            "QCTestInsertCardWidget",
            "QCHeatingWidget",
            "QCAddSampleWidget",
            "QCTestingWidget",
            "QCTestResultWidget",
            "SelfCheckInsertCardWidget",
            nullptr,
            "QueryDetailsWidget",
            "QCResultDetailWidget",
            "VersionInformationWidget",
            nullptr,
            nullptr,
            "RNDWidget",
            "DebugWidget",
            nullptr,
            "SystemTimeWidget",
            "McuParamWidget",
            "HeatTestWidget",
            "ScreenCaliWidget",
            "ProductionMain",
            "QCCardInfoCheckWidget",
            "QCTestErrorWidget",
            "WifiConfigWigdet",
            "ListSettingWidget",
        };
        for (int i = 0; i < 59; ++i)
            QTest::addRow("%d", i) << i << (pages[i] ? QString(pages[i]) : QString());
    }
    void pageNumbers()
    {
        QFETCH(int, number);
        QFETCH(QString, page);
        const QMetaEnum pagesEnum = QMetaEnum::fromType<BaseWidget::WidgetPage>();
        // valueToKey returns null for a number the enum does not hold. So 0 has to give
        // InsertCardWidgetPage, the table's name plus "Page", and 24 has to give null.
        const char *key = pagesEnum.valueToKey(number);
        if (page.isEmpty())
            QVERIFY2(!key, key);
        else
            QCOMPARE(QString(key), page + "Page");
    }
    void pageNumbersStopAt58()
    {
        const QMetaEnum pagesEnum = QMetaEnum::fromType<BaseWidget::WidgetPage>();
        // 59 numbers less 6 gaps leave 53 keys. pageNumbers looks up 0 to 58 and would not notice
        // a key outside that range, so count and range are checked here.
        QCOMPARE(pagesEnum.keyCount(), 53);
        for (int i = 0; i < pagesEnum.keyCount(); ++i)
            QVERIFY(pagesEnum.value(i) >= 0 && pagesEnum.value(i) <= 58);
    }

    void switchSignalParameterDefaultsToEmpty()
    {
        Page page;
        QSignalSpy spy(&page, &BaseWidget::sigSwithPage);
        emit page.sigSwithPage(BaseWidget::QueryWidgetPage);
        emit page.sigSwithPage(BaseWidget::ResultWidgetPage, QStringList{"a", "b"});
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toInt(), 12);
        QVERIFY(!spy.at(0).at(1).value<QVariant>().isValid());
        QCOMPARE(spy.at(1).at(1).value<QVariant>().toStringList(), QStringList({"a", "b"}));
        // The parameter travels in the signal alone; emitting it leaves the page's own m_param
        // unset.
        QVERIFY(!page.m_param.isValid());
    }

    void lineEditsGetTheSharedLook()
    {
        Page page;
        for (QLineEdit *edit : {page.plain, static_cast<QLineEdit *>(page.startTime), page.low}) {
            QCOMPARE(edit->styleSheet(), QString(kLineEditSheet));
            QCOMPARE(edit->alignment(), Qt::Alignment(Qt::AlignVCenter));
            QCOMPARE(edit->textMargins(), QMargins(24, 0, 0, 0));
        }
        // The address fields keep their widget's look but get alignment and margins.
        QCOMPARE(page.ipField->styleSheet(), QString("border: none;"));
        QCOMPARE(page.ipField->alignment(), Qt::Alignment(Qt::AlignVCenter));
        QCOMPARE(page.ipField->textMargins(), QMargins(24, 0, 0, 0));
        // Date fields take the focus only by a click.
        QCOMPARE(page.startTime->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(page.plain->focusPolicy(), Qt::StrongFocus);
    }

    // The frame's name spares plain line edits, not date fields. The date field gets a sheet of
    // its own first, so the test shows that sheet being replaced and not just an empty one being
    // filled.
    void dateFieldInsideAnExemptParentStillGetsTheSheet()
    {
        BaseWidget page;
        auto *frame = new QWidget(&page);
        frame->setObjectName("frame_ip_widget");
        auto *date = new DateLineEdit(frame);
        date->setStyleSheet("border: none;");
        page.initKbEvent();
        QCOMPARE(date->styleSheet(), QString(kLineEditSheet));
    }

    void lineEditMadeLaterIsLeftAlone()
    {
        Page page;
        auto *later = new QLineEdit(&page);
        page.show();
        QTest::mouseClick(later, Qt::LeftButton);
        QVERIFY(later->styleSheet().isEmpty());
        QVERIFY(!m_keyboard->isVisible());
    }

    void dateFieldOpensTheCalendarTitledByItsName_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("title");
        QTest::newRow("start") << "lineEdit_startTime"
                               << "开始时间";
        QTest::newRow("end") << "lineEdit_endTime"
                             << "结束时间";
    }
    void dateFieldOpensTheCalendarTitledByItsName()
    {
        QFETCH(QString, field);
        QFETCH(QString, title);
        Page page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *edit = page.findChild<DateLineEdit *>(field);
        // One click has to give one clicked signal, so the press and the release may not both emit
        // it.
        QSignalSpy clicked(edit, &DateLineEdit::clicked);
        QTest::mouseClick(edit, Qt::LeftButton);
        QVERIFY(calendarWindow()->isVisible());
        QCOMPARE(GlobalCalendar::GetInstance()->calendarLineEdit(), static_cast<QLineEdit *>(edit));
        QCOMPARE(calendarTitle(), title);
        QCOMPARE(calendarWindow()->geometry(), QRect(0, 0, 800, 1280));
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!m_keyboard->isVisible());
    }

    void plainLineEditClosesTheCalendarAndOpensTheKeyboard()
    {
        Page page;
        page.show();
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QTest::mouseClick(page.startTime, Qt::LeftButton);
        QVERIFY(calendarWindow()->isVisible());
        QTest::mouseClick(page.plain, Qt::LeftButton);
        QVERIFY(!calendarWindow()->isVisible());
        QVERIFY(m_keyboard->isVisible());
    }

    void keyboardAvoidsTheEdit()
    {
        Page page;
        page.show();
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QTest::mouseClick(page.plain, Qt::LeftButton);
        // The expected place comes from placement itself, fed with the field's rectangle in screen
        // coordinates, so the test holds on a screen of another size. The 300 is the height given
        // to m_keyboard in initTestCase; the numbers themselves are checked by placement_data.
        const QRect forTop =
            GlobalKeyboard::placement(screen, 300, QRect(page.plain->mapToGlobal(QPoint(0, 0)), page.plain->size()));
        QCOMPARE(m_keyboard->geometry(), forTop);
        // The keyboard is still open from the first click, so this one has to move it for the
        // second field.
        QTest::mouseClick(page.low, Qt::LeftButton);
        QCOMPARE(m_keyboard->geometry(),
                 GlobalKeyboard::placement(screen, 300, QRect(page.low->mapToGlobal(QPoint(0, 0)), page.low->size())));
        // Showing the keyboard must not take the focus from the field, which also requires the
        // page to be the active window.
        QVERIFY(page.low->hasFocus());
    }

    // With a screen 1280 high and a keyboard 400 high, the place at the bottom starts at 880. An
    // edit reaching past that line sends the keyboard to the top: 860 + 56 = 916, so top is 0.
    // With 823 + 56 = 879 the edit ends just short of the line and the keyboard stays at 880.
    void placement_data()
    {
        QTest::addColumn<QRect>("edit");
        QTest::addColumn<int>("top");
        QTest::newRow("edit high up: keyboard below") << QRect(100, 100, 400, 56) << 880;
        QTest::newRow("edit low down: keyboard above") << QRect(100, 1100, 400, 56) << 0;
        QTest::newRow("edit across the keyboard's edge") << QRect(100, 860, 400, 56) << 0;
        QTest::newRow("edit just above it") << QRect(100, 823, 400, 56) << 880;
    }
    void placement()
    {
        QFETCH(QRect, edit);
        QFETCH(int, top);
        const QRect placed = GlobalKeyboard::placement(QRect(0, 0, 800, 1280), 400, edit);
        QCOMPARE(placed, QRect(0, top, 800, 400));
    }

    void showWithoutKeyboardDoesNothing()
    {
        QLineEdit edit;
        // Without a keyboard showkb has to return false and hidekb has to cope. The window is
        // handed back before the null edit is tried, so the second false comes from the missing
        // edit and not from a missing keyboard.
        GlobalKeyboard::GetInstance()->setKeyboard(nullptr);
        QVERIFY(!GlobalKeyboard::GetInstance()->showkb(&edit));
        GlobalKeyboard::GetInstance()->hidekb();
        GlobalKeyboard::GetInstance()->setKeyboard(m_keyboard);
        QVERIFY(!GlobalKeyboard::GetInstance()->showkb(nullptr));
    }

    void disabledFieldsOpenNothing()
    {
        Page page;
        page.show();
        // Disabled after initKbEvent has run, so the state at the time of the click decides. Qt
        // runs event filters before a disabled widget drops a mouse event, so a filter that opens
        // something has to check the state itself.
        page.plain->setEnabled(false);
        page.startTime->setEnabled(false);
        QTest::mouseClick(page.startTime, Qt::LeftButton);
        QTest::mouseClick(page.plain, Qt::LeftButton);
        QVERIFY(!calendarWindow()->isVisible());
        QVERIFY(!m_keyboard->isVisible());
    }

    void pressOnTheBarePageClosesTheCalendar()
    {
        Page page;
        page.show();
        QTest::mouseClick(page.startTime, Qt::LeftButton);
        QVERIFY(calendarWindow()->isVisible());
        // The point lies above the first field, which begins at y 200. QTest sends the click
        // straight to the page, even with the calendar window over it.
        QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(700, 50));
        QVERIFY(!calendarWindow()->isVisible());
    }

    void dialogEditsOpenTheKeyboardOnly()
    {
        QWidget window;
        window.resize(800, 1280);
        Dialog dialog(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        dialog.show();
        // Activation arrives through the event loop after show, so the test polls for it; the
        // hasFocus check below needs the dialog to be the active window.
        QTRY_COMPARE(QApplication::activeWindow(), &dialog);
        QCOMPARE(dialog.edit->styleSheet(), QString(kLineEditSheet));
        QCOMPARE(dialog.date->styleSheet(), QString(kLineEditSheet));
        QCOMPARE(dialog.date->focusPolicy(), Qt::StrongFocus);
        QTest::mouseClick(dialog.date, Qt::LeftButton);
        QVERIFY(!calendarWindow()->isVisible());
        QVERIFY(m_keyboard->isVisible());
        QVERIFY(dialog.date->hasFocus());
    }

    // A dialog is a frameless window over its owner's whole window, modal to it: a touch on the
    // owner's window is blocked while it shows, one on the veil is taken by the dialog.
    void dialogIsAWindowModalVeilOverItsOwner()
    {
        QWidget window;
        window.resize(800, 1280);
        window.move(0, 0);
        auto *page = new CountingPage;
        page->setParent(&window);
        page->resize(800, 1064);
        page->move(0, 216);
        // The owner is the page, which starts at y 216 and is 1064 high, yet the dialog has to
        // cover all 1280 of the window. Being declared after window, the dialog is destroyed
        // first; otherwise the page, deleted by window, would delete a child that lives on the
        // stack.
        BaseDialog dialog(page);
        dialog.resize(800, 1280);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.isWindow());
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(dialog.geometry(), window.geometry());
        const QPoint onPage = page->mapToGlobal(QPoint(400, 100));
        // One tap is aimed at the window behind, the next at the screen point, where windowAt
        // finds the dialog. The point is (400, 316) in the window and so inside the page, where a
        // press that got through would be counted.
        Screen::tapWindow(&window, onPage);
        QCOMPARE(Screen::windowAt(onPage), &dialog);
        Screen::tap(onPage);
        QCOMPARE(page->presses, 0);
        QVERIFY(dialog.isVisible());
        // The veil: black at alpha 60 over the whole dialog.
        QImage veil(dialog.size(), QImage::Format_ARGB32_Premultiplied);
        veil.fill(Qt::transparent);
        // Empty render flags leave out the window background and the children, so on a transparent
        // image the alpha read back is what the dialog painted itself. The two points lie near
        // opposite corners.
        dialog.render(&veil, QPoint(), QRegion(), QWidget::RenderFlags());
        QCOMPARE(qAlpha(veil.pixel(10, 10)), 60);
        QCOMPARE(qAlpha(veil.pixel(790, 1270)), 60);
        // Gone, the page takes touches again.
        dialog.hide();
        // The same tap now counts, which also shows that the zero above came from the dialog and
        // not from a tap that missed the page.
        Screen::tapWindow(&window, onPage);
        QCOMPARE(page->presses, 1);
    }

    // The first word of call picks the owner, the last the function; present has to occur in the
    // resulting sheet and absent must not. Select and switch have opposite meanings: select is the
    // tick on a page and the switch in a dialog.
    void styleFunctionsSetOneSheetPerType_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("absent");
        QTest::newRow("page tick") << "page select"
                                   << "checkBox_true.png"
                                   << "switch-on.png";
        QTest::newRow("page switch") << "page switch"
                                     << "outline:0px;font-size: 24px"
                                     << "checkBox_true.png";
        QTest::newRow("dialog select is the switch") << "dialog select"
                                                     << "switch-on.png"
                                                     << "outline";
        QTest::newRow("dialog switch is the tick") << "dialog switch"
                                                   << "checkBox_true.png"
                                                   << "switch-on.png";
        // A page's boxes take their look from the application sheet: the ground they are drawn
        // with (grey, darker when disabled, white while open).
        QTest::newRow("page combo") << "page combo"
                                    << "enabled=#F5F5F5 disabled=#E6E6E6 open=#FFFFFF"
                                    << "open=#E6E6E6";
        QTest::newRow("dialog combo") << "dialog combo"
                                      << "QComboBox:on{"
                                      << "QScrollBar";
        QTest::newRow("page radio") << "page radio"
                                    << "QRadioButton:disabled{"
                                    << "switch";
        QTest::newRow("dialog radio") << "dialog radio"
                                      << "radioButton_true.png"
                                      << "QRadioButton:disabled";
    }
    void styleFunctionsSetOneSheetPerType()
    {
        QFETCH(QString, call);
        QFETCH(QString, present);
        QFETCH(QString, absent);
        QWidget window;
        BaseWidget page(&window);
        BaseDialog dialog(&window);
        for (QWidget *owner : {static_cast<QWidget *>(&page), static_cast<QWidget *>(&dialog)}) {
            new QCheckBox(owner);
            new QComboBox(owner);
            new QRadioButton(owner);
        }
        const bool onPage = call.startsWith("page");
        QWidget *owner = onPage ? static_cast<QWidget *>(&page) : &dialog;
        QString sheet;
        if (call.endsWith("select") || call.endsWith("switch")) {
            if (onPage)
                call.endsWith("select") ? page.initCheckBoxSelectStyle() : page.initCheckBoxSwitchStyle();
            else
                call.endsWith("select") ? dialog.initCheckBoxSelectStyle() : dialog.initCheckBoxSwitchStyle();
            sheet = owner->findChild<QCheckBox *>()->styleSheet();
        } else if (call.endsWith("combo")) {
            onPage ? page.initComboBoxStyle() : dialog.initComboBoxStyle();
            auto *box = owner->findChild<QComboBox *>();
            sheet = box->styleSheet();
            if (onPage) {
                // A page's combo box has no sheet of its own to search. Instead the box is drawn
                // in three states and the ground colours are put into a text, which the present
                // and absent checks at the end read like a sheet.
                QVERIFY2(sheet.isEmpty(), qPrintable(sheet));
                window.resize(800, 600);
                box->setGeometry(10, 10, 300, 60);
                window.show();
                QVERIFY(QTest::qWaitForWindowExposed(&window));
                // Reads the pixel 12 from the left at half height, (12, 30) in this 300 by 60 box.
                // The colour name is put in upper case to match the data row, such as #F5F5F5.
                const auto ground = [box] {
                    QImage image(box->size(), QImage::Format_ARGB32);
                    image.fill(Qt::transparent);
                    box->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
                    return QColor(image.pixel(12, image.height() / 2)).name().toUpper();
                };
                sheet = "enabled=" + ground();
                box->setEnabled(false);
                sheet += " disabled=" + ground();
                box->setEnabled(true);
                // showPopup does nothing on a box without items.
                box->addItem("a");
                box->showPopup();
                QTRY_VERIFY(box->view()->isVisible());
                sheet += " open=" + ground();
                box->hidePopup();
            }
            // The pop-up gets a plain list view (whose items take the sheet's item rules) by the
            // time the press that opens it is handled.
            QTest::mousePress(box, Qt::LeftButton);
            // The class name is compared exactly because the view a combo box makes for itself is
            // a subclass of QListView, which a cast would accept as well.
            QCOMPARE(QByteArray(box->view()->metaObject()->className()), QByteArray("QListView"));
            box->hidePopup();
        } else {
            onPage ? page.initRadioButtonStyle() : dialog.initRadioButtonStyle();
            sheet = owner->findChild<QRadioButton *>()->styleSheet();
        }
        QVERIFY2(sheet.contains(present), qPrintable(sheet));
        QVERIFY2(!sheet.contains(absent), qPrintable(sheet));
        // Every picture a sheet names is compiled in.
        const QRegularExpression url("url\\((:[^)]+)\\)");
        // The pattern takes paths that start with a colon, Qt's resource paths; a missing or
        // undecodable picture gives a null pixmap. The colour text of the page combo row holds no
        // url, so the loop does nothing there.
        for (auto it = url.globalMatch(sheet); it.hasNext();) {
            const QString path = it.next().captured(1);
            QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
        }
    }

    // A page's boxes are drawn exactly as a box with the shared combo-box sheet of its own and a
    // list view set when it is made: closed, disabled and open (the list and its selected item,
    // and no scroll bar beside it).
    void pageComboLooksLikeTheSharedSheet()
    {
        QWidget window;
        window.resize(800, 1000);
        auto *page = new BaseWidget(&window);
        auto *plain = new QWidget(&window);
        page->setGeometry(0, 0, 400, 1000);
        plain->setGeometry(400, 0, 400, 1000);
        auto *box = new QComboBox(page);
        auto *reference = new QComboBox(plain);
        for (QComboBox *b : {box, reference}) {
            b->setGeometry(10, 10, 300, 60);
            // Fourteen items are more than the ten a combo box lists by default, so the list has
            // to scroll and an unwanted scroll bar would show in the picture.
            for (int i = 0; i < 14; ++i)
                b->addItem(QStringLiteral("item %1").arg(i));
        }
        // The reference stands outside the page, so initComboBoxStyle does not reach it and it
        // keeps the sheet and view set here. The combo box takes ownership of the view.
        reference->setStyleSheet(WidgetStyle::comboBox(true));
        reference->setView(new QListView(plain));
        page->initComboBoxStyle();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const auto drawn = [](QWidget *w) {
            QImage image(w->size(), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        // Row 2 is made current so that both lists have the same item marked. The picture is of
        // the view's whole window, which takes in the frame and a scroll bar if there is one. A
        // list that does not open gives a null image.
        const auto open = [&](QComboBox *b) -> QImage {
            QTest::mousePress(b, Qt::LeftButton);
            if (!QTest::qWaitFor([b] { return b->view()->isVisible(); }))
                return QImage();
            b->view()->setCurrentIndex(b->model()->index(2, 0));
            const QImage image = drawn(b->view()->window());
            b->hidePopup();
            return image;
        };
        const QImage closed = drawn(box), closedRef = drawn(reference);
        box->setEnabled(false);
        reference->setEnabled(false);
        const QImage disabled = drawn(box), disabledRef = drawn(reference);
        box->setEnabled(true);
        reference->setEnabled(true);
        QVERIFY(closed == closedRef);
        QVERIFY(disabled == disabledRef);
        // Guards the two comparisons above: boxes drawn blank would match their references, but
        // closed and disabled would then be equal as well.
        QVERIFY(closed != disabled);
        const QImage list = open(box), listRef = open(reference);
        // Two null images compare equal, so a list that failed to open has to be ruled out before
        // the pictures are compared.
        QVERIFY(!list.isNull());
        QCOMPARE(list.size(), listRef.size());
        QVERIFY(list == listRef);
    }

    void laterStyleFunctionWins()
    {
        BaseWidget page;
        auto *box = new QCheckBox(&page);
        page.initCheckBoxSelectStyle();
        // The second call has to replace the whole sheet; if the two were joined, the picture of
        // the first would still be found.
        page.initCheckBoxSwitchStyle();
        QVERIFY(box->styleSheet().contains("switch-off.png"));
        QVERIFY(!box->styleSheet().contains("checkBox_false.png"));
    }

    void omitLabelText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("fits") << "ABC" << false;
        QTest::newRow("too wide") << "Activated partial thromboplastin time" << true;
    }
    void omitLabelText()
    {
        QFETCH(QString, text);
        QFETCH(bool, shortened);
        BaseWidget page;
        QLabel label(&page);
        label.resize(120, 40);
        label.setText(text);
        page.omitLabelText(&label);
        if (!shortened) {
            QCOMPARE(label.text(), text);
            return;
        }
        // The shortened text ends in the single character U+2026, not in three dots, and its width
        // including that character has to fit the label's 120 pixels.
        QVERIFY(label.text().endsWith(QChar(0x2026)));
        QVERIFY(label.fontMetrics().horizontalAdvance(label.text()) <= 120);
        const QString once = label.text();
        // A second call reads the shortened text back from the label. As that already fits, it has
        // to stay unchanged, or repeated calls would eat the text away.
        page.omitLabelText(&label);
        QCOMPARE(label.text(), once);
    }

    void menuTile()
    {
        BaseWidget page;
        QPushButton button(&page);
        page.buttonUpIconStyle(&button, ":/Icon/MaxTips.png");
        // The path given by the caller goes inside url(); the rest is fixed text and is compared
        // to the letter.
        QCOMPARE(button.styleSheet(),
                 QString("outline: 0px;background-color: #F5F5F5;background-image: url(:/Icon/MaxTips.png);"
                         "background-origin: content;background-position: top;padding-top:46px;"
                         "background-repeat: no-repeat;text-align: bottom;padding-bottom:45px;font-size: 28px;"
                         "color: #4D4D4D;border-radius: 20px;"));
    }
};

MV410_TEST_MAIN(TestBaseWidget)
#include "tst_basewidget.moc"
