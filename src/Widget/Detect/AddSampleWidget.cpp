#include "Widget/Detect/AddSampleWidget.h"

#include <QCoreApplication>
#include <QLabel>

class Ui_AddSampleWidget : public Ui_AddSampleForm
{
public:
    void setupUi(QWidget *widget) override
    {
        build(widget, QStringLiteral("AddSampleWidget"), 1064, 708);
        retranslateUi(widget);
    }

    void retranslateUi(QWidget *widget) override
    {
        widget->setWindowTitle(QStringLiteral("Form"));
        label_9->setText(QCoreApplication::translate("AddSampleWidget", "样本准备"));
        label_3->setText(QCoreApplication::translate("AddSampleWidget", "检测项目"));
        label_5->setText(QCoreApplication::translate("AddSampleWidget", "样本类型"));
        label_4->setText(QCoreApplication::translate("AddSampleWidget", "宠物昵称"));
        label_step1->setText(QCoreApplication::translate("AddSampleWidget", "①请拔掉针头\n     排出气泡"));
        label_step2->setText(QCoreApplication::translate("AddSampleWidget", "②请在采血后30s内\n    悬空滴加足量样本"));
    }
};

AddSampleWidget::AddSampleWidget(QWidget *parent)
    : AddSamplePage(new Ui_AddSampleWidget, QStringLiteral("AddSampleWidget"), parent)
{
}
