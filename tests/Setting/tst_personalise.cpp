// The personalisation page: numbering, reminder and unit settings, and the reference-range
// editor against the program's database, checked with sqlite3.

#include "Config/Config.h"
#include "Database/ReferenceRange.h"
#include "Database/SqlInit.h"
#include "Global/TestVarSingleton.h"
#include "PageHost.h"
#include "Platform/Platform.h"
#include "Screen.h"
#include "Screenshot.h"
#include "TestSandbox.h"
#include "Util/result/ResultInterface.h"
#include "Widget/RedefineWidget/TableFrame.h"
#include "Widget/Setting/PersonaliseWidget.h"
#include "Widget/Setting/SettingWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSqlQuery>
#include <QValidator>
#include <QtTest>

#include <QxOrm.h>

namespace {

// The tests' helpers and init() all reach the settings file through this one path, so the file
// that is removed is the one later read and written.
QString iniPath()
{
    return Platform::path(QStringLiteral(INIT_INI_PATH));
}

// Opens the file anew on each call. A key that is not in the file gives an invalid QVariant, and
// saveScope and back use that to tell "not written" from "written as empty".
QVariant iniValue(const QString &key)
{
    QSettings ini(iniPath(), QSettings::IniFormat);
    return ini.value("Personalise/" + key);
}

// Sets the given keys and leaves the others in the file alone. Tests call it before open(), so
// that the page finds the values when it is shown.
void writeIni(const QVariantMap &values)
{
    QSettings ini(iniPath(), QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it)
        ini.setValue("Personalise/" + it.key(), it.value());
    ini.sync();
}

// Asks QxOrm's connection for the name, so the sqlite3 tool opens the same file the program is
// using.
QString dbPath()
{
    return qx::QxSqlDatabase::getSingleton()->getDatabaseName();
}

// The database as an outside tool sees it.
QString sqlite(const QString &sql)
{
    // A separate process sees what has been committed to the file, not what the program's own
    // connection still holds. Columns come back joined by "|" and rows by line breaks, with the
    // last line break trimmed. Error output is not read, so a refused statement shows up as an
    // empty result.
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"), {dbPath(), sql});
    tool.waitForFinished(10000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The id is looked up because init() deletes and refills the rows, so no test can count on a fixed
// number. It stays text, as it is pasted into SQL and into expected dump lines.
QString fibId(const QString &animal)
{
    return sqlite(
        QStringLiteral("select id from ReferenceRangeTable where animalType='%1' and subItemName='FIB'").arg(animal));
}

// Ordering by id lets two dumps be compared as plain strings. The column order matters too:
// unitRoundTrip searches for "id|FIB|Dog|1.0|", which works because the lower reference follows
// the animal type directly.
const char *const kAllRanges = "select id,subItemName,animalType,lowwerReference,upperReference,lowwerLimit,"
                               "upperLimit,decPrecision from ReferenceRangeTable order by id";

} // namespace

// One page, one host and one database serve all tests. Qt Test runs init() before every test
// function and every data row, which resets the settings file, the range rows, the sample number
// and the dialog record. The page itself is not rebuilt, so a test writes its settings first and
// then calls open() to have them shown.
class TestPersonalise : public QObject
{
    Q_OBJECT

    PageHost *host = nullptr;
    // Stands in for the operator at message boxes: the tests read the shown texts from it and set
    // answerOk to choose the reply.
    DialogWatcher *dialogs = nullptr;
    // Created once in initTestCase, so edits and unit choices left by one test stay on it until
    // the page is shown again.
    PersonaliseWidget *page = nullptr;

    // findChild gives null when the object name or the type does not match, and the callers use
    // the result at once. The names must therefore be exactly those the page gives its widgets.
    template <class T> T *child(const char *name) { return page->findChild<T *>(QLatin1String(name)); }
    TableFrame *table() { return child<TableFrame>("table_range"); }
    // Meant for the text columns, 0 for the animal and 1 for the item; the limits in columns 2 and
    // 3 are read through editor().
    QString cell(int row, int col) { return table()->getTableCell(row, col)->text(); }
    // Column 2 holds the lower limit and column 3 the upper one. The line edit is a child of the
    // cell widget and is replaced when the table is rebuilt, so fetch it again after open()
    // instead of keeping the pointer.
    QLineEdit *editor(int row, int col) { return table()->getTableCell(row, col)->findChild<QLineEdit *>(); }
    QString pageLabel() { return child<QLabel>("label_Page")->text(); }

    // Shows the page afresh and waits for its table.
    void open()
    {
        // A QPointer turns null when its object is destroyed. Waiting for that tells the new table
        // from the old one, whose editors could otherwise still be found and read. If there is no
        // editor yet, the pointer is null from the start and the wait is just for the new one.
        const QPointer<QLineEdit> old = editor(0, 2);
        // Leaves for the settings page first, because switching to a page that is already current
        // would not count as a new showing.
        host->switchTo(4);
        host->switchTo(32);
        QTRY_VERIFY(old.isNull() && editor(0, 2) && !pageLabel().isEmpty());
    }
    // OK stays disabled through its short wait, and enabled again once both saves have run.
    void pressOk()
    {
        auto *ok = child<QPushButton>("pushButton_OK");
        bool disabledWhileWaiting = false;
        // The timer must be started before the click, as click() returns only when the handler is
        // done. It can fire only if the handler runs an event loop while it waits; without one the
        // flag stays false and the first check below fails.
        QTimer::singleShot(20, ok, [&] { disabledWhileWaiting = !ok->isEnabled(); });
        ok->click();
        QVERIFY(disabledWhileWaiting);
        QVERIFY(ok->isEnabled());
    }
    // Types into a cell editor and moves the focus away from it, as a touch elsewhere does.
    void typeAndLeave(QLineEdit *edit, const QString &text)
    {
        // A widget gets keyboard focus only in the active window, so the host is activated before
        // setFocus().
        QApplication::setActiveWindow(host);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // With everything selected, the first key replaces the old value instead of adding to it.
        edit->selectAll();
        // An empty text sends no key at all through keyClicks and would leave the old value
        // standing, so the selection is deleted by key.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
        // Losing the focus is what sets off the page's row check; no Return key is sent.
        child<QComboBox>("comboBox_add")->setFocus();
        QTRY_VERIFY(!edit->hasFocus());
    }

private slots:
    void initTestCase()
    {
        // The database is set up before the page is built, since the page's table is filled from
        // it.
        sqlInit(QStringLiteral("MV410.db"));
        host = new PageHost;
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        dialogs = new DialogWatcher;
        // The numbers 4 and 32 are the pages' indexes in the host, and the tests use them with
        // switchTo() and current().
        host->add<SettingWidget>(4);
        page = host->add<PersonaliseWidget>(32);
    }
    void cleanupTestCase()
    {
        delete dialogs;
        delete host;
    }
    void init()
    {
        // Without the file each Personalise key is absent, so a key found later was written by the
        // test or by the page.
        QFile::remove(iniPath());
        QSqlQuery(qx::QxSqlDatabase::getDatabase()).exec(QStringLiteral("DELETE FROM ReferenceRangeTable"));
        initReferenceRange();
        // The current sample number that saveScope starts from: it is kept, restarted as AB0001 or
        // emptied, depending on what was changed.
        TestVarSingleton::getInstance()->sampleVar.pid = QStringLiteral("AB0007");
        dialogs->seen.clear();
        // back() sets this to false in one of its rows, and the setting would otherwise carry over
        // to the next test.
        dialogs->answerOk = true;
    }

    void prefixKeepsTwentyOneCharacters()
    {
        open();
        auto *prefix = child<QLineEdit>("lineEdit_prefixLength");
        prefix->clear();
        // Twenty-two letters, A to V, are typed one key at a time; the V is the one that must be
        // dropped.
        QTest::keyClicks(prefix, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV"));
        QCOMPARE(prefix->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTU"));
    }

    void saveScope_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariantMap>("expected"); // an invalid value: the key stays absent
        QTest::addColumn<QString>("pid");
        const QVariant absent;
        // Numbering was not touched, so its two type keys stay absent, the prefix and previous
        // number keep the values written beforehand, and the current number stays AB0007.
        QTest::newRow("reminder and unit only")
            << "reminder"
            << QVariantMap{{"SampleReminder", false},  {"ReminderFrequency", 2}, {"ClinicalSignificance", false},
                           {"FibUnit", "mg/dL"},       {"FibUnitCoef", 100},     {"PidNumberType", absent},
                           {"PidStartUpType", absent}, {"PidPrefix", "AB"},      {"PreviousPid", "AB0006"}}
            << "AB0007";
        // Changing the start-up choice restarts the numbering: the previous number is emptied and
        // the current one becomes AB0001. The unit is written as well, with its default of g/L and
        // coefficient 1.
        QTest::newRow("start-up toggled")
            << "startup" << QVariantMap{{"PidNumberType", 0}, {"PidPrefix", "AB"}, {"PidStartUpType", 1},
                                        {"PreviousPid", ""},  {"FibUnit", "g/L"},  {"FibUnitCoef", 1}}
            << "AB0001";
        // Manual entry empties the current number but leaves the stored prefix and previous number
        // in the file.
        QTest::newRow("manual entry") << "manual"
                                      << QVariantMap{{"PidNumberType", 1},
                                                     {"PidPrefix", "AB"},
                                                     {"PidStartUpType", absent},
                                                     {"PreviousPid", "AB0006"}}
                                      << "";
    }
    void saveScope()
    {
        QFETCH(QString, action);
        QFETCH(QVariantMap, expected);
        QFETCH(QString, pid);
        writeIni({{"PidPrefix", "AB"}, {"PreviousPid", "AB0006"}});
        open();
        QCOMPARE(child<QLineEdit>("lineEdit_prefixLength")->text(), QStringLiteral("AB"));
        if (action == "reminder") {
            child<QCheckBox>("checkBox_remind")->setChecked(false);
            child<QComboBox>("comboBox_add")->setCurrentIndex(2);
            child<QRadioButton>("radioButton_mgdL")->click();
        } else if (action == "startup") {
            child<QRadioButton>("radioButton_Previous")->click();
        } else {
            child<QComboBox>("comboBox")->setCurrentIndex(1);
        }
        pressOk();
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            // Both sides are compared as text, because an ini file gives its values back as
            // strings: 2 returns as "2" and false as "false".
            if (it.value().isValid())
                QCOMPARE(iniValue(it.key()).toString(), it.value().toString());
            else
                QVERIFY2(!iniValue(it.key()).isValid(), qPrintable(it.key()));
        }
        QCOMPARE(TestVarSingleton::getInstance()->sampleVar.pid, pid);
        // The whole list is compared, so a second message, one for each save, would fail here.
        QCOMPARE(dialogs->texts(), QStringList{"保存成功"});

        // The next showing presents what is stored.
        open();
        // In manual mode the prefix field is empty and disabled although the file still holds AB,
        // as the loop above has checked.
        const bool manual = action == "manual";
        QCOMPARE(child<QComboBox>("comboBox")->currentIndex(), manual ? 1 : 0);
        QCOMPARE(child<QLineEdit>("lineEdit_prefixLength")->text(), manual ? QString() : QStringLiteral("AB"));
        QCOMPARE(child<QLineEdit>("lineEdit_prefixLength")->isEnabled(), !manual);
        QCOMPARE(child<QRadioButton>("radioButton_Next")->isEnabled(), !manual);
        QCOMPARE(child<QRadioButton>("radioButton_Previous")->isChecked(), action == "startup");
        QCOMPARE(child<QRadioButton>("radioButton_mgdL")->isChecked(), action == "reminder");
    }

    void paging()
    {
        open();
        saveScreenshot(QStringLiteral("personalise"), Screen::picture(host));
        const QStringList kinds = {"Dog", "Cat", "Other", "Horse"};
        // Down is clicked after the first three pages only, so the loop ends on page 4, the Horse,
        // and the FIB checks after it depend on that.
        for (int p = 0; p < 4; ++p) {
            QCOMPARE(pageLabel(), QStringLiteral("%1/4").arg(p + 1));
            QCOMPARE(child<QPushButton>("pushButton_Up")->isEnabled(), p > 0);
            QCOMPARE(child<QPushButton>("pushButton_Down")->isEnabled(), p < 3);
            QStringList items;
            for (int row = 0; row < 4; ++row) {
                // The cell shows the display name from the results service, not the key stored in
                // the table.
                QCOMPARE(cell(row, 0), ResultInterface::getInstance()->getAnimalTypeShow(kinds.at(p)));
                items << cell(row, 1);
            }
            QCOMPARE(items, (QStringList{"aPTT", "PT", "FIB", "TT"}));
            if (p < 3)
                child<QPushButton>("pushButton_Down")->click();
        }
        // Shown with the rows' decimals: the horse's FIB range.
        QCOMPARE(editor(2, 2)->text(), QStringLiteral("2.00"));
        QCOMPARE(editor(2, 3)->text(), QStringLiteral("4.20"));
        // Going up one page leaves the table on page 3, so the return to page 1 below can come
        // only from the new showing.
        child<QPushButton>("pushButton_Up")->click();
        QCOMPARE(pageLabel(), QStringLiteral("3/4"));
        // Each showing starts on the first page.
        open();
        QCOMPARE(pageLabel(), QStringLiteral("1/4"));
    }

    void editorValidator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        // Three decimals make a finished entry. Fewer are Intermediate, a text that can still be
        // completed, while a fourth decimal, a sign or a leading point is Invalid and cannot be
        // typed. This is why many tests type values such as 6.500.
        QTest::newRow("three decimals") << "12.345" << int(QValidator::Acceptable);
        QTest::newRow("zero") << "0.500" << int(QValidator::Acceptable);
        QTest::newRow("whole number") << "12" << int(QValidator::Intermediate);
        QTest::newRow("two decimals") << "1.50" << int(QValidator::Intermediate);
        QTest::newRow("fourth decimal") << "12.3456" << int(QValidator::Invalid);
        QTest::newRow("minus sign") << "-1" << int(QValidator::Invalid);
        QTest::newRow("leading point") << ".5" << int(QValidator::Invalid);
    }
    void editorValidator()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        open();
        // Row 1, column 3 is the upper limit of PT on the first page.
        const QValidator *validator = editor(1, 3)->validator();
        QVERIFY(validator);
        // validate() takes the cursor position by reference, so it needs a variable.
        int pos = 0;
        QCOMPARE(int(validator->validate(text, pos)), state);
    }

    void rowCheck_data()
    {
        QTest::addColumn<QString>("stored"); // FibUnit in the ini file
        QTest::addColumn<QString>("picked"); // unit button pressed on the page, or none
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        // Dog: FIB 1.0..3.2 g/L within 0.5..6.0, two decimals; aPTT 21..59 s within 7..120, one.
        QTest::newRow("below the lower bound") << "g/L"
                                               << "" << 2 << 2 << "0.40"
                                               << "下限不能小于0.50"
                                               << "1.00"
                                               << "3.20";
        // 3.20 lies inside the permitted 0.5 to 6.0, so only the comparison with the upper limit
        // can refuse it.
        QTest::newRow("lower equals upper") << "g/L"
                                            << "" << 2 << 2 << "3.20"
                                            << "下限不能大于或等于上限"
                                            << "1.00"
                                            << "3.20";
        QTest::newRow("upper emptied") << "g/L"
                                       << "" << 2 << 3 << ""
                                       << "下限或上限输入不能为空"
                                       << "1.00"
                                       << "3.20";
        QTest::newRow("above the upper bound") << "g/L"
                                               << "" << 2 << 3 << "6.500"
                                               << "上限不能大于6.00"
                                               << "1.00"
                                               << "3.20";
        // The bound in the message carries the row's own decimals: one for aPTT, hence 7.0,
        // against two for FIB.
        QTest::newRow("aPTT below its bound") << "g/L"
                                              << "" << 0 << 2 << "5"
                                              << "下限不能小于7.0"
                                              << "21.0"
                                              << "59.0";
        QTest::newRow("accepted, shown with the row's decimals") << "g/L"
                                                                 << "" << 2 << 2 << "1.5"
                                                                 << ""
                                                                 << "1.50"
                                                                 << "3.20";
        QTest::newRow("stored mg/dL, below") << "mg/dL"
                                             << "" << 2 << 2 << "40.00"
                                             << "下限不能小于50.00"
                                             << "100.00"
                                             << "320.00";
        // The bound is converted with the unit: 6.0 g/L times 100 is 600.00 mg/dL, and 700 exceeds
        // it.
        QTest::newRow("stored mg/dL, above") << "mg/dL"
                                             << "" << 2 << 3 << "700.000"
                                             << "上限不能大于600.00"
                                             << "100.00"
                                             << "320.00";
        // A unit picked and not yet saved: bounds and restored values in the picked unit.
        QTest::newRow("mg/dL picked, below") << "g/L"
                                             << "mg/dL" << 2 << 2 << "40.00"
                                             << "下限不能小于50.00"
                                             << "100.00"
                                             << "320.00";
        QTest::newRow("mg/dL picked, accepted") << "g/L"
                                                << "mg/dL" << 2 << 2 << "150.000"
                                                << ""
                                                << "150.00"
                                                << "320.00";
        // The reverse case: the file says mg/dL, but the bound of 0.50 and the restored 1.00
        // follow the button just pressed.
        QTest::newRow("g/L picked, below") << "mg/dL"
                                           << "g/L" << 2 << 2 << "0.40"
                                           << "下限不能小于0.50"
                                           << "1.00"
                                           << "3.20";
    }
    void rowCheck()
    {
        QFETCH(QString, stored);
        QFETCH(QString, picked);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        // Unit and coefficient are stored as a pair and must agree: 1 for g/L, 100 for mg/dL.
        writeIni({{"FibUnit", stored}, {"FibUnitCoef", stored == "g/L" ? 1 : 100}});
        open();
        if (picked == "mg/dL")
            child<QRadioButton>("radioButton_mgdL")->click();
        else if (picked == "g/L")
            child<QRadioButton>("radioButton_gL")->click();
        typeAndLeave(editor(row, col), text);
        // The limits are compared at once, as they are already restored or reformatted when the
        // focus has gone. The message comes later, which is why it is waited for below.
        QCOMPARE(editor(row, 2)->text(), lower);
        QCOMPARE(editor(row, 3)->text(), upper);
        if (message.isEmpty()) {
            // The message appears with a delay, so an immediate check for none would pass even if
            // one were on its way.
            QTest::qWait(400);
            QCOMPARE(dialogs->texts(), QStringList());
        } else {
            QTRY_COMPARE(dialogs->texts(), QStringList{message});
        }
    }

    void unitButtons_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("mgdL");
        // With no stored unit nothing is written before open(), and the page must fall back to
        // g/L.
        QTest::newRow("absent") << QVariant() << false;
        QTest::newRow("g/L") << QVariant("g/L") << false;
        QTest::newRow("mg/dL") << QVariant("mg/dL") << true;
    }
    void unitButtons()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, mgdL);
        if (stored.isValid())
            writeIni({{"FibUnit", stored}, {"FibUnitCoef", mgdL ? 100 : 1}});
        open();
        QCOMPARE(child<QRadioButton>("radioButton_mgdL")->isChecked(), mgdL);
        QCOMPARE(child<QRadioButton>("radioButton_gL")->isChecked(), !mgdL);
        // The Dog's lower FIB limit is 1.0 g/L, which times 100 reads 100.00 in mg/dL.
        const QString low = mgdL ? "100.00" : "1.00";
        QCOMPARE(editor(2, 2)->text(), low);
        // The other unit at once, in the FIB row only.
        child<QRadioButton>(mgdL ? "radioButton_gL" : "radioButton_mgdL")->click();
        QCOMPARE(editor(2, 2)->text(), mgdL ? QStringLiteral("1.00") : QStringLiteral("100.00"));
        QCOMPARE(editor(2, 3)->text(), mgdL ? QStringLiteral("3.20") : QStringLiteral("320.00"));
        // aPTT is not a concentration in this unit, so its upper limit must stay 59.0.
        QCOMPARE(editor(0, 3)->text(), QStringLiteral("59.0"));
        // A page turn undoes the unsaved choice.
        child<QPushButton>("pushButton_Down")->click();
        QCOMPARE(child<QRadioButton>("radioButton_mgdL")->isChecked(), mgdL);
        // Row 2 is now the Cat's FIB. The same expected text works because the Cat's default lower
        // limit equals the Dog's.
        QCOMPARE(editor(2, 2)->text(), low);
    }

    void unitRoundTrip()
    {
        open();
        // The id and the dump are taken before any edit, so the later comparison covers every row
        // and not just the changed one.
        const QString id = fibId("Dog");
        const QString before = sqlite(kAllRanges);
        child<QRadioButton>("radioButton_mgdL")->click();
        // A refused value comes back in the picked unit, so OK cannot store it a hundredfold off.
        typeAndLeave(editor(2, 2), "40.000");
        QCOMPARE(editor(2, 2)->text(), QStringLiteral("100.00"));
        // Waits for the refusal message, so that it cannot appear in the middle of the next entry.
        QTRY_COMPARE(dialogs->texts().size(), 1);
        typeAndLeave(editor(2, 2), "150.000");
        pressOk();
        QCOMPARE(iniValue("FibUnit").toString(), QStringLiteral("mg/dL"));
        // The table keeps g/L whatever unit is shown: 150 mg/dL divided by 100 is stored as 1.5.
        QCOMPARE(sqlite("select lowwerReference from ReferenceRangeTable where id=" + id), QStringLiteral("1.5"));
        QString expected = before;
        // replace() does nothing when the text is not found, so this check makes sure the expected
        // dump really gets the new value.
        QVERIFY(expected.contains(id + "|FIB|Dog|1.0|"));
        expected.replace(id + "|FIB|Dog|1.0|", id + "|FIB|Dog|1.5|");
        QCOMPARE(sqlite(kAllRanges), expected);

        // Back to g/L without edits: nothing stored changes.
        open();
        QCOMPARE(editor(2, 2)->text(), QStringLiteral("150.00"));
        child<QRadioButton>("radioButton_gL")->click();
        QCOMPARE(editor(2, 2)->text(), QStringLiteral("1.50"));
        pressOk();
        QCOMPARE(iniValue("FibUnit").toString(), QStringLiteral("g/L"));
        QCOMPARE(iniValue("FibUnitCoef").toInt(), 1);
        // Switching the unit changes only the settings; the dump must still match the one after
        // the edit, 1.5 included.
        QCOMPARE(sqlite(kAllRanges), expected);
    }

    void failedStore_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("rows");
        // The expected text is the row count and the Dog's upper aPTT limit. The trigger aborts
        // every update, so all 16 rows remain and the limit is still 59.0.
        QTest::newRow("update refused") << "create trigger refuse before update on ReferenceRangeTable "
                                           "begin select raise(abort, 'read-only'); end;"
                                        << "16|59.0";
        // One row is missing, leaving 15, but the aPTT edit is still stored as 60.0 although the
        // save as a whole reports failure.
        QTest::newRow("row gone") << "delete from ReferenceRangeTable where animalType='Dog' and subItemName='PT'"
                                  << "15|60.0";
    }
    void failedStore()
    {
        QFETCH(QString, sql);
        QFETCH(QString, rows);
        open();
        // Raises the Dog's upper aPTT limit from 59 to 60, inside the bound of 120, so the row
        // check accepts it and OK has something to store.
        typeAndLeave(editor(0, 3), "60");
        // Run after the page has loaded its rows, so the trouble is met when saving and not when
        // reading.
        sqlite(sql);
        pressOk();
        // init() resets rows but not triggers, so a trigger left here would block updates in later
        // tests. "if exists" covers the row that made none.
        sqlite("drop trigger if exists refuse");
        QCOMPARE(dialogs->texts(), QStringList{"参考范围保存失败"});
        // A row that is gone is not written back empty; the others are stored unless refused.
        QCOMPARE(sqlite("select count(*), (select upperReference from ReferenceRangeTable where animalType='Dog' "
                        "and subItemName='aPTT') from ReferenceRangeTable"),
                 rows);
        QCOMPARE(sqlite("select count(*) from ReferenceRangeTable where subItemName='' or animalType=''"), "0");
    }

    void back_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<bool>("answerOk");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("left");
        QTest::newRow("no change") << false << true << 0 << true;
        QTest::newRow("change, cancelled") << true << false << 1 << false;
        QTest::newRow("change, confirmed") << true << true << 1 << true;
    }
    void back()
    {
        QFETCH(bool, change);
        QFETCH(bool, answerOk);
        QFETCH(int, questions);
        QFETCH(bool, left);
        open();
        // Must be set before Back is clicked, as the question is answered while the click is being
        // handled.
        dialogs->answerOk = answerOk;
        if (change)
            child<QComboBox>("comboBox_add")->setCurrentIndex(1);
        child<QPushButton>("pushButton_back")->click();
        QCOMPARE(dialogs->texts().count("确认不保存？"), questions);
        // 4 is the settings page and 32 means the page was not left.
        QCOMPARE(host->current(), left ? 4 : 32);
        // Cancelling must also keep the unsaved choice on the page, so the operator can go on from
        // there.
        if (!left)
            QCOMPARE(child<QComboBox>("comboBox_add")->currentIndex(), 1);
        // Holds for all three rows: leaving, confirmed or not, writes nothing, and init() has
        // removed the file beforehand.
        QVERIFY(!iniValue("ReminderFrequency").isValid());
    }

    // From the settings menu to the Cat's aPTT range, and the result former reads it back.
    void catRangeFromTheMenu()
    {
        // The same wait for a rebuilt table as in open(), repeated here because the page is
        // entered through the menu button instead of switchTo().
        const QPointer<QLineEdit> old = editor(0, 2);
        host->switchTo(4);
        host->findChild<SettingWidget *>()->findChild<QPushButton *>("pushButton_personalise")->click();
        QCOMPARE(host->current(), 32);
        QTRY_VERIFY(old.isNull() && editor(0, 2));
        QCOMPARE(pageLabel(), QStringLiteral("1/4"));
        child<QPushButton>("pushButton_Down")->click();
        QCOMPARE(pageLabel(), QStringLiteral("2/4"));
        QCOMPARE(cell(0, 1), QStringLiteral("aPTT"));
        typeAndLeave(editor(0, 3), "65.500");
        pressOk();
        QCOMPARE(sqlite("select upperReference from ReferenceRangeTable where animalType='Cat' and subItemName='aPTT'"),
                 QStringLiteral("65.5"));
        QStringList texts;
        // The service must give the new limit without a restart: 65.500 was typed, 65.5 is stored,
        // and the range reads 21.0~65.5 with aPTT's one decimal.
        QVERIFY(ResultInterface::getInstance()->getRangeStrList("aPTT", eCat, texts));
        QCOMPARE(texts, QStringList{"21.0~65.5"});
    }
};

// The moc include after this is needed because the Q_OBJECT class is defined in a source file and
// not in a header.
MV410_TEST_MAIN(TestPersonalise)
#include "tst_personalise.moc"
