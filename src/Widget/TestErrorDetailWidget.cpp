#include "Widget/TestErrorDetailWidget.h"

#include "Database/TestReport.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QSharedPointer>

class Ui_TestErrorDetailWidget
{
public:
    QLabel *label;
    QLabel *label_icon;
    QLabel *label_error;
    QLabel *label_information;
    IconButton *pushButton_Back;

    void setupUi(QWidget *widget)
    {
        widget->setObjectName(QStringLiteral("TestErrorDetailWidget"));
        widget->resize(800, 1064);
        const QString labelSheet = QStringLiteral("color: #4D4D4D;font-weight: 400;font-size: %1px;line-height: %2px;");
        label = new QLabel(widget);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(103, 50, 591, 40);
        label->setStyleSheet(labelSheet.arg(32).arg(30));
        label->setAlignment(Qt::AlignCenter);
        label_icon = new QLabel(widget);
        label_icon->setObjectName(QStringLiteral("label_icon"));
        label_icon->setGeometry(340, 346, 120, 114);
        label_icon->setFrameShape(QFrame::NoFrame);
        label_icon->setAlignment(Qt::AlignCenter);
        label_error = new QLabel(widget);
        label_error->setObjectName(QStringLiteral("label_error"));
        label_error->setGeometry(204, 490, 391, 40);
        label_error->setStyleSheet(labelSheet.arg(24).arg(36));
        label_error->setAlignment(Qt::AlignCenter);
        label_information = new QLabel(widget);
        label_information->setObjectName(QStringLiteral("label_information"));
        label_information->setGeometry(16, 546, 761, 40);
        label_information->setStyleSheet(labelSheet.arg(24).arg(36));
        label_information->setAlignment(Qt::AlignCenter);
        label_information->setTextFormat(Qt::PlainText);
        pushButton_Back = new IconButton(widget);
        pushButton_Back->setObjectName(QStringLiteral("pushButton_Back"));
        pushButton_Back->setGeometry(280, 958, 240, 64);
        pushButton_Back->setStyleSheet(
            QStringLiteral("border: 1px solid #666666;border-radius: 10px;font-size: 28px;font-weight: 400;"));
        retranslateUi(widget);
        QMetaObject::connectSlotsByName(widget);
    }

    void retranslateUi(QWidget *)
    {
        label->setText(QCoreApplication::translate("TestErrorDetailWidget", "检测异常"));
        label_error->setText(QCoreApplication::translate("TestErrorDetailWidget", "错误代码:"));
        label_information->clear();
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
    delete ui;
}

void TestErrorDetailWidget::showEvent(QShowEvent *event)
{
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
    const QSqlError error = qx::dao::fetch_by_id(report);
    if (error.type() != QSqlError::NoError)
        LOG_INFO("main", QStringLiteral("TestErrorDetailWidget: report %1 not read:").arg(report->id) + error.text());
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
