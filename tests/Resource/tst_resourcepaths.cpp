/*
 * Reads the C++ sources and style sheets under MV410_SOURCE_DIR, collects the resource paths they
 * name and checks that each one opens and is not empty. stringLiterals() splits a source into its
 * literals, resourcePaths() picks the paths out of each, and usesInSources() gathers them with
 * their places. Paths that are only a pattern or prefix are looked up in expansions(), which has
 * to be kept in step with the sources by hand. The scanner has tests of its own, since a use it
 * misses would never be checked. The source tree must be present when the test runs.
 */
#include "Resource/EmbeddedResources.h"
#include "TestSandbox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QtTest>

// Every compiled-in picture, font, sound or script the sources name (":/..." or "qrc:/..." in a
// string literal, also inside a style sheet's url(...)) is in the program's resources, so no page
// shows with a picture missing.
static void initModuleResources()
{
    // Q_INIT_RESOURCE declares an external function and must not be used inside a namespace; moved
    // into the anonymous namespace below, it would refer to a function that does not exist.
    // Explicit initialisation matters when resources come from a static library, where the linker
    // may otherwise drop them.
    Q_INIT_RESOURCE(shell);
    Q_INIT_RESOURCE(sound);
}

namespace {

struct Use
{
    // Kept exactly as the literal has it, so it can also be a pattern such as
    // ":/Icon/%1Four_%2.png", which is not itself the name of a resource.
    QString path;
    QString where; // file:line of the first use
};

// Paths the sources build at run time: the literal as written, and every path it becomes.
const QMap<QString, QStringList> &expansions()
{
    // Built once, on the first call. Each key must equal the literal in the source character for
    // character, because the lookups compare whole strings.
    static const QMap<QString, QStringList> table = [] {
        QMap<QString, QStringList> t;
        QStringList animals;
        // Four animals times two states give eight paths under one key.
        for (const char *animal : {"cat", "dog", "horse", "other"})
            for (const char *state : {"true", "false"})
                animals << QStringLiteral(":/Icon/%1Four_%2.png").arg(QLatin1String(animal), QLatin1String(state));
        t.insert(QStringLiteral(":/Icon/%1Four_%2.png"), animals);
        QStringList languages;
        for (const char *code : {"CHN", "DE", "EN", "ES", "FRCA", "FRFR", "IT"})
            languages << QStringLiteral(":/Resource/Translations/%1.qm").arg(QLatin1String(code));
        t.insert(QStringLiteral(":/Resource/Translations/%1.qm"), languages);
        t.insert(QStringLiteral(":/Resource/Shell/"), {QStringLiteral(":/Resource/Shell/AutoStart.sh")});
        QStringList sounds;
        // Resource names are case-sensitive, so the capital ".WAV" has to be spelled as it is in
        // the resource file.
        for (const char *name : {"beep.wav", "error.wav", "faultWarning.WAV", "information.wav", "AddSample.wav",
                                 "AddSample_ES.wav", "Keyboard.wav"})
            sounds << QStringLiteral("qrc:/Sound/") + QLatin1String(name);
        t.insert(QStringLiteral("qrc:/Sound/"), sounds);
        // The network pages' picture buttons (":/Icon/pushButton_<name>_<state>.png").
        QStringList networkButtons;
        for (const char *name : {"OK", "back"})
            for (const char *state : {"normal", "click", "grey"})
                networkButtons
                    << QStringLiteral(":/Icon/pushButton_%1_%2.png").arg(QLatin1String(name), QLatin1String(state));
        t.insert(QStringLiteral(":/Icon/pushButton_"), networkButtons);
        QStringList styles;
        // The names come from the source directory at run time, so a new style sheet is covered
        // without an edit here, and one left out of the resources fails in resolves(). The listing
        // does not descend into subdirectories, which is why Dialog has an entry of its own.
        for (const QString &name : QDir(QStringLiteral(MV410_SOURCE_DIR "/src/Resource/Style"))
                                       .entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name))
            styles << QStringLiteral(":/Style/") + name;
        t.insert(QStringLiteral(":/Style/"), styles);
        QStringList dialogStyles;
        for (const QString &name : QDir(QStringLiteral(MV410_SOURCE_DIR "/src/Resource/Style/Dialog"))
                                       .entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name))
            dialogStyles << QStringLiteral(":/Style/Dialog/") + name;
        t.insert(QStringLiteral(":/Style/Dialog/"), dialogStyles);
        return t;
    }();
    return table;
}

// The string literals of a C++ source with the line each starts on; comments and character
// literals are skipped, escapes resolved (\" \\ \n \t).
QList<QPair<QString, int>> stringLiterals(const QString &text)
{
    QList<QPair<QString, int>> out;
    int line = 1;
    const int n = text.size();
    // Each branch leaves i on the last character it has used, and the loop's own ++i then moves
    // past it. A branch that stopped one further on would skip a character, possibly a newline or
    // an opening quote.
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < n ? text.at(i + 1) : QChar();
        if (c == '\n') {
            ++line;
        } else if (c == '/' && next == '/') {
            while (i < n && text.at(i) != '\n')
                ++i;
            // Steps back so that the next round sees the newline itself and counts it; otherwise
            // each line comment would make the following line numbers one too small.
            --i;
        } else if (c == '/' && next == '*') {
            i += 2;
            while (i + 1 < n && !(text.at(i) == '*' && text.at(i + 1) == '/')) {
                if (text.at(i) == '\n')
                    ++line;
                ++i;
            }
            // The inner loop stops on the '*'; this moves to the '/', which must not be read as
            // the start of another comment.
            ++i;
        } else if (c == '\'') {
            // Character literals are passed over because '"' would otherwise open a string and
            // turn the rest of the source inside out. A backslash skips the character after it, so
            // '\'' does not end early.
            for (++i; i < n && text.at(i) != '\''; ++i)
                if (text.at(i) == '\\')
                    ++i;
        } else if (c == 'R' && next == '"') {
            // Raw literal R"delim( ... )delim"
            const int open = text.indexOf('(', i + 2);
            // The text between R" and the bracket is the delimiter and has to appear again at the
            // end. For R"x(...)x" the closing mark is )x", so quotes and plain brackets in the
            // body do not end it.
            const QString close = ')' + text.mid(i + 2, open - i - 2) + '"';
            const int end = text.indexOf(close, open);
            const QString body = text.mid(open + 1, end - open - 1);
            out.append({body, line});
            // Added only after the literal is stored, so that the entry carries the line where it
            // starts.
            line += body.count('\n');
            i = end + close.size() - 1;
        } else if (c == '"') {
            QString literal;
            const int startLine = line;
            for (++i; i < n && text.at(i) != '"'; ++i) {
                QChar ch = text.at(i);
                if (ch == '\\' && i + 1 < n) {
                    // Taking the escaped character here means that \" is added to the text without
                    // ending the literal. Escapes other than \n and \t keep just the character
                    // after the backslash.
                    ch = text.at(++i);
                    if (ch == 'n')
                        ch = '\n';
                    else if (ch == 't')
                        ch = '\t';
                    else if (ch == '\n')
                        ++line;
                }
                literal.append(ch);
            }
            out.append({literal, startLine});
        }
    }
    return out;
}

// The resource paths one literal names: the literal itself when it starts with ":/" or "qrc:/",
// and every url(...) in it that points into the resources.
QStringList resourcePaths(const QString &literal)
{
    QStringList paths;
    if (literal.startsWith(QLatin1String(":/")) || literal.startsWith(QLatin1String("qrc:/")))
        paths << literal;
    // Accepts the path with or without quotes and allows spaces in it, as in url(":/Icon/c
    // d.png"). Without quotes the capture also takes blanks before the closing bracket, hence the
    // trimmed() below.
    static const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?((?:qrc)?:/[^\"')]*)[\"']?\\s*\\)"));
    auto it = url.globalMatch(literal);
    while (it.hasNext())
        paths << it.next().captured(1).trimmed();
    return paths;
}

// Tells a complete path from one that is finished at run time: a '%' marks a QString::arg() place,
// and a trailing '/' or '_' a prefix that gets a name appended. ":/Icon/pushButton_" is such a
// prefix, ":/Icon/checkBox_true.png" is not.
bool isBuiltAtRunTime(const QString &path)
{
    return path.contains('%') || path.endsWith('/') || path.endsWith('_');
}

QList<Use> usesInSources()
{
    QList<Use> uses;
    const QString root = QStringLiteral(MV410_SOURCE_DIR "/src");
    QDirIterator files(root, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    QStringList names;
    while (files.hasNext())
        names << files.next();
    // QDirIterator promises no order. Sorting makes the first use of a path, which names its row
    // in resolves_data(), the same on every run.
    names.sort();
    for (const QString &name : names) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const auto &literal : stringLiterals(text))
            for (const QString &path : resourcePaths(literal.first))
                uses.append({path, name.mid(root.size() + 1) + ':' + QString::number(literal.second)});
    }
    // The style sheets name their pictures in url(...) too (comments left out).
    QDirIterator sheets(root + QStringLiteral("/Resource/Style"), {"*.qss"}, QDir::Files, QDirIterator::Subdirectories);
    QStringList sheetNames;
    while (sheets.hasNext())
        sheetNames << sheets.next();
    sheetNames.sort();
    for (const QString &name : sheetNames) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QString text = QString::fromUtf8(file.readAll());
        static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                                QRegularExpression::DotMatchesEverythingOption);
        // Comments become blanks of the same lines, so that line numbers stay right.
        auto it = comment.globalMatch(text);
        QList<QPair<int, int>> spans;
        while (it.hasNext()) {
            const auto m = it.next();
            // Prepending puts the last comment first. Replacing from the end backwards leaves the
            // offsets of earlier comments valid although the text gets shorter.
            spans.prepend({int(m.capturedStart()), int(m.capturedLength())});
        }
        for (const auto &span : spans)
            text.replace(span.first, span.second, QString(text.mid(span.first, span.second).count('\n'), '\n'));
        const QStringList lines = text.split('\n');
        // Sheets are searched line by line, so a url(...) must stand on one line to be found. The
        // index starts at 0, hence the + 1 in the reported place.
        for (int i = 0; i < lines.size(); ++i)
            for (const QString &path : resourcePaths(lines.at(i)))
                uses.append({path, name.mid(root.size() + 1) + ':' + QString::number(i + 1)});
    }
    return uses;
}

} // namespace

class TestResourcePaths : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before the other slots and their data functions, so the resources are
    // registered by the time resolves() looks them up.
    void initTestCase()
    {
        EmbeddedResources::init();
        initModuleResources();
    }

    // The scan itself finds what it must: a sample of names the sources are known to use.
    void scanFindsTheSources()
    {
        // Guards against a scan that quietly finds too little, for instance through a wrong source
        // directory, in which case resolves() would have too few rows to be worth anything.
        QSet<QString> found;
        for (const Use &use : usesInSources())
            found.insert(use.path);
        for (const char *known : {":/Icon/pushButton_OK_normal.png", ":/Icon/overall Background_grey.png",
                                  ":/Icon/checkBox_true.png", ":/font/Roboto-Regular.ttf", ":/Icon/%1Four_%2.png"})
            QVERIFY2(found.contains(QLatin1String(known)), known);
        QVERIFY2(!found.contains(QStringLiteral(":/...")), "a path in a comment was taken for a use");
    }

    void scanner_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("plain") << QStringLiteral("QPixmap(\":/Icon/a.png\");") << QStringList{":/Icon/a.png"};
        QTest::newRow("style sheet") << QStringLiteral("\"x{border-image: url(:/Icon/b.png);}\"")
                                     << QStringList{":/Icon/b.png"};
        // Two levels of escaping are at work: the compiled text still holds \" and
        // stringLiterals() turns that into a plain quote before the url(...) pattern sees it.
        QTest::newRow("quoted url with a space")
            << QStringLiteral("\"background-image: url(\\\":/Icon/c d.png\\\");}\"") << QStringList{":/Icon/c d.png"};
        QTest::newRow("line comment") << QStringLiteral("// \":/Icon/no.png\"\nf(\":/Icon/yes.png\");")
                                      << QStringList{":/Icon/yes.png"};
        QTest::newRow("block comment") << QStringLiteral("/* \":/Icon/no.png\" */ f(\":/Icon/yes.png\");")
                                       << QStringList{":/Icon/yes.png"};
        // Both literals contain ":/" but do not start with it, so neither counts. The "//" inside
        // the first one must not be taken for a comment either.
        QTest::newRow("not a resource") << QStringLiteral("f(\"http://x/:/y\", \"a:/b\");") << QStringList{};
        QTest::newRow("sound url") << QStringLiteral("QUrl(QStringLiteral(\"qrc:/Sound/\") + name)")
                                   << QStringList{"qrc:/Sound/"};
    }
    void scanner()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, paths);
        QStringList got;
        for (const auto &literal : stringLiterals(source))
            got << resourcePaths(literal.first);
        QCOMPARE(got, paths);
    }

    // A path built at run time is checked through its expansions, which must be listed above;
    // an entry no source uses any more is dropped.
    void runTimePathsListed()
    {
        QSet<QString> templates;
        QStringList unlisted;
        // Checks both directions: patterns found in the sources but missing from the table, and
        // table keys that the sources no longer contain. Findings are collected first, so one run
        // reports all of a kind.
        for (const Use &use : usesInSources()) {
            if (!isBuiltAtRunTime(use.path))
                continue;
            templates.insert(use.path);
            if (!expansions().contains(use.path))
                unlisted << use.path + " (" + use.where + ")";
        }
        QVERIFY2(unlisted.isEmpty(), qPrintable("paths built at run time without their expansions in this test:\n  " +
                                                unlisted.join("\n  ")));
        QStringList stale;
        for (const QString &key : expansions().keys())
            if (!templates.contains(key))
                stale << key;
        QVERIFY2(stale.isEmpty(), qPrintable("expansions of paths no source uses: " + stale.join(", ")));
    }

    void resolves_data()
    {
        QTest::addColumn<QString>("path");
        QSet<QString> seen;
        for (const Use &use : usesInSources()) {
            // A pattern missing from the table gives an empty list and therefore no row here;
            // runTimePathsListed() is what reports it.
            const QStringList paths = isBuiltAtRunTime(use.path) ? expansions().value(use.path) : QStringList{use.path};
            for (const QString &path : paths) {
                // Each path gets one row, labelled with the first place that uses it, however many
                // sources name it.
                if (seen.contains(path))
                    continue;
                seen.insert(path);
                QTest::newRow(qPrintable(path + " (" + use.where + ")")) << path;
            }
        }
    }
    void resolves()
    {
        QFETCH(QString, path);
        // QFile knows the ":/" form but not the "qrc:" URL form, so "qrc:/Sound/beep.wav" is
        // opened as ":/Sound/beep.wav".
        const QString file = path.startsWith(QLatin1String("qrc:")) ? path.mid(3) : path;
        QVERIFY2(QFile::exists(file), qPrintable(path + " is not in the compiled-in resources"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY2(f.size() > 0, qPrintable(path + " is empty"));
    }
};

MV410_TEST_GUILESS_MAIN(TestResourcePaths)
#include "tst_resourcepaths.moc"
