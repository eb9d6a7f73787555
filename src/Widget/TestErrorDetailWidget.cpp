/*
 * Shows the code and message of one stored report, read from the database by id each time the page
 * is shown. The page parameter carries both the id for the read and the origin that decides where
 * Back leads. A show first resets the labels, then fills them only if the stored result splits
 * into exactly a code and a message; the other outcomes are logged and leave the reset labels.
 */
#include "Widget/TestErrorDetailWidget.h"

#include "Database/TestReport.h"
#include "Widget/ErrorPanelForm.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QSharedPointer>

class Ui_TestErrorDetailWidget : public Ui_ErrorPanel
{
public:
    IconButton *pushButton_Back = nullptr;

    // The button must have its object name before connectSlotsByName runs, since Qt finds
    // on_pushButton_Back_clicked through the name pushButton_Back.
    void setupUi(QWidget *widget)
    {
        pushButton_Back =
            setupPanel(widget, QStringLiteral("TestErrorDetailWidget"), QStringLiteral("pushButton_Back"));
        retranslateUi(widget);
        QMetaObject::connectSlotsByName(widget);
    }

    void retranslateUi(QWidget *)
    {
        retranslatePanel(QCoreApplication::translate("TestErrorDetailWidget", "检测异常"),
                         QCoreApplication::translate("TestErrorDetailWidget", "错误代码:"));
    }
};

TestErrorDetailWidget::TestErrorDetailWidget(QWidget *parent) : BaseWidget(parent), ui(new Ui_TestErrorDetailWidget)
{
    ui->setupUi(this);
    ui->pushButton_Back->setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                                       QStringLiteral(":/Icon/pushButton_back_click.png"),
                                       QStringLiteral(":/Icon/pushButton_back_grey.png"), QObject::tr("返回"));
    ui->label_icon->setPixmap(QPixmap(QStringLiteral(":/Icon/error_icon_big.png")));
}

TestErrorDetailWidget::~TestErrorDetailWidget()
{
    // The ui holder has no parent to delete it. This has to stand here, where its class is
    // complete, because the header only declares the name.
    delete ui;
}

void TestErrorDetailWidget::showEvent(QShowEvent *event)
{
    // Fills the labels before the base class handles the show.
    showResult();
    BaseWidget::showEvent(event);
}

void TestErrorDetailWidget::hideEvent(QHideEvent *event)
{
    BaseWidget::hideEvent(event);
}

void TestErrorDetailWidget::resetLabels()
{
    ui->label_error->setText(QObject::tr("错误代码:"));
    ui->label_information->clear();
}

void TestErrorDetailWidget::showResult()
{
    // Whatever this show finds, nothing of the report shown before may stay on the page.
    resetLabels();
    const QVariantList param = m_param.toList();
    if (param.size() < 2) {
        LOG_INFO("main", QStringLiteral("TestErrorDetailWidget::showResult: no report given"));
        return;
    }
    auto report = QSharedPointer<TestReport>::create();
    report->id = param.at(1).toInt();
    // A failed read is only logged here; the check of the parts below then decides whether there
    // is something to show.
    const QSqlError error = qx::dao::fetch_by_id(report);
    if (error.type() != QSqlError::NoError)
        LOG_INFO("main", QStringLiteral("TestErrorDetailWidget: report %1 not read:").arg(report->id) + error.text());
    // The stored form is code, colon, message: "E006:样本量不足" gives the two parts "E006" and
    // "样本量不足". An empty result gives 0 parts, and a message with a further colon gives 3, so
    // neither is shown.
    const QStringList parts = report->testResult.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.size() != 2) {
        LOG_INFO("main", QStringLiteral("TestErrorDetailWidget: testResult parts:%1").arg(parts.size()));
        return;
    }
    ui->label_error->setText(QObject::tr("错误代码:") + QStringLiteral("  ") + parts.at(0));
    ui->label_information->setText(parts.at(1));
}

void TestErrorDetailWidget::on_pushButton_Back_clicked()
{
    const QVariantList param = m_param.toList();
    if (param.size() < 2)
        return;
    if (param.at(0).toInt() != 0)
        emit sigSwithPage(ResultCheckWidgetPage);
    else
        emit sigSwithPage(ResultWidgetPage, 1);
}
