/*
 * Shows the instrument's name, type, software and board versions and serial number barcode. The
 * fixed texts and the type picture are set once in the constructor, while showVersion reads the
 * changeable values again each time the page shows. Versions pass through shownVersion, which
 * drops the last part unless the shared showMinorVer flag asks for the full text. The page only
 * reads its sources, the version singletons, the board and lamp frames and the ini file, and
 * writes nothing back but log lines.
 */
#include "Widget/Setting/AboutInformationWidget.h"

#include "Config/Config.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/DevVersion.h"
#include "Global/TestVarSingleton.h"
#include "LedBox/LedThreadCtrl.h"
#include "Platform/Platform.h"
#include "Util/BarCode/BarCode.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSettings>

class Ui_AboutInformationWidget
{
public:
    // These pointers have no initial value, so none may be read before setupUi has run.
    QLabel *label;
    QWidget *layoutWidget;
    QGridLayout *gridLayout;
    QLabel *label_2;
    QLabel *label_7;
    QLabel *label_3;
    QLabel *label_deviceType;
    QLabel *label_4;
    QLabel *label_version;
    QLabel *label_4g;
    QLabel *label_4G_version;
    QLabel *label_5;
    QLabel *label_MCUversion;
    QLabel *label_12;
    QLabel *label_SN;
    IconButton *pushButton_back;

    void setupUi(QWidget *widget)
    {
        // Keeps a name the widget already has; the constructor sets the same one beforehand.
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("AboutInformationWidget"));
        widget->resize(800, 1064);
        label = new QLabel(widget);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(74, 31, 641, 40);
        label->setAlignment(Qt::AlignCenter);

        layoutWidget = new QWidget(widget);
        layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
        layoutWidget->setGeometry(60, 160, 680, 560);
        gridLayout = new QGridLayout(layoutWidget);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);
        gridLayout->setHorizontalSpacing(WidgetStyle::kCaptionValueSpacing);
        // row() adds to the gridLayout field, so the grid has to be created before the first call.
        row(layoutWidget, 0, "label_2", "label_7", &label_2, &label_7);
        row(layoutWidget, 1, "label_3", "label_deviceType", &label_3, &label_deviceType);
        row(layoutWidget, 2, "label_4", "label_version", &label_4, &label_version);
        row(layoutWidget, 3, "label_4g", "label_4G_version", &label_4g, &label_4G_version);
        row(layoutWidget, 4, "label_5", "label_MCUversion", &label_5, &label_MCUversion);
        row(layoutWidget, 5, "label_12", "label_SN", &label_12, &label_SN);
        // The first caption's minimum keeps the whole caption column at least 160 wide, because
        // the grid gives all rows the same column widths.
        label_2->setMinimumWidth(160);
        label_2->setMaximumWidth(180);
        label_deviceType->setMaximumHeight(80);
        label_SN->setMaximumWidth(300);
        // A fixed height keeps the serial number's line the same with and without a barcode.
        label_SN->setFixedHeight(80);

        pushButton_back = new IconButton(widget);
        pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
        pushButton_back->setGeometry(280, 940, 240, 64);
        retranslateUi(widget);
        QMetaObject::connectSlotsByName(widget);
    }

    void retranslateUi(QWidget *widget)
    {
        widget->setWindowTitle(QStringLiteral("Form"));
        label->setText(QCoreApplication::translate("AboutInformationWidget", "关于信息"));
        label_2->setText(QCoreApplication::translate("AboutInformationWidget", "仪器名称"));
        label_7->setText(QCoreApplication::translate("AboutInformationWidget", "四通道全自动凝血分析仪 "));
        label_3->setText(QCoreApplication::translate("AboutInformationWidget", "仪器类型"));
        label_4->setText(QCoreApplication::translate("AboutInformationWidget", "软件版本"));
        label_4g->setText(QCoreApplication::translate("AboutInformationWidget", "4G库版本"));
        label_5->setText(QCoreApplication::translate("AboutInformationWidget", "底层版本"));
        label_12->setText(QCoreApplication::translate("AboutInformationWidget", "SN"));
    }

private:
    // Fills line `r` of the grid and returns both labels through the pointers passed in. The
    // caption takes column 0 and the value spans columns 1 and 2.
    void row(QWidget *parent, int r, const char *captionName, const char *valueName, QLabel **caption, QLabel **value)
    {
        *caption = new QLabel(parent);
        (*caption)->setObjectName(QString::fromLatin1(captionName));
        *value = new QLabel(parent);
        (*value)->setObjectName(QString::fromLatin1(valueName));
        gridLayout->addWidget(*caption, r, 0);
        gridLayout->addWidget(*value, r, 1, 1, 2);
    }
};

AboutInformationWidget::AboutInformationWidget(QWidget *parent) : BaseWidget(parent), ui(new Ui_AboutInformationWidget)
{
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("AboutInformationWidget"));
    setObjectName(QStringLiteral("AboutInformationWidget"));
    ui->setupUi(this);
    // Comes after setupUi, which creates the button. The text is looked up in the "QObject"
    // context, the one QObject::tr uses, and so shares its translation.
    ui->pushButton_back->setIconAndQss(
        QStringLiteral(":/Icon/pushButton_back_normal.png"), QStringLiteral(":/Icon/pushButton_back_click.png"),
        QStringLiteral(":/Icon/pushButton_back_grey.png"), QCoreApplication::translate("QObject", "返回"));
    // Stretches the barcode to the label: it is made at 300 by 120 but shown 80 high and at most
    // 300 wide, without keeping its proportions.
    ui->label_SN->setScaledContents(true);
    ui->label_deviceType->setPixmap(QPixmap(QStringLiteral(":/Icon/HemviaTM.png")));
}

AboutInformationWidget::~AboutInformationWidget()
{
    delete ui;
}

// Cuts at the last dot: "1.2.3" becomes "1.2" when `full` is false. A text without a dot, an empty
// one included, gives -1 and is returned whole.
QString AboutInformationWidget::shownVersion(const QString &version, bool full)
{
    const int dot = version.lastIndexOf(QLatin1Char('.'));
    return full || dot < 0 ? version : version.left(dot);
}

void AboutInformationWidget::showEvent(QShowEvent *event)
{
    // Refreshed before each showing, so a flag, a board version or a serial number that changed
    // while the page was hidden appears without a restart.
    showVersion();
    BaseWidget::showEvent(event);
}

void AboutInformationWidget::hideEvent(QHideEvent *event)
{
    BaseWidget::hideEvent(event);
}

void AboutInformationWidget::showVersion()
{
    // Read once, so that the software and the board version are shortened alike in one refresh.
    const bool full = TestVarSingleton::getInstance()->showMinorVer.load();
    const QString appVer = shownVersion(DevVersion::getInstance().softwareVersion, full);
    const QString mcuVer = shownVersion(ElecThreadCtrl::getInstance()->elecFrame()->mcuVersion(), full);
    // The lamp board's version goes to the log only; the page has no line for it.
    const QString ledVer = LedThreadCtrl::getInstance()->ledFrame()->getLEDVersion();
    LOG_INFO("main", QStringLiteral("appVer:") + appVer);
    LOG_INFO("main", QStringLiteral("mcuVer:") + mcuVer);
    LOG_INFO("main", QStringLiteral("ledVer:") + ledVer);
    ui->label_version->setText(appVer);
    ui->label_MCUversion->setText(mcuVer);

    const QString cloudVer = DevVersion::getInstance().cloudLibVersion;
    if (!cloudVer.isEmpty()) {
        ui->label_4G_version->setText(cloudVer);
    } else {
        // The caption is hidden along with its value, so no caption stands alone; the grid gives
        // no space to a line whose widgets are all hidden.
        ui->label_4g->hide();
        ui->label_4G_version->hide();
    }

    QSettings ini(Platform::path(QStringLiteral(INIT_INI_PATH)), QSettings::IniFormat);
    // A missing key gives an empty text, and then no barcode is made.
    const QString serial = ini.value(QStringLiteral("DeviceOption/SNcode"), QString()).toString();
    QImage image;
    if (!serial.isEmpty())
        image = BarCode::getInstance()->createBarcodeImg(serial, QSize(300, 120));
    // Set in either case: for an empty serial number the null image gives a null pixmap, which
    // clears a barcode left from an earlier showing.
    ui->label_SN->setPixmap(QPixmap::fromImage(image));
}

void AboutInformationWidget::on_pushButton_back_clicked()
{
    emit sigSwithPage(SettingWidgetPage, QVariant());
}
