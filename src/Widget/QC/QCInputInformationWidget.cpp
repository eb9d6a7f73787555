/*
 * Collects the control lot and the lower and upper limit of each item before a QC run is heated.
 * Four item rows are always built and listed in m_rows; showEvent uses the item name in the QC
 * record to pick the rows that apply and fills them from the ini file. Pressing OK checks the
 * visible rows from top to bottom, then stores the limits in the ini file, writes lot and ranges
 * to the QC record and asks for the heating page. Loading, checking and saving all go through
 * visibleRows, so row visibility must be settled before any of them runs.
 */
#include "Widget/QC/QCInputInformationWidget.h"

#include "Config/Config.h"
#include "ElecBox/ElecFrame.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/TestVarSingleton.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QVBoxLayout>

namespace {

const int kTargetTemp = 3750; // 37.50 C
// A whole number without leading zeros, then optionally a point and at most one digit: "0.5", "12"
// and "12." match, while "05", ".5" and "12.34" do not.
const QString kOneDecimal = QStringLiteral("^(([1-9]{1}\\d*)|([0]{1}))(\\.(\\d){0,1})?$");
// The same form with up to two digits after the point, so "2.75" matches and "2.755" does not;
// initFace gives it to the FIB fields.
const QString kTwoDecimals = QStringLiteral("^(([1-9]{1}\\d*)|([0]{1}))(\\.(\\d){0,2})?$");

QString iniPath()
{
    return QStringLiteral(INIT_INI_PATH);
}

} // namespace

// Holds pointers to the page's widgets, which the page owns as their Qt parent. The item rows come
// from row(), so a change there affects all four.
class Ui_QCInputInformationWidget
{
public:
    QLabel *label_title;
    QWidget *widget_lot;
    QLabel *label_imput_pw_3;
    QLineEdit *lineEdit_qcLotNumber;
    QLabel *label_15;
    QLabel *labelLot_warning;
    QLabel *label_14;
    QLabel *label_cardLotNumber;
    QWidget *widget_heads;
    QLabel *label_12;
    QLabel *label_2;
    QLabel *label_13;
    QWidget *widget_items;
    QWidget *widget_APTT;
    QWidget *widget_PT;
    QWidget *widget_FIB;
    QWidget *widget_TT;
    QLineEdit *lineEdit_APTTMin, *lineEdit_APTTMax, *lineEdit_PTMin, *lineEdit_PTMax;
    QLineEdit *lineEdit_FibMin, *lineEdit_FibMax, *lineEdit_TTMin, *lineEdit_TTMax;
    QLabel *labelAPTTDown_warning, *labelAPTTUp_warning, *labelPTDown_warning, *labelPTUp_warning;
    QLabel *labelFibDown_warning, *labelFibUp_warning, *labelTTDown_warning, *labelTTUp_warning;
    QLabel *label_fib_unit;
    IconButton *pushButton_cancel;
    IconButton *pushButton_OK;

    void setupUi(QWidget *page)
    {
        page->setObjectName(QStringLiteral("QCInputInformationWidget"));
        page->resize(800, 1064);

        label_title = label(page, "label_title");
        label_title->setGeometry(29, 31, 741, 56);
        label_title->setAlignment(Qt::AlignCenter);

        widget_lot = new QWidget(page);
        widget_lot->setObjectName(QStringLiteral("widget_lot"));
        widget_lot->setGeometry(30, 102, 741, 151);
        QGridLayout *lotGrid = new QGridLayout(widget_lot);
        lotGrid->setContentsMargins(0, 0, 0, 0);
        lotGrid->setVerticalSpacing(0);
        label_imput_pw_3 = label(widget_lot, "label_imput_pw_3");
        lineEdit_qcLotNumber = edit(widget_lot, "lineEdit_qcLotNumber");
        // edit() centres its text, which suits the limit fields; the lot field is turned back to
        // the left.
        lineEdit_qcLotNumber->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label_15 = label(widget_lot, "label_15");
        label_15->setMinimumWidth(80);
        labelLot_warning = warning(widget_lot, "labelLot_warning");
        label_14 = label(widget_lot, "label_14");
        label_cardLotNumber = label(widget_lot, "label_cardLotNumber");
        lotGrid->addWidget(label_imput_pw_3, 0, 0);
        lotGrid->addWidget(lineEdit_qcLotNumber, 0, 1);
        lotGrid->addWidget(label_15, 0, 2);
        // The warning sits in its own grid row under the field. With no vertical spacing, that row
        // takes no height while the warning is hidden.
        lotGrid->addWidget(labelLot_warning, 1, 1);
        lotGrid->addWidget(label_14, 2, 0);
        lotGrid->addWidget(label_cardLotNumber, 2, 1);

        widget_heads = new QWidget(page);
        widget_heads->setObjectName(QStringLiteral("widget_heads"));
        widget_heads->setGeometry(140, 310, 581, 58);
        QHBoxLayout *heads = new QHBoxLayout(widget_heads);
        heads->setContentsMargins(0, 0, 0, 0);
        label_12 = label(widget_heads, "label_12");
        label_2 = label(widget_heads, "label_2");
        label_13 = label(widget_heads, "label_13");
        // Lower limit, middle and upper limit head; retranslateUi gives the middle one no text, so
        // it only keeps the two captions apart.
        for (QLabel *head : {label_12, label_2, label_13}) {
            head->setAlignment(Qt::AlignCenter);
            heads->addWidget(head);
        }

        widget_items = new QWidget(page);
        widget_items->setObjectName(QStringLiteral("widget_items"));
        widget_items->setGeometry(30, 370, 742, 541);
        QVBoxLayout *items = new QVBoxLayout(widget_items);
        items->setContentsMargins(0, 0, 0, 0);
        // The three names differ on purpose in use: the first names the row widget, the second is
        // the title on screen, the third names the fields. For FIB this yields widget_FIB but
        // lineEdit_FibMin. Only the FIB row passes a place for its unit label.
        widget_APTT = row(items, "APTT", "aPTT", "APTT", &lineEdit_APTTMin, &lineEdit_APTTMax, &labelAPTTDown_warning,
                          &labelAPTTUp_warning, nullptr);
        widget_PT = row(items, "PT", "PT", "PT", &lineEdit_PTMin, &lineEdit_PTMax, &labelPTDown_warning,
                        &labelPTUp_warning, nullptr);
        widget_FIB = row(items, "FIB", "FIB", "Fib", &lineEdit_FibMin, &lineEdit_FibMax, &labelFibDown_warning,
                         &labelFibUp_warning, &label_fib_unit);
        widget_TT = row(items, "TT", "TT", "TT", &lineEdit_TTMin, &lineEdit_TTMax, &labelTTDown_warning,
                        &labelTTUp_warning, nullptr);
        // Takes up the height left by hidden rows, so the visible ones stay together at the top.
        items->addStretch(1);

        pushButton_cancel = new IconButton(page);
        pushButton_cancel->setObjectName(QStringLiteral("pushButton_cancel"));
        pushButton_cancel->setGeometry(140, 940, 240, 64);
        pushButton_OK = new IconButton(page);
        pushButton_OK->setObjectName(QStringLiteral("pushButton_OK"));
        pushButton_OK->setGeometry(416, 940, 240, 64);

        retranslateUi(page);
    }

    // Row titles and the fixed unit "s" are set in row(), and the FIB unit in showEvent, so they
    // are not touched here.
    void retranslateUi(QWidget *page)
    {
        page->setWindowTitle(QStringLiteral("Form"));
        label_title->setText(QCoreApplication::translate("QCInputInformationWidget", "质控设置"));
        label_imput_pw_3->setText(QCoreApplication::translate("QCInputInformationWidget", "质控品批号"));
        labelLot_warning->setText(QCoreApplication::translate("QCInputInformationWidget", "请输入质控品批号"));
        label_14->setText(QCoreApplication::translate("QCInputInformationWidget", "检测卡批号"));
        label_12->setText(QCoreApplication::translate("QCInputInformationWidget", "下限"));
        label_13->setText(QCoreApplication::translate("QCInputInformationWidget", "上限"));
        labelAPTTDown_warning->setText(QCoreApplication::translate("QCInputInformationWidget", "请输入aPTT下限"));
        labelAPTTUp_warning->setText(QCoreApplication::translate("QCInputInformationWidget", "请输入aPTT上限"));
        labelPTDown_warning->setText(QCoreApplication::translate("QCInputInformationWidget", "请输入PT下限"));
        labelPTUp_warning->setText(QCoreApplication::translate("QCInputInformationWidget", "请输入PT上限"));
        labelFibDown_warning->setText(QCoreApplication::translate("QCInputInformationWidget", "请输入FIB下限"));
        labelFibUp_warning->setText(QCoreApplication::translate("QCInputInformationWidget", "请输入FIB上限"));
        labelTTDown_warning->setText(QCoreApplication::translate("QCInputInformationWidget", "请输入TT下限"));
        labelTTUp_warning->setText(QCoreApplication::translate("QCInputInformationWidget", "请输入TT上限"));
    }

private:
    static QLabel *label(QWidget *parent, const char *name)
    {
        QLabel *l = new QLabel(parent);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    }
    // The qcWarning property is also set on the "*" mark of a row, so one property selector can
    // match both.
    static QLabel *warning(QWidget *parent, const char *name)
    {
        QLabel *l = label(parent, name);
        l->setProperty("qcWarning", true);
        l->setFixedHeight(25);
        return l;
    }
    static QLineEdit *edit(QWidget *parent, const char *name)
    {
        QLineEdit *e = new QLineEdit(parent);
        e->setObjectName(QString::fromLatin1(name));
        e->setFixedHeight(56);
        e->setAlignment(Qt::AlignCenter);
        return e;
    }
    // One item row: name cell with the "*" mark, lower and upper field each over its warning,
    // and the unit.
    QWidget *row(QVBoxLayout *items, const char *key, const char *title, const char *fieldKey, QLineEdit **lower,
                 QLineEdit **upper, QLabel **lowerWarning, QLabel **upperWarning, QLabel **unit)
    {
        // The parent is widget_items, which setupUi must therefore create before the first call.
        QWidget *w = new QWidget(widget_items);
        w->setObjectName(QStringLiteral("widget_") + QString::fromLatin1(key));
        w->setMinimumHeight(131);
        QGridLayout *grid = new QGridLayout(w);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setVerticalSpacing(0);
        QWidget *nameCell = new QWidget(w);
        nameCell->setObjectName(QStringLiteral("widget_name") + QString::fromLatin1(key));
        nameCell->setProperty("qcItemName", true);
        nameCell->setMinimumSize(120, 56);
        QHBoxLayout *nameLayout = new QHBoxLayout(nameCell);
        // The temporary QByteArray lives until the end of the full expression, and label() copies
        // the characters into a QString, so the pointer does not outlive its data.
        QLabel *name = label(nameCell, (QByteArray("label_name") + key).constData());
        name->setText(QString::fromLatin1(title));
        name->setProperty("qcItemTitle", true);
        QLabel *mark = label(nameCell, (QByteArray("label_mark") + key).constData());
        mark->setText(QStringLiteral("*"));
        mark->setProperty("qcWarning", true);
        nameLayout->addWidget(name);
        nameLayout->addWidget(mark);
        const QString field = QString::fromLatin1(fieldKey);
        *lower = edit(w, ("lineEdit_" + field + "Min").toLatin1().constData());
        *upper = edit(w, ("lineEdit_" + field + "Max").toLatin1().constData());
        (*lower)->setMinimumWidth(250);
        (*upper)->setMinimumWidth(250);
        *lowerWarning = warning(w, ("label" + field + "Down_warning").toLatin1().constData());
        *upperWarning = warning(w, ("label" + field + "Up_warning").toLatin1().constData());
        // A non-null unit means the text can change: the label is handed back for showEvent to
        // fill. With null the label stays private to the row and shows "s" for good.
        QLabel *unitLabel = label(w, unit ? "label_fib_unit" : ("label_unit" + field).toLatin1().constData());
        if (unit)
            *unit = unitLabel;
        else
            unitLabel->setText(QStringLiteral("s"));
        unitLabel->setMinimumWidth(60);
        // Columns are name, lower, upper and unit; each warning goes into the second grid row,
        // directly under its own field.
        grid->addWidget(nameCell, 0, 0);
        grid->addWidget(*lower, 0, 1);
        grid->addWidget(*upper, 0, 2);
        grid->addWidget(unitLabel, 0, 3);
        grid->addWidget(*lowerWarning, 1, 1);
        grid->addWidget(*upperWarning, 1, 2);
        items->addWidget(w);
        return w;
    }
};

QCInputInformationWidget::QCInputInformationWidget(QWidget *parent)
    : BaseWidget(parent), ui(new Ui_QCInputInformationWidget)
{
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("QCInputInformationWidget"));
    ui->setupUi(this);
    // Ties each row to its fields, warnings and ini keys. It copies pointers, so it must follow
    // setupUi, and initFace already loops over it. The order here is also the order in which OK
    // checks the rows and joins their ranges in qcRange.
    m_rows = {
        {ui->widget_APTT, ui->lineEdit_APTTMin, ui->lineEdit_APTTMax, ui->labelAPTTDown_warning,
         ui->labelAPTTUp_warning, QStringLiteral("APTTMin"), QStringLiteral("APTTMax")},
        {ui->widget_PT, ui->lineEdit_PTMin, ui->lineEdit_PTMax, ui->labelPTDown_warning, ui->labelPTUp_warning,
         QStringLiteral("PTMin"), QStringLiteral("PTMax")},
        {ui->widget_FIB, ui->lineEdit_FibMin, ui->lineEdit_FibMax, ui->labelFibDown_warning, ui->labelFibUp_warning,
         QStringLiteral("FibMin"), QStringLiteral("FibMax")},
        {ui->widget_TT, ui->lineEdit_TTMin, ui->lineEdit_TTMax, ui->labelTTDown_warning, ui->labelTTUp_warning,
         QStringLiteral("TTMin"), QStringLiteral("TTMax")},
    };
    initFace();
    initKbEvent();
    // The keyboard hook sets its own alignment: the limit fields are centred again.
    for (const ItemRow &row : qAsConst(m_rows)) {
        row.lower->setAlignment(Qt::AlignCenter);
        row.upper->setAlignment(Qt::AlignCenter);
    }
    // Finds pushButton_OK and pushButton_cancel by object name and connects their clicked signals
    // to the slots named after them, so those names must stay in step.
    QMetaObject::connectSlotsByName(this);
    connect(ElecThreadCtrl::getInstance()->elecFrame(), &ElecFrame::sigPullCard, this,
            &QCInputInformationWidget::slotPullCard);
}

QCInputInformationWidget::~QCInputInformationWidget()
{
    delete ui;
}

void QCInputInformationWidget::initFace()
{
    for (const ItemRow &row : qAsConst(m_rows)) {
        // The FIB row is recognised by its field pointer; the other rows get one decimal.
        const QString pattern = row.lower == ui->lineEdit_FibMin ? kTwoDecimals : kOneDecimal;
        // setValidator does not take ownership, so the field is made the validator's parent and
        // deletes it. The validator restrains typing only: text set by readFromIni is not checked
        // against it, and an empty field remains possible, which is why OK tests for that itself.
        row.lower->setValidator(new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive), row.lower));
        row.upper->setValidator(new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive), row.upper));
    }
    // Applies to setText as well, so a longer lot taken from the record would be cut to this
    // length.
    ui->lineEdit_qcLotNumber->setMaxLength(kMaxLotLength);
    ui->pushButton_OK->setIconAndQss(
        QStringLiteral(":/Icon/pushButton_OK_normal.png"), QStringLiteral(":/Icon/pushButton_OK_click.png"),
        QStringLiteral(":/Icon/pushButton_OK_grey.png"), QCoreApplication::translate("QObject", "确定"));
    ui->pushButton_cancel->setIconAndQss(
        QStringLiteral(":/Icon/pushButton_cancel_normal.png"), QStringLiteral(":/Icon/pushButton_cancel_click.png"),
        QStringLiteral(":/Icon/pushButton_cancel_grey.png"), QCoreApplication::translate("QObject", "取消"));
}

void QCInputInformationWidget::showEvent(QShowEvent *event)
{
    const QCTestVar &qc = TestVarSingleton::getInstance()->qcVar;
    // Items are separated by slashes: "FIB" gives 1, "aPTT/PT" gives 2 and "aPTT/PT/FIB/TT" gives
    // 4. An empty name also gives 1.
    const int itemCount = qc.itemName.count(QLatin1Char('/')) + 1;
    LOG_INFO("main", QStringLiteral("itemCount:%1").arg(itemCount));
    // One item shows only FIB, two show aPTT and PT, and any other count shows all four rows.
    ui->widget_APTT->setVisible(itemCount != 1);
    ui->widget_PT->setVisible(itemCount != 1);
    ui->widget_FIB->setVisible(itemCount != 2);
    ui->widget_TT->setVisible(itemCount != 1 && itemCount != 2);
    ui->label_cardLotNumber->setText(qc.cardLot);
    // Offers the lot already in the QC record, the same field that OK writes.
    ui->lineEdit_qcLotNumber->setText(qc.qcLot);
    hideAllWarningLabel();
    // Must come after the setVisible calls above, because it fills only the rows that are not
    // hidden.
    readFromIni();
    // Heating begins while the operator is still typing; the heating page sends the same command
    // again when it shows.
    ElecThreadCtrl::getInstance()->elecFrame()->elecHeatStartCmd(1, kTargetTemp);
    // Read on each show, so a changed unit setting appears the next time the page opens.
    ui->label_fib_unit->setText(Config::readIniPara(QStringLiteral("Personalise"), QStringLiteral("FibUnit"),
                                                    QStringLiteral("g/L"), iniPath()));
    BaseWidget::showEvent(event);
}

void QCInputInformationWidget::hideEvent(QHideEvent *event)
{
    BaseWidget::hideEvent(event);
}

// Returns copies of the table entries in table order. The entries hold pointers, so changing a
// field through a copy changes the real widget.
QList<QCInputInformationWidget::ItemRow> QCInputInformationWidget::visibleRows() const
{
    // Asked of the page's own flags: the page itself may be hidden while its rows are chosen.
    QList<ItemRow> rows;
    for (const ItemRow &row : m_rows) {
        if (!row.widget->isHidden())
            rows.append(row);
    }
    return rows;
}

// Hidden rows keep whatever text they had; they are not read again until a run shows them.
void QCInputInformationWidget::readFromIni()
{
    for (const ItemRow &row : visibleRows()) {
        row.lower->setText(Config::readIniPara(QStringLiteral("QC"), row.minKey, QString(), iniPath()));
        row.upper->setText(Config::readIniPara(QStringLiteral("QC"), row.maxKey, QString(), iniPath()));
    }
}

// Limits of items outside this run are not written, so their stored values survive a run with
// fewer items.
void QCInputInformationWidget::saveToIni()
{
    for (const ItemRow &row : visibleRows())
        Config::writeIniPara(QStringLiteral("QC"), {row.minKey, row.maxKey}, {row.lower->text(), row.upper->text()},
                             iniPath());
}

// Goes through the whole table and not just the visible rows, so a warning left by a run with
// other items cannot reappear with its row.
void QCInputInformationWidget::hideAllWarningLabel()
{
    ui->labelLot_warning->hide();
    for (const ItemRow &row : qAsConst(m_rows)) {
        row.lowerWarning->hide();
        row.upperWarning->hide();
    }
}

// Stops at the first problem and leaves the page open. Nothing is stored until the lot and each
// visible row have passed, so a refused entry changes neither the ini file nor the QC record.
void QCInputInformationWidget::on_pushButton_OK_clicked()
{
    const QString lot = ui->lineEdit_qcLotNumber->text();
    if (lot.isEmpty()) {
        ui->labelLot_warning->show();
        return;
    }
    ui->labelLot_warning->hide();

    QString ranges;
    for (const ItemRow &row : visibleRows()) {
        const QString lower = row.lower->text();
        const QString upper = row.upper->text();
        if (lower.isEmpty()) {
            row.lowerWarning->show();
            return;
        }
        // Clears the warning of an earlier attempt once the field is filled.
        row.lowerWarning->hide();
        if (upper.isEmpty()) {
            row.upperWarning->show();
            return;
        }
        row.upperWarning->hide();
        // Compared as numbers, since as text "9.5" would sort after "30". Equal limits are refused
        // too: 25.0 and 25.0 bring up the message.
        if (!(lower.toFloat() < upper.toFloat())) {
            DialogSingleton::getInstance()->showOkDlg(
                QCoreApplication::translate("QCInputInformationWidget", "上限值必须大于下限值"), BaseDialog::Warning,
                true, true);
            return;
        }
        // With 25 to 35 for aPTT and 11 to 14 for PT the result is "25~35;11~14;", including the
        // last semicolon. It carries no item names, so a reader depends on the row order. Passing
        // both values to one arg() call keeps the first from being searched for place markers.
        ranges += QStringLiteral("%1~%2;").arg(lower, upper);
    }
    saveToIni();
    QCTestVar &qc = TestVarSingleton::getInstance()->qcVar;
    qc.qcLot = lot;
    qc.qcRange = ranges;
    // Emitted last, so the lot and ranges are in the record before the next page can show them.
    emit sigSwithPage(QCHeatingWidgetPage, QVariant());
}

void QCInputInformationWidget::on_pushButton_cancel_clicked()
{
    const int answer = DialogSingleton::getInstance()->showInfoDlg(
        QCoreApplication::translate("QObject", "确定要取消检测吗？"), QCoreApplication::translate("QObject", "确定"),
        QCoreApplication::translate("QObject", "取消"));
    // Only answer 1 leaves the page; with any other answer the entries stay as typed.
    if (answer == 1)
        emit sigSwithPage(QCResultWidgetPage, QVariant());
}

void QCInputInformationWidget::slotPullCard()
{
    if (!isVisible())
        return;
    // showEvent has already started the heater, so a pull on this page must stop it before
    // leaving. The visibility test above leaves pulls during other pages to those pages.
    ElecThreadCtrl::getInstance()->elecFrame()->elecHeatStartCmd(2, kTargetTemp);
    emit sigSwithPage(QCResultWidgetPage, QVariant());
}
