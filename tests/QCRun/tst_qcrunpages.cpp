// The QC run's pages without the boards: the card kinds and end dates of the QC card check,
// the entries of the QC information page and what it stores, the add-control page's count.

#include "Config/Config.h"
#include "Global/TestVarSingleton.h"
#include "PageRig.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "Widget/Detect/DetectTiming.h"
#include "Widget/QC/QCAddSampleWidget.h"
#include "Widget/QC/QCCardInfoCheckWidget.h"
#include "Widget/QC/QCInputInformationWidget.h"
#include "Widget/RedefineWidget/IconButton.h"

#include <QDate>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>

using namespace detectrig;

namespace {

// The card check with its card step open to the test.
class CardCheck : public QCCardInfoCheckWidget
{
public:
    using QCCardInfoCheckWidget::saveTestInfo;
};

QString iniFile()
{
    return Platform::path(QStringLiteral(INIT_INI_PATH));
}

QString iniValue(const QString &key)
{
    QSettings ini(iniFile(), QSettings::IniFormat);
    return ini.value(key, QStringLiteral("<none>")).toString();
}

} // namespace

// Each test gets a new page stack and starts without an ini file. TestVarSingleton outlives the
// tests, so they set the parts of it they need themselves.
class TestQCRunPages : public QObject
{
    Q_OBJECT

    QScopedPointer<PageStack> stack;

    // The cast holds because init() registers a QCInputInformationWidget under number 23.
    QCInputInformationWidget *info() { return static_cast<QCInputInformationWidget *>(stack->page(23)); }
    QLineEdit *edit(const char *name) { return info()->findChild<QLineEdit *>(QString::fromLatin1(name)); }
    QLabel *label(const char *name) { return info()->findChild<QLabel *>(QString::fromLatin1(name)); }
    // Emits the button's signal by name, without a mouse event, so the connected handlers have run
    // by the time this returns, as long as they are connected directly.
    void press(const char *name)
    {
        QMetaObject::invokeMethod(info()->findChild<IconButton *>(QString::fromLatin1(name)), "clicked");
    }
    // Replaces the whole QC state, so no lot or range is left from an earlier run. This comes
    // before the page is opened, because the page takes the items and the card lot on entry.
    void openInfo(const QString &itemName)
    {
        QCTestVar &qc = TestVarSingleton::getInstance()->qcVar;
        qc = QCTestVar();
        qc.itemName = itemName;
        qc.cardLot = "1071BG0612";
        stack->open(23);
        QTRY_VERIFY(info()->isVisible());
    }
    // Types into a field as the keyboard does: character by character through the validator.
    QString type(QLineEdit *field, const QString &text)
    {
        // Characters the validator refuses are skipped and typing goes on, so the returned text
        // can be shorter than what was typed.
        field->clear();
        field->setFocus();
        QTest::keyClicks(field, text);
        return field->text();
    }

private slots:
    void initTestCase() { spdlog_init(); }
    void cleanupTestCase() { spdlog_deinit(); }
    void init()
    {
        // Removed before the page is built, so that no limits of an earlier test are filled in.
        QFile::remove(iniFile());
        stack.reset(new PageStack);
        stack->add(23, new QCInputInformationWidget);
    }
    void cleanup() { stack.reset(); }

    void cardKindsFillTheQCRecord_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<QString>("group");
        // TT1 and TT2 are separate parts of the card but a single TT in the record, so five and
        // four parts give the same names and the same group.
        QTest::newRow("five parts") << "APTT-PT-Fib-TT1-TT2" << "aPTT/PT/FIB/TT" << "凝血四项";
        QTest::newRow("four parts") << "APTT-PT-Fib-TT1" << "aPTT/PT/FIB/TT" << "凝血四项";
        QTest::newRow("two parts") << "APTT-PT" << "aPTT/PT" << "凝血二项";
        QTest::newRow("fibrinogen") << "Fib" << "FIB" << "凝血一项";
    }
    void cardKindsFillTheQCRecord()
    {
        QFETCH(QString, project);
        QFETCH(QString, itemName);
        QFETCH(QString, group);
        TestVarSingleton *state = TestVarSingleton::getInstance();
        state->testType = 0;
        state->sampleVar = SampleTestVar();
        // A marker: the card step has to switch testType from 0 to 1 and write to qcVar, leaving
        // the sample's data as it was.
        state->sampleVar.itemName = "untouched";
        TestCardQRcodeInfo card;
        card.init();
        card.itemName = project;
        card.cardLot = "1071BG0612";
        card.cardCode = "CODE";
        CardCheck page;
        page.saveTestInfo(card);
        QCOMPARE(state->testType.load(), 1);
        QCOMPARE(state->qcVar.itemName, itemName);
        QCOMPARE(state->qcVar.itemShortName, group);
        QCOMPARE(state->qcVar.cardLot, QString("1071BG0612"));
        QCOMPARE(state->qcVar.cardCode, QString("CODE"));
        QCOMPARE(state->sampleVar.itemName, QString("untouched"));
    }

    // A QC card is valid through its end date.
    void endDates_data()
    {
        // A fixed day, passed to the check as its second argument too, keeps the result
        // independent of the clock. The end date itself still counts as valid, and text that is
        // not a date does not.
        const QDate today(2026, 12, 27);
        QTest::addColumn<QString>("endDate");
        QTest::addColumn<bool>("valid");
        QTest::newRow("today") << today.toString("yyyyMMdd") << true;
        QTest::newRow("tomorrow") << today.addDays(1).toString("yyyyMMdd") << true;
        QTest::newRow("yesterday") << today.addDays(-1).toString("yyyyMMdd") << false;
        QTest::newRow("unreadable") << "2026xx27" << false;
        QTest::newRow("empty") << "" << false;
    }
    void endDates()
    {
        QFETCH(QString, endDate);
        QFETCH(bool, valid);
        QCOMPARE(QCCardInfoCheckWidget::isValidThrough(endDate, QDate(2026, 12, 27)), valid);
    }

    void rowsFollowTheItemCount_data()
    {
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<QString>("shown");
        QTest::newRow("four") << "aPTT/PT/FIB/TT" << "APTT PT FIB TT";
        QTest::newRow("two") << "aPTT/PT" << "APTT PT";
        QTest::newRow("one") << "FIB" << "FIB";
        // Without any item name the page falls back to the FIB row, just as for a single item.
        QTest::newRow("empty") << "" << "FIB";
    }
    void rowsFollowTheItemCount()
    {
        QFETCH(QString, itemName);
        QFETCH(QString, shown);
        openInfo(itemName);
        QStringList visible;
        for (const char *row : {"APTT", "PT", "FIB", "TT"})
            if (info()->findChild<QWidget *>(QString("widget_") + row)->isVisible())
                visible << row;
        QCOMPARE(visible.join(' '), shown);
        QCOMPARE(label("label_cardLotNumber")->text(), QString("1071BG0612"));
        QCOMPARE(label("label_fib_unit")->text(), QString("g/L"));
    }

    // What the limit fields take, typed key by key.
    void limitFieldsTakeOnlyValidNumbers_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("aPTT 0") << "lineEdit_APTTMin" << "0" << "0";
        QTest::newRow("aPTT 0.5") << "lineEdit_APTTMax" << "0.5" << "0.5";
        QTest::newRow("PT 12") << "lineEdit_PTMin" << "12" << "12";
        QTest::newRow("TT 12.") << "lineEdit_TTMax" << "12." << "12.";
        // After a leading 0 another digit is refused, so "01" stays "0". A leading point or minus
        // is dropped and the digits after it are kept.
        QTest::newRow("aPTT 01") << "lineEdit_APTTMin" << "01" << "0";
        QTest::newRow("aPTT .5") << "lineEdit_APTTMin" << ".5" << "5";
        QTest::newRow("PT -1") << "lineEdit_PTMin" << "-1" << "1";
        // The time fields take one decimal and the FIB fields two, so 1.25 is cut to 1.2 here but
        // kept below.
        QTest::newRow("TT 1.25") << "lineEdit_TTMin" << "1.25" << "1.2";
        QTest::newRow("FIB 1.25") << "lineEdit_FibMin" << "1.25" << "1.25";
        QTest::newRow("FIB 1.255") << "lineEdit_FibMax" << "1.255" << "1.25";
    }
    void limitFieldsTakeOnlyValidNumbers()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        openInfo("aPTT/PT/FIB/TT");
        QCOMPARE(type(info()->findChild<QLineEdit *>(field), typed), kept);
    }

    void fourItemsAreStoredAsTyped()
    {
        openInfo("aPTT/PT/FIB/TT");
        // Quotes, semicolons and spaces are accepted as plain text; only the length is limited.
        type(edit("lineEdit_qcLotNumber"), "QC-2026'; DROP TABLE QCReport;--");
        const QList<QPair<const char *, QString>> entries{
            {"lineEdit_APTTMin", "20.1"}, {"lineEdit_APTTMax", "35.5"}, {"lineEdit_PTMin", "10"},
            {"lineEdit_PTMax", "15"},     {"lineEdit_FibMin", "1.5"},   {"lineEdit_FibMax", "4.25"},
            {"lineEdit_TTMin", "12"},     {"lineEdit_TTMax", "20"}};
        for (const auto &e : entries)
            QCOMPARE(type(edit(e.first), e.second), e.second);
        press("pushButton_OK");
        QCOMPARE(stack->current(), 36);
        const QCTestVar &qc = TestVarSingleton::getInstance()->qcVar;
        // Every range ends with a semicolon, the last one too, in the order aPTT, PT, FIB, TT.
        QCOMPARE(qc.qcRange, QString("20.1~35.5;10~15;1.5~4.25;12~20;"));
        // The lot field keeps at most 25 characters.
        QCOMPARE(qc.qcLot, QString("QC-2026'; DROP TABLE QCRe"));
        const QStringList keys{"APTTMin", "APTTMax", "PTMin", "PTMax", "FibMin", "FibMax", "TTMin", "TTMax"};
        QStringList stored;
        for (const QString &key : keys)
            stored << iniValue("QC/" + key);
        QCOMPARE(stored, (QStringList{"20.1", "35.5", "10", "15", "1.5", "4.25", "12", "20"}));

        // The next run's page is pre-filled.
        stack->open(20);
        openInfo("aPTT/PT/FIB/TT");
        QCOMPARE(edit("lineEdit_FibMax")->text(), QString("4.25"));
        QCOMPARE(edit("lineEdit_APTTMin")->text(), QString("20.1"));
    }

    void twoItemsNeverTouchFibAndTT()
    {
        {
            // The inner block ends the life of this object, which writes the values to the file
            // before the page reads them.
            QSettings ini(iniFile(), QSettings::IniFormat);
            ini.setValue("QC/FibMin", "7");
            ini.setValue("QC/APTTMin", "21");
        }
        openInfo("aPTT/PT");
        // Set directly, past the validator, as a marker. Had the page read the FIB limit on the
        // next entry, the 7 from the file would have replaced it.
        edit("lineEdit_FibMin")->setText("kept");
        stack->open(20);
        openInfo("aPTT/PT");
        QCOMPARE(edit("lineEdit_FibMin")->text(), QString("kept")); // not read
        QCOMPARE(edit("lineEdit_APTTMin")->text(), QString("21"));
        type(edit("lineEdit_qcLotNumber"), "L1");
        type(edit("lineEdit_APTTMax"), "30");
        type(edit("lineEdit_PTMin"), "9.5");
        // 9.5 to 10 is accepted only if the limits are compared as numbers; as text, "10" would
        // come before "9.5". The lower aPTT limit is not typed, so its 21 comes from the file.
        type(edit("lineEdit_PTMax"), "10");
        press("pushButton_OK");
        QCOMPARE(stack->current(), 36);
        QCOMPARE(TestVarSingleton::getInstance()->qcVar.qcRange, QString("21~30;9.5~10;"));
        QCOMPARE(iniValue("QC/FibMin"), QString("7"));
        QCOMPARE(iniValue("QC/FibMax"), QString("<none>"));
        QCOMPARE(iniValue("QC/TTMin"), QString("<none>"));
        QCOMPARE(iniValue("QC/TTMax"), QString("<none>"));
    }

    // Each refusal keeps the page and stores nothing.
    void refusals_data()
    {
        QTest::addColumn<QString>("lot");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("message");
        // Missing input shows the warning label beside the field and no message, while a wrong
        // order of limits shows a message and no label. The empty column tells which of the two is
        // expected.
        QTest::newRow("no lot") << "" << "9" << "10" << "labelLot_warning" << "";
        QTest::newRow("no lower") << "L1" << "" << "10" << "labelFibDown_warning" << "";
        QTest::newRow("no upper") << "L1" << "9" << "" << "labelFibUp_warning" << "";
        QTest::newRow("equal") << "L1" << "10" << "10" << "" << "上限值必须大于下限值";
        QTest::newRow("reversed") << "L1" << "10" << "9.5" << "" << "上限值必须大于下限值";
    }
    void refusals()
    {
        QFETCH(QString, lot);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(QString, warning);
        QFETCH(QString, message);
        openInfo("FIB");
        QStringList warnings;
        // No warning may be visible before OK is pressed, so one seen afterwards comes from this
        // refusal.
        for (QLabel *l : info()->findChildren<QLabel *>(QRegularExpression("warning$")))
            if (l->isVisible())
                warnings << l->objectName();
        QCOMPARE(warnings, QStringList());
        edit("lineEdit_qcLotNumber")->setText(lot);
        edit("lineEdit_FibMin")->setText(lower);
        edit("lineEdit_FibMax")->setText(upper);
        // Has to exist before the press, so that it can close the message and record its text.
        MessageCloser closer(20);
        press("pushButton_OK");
        QTRY_COMPARE(closer.texts.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(closer.texts.first(), message);
        if (!warning.isEmpty())
            QVERIFY(label(qPrintable(warning))->isVisible());
        QCOMPARE(stack->current(), 23);
        // A missing file also proves that nothing was stored. The key is looked up only when the
        // file exists.
        QVERIFY(!QFile::exists(iniFile()) || iniValue("QC/FibMin") == "<none>");
        QCOMPARE(TestVarSingleton::getInstance()->qcVar.qcRange, QString());
    }

    // The add-control page: start is always offered; the time-out at 1790 returns to page 20
    // once the message is closed.
    void addControlTimesOutToTheRecordList()
    {
        // Shortens the waits so that the count reaches its end within the 20000 ms allowed below.
        // It is set before the page opens and starts counting.
        DetectTiming::setTimeScale(0.001);
        TestVarSingleton::getInstance()->qcVar.itemName = "aPTT/PT";
        TestVarSingleton::getInstance()->qcVar.qcLot = "L1";
        auto *page = new QCAddSampleWidget;
        stack->add(37, page);
        MessageCloser closer(20);
        stack->open(37);
        QVERIFY(page->findChild<IconButton *>("pushButton_startDetect")->isEnabled());
        QCOMPARE(page->findChild<QLabel *>("label_qualityControlProject")->text(), QString("aPTT/PT"));
        QCOMPARE(page->findChild<QLabel *>("label_qualityControlLotNumber")->text(), QString("L1"));
        QTRY_COMPARE_WITH_TIMEOUT(stack->current(), 20, 20000);
        QCOMPARE(closer.texts, QStringList{AddSampleCountdown::timeoutMessage()});
        QCOMPARE(page->countdown().timeCount(), 1791);
        // The scale is set through a static call and would otherwise apply to the following tests
        // as well.
        DetectTiming::setTimeScale(1.0);
    }

    void addControlStartOpensTesting()
    {
        auto *page = new QCAddSampleWidget;
        stack->add(37, page);
        MainLog log;
        stack->open(37);
        auto *start = page->findChild<IconButton *>("pushButton_startDetect");
        QMetaObject::invokeMethod(start, "clicked");
        QCOMPARE(stack->current(), 38);
        // The button stays enabled after the press, even though page 38 is already open.
        QVERIFY(start->isEnabled());
        QVERIFY(log.contains("QC start"));
    }
};

MV410_TEST_MAIN(TestQCRunPages)
#include "tst_qcrunpages.moc"
