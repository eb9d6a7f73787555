// Through the main window: settings, preferences, the Cat's page of the range table; the edited
// range is stored and read back by the results service that forms a patient result.

#include "Database/SqlInit.h"
#include "MainWindowFixture.h"
#include "PageHost.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/result/ResultInterface.h"
#include "Widget/RedefineWidget/TableFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <QxOrm.h>

class TestPersonaliseRoad : public QObject
{
    Q_OBJECT

    MV410 *m_window = nullptr;
    DialogWatcher *m_dialogs = nullptr;

    QString sqlite(const QString &sql)
    {
        QProcess tool;
        tool.start(QStringLiteral("sqlite3"), {qx::QxSqlDatabase::getSingleton()->getDatabaseName(), sql});
        tool.waitForFinished(10000);
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

private slots:
    void initTestCase()
    {
        AppFont::getInstance()->init();
        sqlInit(QStringLiteral("MV410.db"));
        m_window = new MV410;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_dialogs = new DialogWatcher;
    }
    void cleanupTestCase()
    {
        delete m_dialogs;
        delete m_window;
    }

    void catApttUpperLimit()
    {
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
        QCOMPARE(m_dialogs->texts(), QStringList{"保存成功"});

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
};

MV410_TEST_MAIN(TestPersonaliseRoad)
#include "tst_personaliseroad.moc"
