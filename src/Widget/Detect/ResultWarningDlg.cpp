/*
 * Shows a fixed warning that a result lies outside the detection limits, with a note listing three
 * other possible causes. The constructor builds the form, sets its texts and connects the button
 * by name; initUI then adds the button's icons and the heading style, which depends on the
 * language. OK hides the dialog.
 */
#include "Widget/Detect/ResultWarningDlg.h"

#include "Util/Language/MultiLanguage.h"
#include "Widget/Dialog/DialogForm.h"
#include "Widget/RedefineWidget/IconButton.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

class Ui_ResultWarningDlg
{
public:
    QFrame *frame;
    QLabel *label;
    QWidget *layoutWidget;
    QLabel *label_icon;
    QLabel *label_note;
    QLabel *label_1;
    QLabel *label_2;
    QLabel *label_3;
    IconButton *pushButton_OK;

    void setupUi(QDialog *dialog)
    {
        frame =
            DialogForm::setupDialog(dialog, QStringLiteral("ResultWarningDlg"), QString(), QRect(110, 430, 580, 430));
        label = new QLabel(frame);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(30, 15, 511, 90);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);

        layoutWidget = new QWidget(frame);
        layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
        layoutWidget->setGeometry(30, 123, 511, 196);
        auto *column = new QVBoxLayout(layoutWidget);
        column->setContentsMargins(0, 0, 0, 0);
        auto *noteRow = new QHBoxLayout;
        label_icon = new QLabel(layoutWidget);
        label_icon->setObjectName(QStringLiteral("label_icon"));
        label_icon->setFixedSize(24, 24);
        label_icon->setPixmap(QPixmap(QStringLiteral(":/Icon/Tips.png")));
        label_note = new QLabel(layoutWidget);
        label_note->setObjectName(QStringLiteral("label_note"));
        label_note->setWordWrap(true);
        // The icon stays at the top beside the first line when the note wraps; the stretch of 1
        // gives the note the remaining width.
        noteRow->addWidget(label_icon, 0, Qt::AlignTop);
        noteRow->addWidget(label_note, 1);
        column->addLayout(noteRow);
        label_1 = line(layoutWidget, "label_1", column);
        label_2 = line(layoutWidget, "label_2", column);
        label_3 = line(layoutWidget, "label_3", column);

        // Centred in the 580-wide frame: (580 - 230) / 2 = 175. The caption is left empty here and
        // set together with the icons in initUI.
        pushButton_OK = DialogForm::button(frame, QStringLiteral("pushButton_OK"), QRect(175, 330, 230, 64), QString());
        retranslateUi(dialog);
        // Needs the object names set above: pushButton_OK is matched to on_pushButton_OK_clicked
        // by name.
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi(QDialog *)
    {
        label->setText(
            QCoreApplication::translate("ResultWarningDlg", "检测结果超过检测上/下限，请及时关注动物状态！"));
        label_note->setText(
            QCoreApplication::translate("ResultWarningDlg", "注：以下情况也可能导致结果超过检测上/下限"));
        label_1->setText(QCoreApplication::translate("ResultWarningDlg", "1、样本中有气泡或少量凝块；"));
        label_2->setText(QCoreApplication::translate("ResultWarningDlg", "2、检测卡与样本类型不匹配；"));
        label_3->setText(QCoreApplication::translate("ResultWarningDlg", "3、抗凝血未按比例制备或充分混匀."));
    }

private:
    // Appends to the column, so the order of the calls is the order on screen.
    static QLabel *line(QWidget *parent, const char *name, QVBoxLayout *column)
    {
        auto *label = new QLabel(parent);
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        column->addWidget(label);
        return label;
    }
};

ResultWarningDlg::ResultWarningDlg(QWidget *parent) : BaseDialog(parent), ui(new Ui_ResultWarningDlg)
{
    ui->setupUi(this);
    initUI();
}

ResultWarningDlg::~ResultWarningDlg()
{
    // The labels and the button belong to the dialog; this frees just the struct of pointers.
    delete ui;
}

void ResultWarningDlg::initUI()
{
    ui->pushButton_OK->setIconAndQss(QStringLiteral(":/Icon/pushButton_OK_normal.png"),
                                     QStringLiteral(":/Icon/pushButton_OK_click.png"),
                                     QStringLiteral(":/Icon/pushButton_OK_grey.png"), QObject::tr("确定"));
    const QString size = MultiLanguage::getInstance()->isChnLanguage() ? QStringLiteral("font-size: 30px;")
                                                                       : QStringLiteral("font-size: 28px;");
    // setStyleSheet replaces any earlier sheet, so size and colour go in as one string; each size
    // fragment ends in a semicolon to keep the joined text valid. The language is read once, at
    // this call, so a later change does not alter the heading by itself.
    ui->label->setStyleSheet(size + QStringLiteral("font-weight: 700;color: rgb(239, 41, 41);line-height: 30px;"));
}

void ResultWarningDlg::on_pushButton_OK_clicked()
{
    // Hides without setting an accepted result, unlike accept(), and the object stays alive to be
    // shown again.
    hide();
}
