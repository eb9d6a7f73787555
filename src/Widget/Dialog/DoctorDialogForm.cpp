/*
 * Builds the widget tree shared by the two doctor dialogs and gives it its pictures and texts.
 * setupUi() creates the widgets and must run first, because the member pointers have no value
 * until then; initFace() then dresses the buttons and hides the warning. The widgets hang below
 * the dialog through Qt's parent links, so the dialog destroys them and this class owns none of
 * them.
 */
#include "Widget/Dialog/DoctorDialogForm.h"

#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/WarningLabel.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

void Ui_DoctorDialog::setupUi(QDialog *dialog, bool edit)
{
    dialog->setObjectName(edit ? QStringLiteral("EditDoctorDialog") : QStringLiteral("NewDoctorDialog"));
    dialog->resize(800, 1280);
    dialog->setWindowTitle(QStringLiteral("Dialog"));

    widget = new QWidget(dialog);
    widget->setObjectName(QStringLiteral("widget"));
    // Centred on the 800 x 1280 dialog: 120 + 560 + 120 across and 400 + 480 + 400 down.
    widget->setGeometry(120, 400, 560, 480);
    widget->setFixedSize(560, 480);
    widget->setAttribute(Qt::WA_StyledBackground);

    // The captions and the warning are Chinese in every language.
    label_3 = new QLabel(widget);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setGeometry(edit ? QRect(41, 40, 471, 40) : QRect(30, 40, 471, 40));
    label_3->setAlignment(Qt::AlignCenter);
    label_3->setText(edit ? QStringLiteral("编辑") : QStringLiteral("新增"));

    label_imput_pw_3 = new WarningLabel(widget);
    label_imput_pw_3->setObjectName(QStringLiteral("label_imput_pw_3"));
    label_imput_pw_3->setGeometry(edit ? QRect(30, 160, 111, 40) : QRect(30, 158, 121, 40));
    label_imput_pw_3->setMaximumHeight(40);
    label_imput_pw_3->setLimitText(QStringLiteral("医师名称")); // its text label is 24 px

    lineEdit_doctorName = new QLineEdit(widget);
    lineEdit_doctorName->setObjectName(QStringLiteral("lineEdit_doctorName"));
    lineEdit_doctorName->setGeometry(166, 150, 353, 56);

    label_warning = new QLabel(widget);
    label_warning->setObjectName(QStringLiteral("label_warning"));
    // Fits the gap between the name field, which ends at 150 + 56 = 206, and the type box, which
    // starts at 246.
    label_warning->setGeometry(166, 210, 251, 24);
    label_warning->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_warning->setText(QStringLiteral("请输入医师名称"));

    label_2 = new QLabel(widget);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(edit ? QRect(40, 246, 96, 56) : QRect(35, 246, 111, 56));
    label_2->setText(QStringLiteral("医师类型"));

    comboBox_doctorType = new QComboBox(widget);
    comboBox_doctorType->setObjectName(QStringLiteral("comboBox_doctorType"));
    comboBox_doctorType->setGeometry(166, 246, 353, 56);
    QFont font = comboBox_doctorType->font();
    font.setPointSize(16);
    comboBox_doctorType->setFont(font);
    // The order is a contract with EditDoctorDialog::slotDoctorInformation(), which selects index
    // 0 for the laboratory key and 1 for other keys. compareTwoIsSame() also looks for these exact
    // texts, so they must not go through tr().
    comboBox_doctorType->addItems({QStringLiteral("检验医师"), QStringLiteral("主治医师")});

    pushButton_cancel = new IconButton(widget);
    pushButton_cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    pushButton_cancel->setGeometry(30, 375, 232, 64);
    pushButton_OK = new IconButton(widget);
    pushButton_OK->setObjectName(QStringLiteral("pushButton_OK"));
    pushButton_OK->setGeometry(298, 375, 232, 64);
    // Wires slots such as on_pushButton_OK_clicked() by object name. It has to come after the
    // widgets are created and named, and renaming a widget leaves its slot unconnected.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_DoctorDialog::initFace()
{
    pushButton_OK->setIconAndQss(QStringLiteral(":/Icon/pushButton_OK_normal.png"),
                                 QStringLiteral(":/Icon/pushButton_OK_click.png"),
                                 QStringLiteral(":/Icon/pushButton_OK_grey.png"), QObject::tr("确定"));
    pushButton_cancel->setIconAndQss(QStringLiteral(":/Icon/pushButton_cancel_normal.png"),
                                     QStringLiteral(":/Icon/pushButton_cancel_click.png"),
                                     QStringLiteral(":/Icon/pushButton_cancel_grey.png"), QObject::tr("返回"));
    label_warning->hide();
}
