/*
 * Reads each language's .ts file into a flat list of messages and checks that list for gaps,
 * leftover Chinese, lost placeholders and uneven wording. Two tests look beyond the files: one
 * runs lupdate into the sandbox and compares the resulting keys with each file in both directions,
 * the other compares the messages with what the embedded .qm returns. Tests share no state, as
 * they read the files anew, so one can run alone. Most rows come from the directory listing, while
 * the file list and the abbreviations are fixed tables that a new language must be added to.
 */
#include "Resource/EmbeddedResources.h"
#include "TestSandbox.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

// Keeps the translation files complete: every text the sources mark for translation is in
// every src/Resource/Translations/*.ts, translated, and built into the program.
namespace {

// One message of a .ts file together with the context it stood under, so that the tests can walk a
// plain list instead of the XML tree.
struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // "", "unfinished", "vanished", "obsolete"
    // Set for texts with plural forms. Their translation holds the forms run together, so the
    // tests that compare texts exactly leave them out.
    bool numerus = false;
    // Identifies a text across files. The type and the translation stay out of it, so a scanned
    // entry and a translated one match; context A and source B without a comment give "A|B|".
    QString key() const { return context + QLatin1Char('|') + source + QLatin1Char('|') + comment; }
};

// Appends to the caller's list without clearing it, and sets the error only when it returns false.
// After an XML error the list still holds the messages read up to that point, so callers check the
// result first.
bool readTs(const QString &path, QList<Message> &messages, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot open " + path;
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const auto name = xml.name();
            // The name comes before the messages of its context, so the value is kept here and
            // copied into each message that follows.
            if (name == QLatin1String("name"))
                context = xml.readElementText();
            else if (name == QLatin1String("message")) {
                // Starting from a fresh message keeps a comment or type of the previous entry from
                // leaking into one that has none.
                message = Message();
                message.context = context;
                message.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
            } else if (name == QLatin1String("source"))
                message.source = xml.readElementText();
            else if (name == QLatin1String("comment"))
                message.comment = xml.readElementText();
            else if (name == QLatin1String("translation")) {
                message.type = xml.attributes().value("type").toString();
                // Plural entries hold their forms in child elements. Without IncludeChildElements
                // the reader would raise an error on the first of them and end the whole file.
                message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("message")) {
            messages << message;
        }
    }
    // The loop also ends when the XML is broken, so only this check tells a complete file from a
    // truncated one.
    if (xml.hasError()) {
        error = path + ": " + xml.errorString();
        return false;
    }
    return true;
}

// Entries marked vanished or obsolete stay in a .ts file after their text has left the sources;
// the tests pass over them. Unfinished entries count as current, so that complete() can report
// them.
bool isCurrent(const Message &m)
{
    return m.type != QLatin1String("vanished") && m.type != QLatin1String("obsolete");
}

// Works by code range: 0x3000 to 0x9FFF takes in the ideographs and punctuation such as U+3002,
// 0xFF00 to 0xFFEF the full-width forms such as the comma U+FF0C. A translation that kept only a
// Chinese comma is therefore found too.
bool hasChinese(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x3000 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// The places in a text that the program fills in: "XX" and "%1".."%9".
QStringList placeholders(const QString &source)
{
    QStringList found;
    if (source.contains(QLatin1String("XX")))
        found << QStringLiteral("XX");
    // One digit is matched, so "%1 of %2" gives "%1" and "%2". The plural marker "%n" is not
    // matched.
    static const QRegularExpression arg(QStringLiteral("%[1-9]"));
    auto it = arg.globalMatch(source);
    while (it.hasNext())
        found << it.next().captured();
    // A placeholder used twice in a source is looked for, and reported, once.
    found.removeDuplicates();
    return found;
}

QString tsDir()
{
    return QStringLiteral(MV410_SOURCE_DIR "/src/Resource/Translations");
}

} // namespace

// QtTest runs the private slots in the order they are declared and pairs a slot with the one of
// the same name ending in _data, calling it once per row.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void languageFiles()
    {
        QStringList codes;
        for (const QString &name : QDir(tsDir()).entryList({"*.ts"}, QDir::Files, QDir::Name))
            codes << QFileInfo(name).baseName();
        // The listing is sorted by name, so the expected codes must stay in alphabetical order.
        QCOMPARE(codes, (QStringList{"CHN", "DE", "EN", "ES", "FRCA", "FRFR", "IT"}));
    }

    // One row per .ts file, named after its code. Other tests reuse these rows by calling this
    // function from their own _data slot.
    void complete_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &name : QDir(tsDir()).entryList({"*.ts"}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(QFileInfo(name).baseName())) << QFileInfo(name).baseName();
    }
    // No entry is left unfinished or empty; only Chinese keeps Chinese text.
    void complete()
    {
        QFETCH(QString, code);
        QList<Message> messages;
        QString error;
        QVERIFY2(readTs(tsDir() + "/" + code + ".ts", messages, error), qPrintable(error));
        QVERIFY(!messages.isEmpty());
        // Problems are collected and checked once at the end, so one run names every faulty entry
        // of the language.
        QStringList unfinished;
        for (const Message &m : messages) {
            if (!isCurrent(m))
                continue;
            // The branches exclude each other, so an entry gets at most one line from them; the
            // placeholder check below runs regardless and can add more.
            if (m.type == QLatin1String("unfinished") || m.translation.trimmed().isEmpty())
                unfinished << QStringLiteral("%1: \"%2\"").arg(m.context, m.source);
            else if (code != QLatin1String("CHN") && hasChinese(m.translation))
                unfinished
                    << QStringLiteral("%1: \"%2\" is still Chinese: \"%3\"").arg(m.context, m.source, m.translation);
            else if (code == QLatin1String("CHN") && !m.numerus && m.translation != m.source)
                unfinished << QStringLiteral("%1: \"%2\" differs from its source \"%3\"")
                                  .arg(m.context, m.source, m.translation);
            // The page puts a number in place of "XX" or "%1": a translation without it loses it.
            for (const QString &place : placeholders(m.source))
                if (!m.translation.contains(place))
                    unfinished
                        << QStringLiteral("%1: \"%2\" lacks %3: \"%4\"").arg(m.context, m.source, place, m.translation);
        }
        QVERIFY2(unfinished.isEmpty(),
                 qPrintable(code + ".ts has untranslated entries (see src/Resource/README.md):\n  " +
                            unfinished.join("\n  ")));
    }

    // Every text marked for translation in src/ has an entry, and every entry is a text of the
    // sources: the files are what lupdate makes of the sources (cmake --build <dir> --target
    // mv410_lupdate). A text the tools cannot find (a context held in a variable) has no entry to
    // keep, so an entry added by hand for it shows here.
    void coversTheSources()
    {
        // The scan goes to a new file in the sandbox, so the translation files in the source tree
        // are not written to.
        const QString scanned = TestSandbox::current()->root() + "/tmp/scanned.ts";
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(MV410_LUPDATE),
                      {"-silent", "-no-obsolete", "-locations", "none", "-extensions", "cpp,h,ui",
                       QStringLiteral(MV410_SOURCE_DIR "/src"), "-ts", scanned});
        // False after two minutes, and also when the tool could not be started.
        QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAll().constData());
        QList<Message> found;
        QString error;
        QVERIFY2(readTs(scanned, found, error), qPrintable(error));
        // With an empty scan nothing could be missing, so that half of the comparison would prove
        // nothing.
        QVERIFY(!found.isEmpty());

        QSet<QString> scannedKeys;
        for (const Message &m : found)
            scannedKeys.insert(m.key());
        for (const QString &name : QDir(tsDir()).entryList({"*.ts"}, QDir::Files, QDir::Name)) {
            QList<Message> messages;
            QVERIFY2(readTs(tsDir() + "/" + name, messages, error), qPrintable(error));
            QSet<QString> keys;
            QStringList stale;
            for (const Message &m : messages) {
                if (!isCurrent(m))
                    continue;
                // Only current entries count as present: a text that is back in the sources but
                // still marked vanished in the file is reported as missing.
                keys.insert(m.key());
                if (!scannedKeys.contains(m.key()))
                    stale << QStringLiteral("%1: \"%2\"").arg(m.context, m.source);
            }
            QStringList missing;
            for (const Message &m : found)
                if (!keys.contains(m.key()))
                    missing << QStringLiteral("%1: \"%2\"").arg(m.context, m.source);
            // A failed check leaves the function, so the stale texts of this file and the files
            // after it are reported only once nothing is missing here.
            QVERIFY2(missing.isEmpty(),
                     qPrintable(name + " lacks texts of the sources (run the mv410_lupdate target):\n  " +
                                missing.join("\n  ")));
            QVERIFY2(stale.isEmpty(),
                     qPrintable(name +
                                " holds texts that lupdate does not find in the sources (a text no longer "
                                "used, or one translated with a context the tools cannot read):\n  " +
                                stale.join("\n  ")));
        }
    }

    // A language shortens "quality control" one way on every screen (the abbreviations of the
    // languages are the words looked for).
    void oneAbbreviationForQc_data()
    {
        QTest::addColumn<QString>("abbreviation"); // the row is the language's code
        QTest::newRow("EN") << QStringLiteral("QC");
        QTest::newRow("DE") << QStringLiteral("QK");
        QTest::newRow("ES") << QStringLiteral("CC");
        QTest::newRow("FRCA") << QStringLiteral("CQ");
        QTest::newRow("FRFR") << QStringLiteral("CQ");
        QTest::newRow("IT") << QStringLiteral("CQ");
    }
    void oneAbbreviationForQc()
    {
        const QString code = QString::fromLatin1(QTest::currentDataTag());
        QFETCH(QString, abbreviation);
        QList<Message> messages;
        QString error;
        QVERIFY2(readTs(tsDir() + "/" + code + ".ts", messages, error), qPrintable(error));
        // Holds the abbreviations of all rows, so that a foreign one is noticed; an abbreviation
        // new to the rows must be added here as well. The word boundaries let "QC-1" match but not
        // "QCs".
        static const QRegularExpression word(QStringLiteral("\\b(QC|QK|CC|CQ)\\b"));
        QStringList others;
        int used = 0;
        for (const Message &m : messages) {
            if (!isCurrent(m))
                continue;
            auto it = word.globalMatch(m.translation);
            while (it.hasNext()) {
                const QString found = it.next().captured(1);
                if (found == abbreviation)
                    ++used;
                else
                    others << QStringLiteral("%1: \"%2\": \"%3\"").arg(m.context, m.source, m.translation);
            }
        }
        // Without this a language that uses none of the abbreviations would pass unnoticed.
        QVERIFY(used > 0);
        QVERIFY2(others.isEmpty(), qPrintable(code + " also writes:\n  " + others.join("\n  ")));
    }

    // The buttons that lead back ("返回") and a step back ("上一步") carry one word each in a
    // language, whichever page or dialog shows them.
    void oneWordForBack_data() { complete_data(); }
    void oneWordForBack()
    {
        QFETCH(QString, code);
        QList<Message> messages;
        QString error;
        QVERIFY2(readTs(tsDir() + "/" + code + ".ts", messages, error), qPrintable(error));
        for (const QString &source : {QString::fromUtf8("返回"), QString::fromUtf8("上一步")}) {
            // Grouping by translation makes the check a matter of size: one key means one wording,
            // and with two the contexts in the values show where each is used.
            QMap<QString, QStringList> contextsOf; // translation -> contexts
            for (const Message &m : messages)
                if (isCurrent(m) && m.source == source)
                    contextsOf[m.translation] << m.context;
            // A source text that was reworded would otherwise leave nothing to compare.
            QVERIFY2(!contextsOf.isEmpty(), qPrintable(source));
            QStringList words;
            for (auto it = contextsOf.cbegin(); it != contextsOf.cend(); ++it)
                words << QStringLiteral("\"%1\" (%2)").arg(it.key(), it.value().join(", "));
            QVERIFY2(contextsOf.size() == 1, qPrintable(code + " writes " + source + " as " + words.join("; ")));
        }
    }

    // The program holds each language's translation, built from its .ts file.
    void builtIn_data() { complete_data(); }
    void builtIn()
    {
        QFETCH(QString, code);
        // Comes before the load, which reads from the resource path and not from disk.
        EmbeddedResources::init();
        QTranslator translator;
        QVERIFY(translator.load(":/Resource/Translations/" + code + ".qm"));
        QList<Message> messages;
        QString error;
        QVERIFY2(readTs(tsDir() + "/" + code + ".ts", messages, error), qPrintable(error));
        for (const Message &m : messages) {
            // translate() is called without a number below, so plural entries have no single text
            // to compare with.
            if (!isCurrent(m) || m.numerus)
                continue;
            // An entry absent from the .qm gives a null string, which differs from any translation
            // that is not empty; complete() sees to it that none is empty.
            const QString got = translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                                                     m.comment.isEmpty() ? nullptr : m.comment.toUtf8().constData());
            QVERIFY2(got == m.translation,
                     qPrintable(QStringLiteral("%1: \"%2\" gives \"%3\"").arg(m.context, m.source, got)));
        }
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included here,
// after it.
MV410_TEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
