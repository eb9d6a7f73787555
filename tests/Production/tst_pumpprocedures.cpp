/*
 * Checks the pump period check, the pump calibration and the aging run by their returned texts,
 * channel states, CSV reports and the frames that reach the board simulator. Some tests fill the
 * singletons' channel lists by hand and call single steps; others run whole procedures against the
 * simulator or against an algorithm interface scripted by call number. The simulator, the link
 * thread and the singletons outlive the single tests, so init() restores time scale, card state,
 * serial number and report folder before each row. Tests that count frames note the log size first
 * and read on from there.
 */
#include "AgingProbe.h"
#include "Analyse/Sample/AlgorithmApiImpl.h"
#include "BoardSim.h"
#include "Config/Config.h"
#include "ElecBox/ElecFrame.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/ElecUart.h"
#include "Global/TestVarSingleton.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "Util/Production/Aging.h"
#include "Util/Production/ParamGenerationImpl.h"
#include "Util/Production/ProductionTiming.h"
#include "Util/Production/PumpCali.h"
#include "Util/Production/PumpCheck.h"
#include "log/log.h"

#include <QDir>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

#include <functional>

namespace {

// Filters on direction "rx", the frames the board took in, so the result is what the host sent.
// Pass a log size taken before the action as `since`; otherwise frames of earlier tests are
// counted too.
QList<QJsonObject> received(BoardSim &sim, int since, const QString &cmd)
{
    QList<QJsonObject> frames;
    for (const QJsonObject &e : sim.frameLog(since))
        if (e.value("dir").toString() == "rx" && e.value("cmd").toString() == cmd)
            frames << e;
    return frames;
}

QStringList hexOf(const QList<QJsonObject> &frames)
{
    QStringList out;
    for (const QJsonObject &e : frames)
        out << e.value("hex").toString();
    return out;
}

// Ends with a slash, which clearReports() relies on when it appends the bare file name.
QString folder()
{
    return Platform::path("/root/MV410/selfCheckFile/Production/");
}

QStringList reports(const QString &prefix)
{
    return QDir(folder()).entryList({prefix + "*.csv"}, QDir::Files, QDir::Name);
}

// An empty prefix turns the filter into "*.csv", so reports of all kinds go, while files with
// other endings stay.
void clearReports()
{
    for (const QString &name : reports(""))
        QFile::remove(folder() + name);
}

// Valleys `step` points apart, with one gap `wide` points long at position `at`.
QList<QPair<int, float>> valleys(int count, int step, int wideAt = -1, int wide = 0)
{
    // n valleys enclose n - 1 periods, so a count of 10 gives nine. With the default wideAt of -1
    // no k matches and the spacing is even.
    QList<QPair<int, float>> list;
    int index = 100;
    for (int k = 0; k < count; ++k) {
        list.append({index, -500.0f});
        index += (k == wideAt ? wide : step);
    }
    return list;
}

// All four channels get the same T and V, and the braces zero the other fields. Both values are
// narrowed to quint8, so they must stay within 0 to 255.
ElecParam blockWith(int T, int V)
{
    ElecParam block{};
    for (int ch = 0; ch < 4; ++ch) {
        block.pumpPeriod[ch] = quint8(T);
        block.pumpStepWidth[ch] = quint8(V);
    }
    return block;
}

// The index of each aging file, in the order of the indices.
QList<int> agingIndices(const QString &kind)
{
    // Two files with the same index both stay in the list, so a comparison with {0, 1} also fails
    // on a duplicate.
    QList<int> indices;
    const QRegularExpression re(kind + "(\\d+)\\.csv$");
    for (const QString &name : reports("AGING_")) {
        const auto m = re.match(name);
        if (m.hasMatch())
            indices << m.captured(1).toInt();
    }
    // Sorted as numbers, because the directory order is by name, which starts with other parts and
    // would put 10 before 2.
    std::sort(indices.begin(), indices.end());
    return indices;
}

} // namespace

// The slots share one simulator and one link. A slot that changes the time scale, the card state
// or the serial number does not put it back; init() does that before the next row.
class TestPumpProcedures : public QObject
{
    Q_OBJECT

    BoardSim sim;
    // Borrowed: ownership goes to Aging, so the pointer is good until the algorithm interface is
    // replaced again. A test that uses it calls useScripted() first.
    ScriptedApi *scripted = nullptr;

    void useScripted()
    {
        auto api = std::make_unique<ScriptedApi>();
        // Taken before the move, since the unique_ptr is null afterwards.
        scripted = api.get();
        Aging::getInstance()->replaceAlgorithmApi(std::move(api));
    }
    void setSerial(const QString &sn)
    {
        const QString path = Platform::path(INIT_INI_PATH);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue("DeviceOption/SNcode", sn);
        // Writes the value to disk now, so that a reader opening the file on its own finds the new
        // serial number.
        ini.sync();
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        // The pause scale and the simulator must be in place before startThread(), because the
        // link begins its initialisation with the board there. A failed check in this slot makes
        // Qt Test skip all test functions.
        ElecUart::setPauseScale(0.05);
        QVERIFY2(sim.start({"--no-record-log"}), qPrintable(sim.error()));
        QVERIFY(sim.ok("bootdelay 50"));
        ElecThreadCtrl::getInstance()->startThread("/dev/ttyS5");
        QVERIFY(QTest::qWaitFor([] { return ElecThreadCtrl::getInstance()->elecUart()->isInitOver(); }, 30000));
    }
    void cleanupTestCase()
    {
        // The link thread stops before the simulator does, so it is not left talking to a board
        // that has gone.
        ElecThreadCtrl::getInstance()->stopThread();
        sim.stop();
        spdlog_deinit();
    }
    void init()
    {
        // Runs before each data row, not just once per function. Later tests set the scale to 0,
        // 0.05 or 0.2 and clear cardState, and several expect exactly one report file, so
        // leftovers of one row would fail the next.
        ProductionTiming::setTimeScale(1.0);
        TestVarSingleton::getInstance()->cardState = 1;
        setSerial("MV410SN01");
        clearReports();
        QVERIFY(sim.ok("pump off"));
    }

    // --- judgements on prepared channel states

    void checkJudgement_data()
    {
        QTest::addColumn<QList<int>>("steps"); // valley spacing per channel (points), 0: no valleys
        QTest::addColumn<int>("valleyCount");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("judged"); // channels that ended
        // Targets 3.3, 3.3, 4.4, 5.4 s are 165, 165, 220, 270 points.
        QTest::newRow("all on target") << QList<int>{165, 165, 220, 270} << 10 << "" << 4;
        // The tolerance differs by channel: 242 points at 50 points a second are 4.84 s, 1.10 x
        // 4.4, and fail on channel 2, while 297 points, 5.94 s or 1.10 x 5.4, pass on channel 3 in
        // the next row. Channels 0 and 1 had ended before the failure, hence 2.
        QTest::newRow("ch2 at 1.10x fails") << QList<int>{165, 165, 242, 270} << 10 << "泵周期超出范围" << 2;
        QTest::newRow("ch3 at 1.10x passes") << QList<int>{165, 165, 220, 297} << 10 << "" << 4;
        // Channels 2 and 3 have no valleys here, yet the text is the range error of channel 1:
        // judging stops at the first channel that fails.
        QTest::newRow("ch1 out, 2 and 3 not judged") << QList<int>{165, 200, 0, 0} << 10 << "泵周期超出范围" << 1;
        // The text counts channels from 1, so 通道1 is index 0.
        QTest::newRow("no records") << QList<int>{0, 0, 0, 0} << 0 << "通道1 泵振荡错误" << 0;
        QTest::newRow("four valleys") << QList<int>{165, 165, 220, 270} << 4 << "通道1 泵振荡错误" << 0;
        // Six valleys, five periods, are the least that is judged; with five the channel counts as
        // not oscillating although its spacing is on target.
        QTest::newRow("five valleys") << QList<int>{165, 165, 220, 270} << 5 << "通道1 泵振荡错误" << 0;
        QTest::newRow("six valleys") << QList<int>{165, 165, 220, 270} << 6 << "" << 4;
        // Bounds: 0.88 x 3.3 = 2.904 s = 145.2 points; 146 passes, 145 fails.
        QTest::newRow("ch0 low bound") << QList<int>{146, 165, 220, 270} << 10 << "" << 4;
        QTest::newRow("ch0 below") << QList<int>{145, 165, 220, 270} << 10 << "泵周期超出范围" << 0;
        // The lower edge of channel 2 lies between 200 points (4.00 s) and 201 points (4.02 s).
        // The upper edge of channel 3 lies between 302 points (6.04 s) and 303 points (6.06 s).
        QTest::newRow("ch2 band 201") << QList<int>{165, 165, 201, 270} << 10 << "" << 4;
        QTest::newRow("ch2 band 200") << QList<int>{165, 165, 200, 270} << 10 << "泵周期超出范围" << 2;
        QTest::newRow("ch3 band 302") << QList<int>{165, 165, 220, 302} << 10 << "" << 4;
        QTest::newRow("ch3 band 303") << QList<int>{165, 165, 220, 303} << 10 << "泵周期超出范围" << 3;
    }
    void checkJudgement()
    {
        QFETCH(QList<int>, steps);
        QFETCH(int, valleyCount);
        QFETCH(QString, text);
        QFETCH(int, judged);
        PumpCheck *check = PumpCheck::getInstance();
        ScriptedApi api;
        // The singleton keeps the address of a local, so it is good only until this function
        // returns. Each test that calls a single step of a singleton sets its own first.
        check->api = &api;
        check->chParams.clear();
        for (int ch = 0; ch < 4; ++ch) {
            ChannelParam p = PumpProcedure::freshChannel(20, 4);
            // A step of 0 leaves the valley list empty, which is how a row describes a channel
            // without oscillation.
            if (steps[ch] > 0)
                p.valleyList = valleys(valleyCount, steps[ch]);
            check->chParams.append(p);
        }
        QString got;
        // The block holds 30 and 6 while the channels start with 20 and 4, so the values compared
        // below can only match if they were taken from the block.
        check->judgeChannels(blockWith(30, 6), got);
        QCOMPARE(got, text);
        int ended = 0;
        for (const ChannelParam &p : check->chParams)
            ended += p.bIsEnd ? 1 : 0;
        QCOMPARE(ended, judged);
        // Channels are judged in order, so one ended channel is enough to know that channel 0 is
        // among them.
        if (judged > 0) {
            QCOMPARE(check->chParams[0].pumpT, 30); // as the board reports at the end
            QCOMPARE(check->chParams[0].pumpV, 6);
        }
    }

    void checkSpread_data()
    {
        QTest::addColumn<int>("wide"); // one interval of this many points among 165s
        QTest::addColumn<QString>("text");
        // Ten valleys, nine periods, the two largest and smallest dropped: three wide gaps make
        // the kept maximum wide.
        QTest::newRow("0.40 s") << 185 << "";
        QTest::newRow("0.42 s") << 186 << "泵周期不稳定";
    }
    void checkSpread()
    {
        QFETCH(int, wide);
        QFETCH(QString, text);
        PumpCheck *check = PumpCheck::getInstance();
        ScriptedApi api;
        check->api = &api;
        check->chParams.clear();
        for (int ch = 0; ch < 4; ++ch)
            check->chParams.append(PumpProcedure::freshChannel(20, 4));
        QList<QPair<int, float>> list;
        int index = 0;
        // Nine gaps for ten valleys. Three are wide because two fall to the trimming; with two
        // wide gaps the spread would vanish and the row would test nothing.
        const QList<int> gaps{165, wide, 165, wide, 165, wide, 165, 165, 165};
        list.append({index, -500.0f});
        for (int gap : gaps)
            list.append({index += gap, -500.0f});
        check->chParams[0].valleyList = list;
        QString got;
        check->judgeChannels(blockWith(20, 4), got);
        // A pass of channel 0 has no text of its own. It shows in the error moving on to 通道2,
        // which is index 1.
        if (text.isEmpty())
            QCOMPARE(got, QString("通道2 泵振荡错误")); // channel 0 passed, channel 1 has none
        else
            QCOMPARE(got, text);
    }

    void fitting_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<float>("period");
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("V");
        QTest::addColumn<int>("newT");
        QTest::addColumn<int>("newV");
        // The deviation g is relative to the channel's target: 3.0 s against 3.3 s is 0.09, and T
        // alone rises by 2. At 2.0 s it is 0.39, so V moves by 1 as well. A short period raises T
        // and lowers V; a long one does the reverse.
        QTest::newRow("short, small step") << 0 << 3.0f << 20 << 4 << 22 << 4;
        QTest::newRow("short, far") << 0 << 2.0f << 20 << 4 << 22 << 3;
        QTest::newRow("long, small step") << 3 << 5.6f << 20 << 4 << 18 << 4;
        QTest::newRow("long, far") << 2 << 6.0f << 20 << 4 << 18 << 5;
        // 0.8 x 5.4 and 1.2 x 5.4 in single precision: g is 0.2, the small step.
        QTest::newRow("g 0.2 short: T only") << 3 << 4.32f << 20 << 4 << 22 << 4;
        QTest::newRow("g 0.2 long: T only") << 3 << 6.48f << 20 << 4 << 18 << 4;
        // 8.0 s against 4.4 s is far too long, so V would go to 11; it stays at 10 while T still
        // falls.
        QTest::newRow("V stops at 10") << 2 << 8.0f << 20 << 10 << 18 << 10;
        QTest::newRow("T stops at 40") << 0 << 2.0f << 40 << 2 << 40 << 2;
        QTest::newRow("T stops at 14") << 0 << 5.0f << 14 << 10 << 14 << 10;
        // 3.4 s is only 3 % off, inside the band that caliEvaluation accepts, yet T moves by the
        // full 2. The fit has no dead band of its own, so the caller must decide whether to fit at
        // all.
        QTest::newRow("T 16 falls to 14") << 0 << 3.4f << 16 << 4 << 14 << 4;
    }
    void fitting()
    {
        QFETCH(int, ch);
        QFETCH(float, period);
        QFETCH(int, T);
        QFETCH(int, V);
        QFETCH(int, newT);
        QFETCH(int, newV);
        ScriptedApi api;
        PumpCali::getInstance()->api = &api;
        ChannelParam p = PumpProcedure::freshChannel(T, V);
        PumpCali::getInstance()->fitPumpPeriod(ch, period, p);
        QCOMPARE(p.pumpT, newT);
        QCOMPARE(p.pumpV, newV);
    }

    void caliEvaluation_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("step");        // points between valleys
        QTest::addColumn<float>("peak");      // every peak
        QTest::addColumn<float>("valley");    // every valley
        QTest::addColumn<float>("oddPeak");   // the third peak instead, 0: none
        QTest::addColumn<float>("oddValley"); // the third valley instead, 0: none
        QTest::addColumn<int>("wide");        // three periods this long instead, 0: none
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<int>("newT");
        QTest::newRow("on target") << 0 << 165 << 500.f << -500.f << 0.f << 0.f << 0 << "" << true << 20;
        // Amplitude is peak minus valley: 300 + 300 = 600 is just enough, 250 + 250 = 500 in the
        // next row is too small.
        QTest::newRow("amplitude 600") << 0 << 165 << 300.f << -300.f << 0.f << 0.f << 0 << "" << true << 20;
        QTest::newRow("amplitude small") << 0 << 165 << 250.f << -250.f << 0.f << 0.f << 0 << "压力振幅偏小" << false
                                         << 20;
        // Two conditions are broken at once, and the row fixes which one is reported: the
        // amplitude comes before the peak limit.
        QTest::newRow("small and a peak above 1300")
            << 0 << 165 << 250.f << -250.f << 1400.f << 0.f << 0 << "压力振幅偏小" << false << 20;
        QTest::newRow("peaks 1300") << 0 << 165 << 1300.f << -500.f << 0.f << 0.f << 0 << "" << true << 20;
        // One peak of nine over 1300 is enough to fail, so the peak limit looks at untrimmed
        // values. A single weak valley, in the row "weak valley trimmed", is dropped instead.
        QTest::newRow("one peak 1301") << 0 << 165 << 500.f << -500.f << 1301.f << 0.f << 0 << "泵输出值偏大" << false
                                       << 20;
        QTest::newRow("valleys 100") << 0 << 165 << 600.f << -100.f << 0.f << 0.f << 0 << "" << true << 20;
        // The amplitude is 790 here, well above 600, so the failure comes from the valley depth
        // alone; a depth of 100 passes in the row before.
        QTest::newRow("valleys 90") << 0 << 165 << 700.f << -90.f << 0.f << 0.f << 0 << "泵输出值偏小" << false << 20;
        QTest::newRow("weak valley trimmed") << 0 << 165 << 700.f << -500.f << 0.f << -50.f << 0 << "" << true << 20;
        // The calibration band is 5 % either side of the target: 0.95 x 3.3 = 3.135 s lies between
        // 156 points (3.12 s) and 157 (3.14 s). Outside the band there is no error text; T moves
        // by 2 and the channel stays open.
        QTest::newRow("3.3 s: 157") << 0 << 157 << 500.f << -500.f << 0.f << 0.f << 0 << "" << true << 20;
        QTest::newRow("3.3 s: 156") << 0 << 156 << 500.f << -500.f << 0.f << 0.f << 0 << "" << false << 22;
        QTest::newRow("3.3 s: 173") << 1 << 173 << 500.f << -500.f << 0.f << 0.f << 0 << "" << true << 20;
        QTest::newRow("3.3 s: 174") << 1 << 174 << 500.f << -500.f << 0.f << 0.f << 0 << "" << false << 18;
        // On paper 209 points, 4.18 s, equal 0.95 x 4.4, and 231 points, 4.62 s, equal 1.05 x 4.4.
        // The rows pin the first as out and the second as in, so a change of float type or of the
        // comparison shows up here.
        QTest::newRow("4.4 s: 209") << 2 << 209 << 500.f << -500.f << 0.f << 0.f << 0 << "" << false << 22;
        QTest::newRow("4.4 s: 210") << 2 << 210 << 500.f << -500.f << 0.f << 0.f << 0 << "" << true << 20;
        QTest::newRow("4.4 s: 231") << 2 << 231 << 500.f << -500.f << 0.f << 0.f << 0 << "" << true << 20;
        QTest::newRow("4.4 s: 232") << 2 << 232 << 500.f << -500.f << 0.f << 0.f << 0 << "" << false << 18;
        QTest::newRow("5.4 s: 256") << 3 << 256 << 500.f << -500.f << 0.f << 0.f << 0 << "" << false << 22;
        QTest::newRow("5.4 s: 257") << 3 << 257 << 500.f << -500.f << 0.f << 0.f << 0 << "" << true << 20;
        QTest::newRow("5.4 s: 283") << 3 << 283 << 500.f << -500.f << 0.f << 0.f << 0 << "" << true << 20;
        QTest::newRow("5.4 s: 284") << 3 << 284 << 500.f << -500.f << 0.f << 0.f << 0 << "" << false << 18;
        // The mean period is inside the band, so the spread alone holds the decision back: no
        // text, not ended, T unchanged. The check accepts a spread of 0.40 s, the calibration
        // needs less; 184 points, 0.38 s, decide.
        QTest::newRow("spread 0.40: no decision")
            << 0 << 165 << 500.f << -500.f << 0.f << 0.f << 185 << "" << false << 20;
        QTest::newRow("spread 0.38 decides") << 0 << 165 << 500.f << -500.f << 0.f << 0.f << 184 << "" << true << 20;
    }
    void caliEvaluation()
    {
        QFETCH(int, ch);
        QFETCH(int, step);
        QFETCH(float, peak);
        QFETCH(float, valley);
        QFETCH(float, oddPeak);
        QFETCH(float, oddValley);
        QFETCH(int, wide);
        QFETCH(QString, text);
        QFETCH(bool, ended);
        QFETCH(int, newT);
        PumpCali *cali = PumpCali::getInstance();
        ScriptedApi api;
        cali->api = &api;
        cali->chParams.clear();
        for (int k = 0; k < 4; ++k)
            cali->chParams.append(PumpProcedure::freshChannel(20, 4));
        // Ten valleys with a peak and its two crossings between each two.
        ChannelParam p = PumpProcedure::freshChannel(20, 4);
        int index = 100;
        // For a step of 165 the first round gives valley 100, up-crossing 141, peak 182,
        // down-crossing 223, and the next valley at 265. The last valley has nothing after it, so
        // there are nine peaks.
        for (int k = 0; k < 10; ++k) {
            p.valleyList.append({index, k == 2 && oddValley != 0.f ? oddValley : valley});
            if (k == 9)
                break;
            // Three wide gaps for the same reason as in checkSpread: one has to survive the
            // trimming.
            const int gap = (wide > 0 && (k == 1 || k == 3 || k == 5)) ? wide : step;
            p.zeroUpList.append({index + gap / 4, -1.0f});
            p.peakList.append({index + gap / 2, k == 2 && oddPeak != 0.f ? oddPeak : peak});
            p.zeroDownList.append({index + 3 * gap / 4, -1.0f});
            index += gap;
        }
        // caliPeriod() takes the valley count from the stored channel and works on the copy passed
        // in, so both must be filled. The outcome is read from the copy.
        cali->chParams[ch] = p;
        const int from = sim.logSize();
        QCOMPARE(cali->caliPeriod(ch, p), text);
        QCOMPARE(p.bIsEnd, ended);
        QCOMPARE(p.pumpT, newT);
        // The lists are cut to one entry whatever the verdict, so the next evaluation needs new
        // oscillations and does not judge the same ones twice.
        QCOMPARE(p.valleyList.size(), 1);
        QCOMPARE(p.peakList.size(), 1);
        // Left out for the rows with wide gaps, whose mean is not the step. Otherwise 165 points
        // must be stored as 3.3 s.
        if (ended && wide == 0)
            QCOMPARE(p.pumpCaliPeriod, float(step) / 50.0f);
        if (newT != 20) {
            // The new T goes to the board at once, unsaved, with V.
            QTRY_COMPARE_WITH_TIMEOUT(received(sim, from, "CD21").size(), 1, 5000);
            const QString hex = received(sim, from, "CD21").first().value("hex").toString();
            // For channel 0 and a new T of 22 the pairs read 1A 00 00 00 16 and 42 00 00 00 04: a
            // one-byte id, then a big-endian 32-bit value. arg() writes lower-case hex, hence
            // toUpper(). The closing bytes are left out of the comparison.
            QVERIFY2(hex.startsWith(QString("7B 02 00 13 CD 21 FF 00 02 %1 00 00 00 %2 %3 00 00 00 04")
                                        .arg(26 + ch, 2, 16, QChar('0'))
                                        .arg(newT, 2, 16, QChar('0'))
                                        .arg(66 + ch, 2, 16, QChar('0'))
                                        .toUpper()),
                     qPrintable(hex));
        }
    }

    void caliEvaluationNeedsEightValleys()
    {
        PumpCali *cali = PumpCali::getInstance();
        ScriptedApi api;
        cali->api = &api;
        cali->chParams.clear();
        for (int k = 0; k < 4; ++k)
            cali->chParams.append(PumpProcedure::freshChannel(20, 4));
        // Seven stored valleys: not evaluated, nothing cleared.
        cali->chParams[0].valleyList = valleys(7, 165);
        ChannelParam p = cali->chParams[0];
        // The working copy gets more than enough valleys, so the empty result can only come from
        // the seven in the stored channel.
        p.valleyList = valleys(12, 165);
        QCOMPARE(cali->caliPeriod(0, p), QString());
        QCOMPARE(p.valleyList.size(), 12);
        // Eight stored valleys but no peaks in the working copy: no decision, no crash.
        cali->chParams[0].valleyList = valleys(8, 165);
        p = cali->chParams[0];
        QCOMPARE(cali->caliPeriod(0, p), QString());
        QVERIFY(!p.bIsEnd);
        // Unlike the case with seven valleys, the list is cut although nothing was decided: the
        // evaluation did run.
        QCOMPARE(p.valleyList.size(), 1);
    }

    void nearIndexPair_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("T"); // of the entry chosen, 0: none
        // Entries ((T, V), period): V 3, 5, 7, 5.
        QTest::newRow("equally near: the last wins") << 6 << 28; // V 5, 7, 5 all 1 away
        // Two entries have V 5. An exact match does not end the search, so the later one, with T
        // 28, is returned.
        QTest::newRow("equal twice") << 5 << 28;
        QTest::newRow("exact") << 7 << 24;
        QTest::newRow("first exact") << 3 << 20;
        QTest::newRow("far above") << 5000 << 24; // no overflow of the starting distance
        // V 3 would be the nearest, yet a value of 0 selects nothing and `out` keeps what the
        // caller put in.
        QTest::newRow("zero") << 0 << 0;
    }
    void nearIndexPair()
    {
        QFETCH(int, value);
        QFETCH(int, T);
        ScriptedApi api;
        PumpCali::getInstance()->api = &api;
        const PumpResultList table{{{20, 3}, 3.1f}, {{22, 5}, 3.2f}, {{24, 7}, 3.3f}, {{28, 5}, 3.4f}};
        QPair<QPair<int, int>, float> out{{0, 0}, 0.0f};
        PumpCali::getInstance()->getNearIndexPair(table, value, out);
        QCOMPARE(out.first.first, T);
    }

    // --- against the board simulator's pump model

    void calibrationAndCheck()
    {
        QVERIFY(sim.ok("reset"));
        QVERIFY(sim.ok("bootdelay 50"));
        QVERIFY(sim.ok("pump on 80"));
        const int from = sim.logSize();
        ParamGenerationImpl driver;
        QString err;
        const QList<QPair<QPair<int, int>, float>> result = driver.startPumpPeriodCali(err);
        QCOMPARE(err, QString());
        QCOMPARE(result.size(), 4);

        const QList<QJsonObject> writes = received(sim, from, "CD21");
        // Four writes set the starting T and V, one per channel, and the last one saves the
        // result. Each refit on the way adds another, so the number is only bounded from below.
        QVERIFY(writes.size() >= 5);
        // Channel 0 starts with T 20 (14 hex) under id 1A and V 4 under id 42. Channel 3, checked
        // next, uses ids 1D and 45.
        QCOMPARE(writes[0].value("hex").toString(),
                 QString("7B 02 00 13 CD 21 FF 00 02 1A 00 00 00 14 42 00 00 00 04 1D 05 17 0B"));
        QCOMPARE(writes[3].value("hex").toString(),
                 QString("7B 02 00 13 CD 21 FF 00 02 1D 00 00 00 14 45 00 00 00 04 7B D0 55 27"));
        for (int k = 1; k < 4; ++k) {
            const double gap = writes[k].value("time").toDouble() - writes[k - 1].value("time").toDouble();
            // 500 ms apart, as the link's 50 ms send tick hands them over.
            QVERIFY2(gap >= 0.40, qPrintable(QString::number(gap)));
        }
        // The stop frames leave the link after the run has returned.
        QTRY_COMPARE_WITH_TIMEOUT(received(sim, from, "CD14").size(), 1, 5000);
        QCOMPARE(hexOf(received(sim, from, "CD11")), QStringList{"7B 02 00 08 CD 11 FF FF 01 18 2A 78"});
        QCOMPARE(hexOf(received(sim, from, "CD17")), QStringList{"7B 02 00 07 CD 17 FF 39 86 E3 5A"});
        QCOMPARE(hexOf(received(sim, from, "CD14")), QStringList{"7B 02 00 08 CD 14 FF FF 96 25 CA 0D"});
        QCOMPARE(received(sim, from, "CD20").size(), 1);

        // The last write saves twelve pairs: period ms, T, V per channel.
        const QString saved = writes.last().value("hex").toString();
        // After FF comes 01 for a saving write, where the trial writes have 00, then the number of
        // pairs, 0C = 12. The length field agrees: it is 13 hex = 19 for two pairs and 45 hex = 69
        // for twelve, five more per pair.
        QVERIFY2(saved.startsWith("7B 02 00 45 CD 21 FF 01 0C"), qPrintable(saved));
        const QByteArray bytes = QByteArray::fromHex(saved.toLatin1().replace(' ', ""));
        const float targets[4] = {3.3f, 3.3f, 4.4f, 5.4f};
        for (int ch = 0; ch < 4; ++ch) {
            // Nine header bytes, then three pairs of five bytes for each channel. Channel 1 starts
            // at byte 24, with ids 22, 27 and 67 at 24, 29 and 34.
            const int at = 9 + ch * 15;
            auto value = [&](int k) { return qFromBigEndian<qint32>(bytes.constData() + at + k * 5 + 1); };
            QCOMPARE(int(quint8(bytes[at])), 21 + ch);
            QCOMPARE(int(quint8(bytes[at + 5])), 26 + ch);
            QCOMPARE(int(quint8(bytes[at + 10])), 66 + ch);
            // The milliseconds are cut off, not rounded, so the sender has to convert the same
            // float in the same way for this to match.
            QCOMPARE(value(0), int(result[ch].second * 1000.0f));
            QCOMPARE(value(1), result[ch].first.first);
            QCOMPARE(value(2), result[ch].first.second);
            QVERIFY2(result[ch].second >= 0.95f * targets[ch] && result[ch].second <= 1.05f * targets[ch],
                     qPrintable(QString("ch%1 %2").arg(ch).arg(result[ch].second)));
        }
        QCOMPARE(reports("PUMP_PERIOD_CALI_Pass_").size(), 1);

        // The check with what the calibration saved.
        const QList<QPair<QPair<int, int>, float>> checked = ParamCheckImpl().startPumpPeriodChk(err);
        QCOMPARE(err, QString());
        QCOMPARE(checked.size(), 4);
        // Only T and V are compared; the check measures the periods anew, so they may differ a
        // little.
        for (int ch = 0; ch < 4; ++ch)
            QCOMPARE(checked[ch].first, result[ch].first);
        QCOMPARE(reports("PUMP_PERIOD_CHK_Pass_").size(), 1);
        QVERIFY(sim.ok("pump off"));
    }

    void calibrationFaults_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("text");
        QTest::newRow("weak oscillation") << "pump 2 small"
                                          << "压力振幅偏小";
    }
    void calibrationFaults()
    {
        QFETCH(QString, mode);
        QFETCH(QString, text);
        QVERIFY(sim.ok("reset"));
        QVERIFY(sim.ok("bootdelay 50"));
        QVERIFY(sim.ok("pump on 80"));
        QVERIFY(sim.ok(mode));
        // Shortens the procedure's waits to a fifth; init() sets the scale back to 1.
        ProductionTiming::setTimeScale(0.2);
        const int from = sim.logSize();
        AlgorithmApiImpl api;
        QList<QPair<QPair<int, int>, float>> result;
        // A failed run must return the text, hand out no result, leave one Fail report and have
        // sent nothing but unsaved writes. The lines below check these one by one.
        QCOMPARE(PumpCali::getInstance()->startPumpCali(&api, result), text);
        QVERIFY(result.isEmpty());
        QCOMPARE(reports("PUMP_PERIOD_CALI_Fail_").size(), 1);
        for (const QString &hex : hexOf(received(sim, from, "CD21")))
            QVERIFY2(hex.startsWith("7B 02 00 13 CD 21 FF 00"), qPrintable(hex)); // never saved
        QVERIFY(sim.ok("pump off"));
    }

    void cardPulled()
    {
        QVERIFY(sim.ok("pump on 50"));
        ProductionTiming::setTimeScale(0.2);
        // startPumpCali() blocks this function on the same thread, so the timer can fire only
        // because the run keeps the event loop turning.
        QTimer::singleShot(1500, [] { TestVarSingleton::getInstance()->cardState = 0; });
        AlgorithmApiImpl api;
        QList<QPair<QPair<int, int>, float>> result;
        QCOMPARE(PumpCali::getInstance()->startPumpCali(&api, result), QString("中途拔卡"));
        QCOMPARE(reports("PUMP_PERIOD_CALI_Fail_").size(), 1);
        QVERIFY(sim.ok("pump off"));
    }

    // --- aging

    void agingEnds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("faultAt");    // record call with a fault, 0: none
        QTest::addColumn<int>("silentFrom"); // first call without records, 0: none
        QTest::addColumn<int>("silentTo");   // first call with records again, 0: never
        QTest::addColumn<int>("pullAt");     // call at which the card is pulled, 0: none
        QTest::addColumn<QString>("result");
        QTest::addColumn<qint64>("calls");
        QTest::addColumn<QList<int>>("indices");
        const int limit = int(Aging::kMaxSilentSteps);
        // A run that took no record burnt nothing in.
        QTest::newRow("0 hours") << 0 << 0 << 0 << 0 << 0 << 0 << Aging::noRecordText() << qint64(0) << QList<int>{0};
        QTest::newRow("no record at all")
            << 1 << 1 << 0 << 1 << 0 << 0 << Aging::silentText() << qint64(limit + 1) << QList<int>{0};
        QTest::newRow("fault on first record") << 0 << 1 << 1 << 0 << 0 << 0 << "E003.3" << qint64(1) << QList<int>{0};
        // A fault is scripted for the first call, yet the run goes on until the card goes at call
        // 2000: the high temperature run does not ask for faults.
        QTest::newRow("high run never checks")
            << 1 << 1 << 1 << 0 << 0 << 2000 << "中途拔卡" << qint64(2000) << QList<int>{0};
        QTest::newRow("card pulled without records")
            << 0 << 1 << 0 << 1 << 0 << 10 << "中途拔卡" << qint64(10) << QList<int>{0};
        // The records stop after step 500: the run goes on through the pause and fails on the
        // step past the limit, at either temperature.
        QTest::newRow("stream stops") << 0 << 1 << 0 << 501 << 0 << 0 << Aging::silentText() << qint64(500 + limit + 1)
                                      << QList<int>{0};
        QTest::newRow("stream stops, high")
            << 1 << 1 << 0 << 501 << 0 << 0 << Aging::silentText() << qint64(500 + limit + 1) << QList<int>{0};
        // At call 10000 the stream has been silent for 9500 steps, so this row needs a limit of at
        // least 9500; with a smaller one the silence would end the run first.
        QTest::newRow("stream stops, then the card pulled")
            << 1 << 1 << 0 << 501 << 0 << 10000 << "中途拔卡" << qint64(10000) << QList<int>{0};
        // A pause as long as the limit passes; one step longer fails.
        QTest::newRow("pause of the limit")
            << 0 << 1 << 0 << 501 << 501 + limit << 0 << "" << qint64(180000) << QList<int>{0, 1, 2};
        // Calls 501 to 501 + limit are silent, one more than allowed, and the run ends on the last
        // of them. In the row above, the records return at call 501 + limit, just in time.
        QTest::newRow("pause one step over the limit")
            << 0 << 1 << 0 << 501 << 502 + limit << 0 << Aging::silentText() << qint64(501 + limit) << QList<int>{0};
        // An hour is 180000 steps of 20 ms, and a file is written each half hour, at every 90000th
        // step. Two hours give the files 0 to 3, and the closing file takes index 4.
        QTest::newRow("two hours") << 1 << 2 << 0 << 0 << 0 << 0 << "" << qint64(360000) << QList<int>{0, 1, 2, 3, 4};
    }
    void agingEnds()
    {
        QFETCH(int, type);
        QFETCH(int, hours);
        QFETCH(int, faultAt);
        QFETCH(int, silentFrom);
        QFETCH(int, silentTo);
        QFETCH(int, pullAt);
        QFETCH(QString, result);
        QFETCH(qint64, calls);
        QFETCH(QList<int>, indices);
        // At scale 0 the steps do not wait, so two hours of them can run within a test.
        ProductionTiming::setTimeScale(0.0);
        useScripted();
        scripted->fault = [faultAt](qint64 call) { return call == faultAt ? QString("E003.3") : QString(); };
        // The card is pulled from inside the record call, which ties the pull to an exact step; a
        // timer could not give a call count to compare. The `>=` keeps the card out on later
        // calls.
        scripted->hasRecord = [silentFrom, silentTo, pullAt](qint64 call) {
            if (pullAt > 0 && call >= pullAt)
                TestVarSingleton::getInstance()->cardState = 0;
            return silentFrom == 0 || call < silentFrom || (silentTo > 0 && call >= silentTo);
        };
        const AgingType kind = AgingType(type);
        QCOMPARE(Aging::getInstance()->startAging(kind, hours), result);
        QCOMPARE(scripted->calls.load(), calls);
        if (kind == HighTempAging)
            QCOMPARE(scripted->checks.load(), qint64(0));
        QCOMPARE(agingIndices(kind == HighTempAging ? "High_Temp_" : "Normal_Temp_"), indices);
    }

    void agingMissedHalfHour()
    {
        ProductionTiming::setTimeScale(0.0);
        useScripted();
        // Step 90000 is the half hour, and without a record on that very step its file is left
        // out. The index counts files written, not half hours gone, so the numbering has no hole.
        scripted->hasRecord = [](qint64 call) { return call != 90000; };
        QCOMPARE(Aging::getInstance()->startAging(HighTempAging, 1), QString());
        // Only step 180000 wrote a periodic file, with index 0; the last file has index 1.
        QCOMPARE(agingIndices("High_Temp_"), (QList<int>{0, 1}));
    }

    void agingCommands_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("never");
        QTest::newRow("normal") << 0 << QStringList{"CD11", "CD17", "CD14"} << QStringList{"CD0C"};
        QTest::newRow("high") << 1 << QStringList{"CD0C", "CD17"} << QStringList{"CD11", "CD14"};
    }
    void agingCommands()
    {
        QFETCH(int, type);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, never);
        ProductionTiming::setTimeScale(0.0);
        useScripted();
        const int from = sim.logSize();
        // Zero hours leave just the commands that open and close the run.
        QCOMPARE(Aging::getInstance()->startAging(AgingType(type), 0), Aging::noRecordText());
        // Waits for the command listed last, so `sent` has to be in sending order. Once it has
        // arrived, the earlier ones and the absence of the others can be checked without further
        // waiting.
        QTRY_VERIFY_WITH_TIMEOUT(received(sim, from, sent.last()).size() == 1, 10000);
        for (const QString &cmd : sent)
            QCOMPARE(received(sim, from, cmd).size(), 1);
        for (const QString &cmd : never)
            QCOMPARE(received(sim, from, cmd).size(), 0);
    }

    void agingFileName_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("valid") << "MV410-SN_01"
                               << "AGING_MV410-SN_01_";
        QTest::newRow("empty") << ""
                               << "AGING__";
        QTest::newRow("slash") << "A/B"
                               << "AGING_A_B_";
        // Each of the three characters "../" becomes one underscore, which makes ___x between the
        // fixed underscores. The serial number therefore cannot lead out of the report folder.
        QTest::newRow("dots") << "../x"
                              << "AGING____x_";
    }
    void agingFileName()
    {
        QFETCH(QString, serial);
        QFETCH(QString, prefix);
        ProductionTiming::setTimeScale(0.0);
        setSerial(serial);
        useScripted();
        QCOMPARE(Aging::getInstance()->startAging(NormalTempAging, 0), Aging::noRecordText());
        const QStringList files = reports("AGING_");
        QCOMPARE(files.size(), 1);
        QVERIFY2(files[0].startsWith(prefix), qPrintable(files[0]));
        // Checks the tail of the name: eight digits, six digits, the kind and the index. The
        // serial number itself may hold underscores, so the pattern is anchored at the end.
        QVERIFY(QRegularExpression("_\\d{8}_\\d{6}_Normal_Temp_0\\.csv$").match(files[0]).hasMatch());
    }

    // With the board's own records: the stream stops after 1.5 s. A gap of two minutes of steps
    // does not end the run; the card pulled then does, on the step that finds it out. A board
    // that sends nothing more fails the run once the gap passes the limit.
    void agingRealStreamGap_data()
    {
        QTest::addColumn<bool>("pull");
        QTest::addColumn<QString>("result");
        QTest::newRow("card pulled in the gap") << true << "中途拔卡";
        QTest::newRow("board silent for good") << false << Aging::silentText();
    }
    void agingRealStreamGap()
    {
        QFETCH(bool, pull);
        QFETCH(QString, result);
        auto probe = std::make_unique<AgingProbe>();
        // Borrowed like `scripted`: Aging owns the probe, and it is read here during and after the
        // run.
        AgingProbe *seen = probe.get();
        Aging::getInstance()->replaceAlgorithmApi(std::move(probe));
        ProductionTiming::setTimeScale(0.05);
        QVERIFY(sim.ok("card insert AGING"));
        QTRY_COMPARE(TestVarSingleton::getInstance()->cardState.load(), 1);
        QTimer::singleShot(1500, [] { ElecThreadCtrl::getInstance()->elecFrame()->elecSampleStopCmd(); });
        // Counted in steps, not in wall time, because the scale of 0.05 makes the two differ. At
        // 20 ms a step this is 6000 steps.
        const qint64 gapSteps = 2 * 60000 / Aging::kStepMs;
        qint64 stepsAtPull = 0;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, [&] {
            // Without the test for records the steps before the first one would count as a gap,
            // and the card could go before the stream had begun.
            if (pull && seen->records > 0 && seen->steps - seen->lastRecordStep > gapSteps) {
                // Stopped first, so that the card is pulled once and stepsAtPull keeps its first
                // value.
                watch.stop();
                stepsAtPull = seen->steps;
                sim.ok("card pull");
            }
        });
        watch.start();
        QCOMPARE(Aging::getInstance()->startAging(HighTempAging, 1), result);
        QVERIFY(seen->records > 0);
        if (pull) {
            // Proves that the watch did pull the card, so the result text does not stem from some
            // other loss of it.
            QVERIFY(stepsAtPull > 0);
            // Ended on the step the card went out in (before the probe saw it), or on the first
            // step that saw it out.
            QVERIFY(seen->firstStepWithoutCard == 0 || seen->steps == seen->firstStepWithoutCard);
        } else {
            // The same edge as in the scripted rows: the run ends on the first step past the
            // limit, counted from the last record.
            QCOMPARE(seen->steps - seen->lastRecordStep, Aging::kMaxSilentSteps + 1);
            QCOMPARE(seen->firstStepWithoutCard, qint64(0));
        }
        // Both rows end before the first half hour of steps, so the closing file is the only one.
        QCOMPARE(agingIndices("High_Temp_"), QList<int>{0});
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included below,
// after the full definition.
MV410_TEST_GUILESS_MAIN(TestPumpProcedures)
#include "tst_pumpprocedures.moc"
