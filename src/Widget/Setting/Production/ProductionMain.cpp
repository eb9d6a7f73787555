#include "Widget/Setting/Production/ProductionMain.h"

#include "Util/Production/ProductionSampling.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/Setting/AdvanceWidget/AdvancedMaintenanceWidget.h"
#include "Widget/Setting/Production/AgingWidget.h"
#include "Widget/Setting/Production/DebugWidget.h"
#include "Widget/Setting/Production/ParamCaliWidget.h"
#include "Widget/Setting/Production/ParamCheckWidget.h"
#include "Widget/Setting/Production/QrcodeChkWidget.h"
#include "Widget/Setting/Production/RNDWidget.h"
#include "Widget/Setting/Production/_4GWidget.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTabWidget>

using ProductionSampling::say;

ProductionMain::ProductionMain(QWidget *parent) : BaseWidget(parent)
{
    setupUi();

    pushButton_goBack->setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                                     QStringLiteral(":/Icon/pushButton_back_click.png"),
                                     QStringLiteral(":/Icon/pushButton_back_grey.png"), QStringLiteral("返回"));

    // The "click" picture is the usable look, the "normal" one the disabled look.
    m_leftButton = new IconButton(this);
    m_leftButton->setObjectName(QStringLiteral("pushButton_left"));
    m_leftButton->setEnabled(false);
    m_leftButton->setFixedSize(80, 64);
    m_leftButton->setIconAndQss(QStringLiteral(":/Icon/arrow_left_click.png"),
                                QStringLiteral(":/Icon/arrow_left_click.png"),
                                QStringLiteral(":/Icon/arrow_left_normal.png"), QString());
    connect(m_leftButton, &QPushButton::clicked, this, &ProductionMain::onLeftClicked);

    m_rightButton = new IconButton(this);
    m_rightButton->setObjectName(QStringLiteral("pushButton_right"));
    m_rightButton->setFixedSize(80, 64);
    m_rightButton->setIconAndQss(QStringLiteral(":/Icon/arrow_right_click.png"),
                                 QStringLiteral(":/Icon/arrow_right_click.png"),
                                 QStringLiteral(":/Icon/arrow_right_normal.png"), QString());
    connect(m_rightButton, &QPushButton::clicked, this, &ProductionMain::onRightClicked);

    auto *corner = new QWidget;
    corner->setObjectName(QStringLiteral("widget_arrows"));
    auto *layout = new QHBoxLayout(corner);
    layout->addWidget(m_leftButton);
    layout->addWidget(m_rightButton);
    tabWidget->setCornerWidget(corner, Qt::TopRightCorner);

    // The tabs' own page requests reach nothing, except those of the advanced maintenance tab.
    connect(tab_Pemra, &BaseWidget::sigSwithPage, this, &BaseWidget::sigSwithPage);
}

ProductionMain::~ProductionMain() = default;

QString ProductionMain::tabStyleSheet()
{
    return QStringLiteral("QTabBar::tab{\n\twidth:150px;\t\t\t\t\t\n\theight:64; \t\t\t\t\n   font-size: 24px;\n"
                          "   font-weight: 400;\n}\n\nQTabBar::tab:selected{\n    background-color: rgb(114, 159, "
                          "207);\n}\n \n\nQTabBar::scroller { \n\twidth: 0px;\n}");
}

void ProductionMain::setupUi()
{
    setObjectName(QStringLiteral("ProductionMain"));
    resize(800, 1064);
    setWindowTitle(QStringLiteral("Form"));

    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setGeometry(0, 0, 800, 931);
    // The tab bar's geometry is part of the page's form, not of the application's look.
    tabWidget->setStyleSheet(tabStyleSheet());

    // Each tab keeps the object name of its class, which the style sheet addresses. The tabs are
    // built inside the tab widget's page stack: moving a built tab into it afterwards would
    // restyle every widget of the tab once more.
    QWidget *pages = tabWidget->findChild<QStackedWidget *>();
    tabWidget->addTab(new ParamCaliWidget(pages), QString());
    tabWidget->addTab(new ParamCheckWidget(pages), QString());
    tabWidget->addTab(new QrcodeChkWidget(pages), QString());
    tabWidget->addTab(new DebugWidget(pages), QString());
    tabWidget->addTab(new AgingWidget(pages), QString());
    // (Built alone: it gives its import dialogs the parent it is made with, and they show as
    // windows of their own here.)
    tab_Pemra = new AdvancedMaintenanceWidget;
    tabWidget->addTab(tab_Pemra, QString());
    tabWidget->addTab(new _4GWidget(pages), QString());
    tabWidget->addTab(new RNDWidget(pages), QString());

    pushButton_goBack = new IconButton(this);
    pushButton_goBack->setObjectName(QStringLiteral("pushButton_goBack"));
    pushButton_goBack->setGeometry(260, 940, 244, 64);

    retranslateUi();
    tabWidget->setCurrentIndex(0);
    QMetaObject::connectSlotsByName(this);
}

void ProductionMain::retranslateUi()
{
    const char *const texts[] = {"校准参数", "检验参数",  "9个摄像头", "仪器参数",
                                 "老化流程", "Pemra后台", "4G模块",    "研发功能"};
    for (int i = 0; i < tabWidget->count(); ++i)
        tabWidget->setTabText(i, QString::fromUtf8(texts[i]));
    pushButton_goBack->setText(QStringLiteral("返回"));
}

void ProductionMain::showEvent(QShowEvent *event)
{
    BaseWidget::showEvent(event);
}

void ProductionMain::hideEvent(QHideEvent *event)
{
    BaseWidget::hideEvent(event);
}

void ProductionMain::on_pushButton_goBack_clicked()
{
    emit sigSwithPage(BaseWidget::SettingWidgetPage, QVariant());
}

void ProductionMain::on_tabWidget_currentChanged(int index)
{
    // Built before the arrows exist: the first tab is made current during the set-up.
    if (!m_leftButton || !m_rightButton)
        return;
    m_leftButton->setEnabled(index != 0);
    m_rightButton->setEnabled(index != tabWidget->count() - 1);
}

void ProductionMain::onLeftClicked(bool checked)
{
    Q_UNUSED(checked)
    say(QStringLiteral("ProductionMain::onLeftClicked"));
    const int index = tabWidget->currentIndex();
    if (index > 0)
        tabWidget->setCurrentIndex(index - 1);
}

void ProductionMain::onRightClicked(bool checked)
{
    Q_UNUSED(checked)
    say(QStringLiteral("ProductionMain::onRightClicked"));
    const int count = tabWidget->count();
    say(QStringLiteral("tab count:%1").arg(count));
    const int index = tabWidget->currentIndex();
    if (index < count - 1)
        tabWidget->setCurrentIndex(index + 1);
}
