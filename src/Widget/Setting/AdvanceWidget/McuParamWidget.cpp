/*
 * Shows pump and LED values from the controller-board link in fields the user cannot edit. Each
 * show starts a short timer, and showElecParam then takes a copy of the parameter block and writes
 * it into the fields. Values, fields and captions are matched by array index alone, so all three
 * must keep the same order. Nothing is sent to the board.
 */
#include "Widget/Setting/AdvanceWidget/McuParamWidget.h"

#include "ElecBox/ElecThreadCtrl.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

// Holds the page's widgets in parallel arrays: the caption and the field of one index belong
// together and stand side by side in the grid.
class Ui_McuParamWidget
{
public:
    // This count and kLeds bound both the layout loops here and the reads from the parameter block
    // in showElecParam. Raising one needs as many elements in the block and more captions in
    // retranslateUi; for the pumps, more names in pumpCaptions as well.
    static constexpr int kPumps = 4;
    static constexpr int kLeds = 10;

    QLabel *label_15;
    QGroupBox *groupBox;
    QWidget *layoutWidget1;
    QGridLayout *gridLayout;
    QLabel *pumpCaption[kPumps];
    QLineEdit *pumpField[kPumps];
    QGroupBox *groupBox_2;
    QWidget *layoutWidget;
    QGridLayout *gridLayout_2;
    QLabel *ledCaption[kLeds];
    QLineEdit *ledField[kLeds];
    IconButton *pushButton_back;

    void setupUi(QWidget *widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("McuParamWidget"));
        widget->resize(800, 1064);
        label_15 = new QLabel(widget);
        label_15->setObjectName(QStringLiteral("label_15"));
        label_15->setGeometry(74, 31, 641, 40);
        label_15->setAlignment(Qt::AlignCenter);

        groupBox = new QGroupBox(widget);
        groupBox->setObjectName(QStringLiteral("groupBox"));
        groupBox->setGeometry(40, 110, 720, 200);
        layoutWidget1 = new QWidget(groupBox);
        layoutWidget1->setObjectName(QStringLiteral("layoutWidget1"));
        layoutWidget1->setGeometry(20, 50, 680, 130);
        gridLayout = new QGridLayout(layoutWidget1);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);
        // Listed by hand because the first name has no number. The LED captions carry the
        // numbering on from label_5 to label_14, and the page title is label_15.
        static const char *const pumpCaptions[kPumps] = {"label", "label_2", "label_3", "label_4"};
        for (int i = 0; i < kPumps; ++i) {
            pumpCaption[i] = new QLabel(layoutWidget1);
            pumpCaption[i]->setObjectName(QLatin1String(pumpCaptions[i]));
            pumpField[i] = field(layoutWidget1, QStringLiteral("lineEdit_pump%1_per").arg(i + 1));
            // Two pumps to a row, each taking two columns. Index 3, the fourth pump, gives row 1
            // and column 2, so its caption goes to column 2 and its field to column 3.
            const int r = i / 2, c = (i % 2) * 2;
            gridLayout->addWidget(pumpCaption[i], r, c);
            gridLayout->addWidget(pumpField[i], r, c + 1);
        }

        groupBox_2 = new QGroupBox(widget);
        groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
        groupBox_2->setGeometry(40, 340, 720, 420);
        layoutWidget = new QWidget(groupBox_2);
        layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
        layoutWidget->setGeometry(20, 50, 680, 350);
        gridLayout_2 = new QGridLayout(layoutWidget);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        gridLayout_2->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < kLeds; ++i) {
            ledCaption[i] = new QLabel(layoutWidget);
            ledCaption[i]->setObjectName(QStringLiteral("label_%1").arg(i + 5));
            ledField[i] = field(layoutWidget, QStringLiteral("lineEdit_led%1_light").arg(i + 1));
            ledField[i]->setMaximumWidth(100);
            // Two LEDs to a row, five rows in all. Even indexes go left, odd ones right, where the
            // field spans two columns: index 9 gives row 4, its caption in column 2 and its field
            // in columns 3 and 4.
            const int r = i / 2;
            if (i % 2 == 0) {
                gridLayout_2->addWidget(ledCaption[i], r, 0);
                gridLayout_2->addWidget(ledField[i], r, 1);
            } else {
                gridLayout_2->addWidget(ledCaption[i], r, 2);
                gridLayout_2->addWidget(ledField[i], r, 3, 1, 2);
            }
        }

        pushButton_back = new IconButton(widget);
        pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
        pushButton_back->setGeometry(280, 940, 240, 64);
        // Needs all captions in place, as it writes to every element of both caption arrays.
        retranslateUi(widget);
        QMetaObject::connectSlotsByName(widget);
    }

    void retranslateUi(QWidget *widget)
    {
        widget->setWindowTitle(QStringLiteral("Form"));
        label_15->setText(QCoreApplication::translate("McuParamWidget", "底层参数"));
        groupBox->setTitle(QCoreApplication::translate("McuParamWidget", "泵参数"));
        groupBox_2->setTitle(QCoreApplication::translate("McuParamWidget", "LED参数"));
        // Captions count from 1 and indexes from 0: element 0 is pump 1, and likewise for the LEDs
        // below.
        pumpCaption[0]->setText(QCoreApplication::translate("McuParamWidget", "泵1周期"));
        pumpCaption[1]->setText(QCoreApplication::translate("McuParamWidget", "泵2周期"));
        pumpCaption[2]->setText(QCoreApplication::translate("McuParamWidget", "泵3周期"));
        pumpCaption[3]->setText(QCoreApplication::translate("McuParamWidget", "泵4周期"));
        ledCaption[0]->setText(QCoreApplication::translate("McuParamWidget", "LED1亮度"));
        ledCaption[1]->setText(QCoreApplication::translate("McuParamWidget", "LED2亮度"));
        ledCaption[2]->setText(QCoreApplication::translate("McuParamWidget", "LED3亮度"));
        ledCaption[3]->setText(QCoreApplication::translate("McuParamWidget", "LED4亮度"));
        ledCaption[4]->setText(QCoreApplication::translate("McuParamWidget", "LED5亮度"));
        ledCaption[5]->setText(QCoreApplication::translate("McuParamWidget", "LED6亮度"));
        ledCaption[6]->setText(QCoreApplication::translate("McuParamWidget", "LED7亮度"));
        ledCaption[7]->setText(QCoreApplication::translate("McuParamWidget", "LED8亮度"));
        ledCaption[8]->setText(QCoreApplication::translate("McuParamWidget", "LED9亮度"));
        ledCaption[9]->setText(QCoreApplication::translate("McuParamWidget", "LED10亮度"));
    }

private:
    // Makes one display field. The object name is built by the caller from the number shown to the
    // user, so index 0 becomes lineEdit_pump1_per or lineEdit_led1_light.
    static QLineEdit *field(QWidget *parent, const QString &name)
    {
        auto *edit = new QLineEdit(parent);
        edit->setObjectName(name);
        edit->setMinimumHeight(40);
        edit->setAlignment(Qt::AlignCenter);
        // This is what keeps the user from typing: the field is not set read-only, but without
        // focus it gets no key input. setText from the code still works.
        edit->setFocusPolicy(Qt::NoFocus);
        return edit;
    }
};

McuParamWidget::McuParamWidget(QWidget *parent) : BaseWidget(parent), ui(new Ui_McuParamWidget)
{
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("McuParamWidget"));
    setObjectName(QStringLiteral("McuParamWidget"));
    ui->setupUi(this);
    ui->pushButton_back->setIconAndQss(
        QStringLiteral(":/Icon/pushButton_back_normal.png"), QStringLiteral(":/Icon/pushButton_back_click.png"),
        QStringLiteral(":/Icon/pushButton_back_grey.png"), QCoreApplication::translate("QObject", "返回"));
}

McuParamWidget::~McuParamWidget()
{
    // Frees the struct of pointers; the widgets themselves are deleted as children of the page.
    delete ui;
}

void McuParamWidget::showEvent(QShowEvent *event)
{
    // Lets the show finish before the values are read. Until the timer fires, the fields keep the
    // text of the last show and are empty at the first. With the page as context the call is
    // dropped if the page is destroyed; if it is merely hidden, the fields are still filled.
    QTimer::singleShot(50, this, [this] { showElecParam(); });
    BaseWidget::showEvent(event);
}

void McuParamWidget::hideEvent(QHideEvent *event)
{
    BaseWidget::hideEvent(event);
}

// Can be called at any time after construction, as the fields exist from then on. Each call
// overwrites every field, so nothing from an earlier reading remains.
void McuParamWidget::showElecParam()
{
    LOG_INFO("main", "showElecParam");
    // One consistent copy of the block, taken before any field is written.
    const ElecParam param = ElecThreadCtrl::getInstance()->elecFrame()->elecParam();
    // Pump periods are shown in thousands of the stored unit with one decimal: 1500 becomes "1.5"
    // and 1234 becomes "1.2". Dividing by 1000.0 and not 1000 keeps the fraction if the stored
    // value is an integer.
    for (int i = 0; i < Ui_McuParamWidget::kPumps; ++i)
        ui->pumpField[i]->setText(QString::number(param.pumpOscPeriod[i] / 1000.0, 'f', 1));
    // LED values are shown as held, without scaling.
    for (int i = 0; i < Ui_McuParamWidget::kLeds; ++i)
        ui->ledField[i]->setText(QString::number(param.ledFbBrightness[i]));
}

void McuParamWidget::on_pushButton_back_clicked()
{
    // The empty parameter makes the maintenance menu keep the level it had.
    emit sigSwithPage(AdvancedMaintenanceWidgetPage, QVariant());
}
