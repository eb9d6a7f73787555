// The error detail page: a stored error report's code and message, Back to the list it came
// from, and texts that do not split into code and message.

#include "Database/SqlInit.h"
#include "DetectFixture.h"
#include "TestSandbox.h"
#include "Widget/TestErrorDetailWidget.h"
#include "log/log.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace detectend;

// The cases share one page instance, so a showing starts from the labels the earlier one left
// behind. A case stores a report with storeError, hands the page a list of origin and report id
// through showWith, and reads the labels by object name.
class TestErrorDetail : public QObject
{
    Q_OBJECT

    QWidget *window = nullptr;
    BaseWidget *other = nullptr;
    TestErrorDetailWidget *page = nullptr;

    QString label(const char *name) const { return page->findChild<QLabel *>(name)->text(); }
    // A refused insert gives only a warning here; the id is returned all the same, and the case
    // then fails on the labels it reads.
    int storeError(const QString &text)
    {
        auto report = QSharedPointer<TestReport>::create();
        report->pid = "E1";
        report->testResult = text;
        report->isError = true;
        report->visible = true;
        const QSqlError error = qx::dao::insert(report);
        if (error.type() != QSqlError::NoError)
            qWarning() << error.text();
        return report->id;
    }
    // The page is hidden before it gets its parameter: Qt sends no show event to a widget that is
    // already visible, so a second report in the same case would otherwise not be loaded.
    void showWith(const QVariant &param)
    {
        page->hide();
        other->show();
        page->m_param = param;
        other->hide();
        page->show();
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        sqlInit("MV410.db");
        window = new QWidget;
        other = new BaseWidget(window);
        page = new TestErrorDetailWidget(window);
        page->hide();
        window->show();
    }
    void cleanupTestCase()
    {
        // The window owns both pages as its children, so this deletes them too.
        delete window;
        spdlog_deinit();
    }

    void showsCodeAndMessage_data()
    {
        QTest::addColumn<int>("origin");
        QTest::addColumn<int>("page");
        QTest::addColumn<QVariant>("param");
        QTest::newRow("from the result list") << 0 << int(BaseWidget::ResultWidgetPage) << QVariant(1);
        QTest::newRow("from the filtered list") << 1 << int(BaseWidget::ResultCheckWidgetPage) << QVariant();
        QTest::newRow("any other origin") << 2 << int(BaseWidget::ResultCheckWidgetPage) << QVariant();
    }
    void showsCodeAndMessage()
    {
        QFETCH(int, origin);
        // This local hides the member of the same name, so the widget is reached as this->page
        // below.
        QFETCH(int, page);
        QFETCH(QVariant, param);
        // The stored text splits at its colon: "E015" goes behind the label's prefix, the rest
        // into the message label.
        const int id = storeError(QString::fromUtf8("E015:仪器测试过程中检测卡被拔出"));
        showWith(QVariantList{origin, id});
        QCOMPARE(label("label_error"), QString::fromUtf8("错误代码:  E015"));
        QCOMPARE(label("label_information"), QString::fromUtf8("仪器测试过程中检测卡被拔出"));

        QSignalSpy spy(this->page, &BaseWidget::sigSwithPage);
        this->page->findChild<QPushButton *>("pushButton_Back")->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toInt(), page);
        QCOMPARE(spy.first().at(1), param);
    }

    // Whatever the report holds, the page never keeps the code of the report shown before.
    void textsThatDoNotSplit_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("message empty") << "E006:";
        // Two colons give three parts, which is refused like a missing message or a missing colon.
        QTest::newRow("message with a colon") << "E006:a:b";
        QTest::newRow("no colon") << "E006";
        QTest::newRow("empty") << "";
    }
    void textsThatDoNotSplit()
    {
        QFETCH(QString, stored);
        // A good report goes first, so that a page that merely gave up on the second text would
        // still show E020 and fail.
        showWith(QVariantList{0, storeError(QString::fromUtf8("E020:检测卡漏气"))});
        QCOMPARE(label("label_error"), QString::fromUtf8("错误代码:  E020"));
        showWith(QVariantList{0, storeError(stored)});
        QCOMPARE(label("label_error"), QString::fromUtf8("错误代码:"));
        QCOMPARE(label("label_information"), QString());
    }

    void missingReport()
    {
        showWith(QVariantList{0, storeError(QString::fromUtf8("E020:检测卡漏气"))});
        // An id far above the few rows these cases insert, so the lookup finds nothing.
        showWith(QVariantList{0, 999999});
        QCOMPARE(label("label_error"), QString::fromUtf8("错误代码:"));
        QCOMPARE(label("label_information"), QString());
    }

    void emptyParameter()
    {
        showWith(QVariantList{1, storeError(QString::fromUtf8("E020:检测卡漏气"))});
        showWith(QVariant());
        QCOMPARE(label("label_error"), QString::fromUtf8("错误代码:"));
        QSignalSpy spy(page, &BaseWidget::sigSwithPage);
        page->findChild<QPushButton *>("pushButton_Back")->click();
        // The showing before came from origin 1; with no parameter Back must not reuse that
        // origin, so it emits nothing.
        QCOMPARE(spy.count(), 0);
    }
};

MV410_TEST_MAIN(TestErrorDetail)
#include "tst_errordetail.moc"
