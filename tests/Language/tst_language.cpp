/*
 * Checks how language codes, display names and enum numbers map to one another, how init picks a
 * language, and what then changes in the program: translator, date format and application font. A
 * typical case writes the INI file with writeArea, calls the MultiLanguage singleton and reads the
 * outcome from its fields, from that file or through probe. Singleton, INI file, translator and
 * font are shared by the whole process, so a test sets up the state it relies on before it looks
 * at a result.
 */
#include "Config/Config.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "Util/Language/MultiLanguage.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QtTest>

// A text of the zone table and its translation in each language file.
static const char *const kProbe = "中大西洋";

class TestLanguage : public QObject
{
    Q_OBJECT

private:
    // Asks the installed translators for the text. Qt returns the source text when none of them
    // knows it, so a Chinese result means that no translation is in force.
    static QString probe() { return QCoreApplication::translate("QObject", kProbe); }
    // An invalid curLan or a null string leaves its key out of the file, while an empty, non-null
    // string is written as a key with an empty value. Rows use this to tell "not stored" from
    // "stored empty".
    static void writeArea(const QVariant &curLan, const QString &languages, const QString &dateFmt)
    {
        // The file goes first, because keys written by an earlier row or by setCurLan would
        // otherwise still be read.
        QFile::remove(Platform::path(INIT_INI_PATH));
        if (curLan.isValid())
            Config::writeIniPara("DeviceOption", {"CurLan"}, {curLan}, INIT_INI_PATH);
        if (!languages.isNull())
            Config::writeIniPara("AreaConfig", {"Languages"}, {languages}, INIT_INI_PATH);
        if (!dateFmt.isNull())
            Config::writeIniPara("DeviceOption", {"DateFmt"}, {dateFmt}, INIT_INI_PATH);
    }

private slots:
    void codesAndNames_data()
    {
        QTest::addColumn<QString>("code");
        // The type is the enum number and also the position in getAllLanguages, so a language
        // inserted in the middle would shift the numbers after it.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("CHN") << "CHN" << 0 << QString::fromUtf8("简体中文");
        QTest::newRow("EN") << "EN" << 1 << "English";
        QTest::newRow("DE") << "DE" << 2 << "Deutsch";
        QTest::newRow("ES") << "ES" << 3 << QString::fromUtf8("Español");
        QTest::newRow("FRCA") << "FRCA" << 4 << "Canadian French";
        QTest::newRow("FRFR") << "FRFR" << 5 << QString::fromUtf8("Français");
        QTest::newRow("IT") << "IT" << 6 << "Italian";
    }
    void codesAndNames()
    {
        QFETCH(QString, code);
        QFETCH(int, type);
        QFETCH(QString, name);
        QCOMPARE(int(lanStringToType(code)), type);
        QCOMPARE(lanTypeToString(LanguageType(type)), code);
        QCOMPARE(languageTypeToName(code), name);
        QCOMPARE(languageNameToType(name), code);
        QCOMPARE(getAllLanguages().at(type), code);
    }

    // Unknown input has three outcomes: code to number gives -1, number to code gives UNKNOWN, and
    // the two name lookups fall back to English. Matching is exact, so a blank or a different case
    // is enough to miss.
    void unknownValues()
    {
        QCOMPARE(getAllLanguages().size(), 7);
        QCOMPARE(int(lanStringToType("frca")), -1);
        QCOMPARE(int(lanStringToType(" EN")), -1);
        QCOMPARE(int(lanStringToType("")), -1);
        QCOMPARE(lanTypeToString(LanguageType(7)), QString("UNKNOWN"));
        QCOMPARE(lanTypeToString(NoLanguage), QString("UNKNOWN"));
        QCOMPARE(languageTypeToName("XX"), QString("English"));
        QCOMPARE(languageTypeToName("de"), QString("English"));
        QCOMPARE(languageNameToType("Deutsch "), QString("EN"));
        QCOMPARE(languageNameToType("deutsch"), QString("EN"));
    }

    void selectLanguages_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none stored") << QString() << getAllLanguages();
        QTest::newRow("empty") << "" << getAllLanguages();
        QTest::newRow("only separators") << ";;" << getAllLanguages();
        QTest::newRow("two in order") << "EN;DE" << QStringList{"EN", "DE"};
        QTest::newRow("empty parts dropped") << ";IT;;CHN;" << QStringList{"IT", "CHN"};
        QTest::newRow("not trimmed, not checked") << " EN;xx" << QStringList{" EN", "xx"};
    }
    void selectLanguages()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, expected);
        writeArea(QVariant(), stored, QString());
        QCOMPARE(MultiLanguage::getInstance()->getSelectLanguages(), expected);
    }

    // Read together, the rows give the order of choice: a given argument, then the stored CurLan,
    // then 0 when neither exists. A stored language missing from Languages gives way to the first
    // entry there.
    void initChoosesLanguage_data()
    {
        QTest::addColumn<QVariant>("curLan");   // stored [DeviceOption] CurLan (invalid: none)
        QTest::addColumn<QString>("languages"); // stored [AreaConfig] Languages (null: none)
        QTest::addColumn<QString>("dateFmt");   // stored [DeviceOption] DateFmt (null: none)
        QTest::addColumn<int>("requested");     // argument of init
        QTest::addColumn<int>("expectedLan");
        QTest::addColumn<QString>("expectedProbe");
        QTest::addColumn<QString>("expectedDateFmt");
        QTest::addColumn<bool>("chineseFont");

        const QString source = QString::fromUtf8(kProbe);
        // 0 is CHN, which EN;DE does not hold, so the first entry EN (1) is taken. The date format
        // still follows the 0 asked for, hence the year first.
        QTest::newRow("CurLan 0, Languages EN;DE") << QVariant(0) << "EN;DE" << QString() << -1 << 1 << "Mid-Atlantic"
                                                   << "yyyy/MM/dd" << false;
        QTest::newRow("CurLan 9, no Languages")
            << QVariant(9) << "" << QString() << -1 << -1 << source << "dd/MM/yyyy" << false;
        QTest::newRow("nothing stored is Chinese")
            << QVariant() << QString() << QString() << -1 << 0 << source << "yyyy/MM/dd" << true;
        QTest::newRow("stored language allowed") << QVariant(2) << "EN;DE"
                                                 << "" << -1 << 2 << "Mittelatlantik"
                                                 << "dd/MM/yyyy" << false;
        // A stored -1 stays -1, unlike a missing CurLan, which counts as 0.
        QTest::newRow("stored -1") << QVariant(-1) << "" << QString() << -1 << -1 << source << "dd/MM/yyyy" << false;
        QTest::newRow("argument beats stored") << QVariant(0) << "" << QString() << 4 << 4 << "Atlantique central"
                                               << "dd/MM/yyyy" << false;
        QTest::newRow("Chinese from argument")
            << QVariant(1) << "" << QString() << 0 << 0 << source << "yyyy/MM/dd" << true;
        // The limit lies between three and four characters: this format is kept, the shorter one
        // in the next row gives way to the language's default.
        QTest::newRow("DateFmt of 4 characters kept") << QVariant(1) << ""
                                                      << "yyMd" << -1 << 1 << "Mid-Atlantic"
                                                      << "yyMd" << false;
        QTest::newRow("DateFmt of 3 characters replaced") << QVariant(0) << ""
                                                          << "d/M" << -1 << 0 << source << "yyyy/MM/dd" << true;
        // The list becomes " EN" and "DE". EN equals neither, and the first entry, blank included,
        // is no known code, so the choice ends at -1.
        QTest::newRow("leading blank entry matches nothing")
            << QVariant(1) << " EN;DE" << QString() << -1 << -1 << source << "dd/MM/yyyy" << false;
        QTest::newRow("date format follows the requested language")
            << QVariant(0) << "IT" << QString() << -1 << 6 << "Medio Atlantico"
            << "yyyy/MM/dd" << false;
    }
    void initChoosesLanguage()
    {
        QFETCH(QVariant, curLan);
        QFETCH(QString, languages);
        QFETCH(QString, dateFmt);
        QFETCH(int, requested);
        QFETCH(int, expectedLan);
        QFETCH(QString, expectedProbe);
        QFETCH(QString, expectedDateFmt);
        QFETCH(bool, chineseFont);

        writeArea(curLan, languages, dateFmt);
        MultiLanguage *language = MultiLanguage::getInstance();
        language->init(LanguageType(requested));

        QCOMPARE(int(language->m_curLan), expectedLan);
        QCOMPARE(language->isEnLanguage(), expectedLan == 1);
        QCOMPARE(language->isChnLanguage(), expectedLan == 0);
        QCOMPARE(probe(), expectedProbe);
        QCOMPARE(language->m_dateFormat, expectedDateFmt);
        QCOMPARE(language->m_timeFormat, QString("hh:mm:ss"));
        QCOMPARE(QGuiApplication::font().family(), QString(chineseFont ? "Noto Sans CJK SC" : "Roboto"));
    }

    void secondInitReplacesTheFirst()
    {
        MultiLanguage *language = MultiLanguage::getInstance();
        writeArea(QVariant(), "", QString());
        language->init(DE);
        QCOMPARE(probe(), QString("Mittelatlantik"));
        language->init(EN);
        QCOMPARE(probe(), QString("Mid-Atlantic"));
        // No translation for an unknown language: had the German one stayed installed, it would answer.
        writeArea(QVariant(9), "", QString());
        language->init(NoLanguage);
        QCOMPARE(probe(), QString::fromUtf8(kProbe));
        QVERIFY(!language->installLanguage(":/Resource/Translations/XX.qm"));
        QVERIFY(language->installLanguage(":/Resource/Translations/ES.qm"));
        QCOMPARE(probe(), QString::fromUtf8("Atlántico medio"));
        // A failed install still removes the translator in place: Spanish answered a moment ago,
        // now the source text comes back.
        QVERIFY(!language->installLanguage(":/Resource/Translations/XX.qm"));
        QCOMPARE(probe(), QString::fromUtf8(kProbe));
    }

    void existingWidgetsTakeTheNewFont()
    {
        writeArea(QVariant(), "", QString());
        MultiLanguage::getInstance()->init(CHN);
        // The label exists before the second init and has no font of its own, so it has to pick up
        // the change of the application font.
        QLabel label("x");
        QCOMPARE(label.font().family(), QString("Noto Sans CJK SC"));
        MultiLanguage::getInstance()->init(EN);
        QCOMPARE(label.font().family(), QString("Roboto"));
    }

    void setCurLanStoresAndInstallsNothing()
    {
        writeArea(QVariant(), "", QString());
        MultiLanguage *language = MultiLanguage::getInstance();
        language->init(EN);
        language->setCurLan(FRFR);
        QCOMPARE(int(language->m_curLan), int(FRFR));
        // -5 is no language number, so a missing key cannot pass for a stored one. A default of 0
        // would hide it in the CHN check below.
        QCOMPARE(Config::readIniPara("DeviceOption", "CurLan", -5, INIT_INI_PATH), 5);
        QCOMPARE(probe(), QString("Mid-Atlantic"));
        language->setCurLan(CHN);
        QCOMPARE(Config::readIniPara("DeviceOption", "CurLan", -5, INIT_INI_PATH), 0);
    }
};

MV410_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
