/*
 * Checks the fonts built into the program: that each font resource loads, that the font getters
 * and the substituted family names lead to the embedded faces, and that the application font
 * changes with the current language. The last test reads the translation sources from the source
 * tree, collects their characters with QXmlStreamReader and asks a QRawFont built from the
 * embedded bytes about each of them. The AppFont and MultiLanguage singletons are shared by the
 * tests, and a language set by one test stays set for those after it.
 */
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRawFont>
#include <QXmlStreamReader>
#include <QtTest>

class TestFont : public QObject
{
    Q_OBJECT

private:
    // Characters of the texts of one translation file: the sources and the translations.
    static void textsOf(const QString &path, QString &sources, QString &translations)
    {
        // A failing QVERIFY2 returns from this helper only; the caller goes on with whatever has
        // been collected. Both strings are appended to and not cleared here.
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // readElementText() moves the reader on to the matching end tag. IncludeChildElements
            // takes in the text of child elements such as numerusform, which would otherwise raise
            // a reader error.
            if (xml.name() == QLatin1String("source"))
                sources += xml.readElementText();
            else if (xml.name() == QLatin1String("translation") || xml.name() == QLatin1String("numerusform"))
                translations += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
        // atEnd() is also true after a parse error, so only this check tells a broken file from
        // one read to its end.
        QVERIFY2(!xml.hasError(), qPrintable(path + ": " + xml.errorString()));
    }
    // Returns the characters the font lacks, or an error text if the font cannot be loaded. The
    // caller tests for an empty result, so both kinds of failure show up in the same way.
    static QString missingGlyphs(const QString &fontResource, const QString &text)
    {
        QFile file(fontResource);
        if (!file.open(QIODevice::ReadOnly))
            return "cannot open " + fontResource;
        const QRawFont font(file.readAll(), 16);
        if (!font.isValid())
            return "invalid font " + fontResource;
        QString missing;
        // toUcs4() joins surrogate pairs, so a character outside the BMP is looked up as one code
        // point.
        for (const uint c : text.toUcs4()) {
            // Blanks, control characters and the byte order mark 0xFEFF are not drawn, so a face
            // without glyphs for them still passes.
            if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control || c == 0xFEFF)
                continue;
            const QString ch = QString::fromUcs4(&c, 1);
            if (!font.supportsCharacter(c) && !missing.contains(ch))
                missing += ch;
        }
        return missing;
    }
    static QStringList tsFiles()
    {
        // Sorting by name keeps the order of the test rows the same on every machine.
        const QDir dir(QStringLiteral(MV410_SOURCE_DIR "/src/Resource/Translations"));
        QStringList files;
        for (const QString &name : dir.entryList({"*.ts"}, QDir::Files, QDir::Name))
            files << dir.filePath(name);
        return files;
    }

private slots:
    void resourcesAreEmbedded_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::newRow("Chinese") << ":/font/SourceHanSansCN-Regular.ttf";
        QTest::newRow("Chinese bold") << ":/font/SourceHanSansSC-Bold.otf";
        QTest::newRow("Latin") << ":/font/Roboto-Regular.ttf";
        QTest::newRow("symbols") << ":/font/FontAwesome.otf";
    }
    void resourcesAreEmbedded()
    {
        QFETCH(QString, resource);
        AppFont::getInstance();
        QFile file(resource);
        // Opening proves the resource is linked in; isValid() proves its bytes are a font that can
        // be loaded.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(QRawFont(file.readAll(), 12).isValid());
    }

    void familiesAndNames()
    {
        AppFont *fonts = AppFont::getInstance();
        QCOMPARE(fonts->getCnFont().family(), QString("Noto Sans CJK SC"));
        QCOMPARE(fonts->getEnFont().family(), QString("Roboto"));
        // Size and weight are compared with a default QFont: the getters choose a family and leave
        // these as they are.
        QCOMPARE(fonts->getCnFont().pointSizeF(), QFont().pointSizeF());
        QCOMPARE(fonts->getEnFont().weight(), QFont().weight());
        QVERIFY(QFontDatabase().families().contains("Noto Sans CJK SC"));
        // The names style sheets use reach the embedded faces.
        QVERIFY(QFont::substitutes("Source Han Sans CN").contains("Noto Sans CJK SC", Qt::CaseInsensitive));
        // QFont::family() returns the name asked for, while QFontInfo returns the family really
        // matched, so this shows the substitution at work.
        QCOMPARE(QFontInfo(QFont("Source Han Sans CN")).family(), QString("Noto Sans CJK SC"));
        QCOMPARE(QFontInfo(QFont("Roboto")).family(), QString("Roboto"));
    }

    void missingFontGivesTheDefault()
    {
        const QFont font = AppFont::getInstance()->getFont(":/font/None.ttf");
        QCOMPARE(font.family(), QFont().family());
    }

    void applicationFontFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("family");
        QTest::newRow("Chinese") << 0 << "Noto Sans CJK SC";
        QTest::newRow("English") << 1 << "Roboto";
        QTest::newRow("Italian") << 6 << "Roboto";
        QTest::newRow("none") << -1 << "Roboto";
    }
    void applicationFontFollowsTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, family);
        // The language has to be set before init(), which is expected to put the matching family
        // on the application.
        MultiLanguage::getInstance()->m_curLan = LanguageType(language);
        AppFont::getInstance()->init();
        QCOMPARE(QGuiApplication::font().family(), family);
    }

    // Every text of the program can be drawn with the embedded faces: the Chinese texts with
    // the Chinese face, the other languages' with the Latin one. A text with a character the
    // Chinese subset lacks needs src/Resource/fonts/make-fonts run again.
    void textsHaveGlyphs_data()
    {
        QTest::addColumn<QString>("ts");
        for (const QString &path : tsFiles())
            QTest::newRow(qPrintable(QFileInfo(path).baseName())) << path;
    }
    void textsHaveGlyphs()
    {
        QFETCH(QString, ts);
        QString sources;
        QString translations;
        textsOf(ts, sources, translations);
        // Without any source text the glyph checks below would pass with nothing tested.
        QVERIFY(!sources.isEmpty());
        const bool chinese = QFileInfo(ts).baseName() == "CHN";
        // The source texts of every file go to the Chinese face; translations join them only for
        // CHN and otherwise go to the Latin face below.
        const QString cnMissing =
            missingGlyphs(":/font/SourceHanSansCN-Regular.ttf", sources + (chinese ? translations : QString()));
        QVERIFY2(cnMissing.isEmpty(), qPrintable("Chinese face lacks: " + cnMissing));
        if (!chinese) {
            const QString enMissing = missingGlyphs(":/font/Roboto-Regular.ttf", translations);
            QVERIFY2(enMissing.isEmpty(), qPrintable("Latin face lacks: " + enMissing));
        }
    }
};

MV410_TEST_MAIN(TestFont)
#include "tst_font.moc"
