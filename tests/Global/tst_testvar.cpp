/*
 * Checks the values the shared test variables start with and what SampleTestVar::init() clears.
 * The first test only reads the process-wide objects, so it sees them as constructed. The second
 * fills a SampleTestVar of its own, calls init() and compares field by field.
 */
#include "Global/TestVarSingleton.h"
#include "TestSandbox.h"

#include <QtTest>

class TestTestVar : public QObject
{
    Q_OBJECT

private slots:
    void freshState()
    {
        TestVarSingleton *vars = TestVarSingleton::getInstance();
        // These members are atomics; load() gives the plain value that QCOMPARE can compare and
        // print.
        QCOMPARE(vars->cardState.load(), 0);
        QCOMPARE(vars->testType.load(), 0);
        QCOMPARE(vars->devState.load(), 0);
        QVERIFY(!vars->closeCamera && !vars->showMinorVer && !vars->showDst);
        QVERIFY(!vars->selfCheckCodeOk && !vars->solveFaultCheck);
        // The two variables start differently: a sample has no animal yet, while quality control
        // starts with a dog.
        QCOMPARE(vars->sampleVar.animalType, int(eNoneAnimal));
        QCOMPARE(vars->qcVar.animalType, int(eDog));
        QVERIFY(vars->qcVar.detectTime.isNull());
        QCOMPARE(StartSettingVar::GetInstance()->language, -1);
    }

    void initKeepsTimesAndCard()
    {
        SampleTestVar var;
        // The fields checked below first get values other than their cleared ones, so passing
        // proves that init() reset them.
        const QDateTime start(QDate(2024, 3, 5), QTime(14, 0));
        const QDateTime end(QDate(2024, 3, 5), QTime(14, 7, 9));
        var.pid = "0001";
        var.sampleType = "s";
        var.animalName = "n";
        var.animalSexual = "x";
        var.animalAge = "3y";
        var.ownerName = "o";
        var.animalType = eDog;
        var.testStartDT = start;
        var.testEndDT = end;
        var.itemName = "aPTT/PT";
        var.itemShortName = "p";
        var.cardLot = "lot";
        var.cardCode = "code";
        var.qrCodeInfo.cardLot = "1011BG0612";
        var.qrCodeInfo.parameterVec = {1.5f};
        var.dataDrive.name = "d";
        var.dataDrive.xValues = {1.0f};
        var.results = QStringList{"12.3"};
        var.isExpired = true;
        var.daysOfExpired = 4;

        var.init();
        // The list holds addresses, so the loop checks the fields of var itself without copying
        // them.
        for (const QString *text : {&var.pid, &var.sampleType, &var.animalName, &var.animalSexual, &var.animalAge,
                                    &var.ownerName, &var.itemName, &var.itemShortName, &var.cardLot, &var.cardCode,
                                    &var.dataDrive.name})
            QVERIFY(text->isEmpty());
        QCOMPARE(var.animalType, int(eNoneAnimal));
        QVERIFY(var.results.isEmpty() && var.dataDrive.xValues.isEmpty());
        QVERIFY(!var.isExpired);
        QCOMPARE(var.daysOfExpired, 0);
        // Both times and the QR code data outlive init(). Assigning a new SampleTestVar in its
        // place would lose them.
        QCOMPARE(var.testStartDT, start);
        QCOMPARE(var.testEndDT, end);
        QCOMPARE(var.qrCodeInfo.cardLot, QString("1011BG0612"));
        QCOMPARE(var.qrCodeInfo.parameterVec, QList<float>{1.5f});
    }
};

MV410_TEST_GUILESS_MAIN(TestTestVar)
#include "tst_testvar.moc"
