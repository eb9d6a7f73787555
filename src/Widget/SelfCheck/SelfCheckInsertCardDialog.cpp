/*
 * Builds a modal question with two buttons and keeps its answer. The caller runs the dialog, a
 * button stores the choice in m_isContinue and hides it, and the caller reads the field once the
 * run has ended. The dialog itself switches no page and starts no scan; what follows from the
 * answer is up to the caller.
 */
#include "Widget/SelfCheck/SelfCheckInsertCardDialog.h"

#include "Widget/Dialog/DialogForm.h"
#include "Widget/RedefineWidget/IconButton.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPixmap>

// Holds pointers only: the labels and buttons are children of the frame, so deleting this object
// leaves them to Qt.
class Ui_SelfCheckInsertCardDialog
{
public:
    QFrame *frame = nullptr;
    QLabel *label_information = nullptr;
    QLabel *label_Message = nullptr;
    QLabel *label_Message_2 = nullptr;
    QLabel *label_Message_3 = nullptr;
    IconButton *pushButton_Continue = nullptr;
    IconButton *pushButton_Cancel = nullptr;

    void setupUi(QDialog *dialog)
    {
        // The frame is needed first, as everything else is placed in its coordinates. It is 580
        // wide, so the texts at x 40 with width 500 leave 40 on both sides, and the buttons cover
        // 40 to 270 and 310 to 540.
        frame = DialogForm::setupDialog(dialog, QStringLiteral("SelfCheckInsertCardDialog"),
                                        QStringLiteral("background-color: rgba(0,0, 0,60)"), QRect(110, 400, 580, 480));
        label_information = new QLabel(frame);
        label_information->setObjectName(QStringLiteral("label_information"));
        label_information->setGeometry(250, 30, 80, 80);
        label_information->setAlignment(Qt::AlignCenter);
        label_information->setPixmap(QPixmap(QStringLiteral(":/Icon/MaxTips.png")));
        label_Message = line(frame, "label_Message", 130);
        label_Message->setAlignment(Qt::AlignCenter);
        label_Message_2 = line(frame, "label_Message_2", 200);
        label_Message_3 = line(frame, "label_Message_3", 280);
        pushButton_Continue = new IconButton(frame);
        pushButton_Continue->setObjectName(QStringLiteral("pushButton_Continue"));
        pushButton_Continue->setGeometry(310, 380, 230, 64);
        pushButton_Cancel = new IconButton(frame);
        pushButton_Cancel->setObjectName(QStringLiteral("pushButton_Cancel"));
        pushButton_Cancel->setGeometry(40, 380, 230, 64);
        retranslateUi(dialog);
        // Must follow the naming of the buttons, since it ties pushButton_Continue and
        // pushButton_Cancel to their clicked slots by those names.
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi(QDialog *)
    {
        label_Message->setText(QCoreApplication::translate("SelfCheckInsertCardDialog", "二维码扫描失败。"));
        label_Message_2->setText(QCoreApplication::translate("SelfCheckInsertCardDialog", "1.请先检查自检卡是否插入"));
        label_Message_3->setText(
            QCoreApplication::translate("SelfCheckInsertCardDialog", "2.如果自检卡已插入，点击“继续”"));
    }

private:
    // Makes one wrapping text line at height y of the frame. Plain text format makes markup in a
    // message appear as typed instead of being interpreted.
    static QLabel *line(QFrame *frame, const char *name, int y)
    {
        auto *label = new QLabel(frame);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(40, y, 500, 70);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
};

SelfCheckInsertCardDialog::SelfCheckInsertCardDialog(QWidget *parent)
    : BaseDialog(parent), ui(new Ui_SelfCheckInsertCardDialog)
{
    ui->setupUi(this);
    ui->pushButton_Continue->setIconAndQss(QStringLiteral(":/Icon/pushButton_next_normal.png"),
                                           QStringLiteral(":/Icon/pushButton_next_click.png"),
                                           QStringLiteral(":/Icon/pushButton_next_grey.png"), tr("继续"));
    ui->pushButton_Cancel->setIconAndQss(QStringLiteral(":/Icon/pushButton_cancel_normal.png"),
                                         QStringLiteral(":/Icon/pushButton_cancel_click.png"),
                                         QStringLiteral(":/Icon/pushButton_cancel_grey.png"), tr("取消"));
}

SelfCheckInsertCardDialog::~SelfCheckInsertCardDialog()
{
    delete ui;
}

// Replaces only the first line; the two numbered hints stay. The new text remains for later runs,
// because showEvent below does not put the old one back.
void SelfCheckInsertCardDialog::setInfo(QString info)
{
    ui->label_Message->setText(info);
}

void SelfCheckInsertCardDialog::showEvent(QShowEvent *event)
{
    // The same object serves several runs. Without this reset, a Continue from an earlier run
    // would still be read when the dialog is hidden without a button press.
    m_isContinue = false;
    BaseDialog::showEvent(event);
}

void SelfCheckInsertCardDialog::hideEvent(QHideEvent *event)
{
    BaseDialog::hideEvent(event);
}

void SelfCheckInsertCardDialog::on_pushButton_Continue_clicked()
{
    // Stored before hide(), because hiding ends the modal run and the caller then reads the field.
    m_isContinue = true;
    hide();
}

void SelfCheckInsertCardDialog::on_pushButton_Cancel_clicked()
{
    m_isContinue = false;
    hide();
}
