// Through the main window: settings, preferences, the Cat's page of the range table; the edited
// range is stored and read back by the results service that forms a patient result. Then as an
// operator meets the page, with taps through the window system and the on-screen keyboard's keys:
// stored limits that no unit switch and no Save of another field changes (the table's sqlite3
// dump before and after), and a bad value left behind by the navigation bar.

#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Keyboard/GlobalKeyboard.h"
#include "MainWindowFixture.h"
#include "OnScreenKeys.h"
#include "PageHost.h"
#include "Screen.h"
#include "TestSandbox.h"
#include "TouchScript.h"
#include "Util/Font/AppFont.h"
#include "Util/result/ResultInterface.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/TableFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <QxOrm.h>

namespace {

// The one-button message while it shows, else a null text.
QString message()
{
    QWidget *dialog = DialogSingleton::getInstance()->getDialog(DialogSingleton::OKType);
    if (!dialog || !dialog->isVisible())
        return QString();
    return dialog->findChild<QLabel *>(QStringLiteral("label_Message"))->text();
}

// The lines of `after` that differ from `before`, or a note when lines came or went.
QStringList changedLines(const QString &before, const QString &after)
{
    const QStringList a = before.split('\n');
    const QStringList b = after.split('\n');
    if (a.size() != b.size())
        return {QStringLiteral("%1 lines became %2").arg(a.size()).arg(b.size())};
    QStringList changed;
    for (int i = 0; i < a.size(); ++i)
        if (a.at(i) != b.at(i))
            changed << b.at(i);
    return changed;
}

} // namespace

class TestPersonaliseRoad : public QObject
{
    Q_OBJECT

    MV410 *m_window = nullptr;

    QString sqlite(const QString &sql)
    {
        QProcess tool;
        tool.start(QStringLiteral("sqlite3"), {qx::QxSqlDatabase::getSingleton()->getDatabaseName(), sql});
        tool.waitForFinished(10000);
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    BaseWidget *page() const { return m_window->page(BaseWidget::PersonaliseWidgetPage); }
    template <class T> T *on(const char *name) const { return page()->findChild<T *>(QLatin1String(name)); }
    QLineEdit *editor(int row, int col) const
    {
        return on<TableFrame>("table_range")->getTableCell(row, col)->findChild<QLineEdit *>();
    }
    QString dump() { return sqlite(".dump ReferenceRangeTable"); }
    // Whether a stored value is exactly the double `value` (as sqlite reads its 17 digits).
    bool storedExactly(const QString &column, const QString &animal, const QString &item, double value)
    {
        return sqlite(QStringLiteral("select %1 = %4 from ReferenceRangeTable where animalType='%2' "
                                     "and subItemName='%3'")
                          .arg(column, animal, item, QString::number(value, 'g', 17))) == QLatin1String("1");
    }

    // From wherever the window is, as an operator goes: the settings tab (or the page's Back),
    // then the preferences tile; true once the page shows its table afresh.
    bool openPreferences()
    {
        const QPointer<QLineEdit> old = editor(0, 2);
        if (m_window->getStackCurWidget() == BaseWidget::PersonaliseWidgetPage)
            Screen::tap(on<QWidget>("pushButton_back"));
        else if (m_window->getStackCurWidget() != BaseWidget::SettingWidgetPage)
            Screen::tap(mainwindow::radio(m_window, "radioButton_Setting"));
        if (m_window->getStackCurWidget() != BaseWidget::SettingWidgetPage)
            return false;
        Screen::tap(m_window->page(BaseWidget::SettingWidgetPage)->findChild<QWidget *>("pushButton_personalise"));
        return m_window->getStackCurWidget() == BaseWidget::PersonaliseWidgetPage &&
               QTest::qWaitFor([&] { return old.isNull() && editor(2, 2); }, 5000);
    }
    // Types into a cell editor on the keyboard and packs the keyboard away.
    QString typeInto(QLineEdit *edit, const QString &text)
    {
        const QString trouble = OnScreenKeys::type(edit, text);
        if (!trouble.isEmpty())
            return trouble;
        return OnScreenKeys::packUp() ? QString() : QStringLiteral("the keyboard stays");
    }
    // Save, and OK on the message it ends with; the message, or what went wrong.
    QString save()
    {
        QString shown;
        TouchScript script;
        script.act("Save", [&] { Screen::tap(on<QWidget>("pushButton_OK")); })
            .then(
                "the message", [] { return !message().isNull(); },
                [&] {
                    shown = message();
                    Screen::tap(DialogSingleton::getInstance()
                                    ->getDialog(DialogSingleton::OKType)
                                    ->findChild<QWidget *>("pushButton_OK"));
                })
            .then("the message gone", [] { return message().isNull(); });
        if (!script.run(10000))
            return script.failure();
        return shown;
    }

private slots:
    void initTestCase()
    {
        AppFont::getInstance()->init();
        GlobalKeyboard::GetInstance()->setScreenGeometry(QRect(0, 0, 800, 1280));
        sqlInit(QStringLiteral("MV410.db"));
        m_window = new MV410;
        m_window->move(0, 0);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanupTestCase() { delete m_window; }

    void catApttUpperLimit()
    {
        DialogWatcher dialogs;
        mainwindow::radio(m_window, "radioButton_Setting")->click();
        QCOMPARE(m_window->getStackCurWidget(), 4);
        m_window->page(4)->findChild<QPushButton *>("pushButton_personalise")->click();
        QCOMPARE(m_window->getStackCurWidget(), 32);
        BaseWidget *page = m_window->page(32);
        auto *table = page->findChild<TableFrame *>("table_range");
        auto *label = page->findChild<QLabel *>("label_Page");
        QTRY_COMPARE(label->text(), QStringLiteral("1/4"));
        page->findChild<QPushButton *>("pushButton_Down")->click();
        QCOMPARE(label->text(), QStringLiteral("2/4"));
        QCOMPARE(table->getTableCell(0, 0)->text(), ResultInterface::getInstance()->getAnimalTypeShow("Cat"));
        QCOMPARE(table->getTableCell(0, 1)->text(), QStringLiteral("aPTT"));

        auto *upper = table->getTableCell(0, 3)->findChild<QLineEdit *>();
        QApplication::setActiveWindow(m_window);
        upper->setFocus();
        QTRY_VERIFY(upper->hasFocus());
        upper->selectAll();
        QTest::keyClicks(upper, QStringLiteral("70.000"));
        page->findChild<QComboBox *>("comboBox_add")->setFocus();
        QTRY_COMPARE(upper->text(), QStringLiteral("70.0"));
        page->findChild<QPushButton *>("pushButton_OK")->click();
        QCOMPARE(dialogs.texts(), QStringList{"保存成功"});

        QCOMPARE(sqlite("select lowwerReference, upperReference from ReferenceRangeTable "
                        "where animalType='Cat' and subItemName='aPTT'"),
                 QStringLiteral("21.0|70.0"));
        QCOMPARE(sqlite("select count(*) from ReferenceRangeTable where upperReference=70.0"), QStringLiteral("1"));
        QStringList ranges;
        QVERIFY(ResultInterface::getInstance()->getRangeStrList("aPTT/PT/FIB/TT", eCat, ranges));
        QCOMPARE(ranges.value(0), QStringLiteral("21.0~70.0"));
        QVERIFY(ResultInterface::getInstance()->getRangeStrList("aPTT/PT/FIB/TT", eDog, ranges));
        QCOMPARE(ranges.value(4), QStringLiteral("21.0~59.0"));
    }

    // The dog's FIB lower limit through unit switches and Saves: what no operator changed keeps
    // its stored bits; what one typed is stored as typed.
    void limitsKeepTheirBits_data()
    {
        QTest::addColumn<QString>("unit");   // the stored display unit
        QTest::addColumn<QString>("stored"); // the stored lower limit (g/L), set beforehand
        QTest::addColumn<QString>("shown");  // how the page shows it
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<double>("expected"); // the stored lower limit at the end
        // A limit typed as 100.50 mg/dL is stored as the float nearest 1.005 g/L, which g/L shows
        // as 1.00.
        const double typedInMgdl = double(100.50f / 100.0f);
        QTest::newRow("g/L, mg/dL, g/L, no edit") << "g/L" << QString::number(typedInMgdl, 'g', 17) << "1.00"
                                                  << QStringList{"mg/dL", "save", "g/L", "save"} << typedInMgdl;
        QTest::newRow("100.50 mg/dL, the reminder saved in g/L, back to mg/dL")
            << "mg/dL"
            << "1"
            << "100.00" << QStringList{"type 100.50", "save", "g/L", "reminder", "save", "mg/dL", "save"}
            << typedInMgdl;
        QTest::newRow("edited in g/L") << "g/L"
                                       << "1"
                                       << "1.00" << QStringList{"type 1.23", "save"} << double(1.23f);
    }
    void limitsKeepTheirBits()
    {
        QFETCH(QString, unit);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QStringList, steps);
        QFETCH(double, expected);
        Config::writeIniPara("Personalise", {"FibUnit", "FibUnitCoef"}, {unit, unit == "g/L" ? 1.0 : 100.0},
                             INIT_INI_PATH);
        sqlite("update ReferenceRangeTable set lowwerReference=" + stored +
               " where animalType='Dog' and subItemName='FIB'");
        QVERIFY(openPreferences());
        QCOMPARE(on<TableFrame>("table_range")->getTableCell(2, 1)->text(), QStringLiteral("FIB"));
        QCOMPARE(editor(2, 2)->text(), shown);

        QString before = dump();
        for (int i = 0; i < steps.size(); ++i) {
            const QString &step = steps.at(i);
            if (step.startsWith("type ")) {
                const QString trouble = typeInto(editor(2, 2), step.mid(5));
                QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
            } else if (step == "reminder") {
                QVERIFY(Screen::tap(on<QCheckBox>("checkBox_remind")));
            } else if (step == "save") {
                const bool typed = i > 0 && steps.at(i - 1).startsWith("type ");
                QCOMPARE(save(), QStringLiteral("保存成功"));
                const QString after = dump();
                // A Save changes the limit typed just before it and nothing else.
                const QStringList changed = changedLines(before, after);
                QVERIFY2(changed.size() == (typed ? 1 : 0), qPrintable(changed.join('\n')));
                if (typed)
                    QVERIFY2(changed.at(0).contains(",'FIB','Dog',"), qPrintable(changed.at(0)));
                before = after;
            } else {
                QVERIFY(Screen::tap(on<QRadioButton>(step == "g/L" ? "radioButton_gL" : "radioButton_mgdL")));
            }
        }
        QVERIFY(storedExactly("lowwerReference", "Dog", "FIB", expected));
        QVERIFY(storedExactly("upperReference", "Dog", "FIB", double(3.2f)));
        // Shown afresh in the unit of the last Save.
        QVERIFY(openPreferences());
        const bool mgdL = on<QRadioButton>("radioButton_mgdL")->isChecked();
        QCOMPARE(editor(2, 2)->text(), QString::number(float(expected) * (mgdL ? 100.0f : 1.0f), 'f', 2));
        QCOMPARE(dump(), before);
    }

    // A bad lower limit left behind by the navigation bar: the review page shows, with nothing
    // over it; the edit is dropped as Back drops it, and nothing stored changed.
    void badLimitLeftByTheNavigationBar()
    {
        Config::writeIniPara("Personalise", {"FibUnit", "FibUnitCoef"}, {"mg/dL", 100.0}, INIT_INI_PATH);
        sqlite("update ReferenceRangeTable set lowwerReference=1 where animalType='Dog' and subItemName='FIB'");
        QVERIFY(openPreferences());
        const QString before = dump();
        const QString typed = typeInto(editor(2, 2), "40.00");
        QVERIFY2(typed.isEmpty(), qPrintable(typed));
        QVERIFY(Screen::tap(mainwindow::radio(m_window, "radioButton_Review")));
        QCOMPARE(m_window->getStackCurWidget(), int(BaseWidget::ResultWidgetPage));
        // Longer than the row check's message waits.
        QTest::qWait(500);
        QVERIFY2(message().isNull(), qPrintable(message()));
        QCOMPARE(Screen::windowAt(QPoint(400, 640)), m_window);
        QVERIFY(openPreferences());
        QCOMPARE(editor(2, 2)->text(), QStringLiteral("100.00"));
        QVERIFY2(message().isNull(), qPrintable(message()));
        QCOMPARE(dump(), before);
    }
};

MV410_TEST_MAIN(TestPersonaliseRoad)
#include "tst_personaliseroad.moc"
