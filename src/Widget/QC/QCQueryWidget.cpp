/*
 * Builds the form for the conditions of a QC record search and hands them on as plain texts. The
 * constructor creates the widgets first, then connects the button slots by object name and sets
 * the button faces, and that order has to stay. A query reads the panel and both days, lets
 * QueryWidget::refuseDateRange stop it, and otherwise emits sigSwithPage with the three texts.
 * Hiding the page clears the days.
 */
#include "Widget/QC/QCQueryWidget.h"

#include "Widget/RedefineWidget/DateLineEdit.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/Review/QueryWidget.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

// Holds pointers only. The widgets belong to their Qt parents, so deleting this object does not
// delete them.
class Ui_QCQueryWidget
{
public:
    QLabel *label = nullptr;
    QWidget *layoutWidget = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label_2 = nullptr;
    QComboBox *comboBox_qualityControlProject = nullptr;
    QLabel *label_4 = nullptr;
    DateLineEdit *lineEdit_startTime = nullptr;
    QLabel *label_5 = nullptr;
    DateLineEdit *lineEdit_endTime = nullptr;
    IconButton *pushButton_back = nullptr;
    IconButton *pushButton_query = nullptr;

    // Positions are fixed for a page of 800 by 1064. The object names are more than labels:
    // connectSlotsByName finds the buttons by them.
    void setupUi(QWidget *page)
    {
        page->setObjectName(QStringLiteral("QCQueryWidget"));
        page->resize(800, 1064);
        page->setWindowTitle(QStringLiteral("Form"));
        label = new QLabel(page);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(90, 31, 601, 50);
        label->setAlignment(Qt::AlignCenter);

        layoutWidget = new QWidget(page);
        layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
        layoutWidget->setGeometry(93, 182, 601, 241);
        // Has to exist before the first caption() call, which adds its label to this grid.
        gridLayout = new QGridLayout(layoutWidget);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);

        label_2 = caption(layoutWidget, "label_2", 0);
        comboBox_qualityControlProject = new QComboBox(layoutWidget);
        comboBox_qualityControlProject->setObjectName(QStringLiteral("comboBox_qualityControlProject"));
        comboBox_qualityControlProject->setMinimumHeight(56);
        // Adds three empty entries first, because setItemText further down only changes entries
        // that exist.
        for (int i = 0; i < 3; ++i)
            comboBox_qualityControlProject->addItem(QString());
        gridLayout->addWidget(comboBox_qualityControlProject, 0, 1);

        label_4 = caption(layoutWidget, "label_4", 1);
        lineEdit_startTime = new DateLineEdit(layoutWidget);
        lineEdit_startTime->setObjectName(QStringLiteral("lineEdit_startTime"));
        lineEdit_startTime->setMinimumHeight(56);
        gridLayout->addWidget(lineEdit_startTime, 1, 1);

        label_5 = caption(layoutWidget, "label_5", 2);
        lineEdit_endTime = new DateLineEdit(layoutWidget);
        lineEdit_endTime->setObjectName(QStringLiteral("lineEdit_endTime"));
        lineEdit_endTime->setMinimumHeight(56);
        gridLayout->addWidget(lineEdit_endTime, 2, 1);

        pushButton_back = new IconButton(page);
        pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
        pushButton_back->setGeometry(144, 960, 224, 64);
        pushButton_query = new IconButton(page);
        // Must match the middle part of on_pushButton_query_clicked, or the click reaches no slot.
        pushButton_query->setObjectName(QStringLiteral("pushButton_query"));
        pushButton_query->setGeometry(416, 960, 224, 64);

        label->setText(QCoreApplication::translate("QCQueryWidget", "查询"));
        label_2->setText(QCoreApplication::translate("QCQueryWidget", "项目"));
        label_4->setText(QCoreApplication::translate("QCQueryWidget", "开始时间"));
        label_5->setText(QCoreApplication::translate("QCQueryWidget", "结束时间"));
        // The displayed text is itself the search condition, as the query sends currentText() and
        // not the index. Rewording or translating an entry therefore changes what is sent.
        comboBox_qualityControlProject->setItemText(0, QCoreApplication::translate("QCQueryWidget", "凝血一项"));
        comboBox_qualityControlProject->setItemText(1, QCoreApplication::translate("QCQueryWidget", "凝血二项"));
        comboBox_qualityControlProject->setItemText(2, QCoreApplication::translate("QCQueryWidget", "凝血四项"));
        comboBox_qualityControlProject->setCurrentIndex(0);
    }

private:
    // Puts an empty label in column 0 of the row; the matching input goes into column 1. The text
    // is set at the end of setupUi.
    QLabel *caption(QWidget *parent, const char *name, int row)
    {
        auto *caption = new QLabel(parent);
        caption->setObjectName(QLatin1String(name));
        gridLayout->addWidget(caption, row, 0);
        return caption;
    }
};

QCQueryWidget::QCQueryWidget(QWidget *parent) : BaseWidget(parent), ui(new Ui_QCQueryWidget)
{
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("QCQueryWidget"));
    ui->setupUi(this);
    // Needs the finished child widgets. A further explicit connect for the same buttons would run
    // their slots twice per click.
    QMetaObject::connectSlotsByName(this);
    initFace();
    initKbEvent();
    initComboBoxStyle();
}

QCQueryWidget::~QCQueryWidget()
{
    delete ui;
}

void QCQueryWidget::initFace()
{
    ui->pushButton_back->setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                                       QStringLiteral(":/Icon/pushButton_back_click.png"),
                                       QStringLiteral(":/Icon/pushButton_back_grey.png"), QObject::tr("返回"));
    ui->pushButton_query->setIconAndQss(QStringLiteral(":/Icon/pushButton_query_normal.png"),
                                        QStringLiteral(":/Icon/pushButton_query_click.png"),
                                        QStringLiteral(":/Icon/pushButton_query_grey.png"), QObject::tr("查询"));
}

void QCQueryWidget::showEvent(QShowEvent *event)
{
    BaseWidget::showEvent(event);
}

// Runs however the page is hidden, so the days must be entered again on return.
void QCQueryWidget::hideEvent(QHideEvent *event)
{
    ui->lineEdit_endTime->clear();
    ui->lineEdit_startTime->clear();
    BaseWidget::hideEvent(event);
}

void QCQueryWidget::on_pushButton_query_clicked()
{
    const QString start = ui->lineEdit_startTime->text();
    const QString end = ui->lineEdit_endTime->text();
    // A refusal leaves the page open with its entries untouched. Empty days are not refused and go
    // on as empty texts.
    if (QueryWidget::refuseDateRange(start, end))
        return;
    // The order is fixed: panel, start day, end day. The texts are copies, so clearing the fields
    // on hide does not affect them.
    const QStringList conditions{ui->comboBox_qualityControlProject->currentText(), start, end};
    LOG_INFO("main", QStringLiteral("qc query conditions:") + conditions.join(QLatin1Char('|')));
    emit sigSwithPage(QCqueryResultsWidgetPage, QVariant(conditions));
}

void QCQueryWidget::on_pushButton_back_clicked()
{
    // The empty QVariant carries no conditions.
    emit sigSwithPage(QCResultWidgetPage, QVariant());
}
