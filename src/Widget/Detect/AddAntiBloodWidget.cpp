/*
 * Gives the shared add-sample page its own form: the height, the ring position and the translated
 * texts. Behaviour stays in the base class, which receives the form through its constructor.
 */
#include "Widget/Detect/AddAntiBloodWidget.h"

#include <QCoreApplication>
#include <QLabel>

class Ui_AddAntiBloodWidget : public Ui_AddSampleForm
{
public:
    void setupUi(QWidget *widget) override
    {
        // build creates the labels that retranslateUi fills, so it comes first. With height 1082
        // the buttons start at y 978.
        build(widget, QStringLiteral("AddAntiBloodWidget"), 1082, 693);
        retranslateUi(widget);
    }

    void retranslateUi(QWidget *widget) override
    {
        widget->setWindowTitle(QStringLiteral("Form"));
        label_9->setText(QCoreApplication::translate("AddAntiBloodWidget", "样本准备"));
        label_3->setText(QCoreApplication::translate("AddAntiBloodWidget", "检测项目"));
        label_5->setText(QCoreApplication::translate("AddAntiBloodWidget", "样本类型"));
        label_4->setText(QCoreApplication::translate("AddAntiBloodWidget", "宠物昵称"));
        label_step1->setText(
            QCoreApplication::translate("AddAntiBloodWidget", "①请加入全血至抗凝管刻度线，上下颠倒混匀"));
        label_step2->setText(QCoreApplication::translate("AddAntiBloodWidget", "②请加入100μL全血样本"));
    }
};

AddAntiBloodWidget::AddAntiBloodWidget(QWidget *parent)
    : AddSamplePage(new Ui_AddAntiBloodWidget, QStringLiteral("AddAntiBloodWidget"), parent)
{
}
