#include "Widget/Setting/AdvancedMaintenancePasswordWidget.h"

#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/WarningLabel.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

class Ui_AdvancedMaintenancePasswordWidget
{
public:
    QLabel *label;
    WarningLabel *label_imput_pw;
    QLineEdit *lineEdit_pasword;
    QLabel *label_warning;
    IconButton *pushButton_back;
    IconButton *pushButton_OK;

    void setupUi(QWidget *widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("AdvancedMaintenancePasswordWidget"));
        widget->resize(800, 1064);
        label = new QLabel(widget);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(74, 31, 641, 50);
        label->setAlignment(Qt::AlignCenter);
        label_imput_pw = new WarningLabel(widget);
        label_imput_pw->setObjectName(QStringLiteral("label_imput_pw"));
        label_imput_pw->setGeometry(100, 300, 600, 40);
        label_imput_pw->setMaximumHeight(40);
        lineEdit_pasword = new QLineEdit(widget);
        lineEdit_pasword->setObjectName(QStringLiteral("lineEdit_pasword"));
        lineEdit_pasword->setGeometry(100, 360, 600, 72);
        lineEdit_pasword->setEchoMode(QLineEdit::Password);
        label_warning = new QLabel(widget);
        label_warning->setObjectName(QStringLiteral("label_warning"));
        label_warning->setGeometry(100, 440, 600, 32);
        label_warning->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        pushButton_back = new IconButton(widget);
        pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
        pushButton_back->setGeometry(100, 940, 240, 64);
        pushButton_OK = new IconButton(widget);
        pushButton_OK->setObjectName(QStringLiteral("pushButton_OK"));
        pushButton_OK->setGeometry(460, 940, 240, 64);
        retranslateUi(widget);
        QMetaObject::connectSlotsByName(widget);
    }

    void retranslateUi(QWidget *widget)
    {
        widget->setWindowTitle(QStringLiteral("Form"));
        label->setText(QCoreApplication::translate("AdvancedMaintenancePasswordWidget", "高级维护"));
        label_imput_pw->setText(QCoreApplication::translate("AdvancedMaintenancePasswordWidget", "请输入高级维护密码"));
        label_warning->setText(QCoreApplication::translate("AdvancedMaintenancePasswordWidget", "请输入高级维护密码"));
    }
};

AdvancedMaintenancePasswordWidget::AdvancedMaintenancePasswordWidget(QWidget *parent)
    : AdvancedMaintenancePasswordWidget(parent, {})
{
}

AdvancedMaintenancePasswordWidget::AdvancedMaintenancePasswordWidget(QWidget *parent, std::function<qint64()> clock)
    : BaseWidget(parent), ui(new Ui_AdvancedMaintenancePasswordWidget), m_gate(std::move(clock))
{
    setObjectName(QStringLiteral("AdvancedMaintenancePasswordWidget"));
    ui->setupUi(this);
    initFace();
    initKbEvent();
}

AdvancedMaintenancePasswordWidget::~AdvancedMaintenancePasswordWidget()
{
    delete ui;
}

void AdvancedMaintenancePasswordWidget::initFace()
{
    ui->pushButton_back->setBackLook();
    ui->pushButton_OK->setOkLook(QCoreApplication::translate("QObject", "确定"));
}

void AdvancedMaintenancePasswordWidget::showEvent(QShowEvent *event)
{
    ui->label_warning->hide();
    BaseWidget::showEvent(event);
}

void AdvancedMaintenancePasswordWidget::hideEvent(QHideEvent *event)
{
    // No code stays in the field for the next person.
    ui->lineEdit_pasword->clear();
    BaseWidget::hideEvent(event);
}

void AdvancedMaintenancePasswordWidget::on_pushButton_back_clicked()
{
    emit sigSwithPage(SettingWidgetPage, QVariant());
}

void AdvancedMaintenancePasswordWidget::on_lineEdit_pasword_textChanged(const QString &text)
{
    if (!text.isEmpty())
        ui->label_warning->hide();
}

void AdvancedMaintenancePasswordWidget::on_pushButton_OK_clicked()
{
    const QString code = ui->lineEdit_pasword->text();
    if (code.isEmpty()) {
        ui->label_warning->show();
        return;
    }
    AccessCode::Level level = AccessCode::None;
    const AccessCodeGate::Outcome outcome = m_gate.check(code, level);
    // The field is emptied before anything else happens, also before the page switch.
    ui->lineEdit_pasword->clear();
    switch (outcome) {
    case AccessCodeGate::Open:
        LOG_INFO("main", QStringLiteral("access code accepted, level %1").arg(int(level)));
        if (level == AccessCode::Production)
            emit sigSwithPage(ProductionMainPage, QVariant());
        else
            emit sigSwithPage(AdvancedMaintenanceWidgetPage, QVariant(level == AccessCode::Full ? 1 : 0));
        return;
    case AccessCodeGate::Wrong:
        LOG_INFO("main", QStringLiteral("access code refused"));
        DialogSingleton::getInstance()->showOkDlg(QObject::tr("输入密码错误"), BaseDialog::Warning, true, true);
        return;
    case AccessCodeGate::Refused: {
        const int seconds = int(std::ceil(double(m_gate.lockRemainingMs()) / 1000.0));
        LOG_INFO("main", QStringLiteral("access code not looked at: locked for %1 s more").arg(seconds));
        DialogSingleton::getInstance()->showOkDlg(QObject::tr("密码错误次数过多,请%1秒后再试").arg(seconds),
                                                  BaseDialog::Warning, true, true);
        return;
    }
    }
}
