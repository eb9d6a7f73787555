/*
 * Simulates the measurement algorithm in two independent ways. The first replays raw CSV
 * recordings from a USB stick: each file becomes records in the board's data queue, the sample
 * algorithm thread runs on them, and one result line per file goes into a new CSV on the stick.
 * The second takes a card code and four typed channel values and works out result texts and slider
 * values. Both work on shared singletons, so a replay clears the board's queue and stops an
 * algorithm run that is still going. Hiding the page publishes the temporary switches and resets
 * the simulated sample.
 */
#include "Widget/Setting/Production/RNDWidget.h"

#include "Analyse/Sample/SampleAlgoThread.h"
#include "Config/Config.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/TestVarSingleton.h"
#include "Util/QRCode/QRCodeTool.h"
#include "Util/file/CsvFile.h"
#include "Util/file/MVFileInterface.h"
#include "Util/result/ResultInterface.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "log/log.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Fields a CSV line needs: one status, one index, 5 pressures, 5 pump values and 11 LED values, 1
// + 1 + 5 + 5 + 11 = 23. The fixed column numbers in csvLineToRecord rely on this minimum, because
// QList::at must not be called with an index out of range.
const int kMinFields = 23;
// Zero records added behind a recording's last line, with the index counting on.
const int kTrailingRecords = 500;
// Smallest queue that is replayed. The size is taken after the trailing records went in, so they
// count too: 100 usable lines, the last one among them, make 600.
const int kMinQueued = 500;
const int kStickWaitMs = 2000;
const int kWaitStepMs = 100;
const int kStartDelayMs = 10;

ElecFrame *board()
{
    return ElecThreadCtrl::getInstance()->elecFrame();
}

// True when `path` lies inside `root` once both are resolved (links followed).
bool isInside(const QString &path, const QString &root)
{
    // canonicalFilePath returns an empty text for a path that does not exist, so a missing file,
    // folder or root counts as outside.
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // The slash after the root keeps out neighbours that merely begin alike: with the root
    // /media/usb, /media/usb/a.csv is inside and /media/usb2/a.csv is not.
    return !canonicalRoot.isEmpty() && !canonical.isEmpty() &&
           (canonical == canonicalRoot || canonical.startsWith(canonicalRoot + QLatin1Char('/')));
}

} // namespace

// Builds the page's widgets and layouts at fixed positions and keeps plain pointers to them. The
// widgets belong to their Qt parents, the page or a group box, so deleting this object does not
// delete them. setupUi has to run before any pointer is used, as none has an initial value.
class Ui_RNDWidget
{
public:
    QGroupBox *groupBox_3;
    QVBoxLayout *verticalLayout_2;
    QHBoxLayout *horizontalLayout_2;
    QCheckBox *checkBox_closeCamera;
    QCheckBox *checkBox_showVer;
    QCheckBox *checkBox_showDst;
    QGroupBox *groupBox;
    QHBoxLayout *horizontalLayout_5;
    QLabel *label_calc;
    QPushButton *pushButton_calc_csv;
    QGroupBox *groupBox_2;
    QVBoxLayout *verticalLayout;
    QHBoxLayout *horizontalLayout;
    QLabel *label_7;
    QLineEdit *lineEdit_QRCode;
    QPushButton *pushButton_clear;
    QGridLayout *gridLayout;
    QLabel *label_5;
    QComboBox *comboBox_animal;
    QLabel *label_6;
    QLineEdit *lineEdit_itemName;
    QLabel *label;
    QLineEdit *lineEdit_CH_1;
    QLabel *label_2;
    QLineEdit *lineEdit_CH_2;
    QLabel *label_3;
    QLineEdit *lineEdit_CH_3;
    QLabel *label_4;
    QLineEdit *lineEdit_CH_4;
    QLabel *label_result;
    QLabel *label_slider;
    QHBoxLayout *horizontalLayout_6;
    QPushButton *pushButton_calc_ch;

    void setupUi(QWidget *widget)
    {
        // A name set earlier is kept; RNDWidget sets its own before it calls this.
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("RNDWidget"));
        widget->resize(800, 900);
        widget->setMinimumWidth(120);

        groupBox_3 = new QGroupBox(widget);
        groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
        groupBox_3->setGeometry(30, 9, 731, 141);
        verticalLayout_2 = new QVBoxLayout(groupBox_3);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        checkBox_closeCamera = new QCheckBox(groupBox_3);
        checkBox_closeCamera->setObjectName(QStringLiteral("checkBox_closeCamera"));
        horizontalLayout_2->addWidget(checkBox_closeCamera);
        checkBox_showVer = new QCheckBox(groupBox_3);
        checkBox_showVer->setObjectName(QStringLiteral("checkBox_showVer"));
        checkBox_showVer->setMinimumHeight(56);
        horizontalLayout_2->addWidget(checkBox_showVer);
        checkBox_showDst = new QCheckBox(groupBox_3);
        checkBox_showDst->setObjectName(QStringLiteral("checkBox_showDst"));
        checkBox_showDst->setMinimumHeight(56);
        horizontalLayout_2->addWidget(checkBox_showDst);
        verticalLayout_2->addLayout(horizontalLayout_2);

        groupBox = new QGroupBox(widget);
        groupBox->setObjectName(QStringLiteral("groupBox"));
        groupBox->setGeometry(30, 140, 731, 131);
        horizontalLayout_5 = new QHBoxLayout(groupBox);
        horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
        // The row starts 20 px lower than the box's own margin: the box leaves room for a title
        // in the default font only, and the row's label would cover the 28 px title.
        {
            const QMargins margins = horizontalLayout_5->contentsMargins();
            horizontalLayout_5->setContentsMargins(margins.left(), margins.top() + 20, margins.right(),
                                                   margins.bottom());
        }
        label_calc = new QLabel(groupBox);
        label_calc->setObjectName(QStringLiteral("label_calc"));
        label_calc->setAlignment(Qt::AlignCenter);
        label_calc->setMinimumHeight(60);
        label_calc->setMaximumHeight(80);
        horizontalLayout_5->addWidget(label_calc);
        pushButton_calc_csv = new QPushButton(groupBox);
        pushButton_calc_csv->setObjectName(QStringLiteral("pushButton_calc_csv"));
        pushButton_calc_csv->setMinimumSize(200, 60);
        horizontalLayout_5->addWidget(pushButton_calc_csv);

        groupBox_2 = new QGroupBox(widget);
        groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
        groupBox_2->setGeometry(30, 280, 731, 571);
        verticalLayout = new QVBoxLayout(groupBox_2);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        // Moves the first row 30 px down, clear of the box's title.
        verticalLayout->addItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Fixed));
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        label_7 = new QLabel(groupBox_2);
        label_7->setObjectName(QStringLiteral("label_7"));
        horizontalLayout->addWidget(label_7);
        lineEdit_QRCode = new QLineEdit(groupBox_2);
        lineEdit_QRCode->setObjectName(QStringLiteral("lineEdit_QRCode"));
        lineEdit_QRCode->setMinimumSize(150, 60);
        horizontalLayout->addWidget(lineEdit_QRCode);
        pushButton_clear = new QPushButton(groupBox_2);
        pushButton_clear->setObjectName(QStringLiteral("pushButton_clear"));
        pushButton_clear->setMinimumSize(120, 60);
        horizontalLayout->addWidget(pushButton_clear);
        verticalLayout->addLayout(horizontalLayout);

        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        label_5 = new QLabel(groupBox_2);
        label_5->setObjectName(QStringLiteral("label_5"));
        gridLayout->addWidget(label_5, 0, 0);
        comboBox_animal = new QComboBox(groupBox_2);
        comboBox_animal->setObjectName(QStringLiteral("comboBox_animal"));
        // Four empty entries make room for the texts: retranslateUi sets them by index, which
        // works only for entries that exist.
        comboBox_animal->addItems({QString(), QString(), QString(), QString()});
        gridLayout->addWidget(comboBox_animal, 0, 1, 1, 2);
        label_6 = new QLabel(groupBox_2);
        label_6->setObjectName(QStringLiteral("label_6"));
        gridLayout->addWidget(label_6, 0, 3, 1, 2);
        lineEdit_itemName = new QLineEdit(groupBox_2);
        lineEdit_itemName->setObjectName(QStringLiteral("lineEdit_itemName"));
        // Output only: the text comes from the decoded card code.
        lineEdit_itemName->setEnabled(false);
        gridLayout->addWidget(lineEdit_itemName, 0, 5);
        label = new QLabel(groupBox_2);
        label->setObjectName(QStringLiteral("label"));
        gridLayout->addWidget(label, 1, 0);
        lineEdit_CH_1 = new QLineEdit(groupBox_2);
        lineEdit_CH_1->setObjectName(QStringLiteral("lineEdit_CH_1"));
        gridLayout->addWidget(lineEdit_CH_1, 1, 1, 1, 2);
        label_2 = new QLabel(groupBox_2);
        label_2->setObjectName(QStringLiteral("label_2"));
        gridLayout->addWidget(label_2, 1, 3, 1, 2);
        lineEdit_CH_2 = new QLineEdit(groupBox_2);
        lineEdit_CH_2->setObjectName(QStringLiteral("lineEdit_CH_2"));
        gridLayout->addWidget(lineEdit_CH_2, 1, 5);
        label_3 = new QLabel(groupBox_2);
        label_3->setObjectName(QStringLiteral("label_3"));
        gridLayout->addWidget(label_3, 2, 0);
        lineEdit_CH_3 = new QLineEdit(groupBox_2);
        lineEdit_CH_3->setObjectName(QStringLiteral("lineEdit_CH_3"));
        gridLayout->addWidget(lineEdit_CH_3, 2, 1, 1, 2);
        label_4 = new QLabel(groupBox_2);
        label_4->setObjectName(QStringLiteral("label_4"));
        gridLayout->addWidget(label_4, 2, 3, 1, 2);
        lineEdit_CH_4 = new QLineEdit(groupBox_2);
        lineEdit_CH_4->setObjectName(QStringLiteral("lineEdit_CH_4"));
        gridLayout->addWidget(lineEdit_CH_4, 2, 5);
        verticalLayout->addLayout(gridLayout);

        label_result = new QLabel(groupBox_2);
        label_result->setObjectName(QStringLiteral("label_result"));
        label_result->setAlignment(Qt::AlignCenter);
        label_result->setMinimumHeight(60);
        verticalLayout->addWidget(label_result);
        label_slider = new QLabel(groupBox_2);
        label_slider->setObjectName(QStringLiteral("label_slider"));
        label_slider->setAlignment(Qt::AlignCenter);
        label_slider->setMinimumHeight(60);
        verticalLayout->addWidget(label_slider);
        horizontalLayout_6 = new QHBoxLayout();
        horizontalLayout_6->setObjectName(QStringLiteral("horizontalLayout_6"));
        horizontalLayout_6->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        pushButton_calc_ch = new QPushButton(groupBox_2);
        pushButton_calc_ch->setObjectName(QStringLiteral("pushButton_calc_ch"));
        pushButton_calc_ch->setMinimumSize(200, 60);
        horizontalLayout_6->addWidget(pushButton_calc_ch);
        horizontalLayout_6->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout->addLayout(horizontalLayout_6);

        retranslateUi(widget);
        // Connects slots by object name, for example on_pushButton_clear_clicked to the clicked
        // signal of pushButton_clear. It has to come after the widgets are created and named, and
        // renaming a button without its slot would silently cut the connection.
        QMetaObject::connectSlotsByName(widget);
    }

    void retranslateUi(QWidget *widget)
    {
        widget->setWindowTitle(QStringLiteral("Form"));
        groupBox_3->setTitle(QStringLiteral("临时设置"));
        checkBox_closeCamera->setText(QStringLiteral("关闭摄像头"));
        checkBox_showVer->setText(QStringLiteral("显示小版本号"));
        checkBox_showDst->setText(QStringLiteral("显示夏令时标志"));
        groupBox->setTitle(QStringLiteral("震荡算法"));
        label_calc->setText(QStringLiteral("准备"));
        pushButton_calc_csv->setText(QStringLiteral("原始算法模拟"));
        groupBox_2->setTitle(QStringLiteral("后级处理算法"));
        label_7->setText(QStringLiteral("二维码"));
        pushButton_clear->setText(QStringLiteral("清除"));
        // The only text here that goes through the translator; the others are fixed Chinese.
        label_5->setText(QCoreApplication::translate("RNDWidget", "动物类型"));
        // An entry's position is the number stored as the sample's animalType: 0 cat, 1 dog, 2
        // horse, 3 other. Changing the order changes the animal that is calculated.
        comboBox_animal->setItemText(0, QStringLiteral("猫"));
        comboBox_animal->setItemText(1, QStringLiteral("狗"));
        comboBox_animal->setItemText(2, QStringLiteral("马"));
        comboBox_animal->setItemText(3, QStringLiteral("其它"));
        label_6->setText(QStringLiteral("项目"));
        label->setText(QStringLiteral("CH1"));
        label_2->setText(QStringLiteral("CH2"));
        label_3->setText(QStringLiteral("CH3"));
        label_4->setText(QStringLiteral("CH4"));
        label_result->setText(QStringLiteral("结果"));
        label_slider->setText(QStringLiteral("游标"));
        pushButton_calc_ch->setText(QStringLiteral("后级算法模拟"));
    }
};

RNDWidget::RNDWidget(QWidget *parent) : BaseWidget(parent), ui(new Ui_RNDWidget)
{
    setObjectName(QStringLiteral("RNDWidget"));
    ui->setupUi(this);
    // Has to come before removeEventFilter below, which can only take off a filter that is already
    // installed.
    initKbEvent();
    initCheckBoxSelectStyle();
    initComboBoxStyle();
    // The card code comes from a code reader acting as a keyboard: no on-screen keyboard for it.
    ui->lineEdit_QRCode->removeEventFilter(this);
    // Plain decimals only: "12" and "12.5" match, "-3", ".5" and "1e3" do not. A validator still
    // lets an empty or half-typed text such as "12." stand in the field, so the calculation tests
    // each value again. Each validator has its field as parent and is deleted with it.
    const QRegularExpression number(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    for (QLineEdit *edit : {ui->lineEdit_CH_1, ui->lineEdit_CH_2, ui->lineEdit_CH_3, ui->lineEdit_CH_4})
        edit->setValidator(new QRegularExpressionValidator(number, edit));
}

RNDWidget::~RNDWidget()
{
    // A replay run still going uses the page's host: it ends before the host goes.
    if (m_replayRunning) {
        SampleAlgoThread::getInstance()->stopThread();
        // Waits without a limit, unlike runReplay: the thread was given a pointer to m_algoApi, a
        // member of this page, and must have ended before that member is destroyed.
        SampleAlgoThread::getInstance()->wait();
    }
    delete ui;
}

void RNDWidget::showEvent(QShowEvent *event)
{
    BaseWidget::showEvent(event);
}

void RNDWidget::hideEvent(QHideEvent *event)
{
    TestVarSingleton *var = TestVarSingleton::getInstance();
    // The switches take effect when the page is hidden, not when they are ticked, since this is
    // where the page hands them over.
    var->closeCamera = ui->checkBox_closeCamera->isChecked();
    var->showMinorVer = ui->checkBox_showVer->isChecked();
    var->showDst = ui->checkBox_showDst->isChecked();
    if (var->closeCamera)
        LOG_INFO("main", QStringLiteral("camera bypass on: scans answer with the built-in card code"));

    // Clears what the result simulation put into the shared sample, so the simulated card, item,
    // animal and results do not outlast the page's display.
    SampleTestVar &test = var->sampleVar;
    test.qrCodeInfo.init();
    test.itemName.clear();
    test.animalType = eNoneAnimal;
    test.results.clear();
    BaseWidget::hideEvent(event);
}

void RNDWidget::warn(const QString &text)
{
    DialogSingleton::getInstance()->showOkDlg(text, BaseDialog::Warning, true, true);
}

// ---- replay -------------------------------------------------------------------------------

bool RNDWidget::csvLineToRecord(const QString &line, SampleRawData &record)
{
    // Empty fields are kept so that later columns do not move: "0,17,,5" splits into four fields,
    // the third of them empty.
    const QStringList fields = line.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (fields.size() < kMinFields)
        return false;
    // A field that is not a whole number reads as 0; only too few fields make a line fail.
    const auto number = [&fields](int column) { return fields.at(column).toInt(nullptr, 10); };
    SampleRawData out;
    out.status = number(0);
    const int index = number(1);
    // Columns 2 to 6 hold the pressures, 7 to 11 the pump values and 12 to 22 the LED values;
    // further columns are ignored. Each pressure is stored as a pair with the line's index, so all
    // five pairs of a record share it.
    for (int ch = 0; ch < 5; ++ch)
        out.pressureList.append(qMakePair(index, double(fields.at(2 + ch).toFloat())));
    for (int pump = 0; pump < 5; ++pump)
        out.pwmList.append(number(7 + pump));
    for (int led = 0; led < 11; ++led)
        out.ledList.append(number(12 + led));
    // Written only on success, so a refused line leaves the caller's record as it was.
    record = out;
    return true;
}

SampleRawData RNDWidget::trailingRecord(int index)
{
    // Has the same list sizes as a parsed line, 5 pressures, 5 pump values and 11 LED values, so
    // code that indexes the lists can treat both kinds alike. The status is not set here.
    SampleRawData record;
    for (int ch = 0; ch < 5; ++ch)
        record.pressureList.append(qMakePair(index, 0.0));
    for (int pump = 0; pump < 5; ++pump)
        record.pwmList.append(0);
    for (int led = 0; led < 11; ++led)
        record.ledList.append(0);
    return record;
}

QString RNDWidget::outputLine(const QString &fileName, const ResutlParam &param)
{
    QString name = fileName;
    // A comma in the file name would add a column and a line break would split the row, so commas
    // and control characters become underscores.
    for (QChar &c : name) {
        if (c == QLatin1Char(',') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    // Three columns: name, results, error codes. The values inside a column are each followed by a
    // semicolon, so the number of channels does not change the number of columns. The name
    // "a,b.csv" with results 1.5 and 2 and codes 0 and 3 gives
    // "a_b.csv,1.50000000;2.00000000;,0;3;".
    QString line = name + QLatin1Char(',');
    for (double value : param.chResults)
        line += QString::number(value, 'f', 8) + QLatin1Char(';');
    line += QLatin1Char(',');
    for (int code : param.chErrCodes)
        line += QString::number(code) + QLatin1Char(';');
    return line;
}

void RNDWidget::on_pushButton_calc_csv_clicked()
{
    LOG_INFO("main", QStringLiteral("on_pushButton_calc_csv_clicked"));
    ui->pushButton_calc_csv->setEnabled(false);
    // The handler returns first, which lets the disabled button be repainted before the long run
    // begins. With the page as context, the call is dropped if the page is deleted in the
    // meantime.
    QTimer::singleShot(kStartDelayMs, this, &RNDWidget::calc_csv);
}

int RNDWidget::queueFile(const QString &path)
{
    // Removes what an earlier file or measurement left, so that the replay and the queue size
    // concern this file alone.
    board()->clearDataQueue();
    const QStringList lines = CsvFile::getInstance()->readCsvFile(path);
    LOG_INFO("main", QStringLiteral("csvDataList size:%1").arg(lines.size()));
    if (lines.isEmpty())
        return 0;
    for (const QString &line : lines) {
        SampleRawData record;
        // Lines with fewer than 23 fields are left out and the rest of the file is still used.
        if (csvLineToRecord(line, record))
            board()->setDataToQueue(record);
    }
    SampleRawData last;
    // The trailing records count on from the last line: a file that ends at index 1200 gets 1201
    // to 1700. When the last line does not parse there is no index to go on from, and none are
    // added. A parsed record has five pressure pairs, so first() finds one.
    if (csvLineToRecord(lines.last(), last)) {
        const int lastIndex = last.pressureList.first().first;
        for (int n = 1; n <= kTrailingRecords; ++n)
            board()->setDataToQueue(trailingRecord(lastIndex + n));
    }
    // The number of lines read, not of records queued; the caller asks the board for the queue
    // size separately.
    return lines.size();
}

bool RNDWidget::runReplay()
{
    SampleAlgoThread *thread = SampleAlgoThread::getInstance();
    if (thread->isRunning()) {
        // Asked to stop and given a bounded time: a terminated run could leave the board link's
        // sample-list lock held.
        LOG_INFO("main", QStringLiteral("measurement thread still running: stopped"));
        thread->stopThread();
        // After a false return nothing was started and m_algoApi has no result for the current
        // file, so the caller must not write a line from it.
        if (!thread->wait(kThreadStopWaitMs)) {
            LOG_INFO("main", QStringLiteral("measurement thread did not stop: no run"));
            return false;
        }
    }
    // The destructor reads this flag to learn whether it has a run to end, so it is raised before
    // the thread starts and lowered only after the thread has finished.
    m_replayRunning = true;
    thread->startThread(&m_algoApi, 4, true);
    while (thread->isRunning())
        Config::msSleep(kWaitStepMs);
    m_replayRunning = false;
    return true;
}

// Does the whole batch: find the stick, collect the files, replay them one by one and save the
// lines. The click handler has disabled the button, so each way out of this method must enable it
// again.
void RNDWidget::calc_csv()
{
    ui->label_calc->setText(QStringLiteral("正在查找U盘,请稍候..."));
    const QString stick = MVFileInterface::getUdiskPath(kStickWaitMs);
    if (stick.isEmpty()) {
        ui->pushButton_calc_csv->setEnabled(true);
        warn(QStringLiteral("无法找到U盘"));
        return;
    }
    ui->label_calc->setText(QStringLiteral("正在查找原始数据,请稍候..."));
    // Joined without a separator, here and in the target name, so the stick's path has to end in a
    // slash: "/media/usb/" gives "/media/usb/CalcCsv".
    const QString folder = stick + QStringLiteral("CalcCsv");
    QStringList files;
    // The folder itself may be a link: nothing outside the stick is read.
    if (isInside(folder, stick)) {
        // Each file is tested by itself as well, because a link inside the folder can point
        // outside the stick.
        for (const QString &file : MVFileInterface::findFile(folder, QString(), QStringLiteral("*.csv"), true)) {
            if (isInside(file, stick))
                files.append(file);
        }
    }
    if (files.isEmpty()) {
        ui->pushButton_calc_csv->setEnabled(true);
        warn(QStringLiteral("没有可计算的csv文件"));
        return;
    }
    const int count = files.size();
    LOG_INFO("main", QStringLiteral("Csv file count:%1").arg(count));

    QStringList out;
    int done = 0;
    for (const QString &file : qAsConst(files)) {
        // Counted before a file can be skipped, so the progress shows files tried, not files
        // calculated: with 5 files of which 2 are skipped, the label ends at 5/5 and the output
        // has 3 lines.
        ++done;
        const QString name = QFileInfo(file).fileName();
        LOG_INFO("main", name);
        ui->label_calc->setText(QStringLiteral("正在计算 %1/%2").arg(done).arg(count));
        LOG_INFO("algo", name);
        if (queueFile(file) == 0)
            continue;
        const int queued = board()->dataQueueSize();
        LOG_INFO("main", QStringLiteral("QueueSize:%1").arg(queued));
        if (queued < kMinQueued)
            continue;
        if (!runReplay())
            continue;
        // Taken right after the run, before the next file's replay uses the same m_algoApi.
        out.append(outputLine(name, m_algoApi.lastResult()));
    }

    // The time in the name, down to the second, keeps the results of separate runs apart. The file
    // goes beside the CalcCsv folder, not into it, so a later run does not pick it up as input.
    const QString target =
        stick + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")) + QStringLiteral("_calc.csv");
    // Also called when no file gave a result; the list is then empty.
    CsvFile::getInstance()->saveCsvInThread(target, out);
    ui->label_calc->setText(QStringLiteral("计算完成 %1/%2").arg(done).arg(count));
    ui->pushButton_calc_csv->setEnabled(true);
    LOG_INFO("main", QStringLiteral("Sim calc csv end:%1").arg(done));
}

// ---- result simulation --------------------------------------------------------------------

QString RNDWidget::itemTextOf(const QString &projectName)
{
    // The number of dashes in the project name decides: more than two, as in "A-B-C-D", gives the
    // four-part text, exactly one, as in "A-B", gives the pair, and any other count gives FIB.
    const int dashes = projectName.count(QLatin1Char('-'));
    if (dashes > 2)
        return QStringLiteral("aPTT/PT/FIB/TT");
    if (dashes == 1)
        return QStringLiteral("aPTT/PT");
    return QStringLiteral("FIB");
}

void RNDWidget::on_pushButton_calc_ch_clicked()
{
    // Cleared before the first test, so that no early return leaves the figures of an earlier
    // input on the page.
    ui->label_result->clear();
    ui->label_slider->clear();
    const QString code = ui->lineEdit_QRCode->text();
    if (code.isEmpty()) {
        warn(QStringLiteral("请输入二维码"));
        return;
    }
    LOG_INFO("main", QStringLiteral("decodeString code:") + code);
    TestCardQRcodeInfo info;
    // Decoded into a local object, so a code that cannot be read leaves the shared sample
    // unchanged.
    if (!QRCodeTool().parseQRcode(code, info)) {
        warn(QCoreApplication::translate("RNDWidget", "解析二维码错误"));
        return;
    }
    info.printAll();
    const QString item = itemTextOf(info.itemName);
    ui->lineEdit_itemName->setText(item);

    // Card, item and animal have to be in the sample before getResultInfoList is called, because
    // that call receives the sample as its argument.
    SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
    test.qrCodeInfo = info;
    test.itemName = item;
    test.animalType = ui->comboBox_animal->currentIndex();

    QList<double> values;
    for (QLineEdit *edit : {ui->lineEdit_CH_1, ui->lineEdit_CH_2, ui->lineEdit_CH_3, ui->lineEdit_CH_4}) {
        const float value = edit->text().toFloat();
        // The negated test also refuses a value that is not a number. An empty field reads as 0
        // and is refused too, so all four channels must be filled in, even for a card with a
        // single item.
        if (!(value > 0.0f)) {
            warn(QCoreApplication::translate("RNDWidget", "输入值无效"));
            return;
        }
        values.append(double(value));
    }
    AlgorithmApiImpl().calcEquResult(values);

    QList<float> results;
    QStringList texts;
    if (!ResultInterface::getInstance()->getResultInfoList<SampleTestVar>(test, values, results, texts)) {
        warn(QCoreApplication::translate("RNDWidget", "输入值无效"));
        return;
    }
    // Stored before the sliders are worked out: if that step fails, the sample keeps the texts
    // while both labels stay empty. The labels are filled only once both steps have succeeded, so
    // they belong to the same input.
    test.results = texts;
    QStringList sliders;
    if (!ResultInterface::getInstance()->getSliderValues(results, sliders)) {
        warn(QCoreApplication::translate("RNDWidget", "计算游标失败"));
        return;
    }
    ui->label_result->setText(texts.join(QLatin1Char(';')));
    ui->label_slider->setText(sliders.join(QLatin1Char(';')));
}

void RNDWidget::on_pushButton_clear_clicked()
{
    // Empties the code field alone; the channel values, the animal and the last results stay for
    // the next card.
    ui->lineEdit_QRCode->clear();
}
