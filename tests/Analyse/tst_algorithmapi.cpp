/*
 * Checks AlgorithmApiImpl piece by piece, without running a measurement: the thresholds given to
 * fresh channels, the exchange of records and channel stops with the board, the delivery of
 * outcomes between threads, the algorithm log, and the arithmetic that turns clotting times into
 * results. The card and the animal reach the code under test through TestVarSingleton and not as
 * arguments, so a test sets them with setCard() before the call. A slot ending in _data supplies
 * the rows for the test of the same name. A time of -1 means no clot and has to come through the
 * arithmetic unchanged.
 */
#include "Analyse/Sample/AlgorithmApiImpl.h"
#include "Global/TestVarSingleton.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QFile>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <cmath>

// QtTest runs the private slots that take no arguments as tests, so helpers and the receiving slot
// stay outside that section.
class TestAlgorithmApi : public QObject
{
    Q_OBJECT

    QList<ResutlParam> m_received;
    // Index for index with m_received: the thread on which each outcome was delivered.
    QList<QThread *> m_receivedOn;

    // Returns a reference to the shared state, so writing through it changes what AlgorithmApiImpl
    // reads.
    static SampleTestVar &test() { return TestVarSingleton::getInstance()->sampleVar; }
    // The values outlive the test that set them, because the singleton lasts as long as the
    // process; init() therefore overwrites them. The animal decides the third result of the
    // four-test card, see cardResults_data().
    static void setCard(const QString &item, const QList<float> &params, int animal = eDog)
    {
        test().qrCodeInfo.itemName = item;
        test().qrCodeInfo.parameterVec = params;
        test().animalType = animal;
    }

public slots:
    // Notes the current thread inside the slot itself, the one place where a delivery on the
    // worker would show.
    void onAlgorithmEnd(const ResutlParam &param)
    {
        m_received.append(param);
        m_receivedOn.append(QThread::currentThread());
    }

private slots:
    // Called by QtTest before each test and each data row, so no row sees the card or the outcomes
    // of the one before.
    void init()
    {
        m_received.clear();
        m_receivedOn.clear();
        setCard(QString(), {});
    }

    // The whole item name is compared, case included: "Fib" and "FIB" give 0.25 on all four
    // channels, while "fib" and a longer name that merely contains Fib get 0.4, 0.4, 0.25, 0.25.
    void thresholds_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QList<double>>("thValue");
        QTest::newRow("Fib") << "Fib" << QList<double>{0.25, 0.25, 0.25, 0.25};
        QTest::newRow("FIB") << "FIB" << QList<double>{0.25, 0.25, 0.25, 0.25};
        QTest::newRow("fib is not FIB") << "fib" << QList<double>{0.4, 0.4, 0.25, 0.25};
        QTest::newRow("four tests") << "APTT-PT-Fib-TT1-TT2" << QList<double>{0.4, 0.4, 0.25, 0.25};
        QTest::newRow("none") << "" << QList<double>{0.4, 0.4, 0.25, 0.25};
    }
    void thresholds()
    {
        QFETCH(QString, item);
        QFETCH(QList<double>, thValue);
        setCard(item, {});
        AlgorithmApiImpl api;
        QList<ChannelParam> list;
        // Six used entries go in, the first one ended and holding a peak. Four fresh ones must
        // come out, so neither appending to the list nor reusing its entries would pass.
        for (int i = 0; i < 6; ++i)
            list.append(ChannelParam());
        list[0].bIsEnd = true;
        list[0].peakList.append({1, 2.0f});
        api.initParam(list);
        QCOMPARE(list.size(), 4);
        for (int ch = 0; ch < 4; ++ch) {
            const ChannelParam &p = list.at(ch);
            QCOMPARE(p.thValue, thValue.at(ch));
            QCOMPARE(p.thValueStop, 0.1);
            QCOMPARE(p.thJumpCh, 0.2);
            QCOMPARE(p.thResult, 0.2);
            QVERIFY(!p.bIsEnd && !p.bIsChannelStop);
            QVERIFY(p.peakList.isEmpty() && p.filterDataList.isEmpty() && p.ampliList.isEmpty());
            QCOMPARE(p.chErrCode, 0);
            QCOMPARE(p.timeResult, 0.0);
            QCOMPARE(p.startPoint, (QPair<int, float>(0, 0.0f)));
        }
    }

    void boardAccess()
    {
        AlgorithmApiImpl api;
        SampleRawData r;
        // 42 is a marker: a read that finds no record must leave the caller's record as it was.
        r.status = 42;
        // By default the records come from the controller board's sample queue.
        ElecFrame *frame = ElecThreadCtrl::getInstance()->elecFrame();
        // The frame belongs to a singleton, so a record left in its queue would answer the first
        // read. It is emptied again after the default path has been checked.
        frame->clearDataQueue();
        QVERIFY(!api.getRawData(r));
        QCOMPARE(r.status, 42);
        SampleRawData fromBoard;
        fromBoard.status = 7;
        frame->setDataToQueue(fromBoard);
        QVERIFY(api.getRawData(r));
        QCOMPARE(r.status, 7);
        frame->clearDataQueue();

        QList<SampleRawData> queue;
        SampleRawData first;
        first.status = 3;
        queue.append(first);
        QList<int> stopped;
        AlgorithmBoardAccess access;
        // Follows the contract of the default source: false and an untouched record when the queue
        // is empty, otherwise the oldest record is removed and handed over.
        access.takeRecord = [&queue](SampleRawData &out) {
            if (queue.isEmpty())
                return false;
            out = queue.takeFirst();
            return true;
        };
        access.stopChannel = [&stopped](int ch) {
            stopped.append(ch);
            return true;
        };
        // From here on records and stops go through the two lambdas and no longer to the
        // controller board.
        api.setBoardAccess(access);
        QVERIFY(api.getRawData(r));
        QCOMPARE(r.status, 3);
        r.status = 42;
        QVERIFY(!api.getRawData(r));
        QCOMPARE(r.status, 42);
        QVERIFY(api.stopTestChannel(0));
        QVERIFY(api.stopTestChannel(3));
        QCOMPARE(stopped, (QList<int>{1, 4})); // the board counts its channels from 1
    }

    void outcomeReachesTheOwnerThreadQueued()
    {
        AlgorithmApiImpl api;
        // The pages connect by the signal's text form.
        QVERIFY(connect(&api, SIGNAL(sigAlgorithmEnd(ResutlParam)), this, SLOT(onAlgorithmEnd(ResutlParam))));
        ResutlParam param;
        param.chResults = {12.5, -1.0, 30.0, 31.5};
        param.chErrCodes = {0, 3, 0, 0};
        // The worker only emits. It holds api by reference, so it has to finish before this
        // function returns, while param is its own copy.
        QThread *worker = QThread::create([&api, param] { api.calcResultEnd(param); });
        worker->start();
        // wait() blocks without running this thread's event loop, so a queued outcome cannot
        // arrive yet and the empty check below does not depend on timing. The QTRY macro then runs
        // the loop and lets it in.
        QVERIFY(worker->wait(5000));
        QVERIFY(m_received.isEmpty()); // not delivered on the measurement thread
        QTRY_COMPARE_WITH_TIMEOUT(m_received.size(), 1, 5000);
        QCOMPARE(m_receivedOn.first(), QThread::currentThread());
        QCOMPARE(m_received.first().chResults, param.chResults);
        QCOMPARE(m_received.first().chErrCodes, param.chErrCodes);
        QVERIFY(m_received.first().errorCode.isEmpty());
        delete worker;
    }

    // The three calls report success yet write nothing, so a caller keeps the text it passed in.
    void placeholdersLeaveTheirText()
    {
        AlgorithmApiImpl api;
        QString text = "as before";
        QVERIFY(api.getSubRefRange("PT", text));
        QVERIFY(api.getSubLimit("PT", text));
        QVERIFY(api.getSubUint("PT", text));
        QCOMPARE(text, QString("as before"));
    }

    void logsToAlgo()
    {
        spdlog_init();
        AlgorithmApiImpl api;
        api.algoLog("ch0 time_result:32");
        api.stopTestChannel(2);
        QFile f(mv410log::currentLogFolder() + "/algo.txt");
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Read while the logger is still open, so the lines must reach the file without waiting
        // for shutdown. The logger is closed before the text checks because a failing QVERIFY
        // leaves the function at once.
        const QByteArray text = f.readAll();
        spdlog_deinit();
        // The source name in the line must be that of the implementation, not of this test.
        QVERIFY2(text.contains("] [AlgorithmApiImpl.cpp:"), text);
        QVERIFY(text.contains("ch0 time_result:32"));
        // The log carries the channel as the caller counts it, from 0; the board would be told 3.
        QVERIFY(text.contains("stopTestChannel:2"));
    }

    // PT and TT1 are straight lines, 2 * 10 + 3 = 23. APTT is a quadratic with the highest power
    // first, 1 * 4 + 2 * 2 + 3 = 11. Fib and TT2 are exp(p0) * x^p1, so {1, -1} at 2 gives e / 2.
    void equation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<float>>("coefficients");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("expected");
        QTest::newRow("PT") << "PT" << QList<float>{2, 3} << 10.0f << 23.0f;
        QTest::newRow("TT1") << "TT1" << QList<float>{0.5, 1} << 8.0f << 5.0f;
        QTest::newRow("APTT") << "APTT" << QList<float>{1, 2, 3} << 2.0f << 11.0f;
        QTest::newRow("Fib") << "Fib" << QList<float>{0, 1} << 5.0f << 5.0f;
        QTest::newRow("TT2") << "TT2" << QList<float>{1, -1} << 2.0f << float(std::exp(1.0) / 2.0);
        QTest::newRow("no result passes") << "APTT" << QList<float>{1, 2, 3} << -1.0f << -1.0f;
        QTest::newRow("0 s is evaluated") << "PT" << QList<float>{2, 3} << 0.0f << 3.0f;
        QTest::newRow("too many coefficients") << "PT" << QList<float>{2, 3, 4, 5} << 10.0f << 0.0f;
        QTest::newRow("too few coefficients") << "PT" << QList<float>{2} << 10.0f << 0.0f;
        // Not a finite number: no result rather than "inf" or "nan" in a report.
        QTest::newRow("Fib at 0 s, infinite") << "Fib" << QList<float>{0, -1} << 0.0f << -1.0f;
        // Expecting -1 here fits a calculation as exp(p0 + p1 * ln x), where 0 times minus
        // infinity is not a number; pow(0, 0) would give 1.
        QTest::newRow("TT2 at 0 s, not a number") << "TT2" << QList<float>{0, 0} << 0.0f << -1.0f;
        // e^100 * 1e30 is about 2.7e73, within the range of a double but beyond a float's limit of
        // about 3.4e38.
        QTest::newRow("Fib overflow") << "Fib" << QList<float>{100, 1} << 1e30f << -1.0f;
    }
    void equation()
    {
        QFETCH(QString, name);
        QFETCH(QList<float>, coefficients);
        QFETCH(float, x);
        QFETCH(float, expected);
        AlgorithmApiImpl api;
        float y = 99.0f;
        const float result = api.calculateFunction(name, coefficients, x, y);
        QCOMPARE(result, expected);
        // A wrong number of coefficients returns 0 either way, but y differs: four coefficients
        // for PT set it to 0, a single one leaves the 99.
        if (coefficients.size() >= 2 || x < 0)
            QCOMPARE(y, expected);
        else
            QCOMPARE(y, 99.0f); // left as it was
    }

    // For an unknown name the return value is whatever y held on entry.
    void unknownSubItemLeavesY()
    {
        AlgorithmApiImpl api;
        float y = 7.0f;
        QCOMPARE(api.calculateFunction("TT3", {1, 2}, 3.0f, y), 7.0f);
    }

    void cardResults_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QList<float>>("params");
        QTest::addColumn<int>("animal");
        QTest::addColumn<QList<double>>("times");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<double>>("results");
        // p0..p2 APTT, p3 p4 PT, p5 p6 Fib, p7 p8 TT1, p9 p10 TT2.
        const QList<float> four{0.01f, 1, 2, 2, 3, 3, -1, 1, 0.5, 0, 1};
        // Traced: 0.01 * 100 + 10 + 2 = 13, 2 * 12 + 3 = 27, e^3 / 20, and 15 + 0.5 = 15.5. The
        // cast to float matches the precision in which the results are computed.
        QTest::newRow("four tests, dog") << "APTT-PT-Fib-TT1-TT2" << four << int(eDog) << QList<double>{10, 12, 20, 15}
                                         << true << QList<double>{13, 27, double(float(std::exp(3.0) / 20.0)), 15.5};
        // For a cat the third result is TT2 worked out from the fourth time: exp(0) * 15 = 15. The
        // 20 s of the third channel go unused.
        QTest::newRow("four tests, cat: TT2 from channel 3")
            << "APTT-PT-Fib-TT1-TT2" << four << int(eCat) << QList<double>{10, 12, 20, 15} << true
            << QList<double>{13, 27, 15, 15.5};
        QTest::newRow("four tests, no clot stays -1")
            << "APTT-PT-Fib-TT1-TT2" << four << int(eDog) << QList<double>{-1, 12, -1, 15} << true
            << QList<double>{-1, 27, -1, 15.5};
        QTest::newRow("four tests, 10 parameters") << "APTT-PT-Fib-TT1-TT2" << four.mid(0, 10) << int(eDog)
                                                   << QList<double>{10, 12, 20, 15} << false << QList<double>{};
        // The outer positions are APTT and the inner two PT: 30 + 1 = 31, 2 * 12 + 3 = 27, 2 * 13
        // + 3 = 29, 31 + 1 = 32.
        QTest::newRow("APTT-PT") << "APTT-PT" << QList<float>{0, 1, 1, 2, 3} << int(eDog)
                                 << QList<double>{30, 12, 13, 31} << true << QList<double>{31, 27, 29, 32};
        QTest::newRow("APTT-PT, 4 parameters") << "APTT-PT" << QList<float>{0, 1, 1, 2} << int(eDog)
                                               << QList<double>{30, 12, 13, 31} << false << QList<double>{};
        // The first coefficient pair serves positions 0 and 1, the second pair positions 2 and 3,
        // hence the factor e on 4 and 5 only.
        QTest::newRow("Fib") << "Fib" << QList<float>{0, 1, 1, 1} << int(eDog) << QList<double>{2, 3, 4, 5} << true
                             << QList<double>{2, 3, double(float(4 * std::exp(1.0))), double(float(5 * std::exp(1.0)))};
        QTest::newRow("Fib, 3 parameters")
            << "Fib" << QList<float>{0, 1, 1} << int(eDog) << QList<double>{2, 3, 4, 5} << false << QList<double>{};
        // Differs from initParam(), which accepts both spellings for its thresholds.
        QTest::newRow("FIB is not an item")
            << "FIB" << QList<float>{0, 1, 1, 1} << int(eDog) << QList<double>{2, 3, 4, 5} << false << QList<double>{};
        QTest::newRow("three values") << "Fib" << QList<float>{0, 1, 1, 1} << int(eDog) << QList<double>{2, 3, 4}
                                      << false << QList<double>{};
    }
    void cardResults()
    {
        QFETCH(QString, item);
        QFETCH(QList<float>, params);
        QFETCH(int, animal);
        QFETCH(QList<double>, times);
        QFETCH(bool, ok);
        QFETCH(QList<double>, results);
        setCard(item, params, animal);
        AlgorithmApiImpl api;
        QList<double> values = times;
        // The list is converted in place; a refused card or a wrong count of times leaves it
        // empty, as the empty expected lists require.
        QCOMPARE(api.calcEquResult(values), ok);
        QCOMPARE(values.size(), results.size());
        for (int i = 0; i < results.size(); ++i)
            QVERIFY2(qFuzzyCompare(values.at(i), results.at(i)),
                     qPrintable(QString("position %1: %2 vs %3").arg(i).arg(values.at(i)).arg(results.at(i))));
    }

    // Only the second value may change, and only for an exact lot match. Its input is 20 in the
    // lot rows, so each expected list shows that lot's shift directly.
    void lotAdjustment_data()
    {
        QTest::addColumn<QVariant>("lot");
        QTest::addColumn<QList<double>>("results");
        QTest::addColumn<QList<double>>("adjusted");
        const QList<double> pt20{15, 20, 30, 40};
        QTest::newRow("1041AL3112") << QVariant("1041AL3112") << pt20 << QList<double>{15, 22, 30, 40};
        QTest::newRow("1042AL2912") << QVariant("1042AL2912") << pt20 << QList<double>{15, 25, 30, 40};
        QTest::newRow("1072BA0312") << QVariant("1072BA0312") << pt20 << QList<double>{15, 25, 30, 40};
        QTest::newRow("1071AK0112") << QVariant("1071AK0112") << pt20 << pt20;
        QTest::newRow("1071BA0512") << QVariant("1071BA0512") << pt20 << QList<double>{15, 23, 30, 40};
        QTest::newRow("1071BA2912") << QVariant("1071BA2912") << pt20 << QList<double>{15, 21, 30, 40};
        QTest::newRow("other lot") << QVariant("1041AL3113") << pt20 << pt20;
        QTest::newRow("case matters") << QVariant("1041al3112") << pt20 << pt20;
        // Shifting the -1 would turn a missing clot into a number that looks like a result.
        QTest::newRow("no clot stays") << QVariant("1041AL3112") << QList<double>{15, -1, 30, 40}
                                       << QList<double>{15, -1, 30, 40};
        QTest::newRow("no lot") << QVariant() << pt20 << pt20;
        // With no second value there is nothing to adjust, and the list must be left alone.
        QTest::newRow("one value") << QVariant("1041AL3112") << QList<double>{20} << QList<double>{20};
        QTest::newRow("empty") << QVariant("1041AL3112") << QList<double>{} << QList<double>{};
    }
    void lotAdjustment()
    {
        QFETCH(QVariant, lot);
        QFETCH(QList<double>, results);
        QFETCH(QList<double>, adjusted);
        AlgorithmApiImpl api;
        api.adjResult(lot, results);
        QCOMPARE(results, adjusted);
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is declared in a .cpp.
MV410_TEST_GUILESS_MAIN(TestAlgorithmApi)
#include "tst_algorithmapi.moc"
