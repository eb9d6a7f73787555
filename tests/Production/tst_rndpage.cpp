// The R&D page shown alone in a test host with the sandbox's USB stick: the CSV replay through
// the offline measurement (column mapping, padding records, the result file), the result
// simulation through the card equations and result forming, and the flags set when it hides.

#include "../Analyse/SignalModel.h"
#include "../Copy/UsbFixture.h"
#include "../DetectStart/PageHost.h"
#include "Analyse/Sample/SampleAlgoThread.h"
#include "Database/SqlInit.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/TestVarSingleton.h"
#include "Keyboard/GlobalKeyboard.h"
#include "LogLines.h"
#include "Platform/Platform.h"
#include "Resource/EmbeddedResources.h"
#include "TestFiles.h"
#include "TestSandbox.h"
#include "Util/QRCode/QRCodeTool.h"
#include "Util/file/CsvFile.h"
#include "Widget/Setting/Production/RNDWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QValidator>
#include <QtTest>

#include <cmath>

namespace {

using Files = QMap<QString, QByteArray>; // stick-relative path -> content

QString stickRoot()
{
    return UsbFixture::stick();
}

// The answer must be checked by the caller. The tests wrap each call in QVERIFY, because a stick
// that did not go in or out would make every later check meaningless.
bool stickTool(const QStringList &args)
{
    return UsbFixture::tool(args);
}

// A data line of the raw-data CSV's 37 columns, sample index `index`, a pressure wave on ch1-4.
QByteArray dataLine(int index, double pressure = 0.0)
{
    // Builds 37 fields in column order: 2 for status and index, 5 pressures, 21 equal integers, 1
    // heater value, 5 pump values and 3 closing ones. The replay reads by position, so a field
    // added or dropped here shifts everything after it.
    QStringList f{"5", QString::number(index)};
    for (int ch = 0; ch < 5; ++ch)
        f.append(QString::number(ch < 4 ? pressure : 0.0, 'g', 6));
    // 5 PWM, 11 LED and 5 further integer columns. The first 16 of these 21 end at field 23, the
    // last one the replay needs to accept a line.
    for (int i = 0; i < 5 + 11 + 5; ++i)
        f.append("7");
    f.append("37.5");
    for (int i = 0; i < 5; ++i)
        f.append("3.3");
    f << "25"
      << "101"
      << "24.5";
    return f.join(',').toUtf8();
}

// Gives `count` good lines with indexes from 10000 upwards and a sine of amplitude 100 that
// repeats about every 31 samples. `last` is added as it stands, so a caller can end the file with
// a malformed line: dataLines(100, "1,2,3") has 101 lines.
QByteArray dataLines(int count, const QByteArray &last = QByteArray())
{
    QList<QByteArray> lines;
    for (int i = 0; i < count; ++i)
        lines.append(dataLine(10000 + i, 100.0 * std::sin(i / 5.0)));
    if (!last.isEmpty())
        lines.append(last);
    // The closing newline does not count as a line for the replay: 100 lines written this way are
    // logged as "csvDataList size:100".
    return lines.join('\n') + '\n';
}

// The board records of a run with four clotting channels, the pump and LED fields filled as the
// board sends them, written by the program's raw-data writer.
QByteArray recordedRun(const QList<double> &times)
{
    // One wave per entry of `times`, in channel order, so the caller can compare result n with
    // time n.
    QList<signalmodel::Wave> waves;
    for (double t : times)
        waves.append(signalmodel::SimChannel::make(signalmodel::SimChannel::Block, t, 600));
    QList<SampleRawData> records = signalmodel::records(waves, 2000);
    // The loop has to take references, since the fields are filled in place. The LED values are
    // appended while the other lists are assigned, so the count of eleven relies on the records
    // arriving with an empty ledList.
    for (SampleRawData &r : records) {
        r.pwmList = {1, 2, 3, 4, 5};
        for (int led = 0; led < 11; ++led)
            r.ledList.append(1000 + led);
        r.statusList = {0, 0, 0, 0, 0};
        r.pumpVolList = {3.3, 3.3, 3.3, 3.3, 3.3};
        r.heatTemp = 37.5;
    }
    // The file is written in the sandbox's tmp folder and handed back as bytes. That way a run can
    // be recorded while no stick is in, and stageStick() places it afterwards.
    const QString path = TestSandbox::current()->root() + "/tmp/recorded.csv";
    QDir().mkpath(QFileInfo(path).path());
    CsvFile::getInstance()->saveRawCsv(path, records);
    return TestFiles::read(path);
}

// Bare file names in name order, without the path; callers put stickRoot() in front again. Only
// the stick's top folder is searched.
QStringList outputFiles()
{
    return QDir(stickRoot()).entryList({"*_calc.csv"}, QDir::Files, QDir::Name);
}

// A card code: lot `lot` (10 characters), one 6-digit group per parameter, the code date.
QString cardCode(const QString &lot, const QStringList &groups)
{
    // No separators: the length is 10 + 6 per group + 8. Five groups give 48 characters, three
    // give 36.
    return lot + groups.join(QString()) + "20260105";
}

} // namespace

// All cases share one page, one dialog watcher and the TestVarSingleton record. init() brings back
// the page, an empty dialog list and a pulled stick before each data row; anything else a case
// changes, such as the flags or the test record, it has to set up or restore itself.
class TestRndPage : public QObject
{
    Q_OBJECT

    PageHost *host = nullptr;
    // Made by host->add() and only borrowed here; cleanupTestCase() deletes the host and not the
    // page.
    RNDWidget *page = nullptr;
    DialogWatcher *dialogs = nullptr;
    QWidget *keyboard = nullptr;

    // Children are looked up by object name, so renaming a widget on the page breaks the test at
    // run time and not when it is built. The warning names the child that was not found before
    // null is returned.
    template <class T> T *child(const char *name)
    {
        T *w = page->findChild<T *>(name);
        if (!w)
            qWarning("no child %s", name);
        return w;
    }
    QLabel *label(const char *name) { return child<QLabel>(name); }
    QLineEdit *edit(const char *name) { return child<QLineEdit>(name); }
    QPushButton *button(const char *name) { return child<QPushButton>(name); }

    // 47 is the number the page was added under in initTestCase(). A failed QVERIFY here leaves
    // only this helper; the calling test goes on, though it is marked as failed.
    void showPage()
    {
        host->switchTo(47);
        QVERIFY(page->isVisible());
    }
    // Page 1 is a plain BaseWidget that exists only so that the host has something to switch to,
    // which makes the R&D page hide.
    void hidePage() { host->switchTo(1); }

    // The stick goes in first, since the files are written below its root. init() has pulled it,
    // so a case that needs a stick must call this before replay().
    void stageStick(const Files &files)
    {
        QVERIFY(stickTool({"insert"}));
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            TestFiles::write(stickRoot() + "/" + it.key(), it.value());
    }

    // Presses the replay button and waits for the replay to end; the texts `label_calc` showed.
    QStringList replay()
    {
        QStringList shown;
        QTimer sampler;
        sampler.setInterval(5);
        // Records a text only when it differs from the last one, so `shown` is the sequence of
        // label texts and not one entry per tick. The lambda captures locals by reference, which
        // holds because the sampler is destroyed when this function returns.
        connect(&sampler, &QTimer::timeout, [&] {
            const QString text = label("label_calc")->text();
            if (shown.isEmpty() || shown.last() != text)
                shown.append(text);
        });
        sampler.start();
        QTest::mouseClick(button("pushButton_calc_csv"), Qt::LeftButton);
        // The QTRY and QCOMPARE macros leave with a plain `return;`, which does not compile in a
        // function that returns a value, hence the void lambda. After a timeout the function still
        // goes on. The wait relies on the click having disabled the button already; an enabled
        // button ends it at once.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(button("pushButton_calc_csv")->isEnabled(), 60000); }();
        // The last text can be set after the sampler's last tick and just before the button is
        // enabled again, so it is added here if it was missed.
        if (shown.isEmpty() || shown.last() != label("label_calc")->text())
            shown.append(label("label_calc")->text());
        return shown;
    }

    // The one result file on the stick, checked as GB2312 text by iconv; its text.
    QString resultFile()
    {
        const QStringList names = outputFiles();
        [&] { QCOMPARE(names.size(), 1); }();
        // The failed comparison above only left its lambda. Without this return, first() would be
        // called on a list that may be empty.
        if (names.size() != 1)
            return QString("<no file>");
        [&] {
            QVERIFY2(QRegularExpression("^\\d{8}_\\d{6}_calc\\.csv$").match(names.first()).hasMatch(),
                     qPrintable(names.first()));
        }();
        QProcess iconv;
        // iconv exits with a nonzero code on bytes that are not valid GB2312, so the exit code is
        // the encoding check and its output is the text to compare.
        iconv.start("iconv", {"-f", "GB2312", "-t", "UTF-8", stickRoot() + "/" + names.first()});
        [&] {
            QVERIFY(iconv.waitForFinished(10000));
            QCOMPARE(iconv.exitCode(), 0);
        }();
        const QByteArray text = iconv.readAllStandardOutput();
        // Lines are separated, not terminated, by newlines. replayFiles() depends on this:
        // splitting at '\n' then gives exactly one entry per result line.
        [&] { QVERIFY(!text.endsWith('\n')); }();
        return QString::fromUtf8(text);
    }

private slots:
    void initTestCase()
    {
        EmbeddedResources::init();
        spdlog_init();
        sqlInit("MV410.db");
        host = new PageHost;
        page = host->add<RNDWidget>(47);
        host->add<BaseWidget>(1);
        host->show();
        dialogs = new DialogWatcher;
        // A plain widget registered as the global keyboard, so that keyboardOnPress() can tell
        // from its visibility whether a press opened the keyboard.
        keyboard = new QWidget;
        keyboard->setObjectName("TestKeyBoard");
        keyboard->resize(800, 300);
        GlobalKeyboard::GetInstance()->setKeyboard(keyboard);
        showPage();
        QCOMPARE(page->size(), QSize(800, 900));
        QCOMPARE(label("label_calc")->text(), QString::fromUtf8("准备"));
        QCOMPARE(child<QComboBox>("comboBox_animal")->count(), 4);
        QVERIFY(!edit("lineEdit_itemName")->isEnabled());
        // The boxes start unticked, and flagsOnHide() puts them back to this state after each of
        // its rows.
        for (const char *box : {"checkBox_closeCamera", "checkBox_showVer", "checkBox_showDst"})
            QVERIFY(!child<QCheckBox>(box)->isChecked());
    }
    void cleanupTestCase()
    {
        delete dialogs;
        delete host;
        delete keyboard;
        // Gives a measurement thread that is still finishing up to 5 s to end before the logger is
        // shut down, so that it does not log into a closed one.
        SampleAlgoThread::getInstance()->wait(5000);
        spdlog_deinit();
    }
    // Qt Test calls this before every data row, not just once per test function. The page is shown
    // again because a case may have left it hidden, and the stick is pulled so that files and
    // results of one row cannot reach the next.
    void init()
    {
        dialogs->seen.clear();
        showPage();
        QVERIFY(stickTool({"pull"}));
    }

    // The page's look comes from the application sheet, also under a tab's object name.
    void lookFromTheSheet_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::newRow("page 47") << "RNDWidget";
        QTest::newRow("production tab") << "tab_algo";
    }
    void lookFromTheSheet()
    {
        QFETCH(QString, objectName);
        RNDWidget other;
        other.setObjectName(objectName);
        other.show();
        // The application sheet sets the font when the widget is polished for showing, so the
        // pixel size is read only once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        // An empty sheet on the widget itself shows that the 28 pixels checked below come from
        // outside it.
        QVERIFY(other.styleSheet().isEmpty());
        for (const char *name : {"label_calc", "label_result", "label_5", "pushButton_calc_csv"}) {
            auto *w = other.findChild<QWidget *>(name);
            QVERIFY2(w && w->font().pixelSize() == 28, name);
        }
    }

    // ---- replay -------------------------------------------------------------------------

    void columnMapping_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QList<int>>("ints");     // status, index
        QTest::addColumn<QList<double>>("press"); // ch1..ch5
        QTest::addColumn<QList<int>>("pwm");
        QTest::addColumn<QList<int>>("led");
        // Each LED value equals its field number, as do the PWM values 7 to 11, so a mapping that
        // is off by one column shows up directly in the comparison.
        const QList<int> leds{12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
        QStringList full{"3", "10042", "1.5", "-2.25", "3", "4", "5.5", "7", "8", "9", "10", "11"};
        for (int v : leds)
            full.append(QString::number(v));
        QTest::newRow("23 fields") << full.join(',') << true << QList<int>{3, 10042}
                                   << QList<double>{1.5, -2.25, 3, 4, 5.5} << QList<int>{7, 8, 9, 10, 11} << leds;
        QStringList longer = full;
        longer << "1"
               << "2"
               << "37.5"
               << "9"
               << "9"
               << "9"
               << "9"
               << "9"
               << "25"
               << "101"
               << "24.5"
               << "x";
        QTest::newRow("longer line") << longer.join(',') << true << QList<int>{3, 10042}
                                     << QList<double>{1.5, -2.25, 3, 4, 5.5} << QList<int>{7, 8, 9, 10, 11} << leds;
        // One field short of the 23 needed. The line is refused as a whole and not filled up with
        // zeros.
        QTest::newRow("22 fields") << full.mid(0, 22).join(',') << false << QList<int>() << QList<double>()
                                   << QList<int>() << QList<int>();
        QStringList header{"status", "index"};
        for (int i = 1; i <= 5; ++i)
            header << QString("ch%1").arg(i);
        for (int i = 1; i <= 5; ++i)
            header << QString("pwm%1").arg(i);
        for (int i = 1; i <= 11; ++i)
            header << QString("led%1").arg(i);
        // Column names do not parse as numbers and become 0, but with 23 fields the line is still
        // taken. A header therefore enters the replay as an all-zero record.
        QTest::newRow("header line") << header.join(',') << true << QList<int>{0, 0} << QList<double>{0, 0, 0, 0, 0}
                                     << QList<int>{0, 0, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        // A field that is empty or not fully numeric counts as 0 and does not spoil its
        // neighbours: "12x" gives index 0 and not 12, and "abc" clears only the second PWM value.
        QStringList empties = full;
        empties[0] = "";
        empties[1] = "12x";
        empties[3] = "";
        empties[8] = "abc";
        QTest::newRow("empty and bad fields")
            << empties.join(',') << true << QList<int>{0, 0} << QList<double>{1.5, 0, 3, 4, 5.5}
            << QList<int>{7, 0, 9, 10, 11} << leds;
        QTest::newRow("parameter line") << "a=1,b=2,c=3,d=4,e=5,f=6,g=7,h=8,i=9,j=10" << false << QList<int>()
                                        << QList<double>() << QList<int>() << QList<int>();
    }
    void columnMapping()
    {
        QFETCH(QString, line);
        QFETCH(bool, taken);
        SampleRawData record;
        // A marker to show that a refused line leaves the record untouched.
        record.status = -7;
        QCOMPARE(RNDWidget::csvLineToRecord(line, record), taken);
        if (!taken) {
            QCOMPARE(record.status, -7);
            return;
        }
        QFETCH(QList<int>, ints);
        QFETCH(QList<double>, press);
        QCOMPARE(record.status, ints.at(0));
        QCOMPARE(record.pressureList.size(), 5);
        for (int ch = 0; ch < 5; ++ch) {
            // The one sample index of the line is repeated as the first half of every channel's
            // pair.
            QCOMPARE(record.pressureList.at(ch).first, ints.at(1));
            QCOMPARE(record.pressureList.at(ch).second, press.at(ch));
        }
        QTEST(record.pwmList, "pwm");
        QTEST(record.ledList, "led");
        // Fields after the 23rd are not read. The "longer line" row carries values for them, and
        // the record must still hold its defaults.
        QVERIFY(record.statusList.isEmpty());
        QVERIFY(record.pumpVolList.isEmpty());
        QCOMPARE(record.heatTemp, 0.0);
        QCOMPARE(record.envTemp, 0);
        QCOMPARE(record.airPressure, 0);
        QCOMPARE(record.ds18b20Temp, 0.0);
    }

    void outputLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<double>>("results");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QString>("line");
        QTest::newRow("two channels") << "a.csv" << QList<double>{35.6, -1} << QList<int>{0, 2}
                                      << "a.csv,35.60000000;-1.00000000;,0;2;";
        // The comma separates the three columns, so one in a file name becomes an underscore. The
        // value is also rounded to 8 decimals: 12.345678912 is written as 12.34567891.
        QTest::newRow("comma in the name")
            << "x,y.csv" << QList<double>{12.345678912} << QList<int>{3} << "x_y.csv,12.34567891;,3;";
        // The name is t, a tab, "ab", the character 1 and ".csv"; each control character turns
        // into one underscore, giving "t_ab_.csv".
        QTest::newRow("control characters")
            << QString("t\tab\x01.csv") << QList<double>{0.0} << QList<int>{0} << "t_ab_.csv,0.00000000;,0;";
        QTest::newRow("nothing measured")
            << QString::fromUtf8("数据.csv") << QList<double>() << QList<int>() << QString::fromUtf8("数据.csv,,");
    }
    void outputLine()
    {
        QFETCH(QString, name);
        ResutlParam param;
        param.errorCode = "E003.3"; // not written
        QFETCH(QList<double>, results);
        QFETCH(QList<int>, codes);
        param.chResults = results;
        param.chErrCodes = codes;
        QTEST(RNDWidget::outputLine(name, param), "line");
    }

    // Which files run and what the log and the result file say.
    void replayFiles_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QStringList>("logged"); // in this order
        QTest::addColumn<QStringList>("names");  // of the result lines, in order; sorted when "*"
        const QByteArray hundred = dataLines(100);
        // The queue holds 600 records for 100 lines: the replay adds 500 padding records after the
        // data.
        QTest::newRow("100 data lines") << Files{{"CalcCsv/a.csv", hundred}}
                                        << QStringList{"Csv file count:1", "a.csv", "csvDataList size:100",
                                                       "QueueSize:600", "Sim calc csv end:1"}
                                        << QStringList{"a.csv"};
        // The unusable line counts in the list size of 101 but gives no record. As the last line
        // it also leaves the queue at 100, without the 500 padding records, and the file gets no
        // result line.
        QTest::newRow("short last line") << Files{{"CalcCsv/a.csv", dataLines(100, "1,2,3")}}
                                         << QStringList{"csvDataList size:101", "QueueSize:100", "Sim calc csv end:1"}
                                         << QStringList();
        // Both CSV files count and are worked through to "end:2" although neither gives a result.
        // The .txt file is not counted, even with good data in it.
        QTest::newRow("empty and short-lined files")
            << Files{{"CalcCsv/empty.csv", ""}, {"CalcCsv/short.csv", "1,2\n3,4\n"}, {"CalcCsv/notes.txt", hundred}}
            << QStringList{"Csv file count:2", "Sim calc csv end:2"} << QStringList();
        // 2002 lines are the parameter line plus 2001 from recordedRun(). The parameter line has
        // 10 fields and is refused, so 2001 records plus 500 for padding make 2501.
        QTest::newRow("written with a header")
            << Files{{"CalcCsv/raw.csv",
                      "p1=1,p2=2,p3=3,p4=4,p5=5,p6=6,p7=7,p8=8,p9=9,p10=10\n" + recordedRun({12.0, 20.0, 15.5, 25.0})}}
            << QStringList{"csvDataList size:2002", "QueueSize:2501"} << QStringList{"raw.csv"};
        QTest::newRow("comma in a name") << Files{{"CalcCsv/x,y.csv", hundred}} << QStringList{"QueueSize:600"}
                                         << QStringList{"x_y.csv"};
        // Subfolders are searched too, hence three files. The "*" makes the comparison ignore the
        // order in which they were replayed.
        QTest::newRow("two files and a subfolder")
            << Files{{"CalcCsv/a.csv", hundred}, {"CalcCsv/b.csv", hundred}, {"CalcCsv/sub/c.csv", hundred}}
            << QStringList{"Csv file count:3", "Sim calc csv end:3"} << QStringList{"*", "a.csv", "b.csv", "c.csv"};
    }
    void replayFiles()
    {
        QFETCH(Files, files);
        QFETCH(QStringList, logged);
        QFETCH(QStringList, names);
        stageStick(files);
        LogLines log;
        const QStringList shown = replay();

        int from = 0;
        for (const QString &line : logged) {
            // Each search starts behind the previous hit, so the texts must appear in the given
            // order, with other messages allowed between them.
            const int at = log.find(line, from);
            QVERIFY2(at >= 0, qPrintable(line));
            from = at + 1;
        }
        // The prefix "Csv file count:" is 15 characters long, so mid(15) leaves the number. A
        // missing message gives -1 and fails the check below.
        const int count = log.messages().filter(QRegularExpression("^Csv file count:")).isEmpty()
                              ? -1
                              : log.messages().filter(QRegularExpression("^Csv file count:")).first().mid(15).toInt();
        QVERIFY(count > 0);
        // arg() replaces both %1 marks, so two files give "2/2" at the end.
        QCOMPARE(shown.last(), QString::fromUtf8("计算完成 %1/%1").arg(count));
        if (count == 3) {
            // Every file's progress while its run lasted, in order.
            QStringList progress = shown.filter(QString::fromUtf8("正在计算"));
            QCOMPARE(progress, (QStringList{QString::fromUtf8("正在计算 1/3"), QString::fromUtf8("正在计算 2/3"),
                                            QString::fromUtf8("正在计算 3/3")}));
        }

        const QString text = resultFile();
        // The result file exists even when no file gave a result, and is then empty. Splitting an
        // empty string would give one empty line, so that case is handled separately.
        const QStringList lines = text.isEmpty() ? QStringList() : text.split('\n');
        QStringList lineNames;
        for (const QString &line : lines) {
            // name, four results in fixed notation with 8 decimals, four channel codes.
            QVERIFY2(QRegularExpression("^[^,]+,(-?\\d+\\.\\d{8};){4},(\\d;){4}$").match(line).hasMatch(),
                     qPrintable(line));
            lineNames.append(line.section(',', 0, 0));
        }
        if (!names.isEmpty() && names.first() == "*") {
            names.removeFirst();
            lineNames.sort();
        }
        QCOMPARE(lineNames, names);
        QVERIFY(dialogs->seen.isEmpty());
    }

    // The records of a run, written to CSV by the program and replayed, give its clotting times.
    void recordedRunTimes()
    {
        // Four different times, so that swapped channels cannot pass.
        const QList<double> times{12.0, 20.0, 15.5, 25.0};
        stageStick(Files{{"CalcCsv/run.csv", recordedRun(times)}});
        replay();
        const QString line = resultFile();
        QVERIFY(line.startsWith("run.csv,"));
        // Every value ends with a semicolon, so the split would otherwise give a fifth, empty
        // part.
        const QStringList results = line.section(',', 1, 1).split(';', Qt::SkipEmptyParts);
        QCOMPARE(results.size(), 4);
        // The times are recovered from sampled pressure waves, so they are compared within 0.1 and
        // not exactly. Text that is no number reads as 0 and fails as well.
        for (int ch = 0; ch < 4; ++ch)
            QVERIFY2(std::fabs(results.at(ch).toDouble() - times.at(ch)) < 0.1, qPrintable(line));
        QCOMPARE(line.section(',', 2, 2), QString("0;0;0;0;"));
    }

    // Files reached through links outside the stick are not replayed.
    void linksOutOfTheStick()
    {
        const QString outside = TestSandbox::current()->root() + "/tmp/outside";
        TestFiles::write(outside + "/secret.csv", dataLines(100));
        stageStick(Files{{"CalcCsv/a.csv", dataLines(100)}});
        // One link to a file and one to a folder, since a search through subfolders could follow
        // either. A count of 1 shows that neither was taken.
        QVERIFY(QFile::link(outside + "/secret.csv", stickRoot() + "/CalcCsv/link.csv"));
        QVERIFY(QFile::link(outside, stickRoot() + "/CalcCsv/linkdir"));
        LogLines log;
        replay();
        QVERIFY(log.contains("Csv file count:1"));
        QVERIFY(!log.contains("secret.csv"));
        QVERIFY(resultFile().startsWith("a.csv,"));

        // CalcCsv itself a link out of the stick: nothing to replay.
        QVERIFY(stickTool({"insert"}));
        // QFile::link() fails if the name already exists, so this step relies on the second
        // "insert" giving a stick without the earlier CalcCsv folder. The last check likewise
        // needs the first replay's result file to be gone.
        QVERIFY(QFile::link(outside, stickRoot() + "/CalcCsv"));
        dialogs->seen.clear();
        replay();
        QCOMPARE(dialogs->texts(), QStringList{QString::fromUtf8("没有可计算的csv文件")});
        QVERIFY(outputFiles().isEmpty());
    }

    void replayRefused_data()
    {
        QTest::addColumn<bool>("stick");
        QTest::addColumn<Files>("files");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("label");
        QTest::newRow("no stick") << false << Files() << QString::fromUtf8("无法找到U盘")
                                  << QString::fromUtf8("正在查找U盘,请稍候...");
        // A CSV file in the stick's top folder does not count; the replay looks only in CalcCsv.
        // The label keeps the text of the step at which the replay gave up.
        QTest::newRow("no CalcCsv") << true << Files{{"a.csv", dataLines(10)}}
                                    << QString::fromUtf8("没有可计算的csv文件")
                                    << QString::fromUtf8("正在查找原始数据,请稍候...");
        QTest::newRow("no csv in CalcCsv")
            << true << Files{{"CalcCsv/a.txt", dataLines(10)}} << QString::fromUtf8("没有可计算的csv文件")
            << QString::fromUtf8("正在查找原始数据,请稍候...");
    }
    void replayRefused()
    {
        QFETCH(bool, stick);
        QFETCH(Files, files);
        if (stick)
            stageStick(files);
        QElapsedTimer clock;
        clock.start();
        replay();
        // The page must keep looking for a stick for about two seconds before it refuses, so that
        // one just plugged in can still be found. An immediate refusal fails here.
        if (!stick)
            QVERIFY2(clock.elapsed() >= 1800, qPrintable(QString::number(clock.elapsed())));
        QFETCH(QString, message);
        QCOMPARE(dialogs->texts(), QStringList{message});
        QTEST(label("label_calc")->text(), "label");
        QVERIFY(button("pushButton_calc_csv")->isEnabled());
        if (stick)
            QVERIFY(outputFiles().isEmpty());
    }

    // A measurement run still going when a replay needs the thread is stopped, not terminated:
    // it hands over its own outcome, and the replay runs after it.
    void runningThreadStopped()
    {
        AlgorithmApiImpl other;
        AlgorithmBoardAccess access;
        // No record ever arrives, so the live run stays waiting and is certain to be still going
        // when the replay starts.
        access.takeRecord = [](SampleRawData &) { return false; };
        access.stopChannel = [](int) { return true; };
        other.setBoardAccess(access);
        QList<ResutlParam> outcomes;
        // With `this` as context, a signal sent from the measurement thread is queued to the
        // test's own thread. The list is then changed only there, but the outcome arrives only
        // while events are processed, hence the QTRY_COMPARE below.
        connect(&other, &AlgorithmApiImpl::sigAlgorithmEnd, this, [&](const ResutlParam &p) { outcomes.append(p); });
        SampleAlgoThread::getInstance()->startThread(&other, 4, false); // live: waits for records
        QVERIFY(SampleAlgoThread::getInstance()->isRunning());
        stageStick(Files{{"CalcCsv/a.csv", dataLines(100)}});
        LogLines log;
        replay();
        QVERIFY(log.contains("measurement thread still running: stopped"));
        QTRY_COMPARE(outcomes.size(), 1);
        QVERIFY(resultFile().startsWith("a.csv,"));
    }

    // ---- result simulation ----------------------------------------------------------------

    void itemText_data()
    {
        // The number of dashes decides: one gives two items, three or more give the first four,
        // and none or two fall back to "FIB". A fifth item is dropped, and "TT1" is shown as "TT".
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("item");
        QTest::newRow("no dash") << "Fib"
                                 << "FIB";
        QTest::newRow("one dash") << "APTT-PT"
                                  << "aPTT/PT";
        QTest::newRow("two dashes") << "A-B-C"
                                    << "FIB";
        QTest::newRow("three dashes") << "APTT-PT-Fib-TT1"
                                      << "aPTT/PT/FIB/TT";
        QTest::newRow("four dashes") << "APTT-PT-Fib-TT1-TT2"
                                     << "aPTT/PT/FIB/TT";
    }
    void itemText()
    {
        QFETCH(QString, project);
        QTEST(RNDWidget::itemTextOf(project), "item");
    }

    void simulation_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("animal");
        QTest::addColumn<QStringList>("channels");
        QTest::addColumn<QString>("message"); // empty: results shown
        QTest::addColumn<QString>("item");    // shown, "" when not reached
        QTest::addColumn<QStringList>("results");
        // APTT: y = 0 x^2 + 1 x + 0, PT: y = 1 x + 0: the values pass unchanged.
        const QString identity = cardCode("1043AE0512", {"100010", "110010", "100010", "110010", "100010"});
        // 30 stands on channels 1 and 4 and 12.5 on channels 2 and 3, so the row fixes which pair
        // feeds which item: the outer one aPTT, the inner one PT.
        QTest::newRow("two items, cat") << identity << 0 << QStringList{"30", "12.5", "12.5", "30"} << ""
                                        << "aPTT/PT" << QStringList{"30.0s", "12.5s"};
        // A dog's PT reads 4 s longer.
        QTest::newRow("two items, dog") << identity << 1 << QStringList{"30", "12.5", "12.5", "30"} << ""
                                        << "aPTT/PT" << QStringList{"30.0s", "16.5s"};
        // A single zero or empty channel refuses the whole calculation, but only after the card
        // was read, so the item text is already shown.
        QTest::newRow("a channel 0") << identity << 1 << QStringList{"12.5", "30", "0", "8"}
                                     << QString::fromUtf8("输入值无效") << "aPTT/PT" << QStringList();
        QTest::newRow("a channel empty") << identity << 0 << QStringList{"12.5", "", "3", "8"}
                                         << QString::fromUtf8("输入值无效") << "aPTT/PT" << QStringList();
        QTest::newRow("empty code") << "" << 1 << QStringList{"1", "1", "1", "1"} << QString::fromUtf8("请输入二维码")
                                    << "" << QStringList();
        QTest::newRow("unparsable code") << "1993AE0512" << 1 << QStringList{"1", "1", "1", "1"}
                                         << QString::fromUtf8("解析二维码错误") << "" << QStringList();
        // A single-item APTT card: its equations are not those of a "FIB" item text.
        QTest::newRow("no equations for the item")
            << cardCode("1003AE0512", {"100010", "110010", "100010"}) << 1 << QStringList{"30", "30", "30", "30"}
            << QString::fromUtf8("输入值无效") << "FIB" << QStringList();
    }
    void simulation()
    {
        QFETCH(QString, code);
        QFETCH(int, animal);
        QFETCH(QStringList, channels);
        QFETCH(QString, message);
        QFETCH(QString, item);
        QFETCH(QStringList, results);
        SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
        // Recognisable old values, so that the checks below can tell a field that was left alone
        // from one that was written again.
        test.itemName = "before";
        test.animalType = eHorse;
        test.results = QStringList{"before"};
        edit("lineEdit_itemName")->clear();
        label("label_result")->setText("old");
        edit("lineEdit_QRCode")->setText(code);
        child<QComboBox>("comboBox_animal")->setCurrentIndex(animal);
        const char *names[] = {"lineEdit_CH_1", "lineEdit_CH_2", "lineEdit_CH_3", "lineEdit_CH_4"};
        for (int ch = 0; ch < 4; ++ch)
            edit(names[ch])->setText(channels.at(ch));
        QTest::mouseClick(button("pushButton_calc_ch"), Qt::LeftButton);
        // When a message is expected, this waits for its dialog. Otherwise the condition is true
        // at once, and the comparison below shows that no dialog came up.
        QTRY_VERIFY(message.isEmpty() || !dialogs->seen.isEmpty());

        QCOMPARE(dialogs->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(edit("lineEdit_itemName")->text(), item);
        if (item.isEmpty()) {
            // Nothing of the test record changed.
            QCOMPARE(test.itemName, QString("before"));
            QCOMPARE(test.animalType, int(eHorse));
            // The old result text is cleared even when the code is refused, so no earlier result
            // stays next to the message.
            QCOMPARE(label("label_result")->text(), QString());
            return;
        }
        QCOMPARE(test.itemName, item);
        // The index in the combo box is used directly as the animal type, so the order of its
        // entries must match the enum.
        QCOMPARE(test.animalType, animal);
        QCOMPARE(test.qrCodeInfo.cardLot, code.left(10));
        if (!message.isEmpty()) {
            // A refusal at this stage comes after item, animal and card were stored in the test
            // record; only the results keep their old value.
            QCOMPARE(test.results, QStringList{"before"});
            QCOMPARE(label("label_result")->text(), QString());
            return;
        }
        QCOMPARE(test.results, results);
        QCOMPARE(label("label_result")->text(), results.join(';'));
        // One bar position per value, from the dog's ranges by the three-band formula.
        const QStringList sliders = label("label_slider")->text().split(';');
        QCOMPARE(sliders.size(), results.size());
        for (const QString &s : sliders)
            QVERIFY2(QRegularExpression("^(-1|\\d{1,3})\\.\\d\\d$").match(s).hasMatch(), qPrintable(s));
    }

    void clearButton()
    {
        edit("lineEdit_QRCode")->setText("1043AE0512");
        QTest::mouseClick(button("pushButton_clear"), Qt::LeftButton);
        QCOMPARE(edit("lineEdit_QRCode")->text(), QString());
    }

    void channelInput_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::newRow("whole") << "30" << int(QValidator::Acceptable);
        QTest::newRow("fraction") << "12.5" << int(QValidator::Acceptable);
        // Must be Intermediate: a line edit rejects a key press that leads to Invalid text, and
        // then "12.5" could not be typed at all.
        QTest::newRow("open fraction") << "12." << int(QValidator::Intermediate);
        QTest::newRow("sign") << "-1" << int(QValidator::Invalid);
        QTest::newRow("exponent") << "1e3" << int(QValidator::Invalid);
        QTest::newRow("letters") << "ab" << int(QValidator::Invalid);
    }
    void channelInput()
    {
        QFETCH(QString, text);
        for (const char *name : {"lineEdit_CH_1", "lineEdit_CH_2", "lineEdit_CH_3", "lineEdit_CH_4"}) {
            const QValidator *validator = edit(name)->validator();
            QVERIFY(validator);
            int pos = 0;
            QTEST(int(validator->validate(text, pos)), "state");
        }
    }

    // The code field is filled by a code reader: a press on it opens no keyboard, unlike the
    // channel fields.
    void keyboardOnPress_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("shown");
        QTest::newRow("code") << "lineEdit_QRCode" << false;
        QTest::newRow("channel") << "lineEdit_CH_3" << true;
    }
    void keyboardOnPress()
    {
        QFETCH(QString, field);
        // Hidden before the press, so that being visible can only come from it, and hidden again
        // afterwards for the next row.
        keyboard->hide();
        QTest::mouseClick(page->findChild<QLineEdit *>(field), Qt::LeftButton);
        QTEST(keyboard->isVisible(), "shown");
        keyboard->hide();
    }

    // ---- flags on hide --------------------------------------------------------------------

    void flagsOnHide_data()
    {
        QTest::addColumn<bool>("camera");
        QTest::addColumn<bool>("version");
        QTest::addColumn<bool>("dst");
        QTest::newRow("all ticked") << true << true << true;
        QTest::newRow("only the camera") << true << false << false;
        QTest::newRow("only the mark") << false << false << true;
        QTest::newRow("none") << false << false << false;
    }
    void flagsOnHide()
    {
        QFETCH(bool, camera);
        QFETCH(bool, version);
        QFETCH(bool, dst);
        TestVarSingleton *var = TestVarSingleton::getInstance();
        // Each flag starts as the opposite of what is expected, so the page has to write it in
        // both directions; a flag it skipped would fail.
        var->closeCamera = !camera;
        var->showMinorVer = !version;
        var->showDst = !dst;
        SampleTestVar &test = var->sampleVar;
        // A real card is parsed first, so that the card fields hold something for the hide to
        // clear.
        QVERIFY(QRCodeTool().parseQRcode(cardcodeOfTwoItems(), test.qrCodeInfo));
        test.itemName = "aPTT/PT";
        test.animalType = eDog;
        test.results = QStringList{"30.0", "12.5"};
        test.pid = "0042";

        child<QCheckBox>("checkBox_closeCamera")->setChecked(camera);
        child<QCheckBox>("checkBox_showVer")->setChecked(version);
        child<QCheckBox>("checkBox_showDst")->setChecked(dst);
        // Not before the page hides.
        QCOMPARE(var->closeCamera.load(), !camera);
        hidePage();
        QCOMPARE(var->closeCamera.load(), camera);
        QCOMPARE(var->showMinorVer.load(), version);
        QCOMPARE(var->showDst.load(), dst);

        const TestCardQRcodeInfo &card = test.qrCodeInfo;
        for (const QString &field : {card.cardLot, card.cardCode, card.crcCode, card.platformCodeStr, card.itemName,
                                     card.sampleTypeStr, card.startDate, card.endDate})
            QCOMPARE(field, QString());
        QCOMPARE(card.detectLength, 0);
        QVERIFY(card.parameterVec.isEmpty());
        QCOMPARE(test.itemName, QString());
        QCOMPARE(test.animalType, int(eNoneAnimal));
        QVERIFY(test.results.isEmpty());
        QCOMPARE(test.pid, QString("0042")); // the rest of the record stays
        // The flags live in a singleton that outlasts this row. They are reset the way the page
        // itself does it, by unticking the boxes and hiding once more.
        showPage();
        child<QCheckBox>("checkBox_closeCamera")->setChecked(false);
        child<QCheckBox>("checkBox_showVer")->setChecked(false);
        child<QCheckBox>("checkBox_showDst")->setChecked(false);
        hidePage();
        QVERIFY(!var->closeCamera && !var->showMinorVer && !var->showDst);
    }

private:
    static QString cardcodeOfTwoItems()
    {
        return cardCode("1043AE0512", {"112501", "112501", "112501", "112501", "112501"});
    }
};

// The .moc include that follows is needed because a Q_OBJECT class is defined in this .cpp;
// without it the class's meta-object code would be missing at link time.
MV410_TEST_MAIN(TestRndPage)
#include "tst_rndpage.moc"
