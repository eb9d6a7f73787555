// The command layer's judgement of a command line in a sandbox: every name it holds, in every
// spelling the tools take, must lie inside the sandbox, and no tool may be asked to run another
// program, change the machine itself or read names that cannot be judged here. The file-tool
// stand-ins (sim/bin/standin) judge the same again when the tool runs.

#include "Platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

// Device files a command line may name in a sandbox without mapping.
bool isHarmlessDeviceFile(const QString &path)
{
    static const QStringList harmless = {"/dev/null", "/dev/zero", "/dev/urandom", "/bin/sh"};
    return harmless.contains(path);
}

bool isInsideSandbox(const QString &cleanPath)
{
    const QString root = Platform::sysroot();
    return cleanPath == root || cleanPath.startsWith(root + '/');
}

bool climbs(const QString &name)
{
    return name.split('/').contains(QStringLiteral(".."));
}

// An absolute name by where it leads; a relative one, which leaves the folder commands run in
// only through "..", from that folder.
bool nameInside(const QString &name)
{
    if (name.startsWith('/')) {
        const QString clean = QDir::cleanPath(name);
        return isHarmlessDeviceFile(clean) || isInsideSandbox(clean);
    }
    return !climbs(name) || isInsideSandbox(QDir::cleanPath(Platform::commandFolder() + '/' + name));
}

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The short options of a tool that take a value (only where it is known).
QString valuedLetters(const QString &tool)
{
    static const QHash<QString, QString> letters = {
        {"cp", "St"},          {"mv", "St"},         {"ln", "St"},      {"tar", "bCfFgHIKLNTVX"},
        {"gzip", "S"},         {"gunzip", "S"},      {"mkdir", "m"},    {"touch", "drt"},
        {"ls", "ITw"},         {"du", "BdtX"},       {"df", "Btx"},     {"stat", "c"},
        {"sed", "efl"},        {"grep", "efmABCdD"}, {"head", "cn"},    {"tail", "cn"},
        {"cut", "bcdf"},       {"awk", "fvF"},       {"sort", "ktoST"}, {"basename", "s"},
        {"xargs", "adEILnPs"}, {"dmesg", "Ffls"},    {"iconv", "fto"}};
    return letters.value(tool);
}

// Every name one argument may hold as the tools read it: the argument itself, what follows
// each "=" (--opt=value, of=name), and in an option word the value a short option takes
// written right after it (-t../x, -cf/x, -C..): each rest of the word after its option letters
// that begins with "/" or "..". Option letters are letters and digits; a value starts after
// one of them at the latest, and right after one the tool gives a value.
bool wordInside(const QString &word, const QString &valued)
{
    if (!nameInside(word))
        return false;
    for (int at = word.indexOf('='); at >= 0; at = word.indexOf('=', at + 1)) {
        if (!nameInside(word.mid(at + 1)))
            return false;
    }
    if (!word.startsWith('-'))
        return true;
    for (int at = 1; at < word.size(); ++at) {
        const QString rest = word.mid(at);
        if ((rest.startsWith('/') || rest.startsWith(QLatin1String(".."))) && !nameInside(rest))
            return false;
        if (!isAsciiLetterOrDigit(word.at(at)))
            break;
        if (valued.contains(word.at(at)))
            return at + 1 >= word.size() || nameInside(word.mid(at + 1));
    }
    return true;
}

// The name of a long option word ("--name" or "--name=value").
QString longName(const QString &word)
{
    return word.mid(2).section('=', 0, 0);
}

// True when the long option word is one of `names` or an abbreviation of one, which the tools'
// option parsers take as well.
bool isLongOf(const QString &word, const QStringList &names)
{
    const QString name = longName(word);
    if (name.isEmpty())
        return false;
    for (const QString &option : names) {
        if (option.startsWith(name))
            return true;
    }
    return false;
}

// GNU tar's long options exactly as spelled, "=" after one that takes a value, "?" after one
// whose value is optional (then only as --name=value). tar takes any unambiguous abbreviation
// too; this layer takes none, nor any other long option.
const char *const kTarLongOptions =
    "absolute-names acls add-file= after-date= anchored append atime-preserve? auto-compress "
    "backup? block-number blocking-factor= bzip2 catenate check-device check-links checkpoint? "
    "clamp-mtime compare compress concatenate confirmation create delay-directory-restore delete "
    "dereference diff directory= exclude-backups exclude-caches exclude-caches-all "
    "exclude-caches-under exclude-from= exclude-ignore-recursive= exclude-ignore= "
    "exclude-tag-all= exclude-tag-under= exclude-tag= exclude-vcs exclude-vcs-ignores exclude= "
    "extract file= files-from= force-local format= full-time get group-map= group= gunzip gzip "
    "hard-dereference help hole-detection= ignore-case ignore-command-error ignore-failed-read "
    "ignore-zeros incremental index-file= interactive keep-directory-symlink keep-newer-files "
    "keep-old-files label= level= list listed-incremental= lzip lzma lzop mode= mtime= "
    "multi-volume newer-mtime= newer= no-acls no-anchored no-auto-compress no-check-device "
    "no-delay-directory-restore no-ignore-case no-ignore-command-error no-null no-overwrite-dir "
    "no-quote-chars= no-recursion no-same-owner no-same-permissions no-seek no-selinux "
    "no-unquote no-verbatim-files-from no-wildcards no-wildcards-match-slash no-xattrs null "
    "numeric-owner occurrence? old-archive one-file-system one-top-level? overwrite "
    "overwrite-dir owner-map= owner= pax-option= portability posix preserve-order "
    "preserve-permissions quote-chars= quoting-style= read-full-records record-size= recursion "
    "recursive-unlink remove-files restrict same-order same-owner same-permissions seek selinux "
    "show-defaults show-omitted-dirs show-snapshot-field-ranges show-stored-names "
    "show-transformed-names skip-old-files sort= sparse sparse-version= starting-file= "
    "strip-components= suffix= tape-length= test-label to-stdout totals? touch transform= "
    "uncompress ungzip unlink-first unquote update usage utc verbatim-files-from verbose verify "
    "version volno-file= warning= wildcards wildcards-match-slash xattrs xattrs-exclude= "
    "xattrs-include= xform= xz zstd";
// tar's options that run another program (besides -I and -F).
const char *const kTarRunOptions = "checkpoint-action info-script new-volume-script rmt-command rsh-command "
                                   "to-command use-compress-program";

struct TarOption
{
    bool takesValue = false;
};

const QHash<QString, TarOption> &tarLongOptions()
{
    static const QHash<QString, TarOption> options = [] {
        QHash<QString, TarOption> all;
        for (QString name : QString::fromLatin1(kTarLongOptions).split(' ', Qt::SkipEmptyParts)) {
            TarOption option;
            if (name.endsWith('=')) {
                option.takesValue = true;
                name.chop(1);
            } else if (name.endsWith('?')) {
                name.chop(1);
            }
            all.insert(name, option);
        }
        return all;
    }();
    return options;
}

// tar's arguments as tar reads them: no option that runs a program, no long option spelled
// otherwise than exactly, no name with ".." when -C changes the folder names are read in, no
// absolute member names on extraction (-P with -x), no archive on another host (host:name).
bool tarAllows(const QStringList &args)
{
    static const QStringList runOptions = QString::fromLatin1(kTarRunOptions).split(' ');
    const QString valued = valuedLetters(QStringLiteral("tar"));
    bool changesFolder = false;
    bool extracts = false;
    bool absolute = false;
    bool local = false;
    QString remote;
    QStringList wanted; // options whose values are the next arguments, in order
    auto takeValue = [&](const QString &option, const QString &value) {
        if (option == QLatin1String("-C") || option == QLatin1String("--directory"))
            changesFolder = true;
        if ((option == QLatin1String("-f") || option == QLatin1String("--file")) &&
            value.section('/', 0, 0).contains(':'))
            remote = value;
    };
    // A cluster of short options (-czf NAME, -fNAME) or old-style letters (values next).
    auto letters = [&](const QString &cluster, bool oldStyle) {
        for (int at = 0; at < cluster.size(); ++at) {
            const QChar c = cluster.at(at);
            if (c == 'I' || c == 'F')
                return false;
            if (c == 'x')
                extracts = true;
            if (c == 'P')
                absolute = true;
            if (valued.contains(c)) {
                if (!oldStyle && at + 1 < cluster.size()) {
                    takeValue(QStringLiteral("-") + c, cluster.mid(at + 1));
                    return true;
                }
                wanted << QStringLiteral("-") + c;
            }
        }
        return true;
    };
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (!wanted.isEmpty()) {
            takeValue(wanted.takeFirst(), arg);
            continue;
        }
        if (i == 0 && !arg.startsWith('-')) {
            if (!letters(arg, true))
                return false;
            continue;
        }
        if (arg == QLatin1String("--"))
            break;
        if (arg.startsWith(QLatin1String("--"))) {
            const QString name = longName(arg);
            if (runOptions.contains(name) || !tarLongOptions().contains(name))
                return false;
            if (name == QLatin1String("extract") || name == QLatin1String("get"))
                extracts = true;
            if (name == QLatin1String("absolute-names"))
                absolute = true;
            if (name == QLatin1String("force-local"))
                local = true;
            if (arg.contains('='))
                takeValue(QStringLiteral("--") + name, arg.section('=', 1));
            else if (tarLongOptions().value(name).takesValue)
                wanted << QStringLiteral("--") + name;
        } else if (arg.size() > 1 && arg.startsWith('-')) {
            if (!letters(arg.mid(1), false))
                return false;
        }
    }
    if (extracts && absolute)
        return false;
    if (!remote.isEmpty() && !local)
        return false;
    if (changesFolder) {
        for (const QString &arg : args) {
            if (arg.contains(QLatin1String("..")))
                return false;
        }
    }
    return true;
}

// Options that run another program, change the machine itself or make a tool read names that
// cannot be judged, for the tools that have them.
bool toolAllows(const QString &tool, const QStringList &args)
{
    if (tool == QLatin1String("tar"))
        return tarAllows(args);
    for (const QString &arg : args) {
        const bool isLong = arg.startsWith(QLatin1String("--"));
        const bool isShort = !isLong && arg.size() > 1 && arg.startsWith('-');
        if (tool == QLatin1String("zip")) {
            if (isLong && isLongOf(arg, {QStringLiteral("unzip-command"), QStringLiteral("names-stdin")}))
                return false;
            if (isShort && (arg.contains(QLatin1String("TT")) || arg.contains('@')))
                return false;
        } else if (tool == QLatin1String("unzip")) {
            if (isShort && arg.contains(':'))
                return false;
        } else if (tool == QLatin1String("sort")) {
            if (arg == QLatin1String("--"))
                break;
            if (isLong && isLongOf(arg, {QStringLiteral("compress-program")}))
                return false;
        } else if (tool == QLatin1String("find")) {
            static const QStringList refused = {"-exec", "-execdir", "-ok", "-okdir", "-files0-from"};
            if (refused.contains(arg))
                return false;
        } else if (tool == QLatin1String("dmesg")) {
            if (arg == QLatin1String("--"))
                break;
            if (isLong && isLongOf(arg, {"clear", "read-clear", "console-off", "console-on", "console-level"}))
                return false;
            if (isShort) {
                for (int at = 1; at < arg.size(); ++at) {
                    if (QStringLiteral("CcDEn").contains(arg.at(at)))
                        return false;
                    if (QStringLiteral("FflsL").contains(arg.at(at)))
                        break;
                }
            }
        }
    }
    return true;
}

bool isShell(const QString &tool)
{
    return tool == QLatin1String("sh") || tool == QLatin1String("bash") || tool == QLatin1String("dash");
}

bool shellLineAllowed(const QString &line);

bool argumentsAllowed(const QString &program, const QStringList &args)
{
    const QString tool = QFileInfo(program).fileName();
    const QString valued = valuedLetters(tool);
    if (!wordInside(program, QString()))
        return false;
    for (const QString &arg : args) {
        if (!wordInside(arg, valued))
            return false;
    }
    if (isShell(tool)) {
        const int c = args.indexOf(QStringLiteral("-c"));
        if (c >= 0 && c + 1 < args.size() && !shellLineAllowed(args.at(c + 1)))
            return false;
    }
    return toolAllows(tool, args);
}

// A shell line cut into its simple commands, each as the words the shell passes (quotes and
// backslashes removed), and the names it redirects to. Expansions stay as written; a command
// substitution, a subshell or a pipe stage counts as a command of its own.
struct ShellLine
{
    QList<QStringList> commands;
    QStringList redirections;
};

ShellLine splitShellLine(const QString &line)
{
    ShellLine out;
    QStringList words;
    QString word;
    bool inWord = false;
    bool redirect = false;
    auto endWord = [&] {
        if (inWord) {
            if (redirect)
                out.redirections << word;
            else
                words << word;
            redirect = false;
        }
        word.clear();
        inWord = false;
    };
    auto endCommand = [&] {
        endWord();
        if (!words.isEmpty())
            out.commands << words;
        words.clear();
    };
    const int n = line.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = line.at(i);
        if (c == '\\') {
            if (i + 1 < n && line.at(i + 1) != '\n')
                word += line.at(i + 1);
            ++i;
            inWord = true;
        } else if (c == '\'') {
            int end = line.indexOf('\'', i + 1);
            if (end < 0)
                end = n;
            word += line.mid(i + 1, end - i - 1);
            i = end;
            inWord = true;
        } else if (c == '"') {
            for (++i; i < n && line.at(i) != '"'; ++i) {
                if (line.at(i) == '\\' && i + 1 < n && QStringLiteral("$`\"\\\n").contains(line.at(i + 1)))
                    ++i;
                word += line.at(i);
            }
            inWord = true;
        } else if (c == '<' || c == '>') {
            bool descriptor = inWord && !redirect && !word.isEmpty();
            for (const QChar d : qAsConst(word))
                descriptor = descriptor && d.isDigit();
            if (descriptor) {
                word.clear();
                inWord = false;
            } else {
                endWord();
            }
            while (i + 1 < n && QStringLiteral("<>|&").contains(line.at(i + 1)))
                ++i;
            redirect = true;
        } else if (c == ';' || c == '&' || c == '|' || c == '\n' || c == '(' || c == ')' || c == '`') {
            endCommand();
        } else if (c == '$' && i + 1 < n && line.at(i + 1) == '(') {
            endCommand();
            ++i;
        } else if (c == '#' && !inWord) {
            while (i + 1 < n && line.at(i + 1) != '\n')
                ++i;
        } else if (c.isSpace()) {
            endWord();
        } else {
            word += c;
            inWord = true;
        }
    }
    endCommand();
    return out;
}

bool shellLineAllowed(const QString &line)
{
    static const QStringList prefixes = {"exec", "command", "!",     "{",     "}",  "if",  "then",
                                         "else", "elif",    "while", "until", "do", "time"};
    static const QRegularExpression assignment(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*="));
    const ShellLine split = splitShellLine(line);
    for (const QString &name : split.redirections) {
        if (!wordInside(name, QString()))
            return false;
    }
    for (QStringList words : split.commands) {
        while (!words.isEmpty() && (prefixes.contains(words.first()) || assignment.match(words.first()).hasMatch())) {
            if (!wordInside(words.first(), QString()))
                return false;
            words.removeFirst();
        }
        if (!words.isEmpty() && !argumentsAllowed(words.first(), words.mid(1)))
            return false;
    }
    return true;
}

// Absolute paths and climbing names anywhere in the text, whatever the words around them.
bool textNamesInside(const QString &text)
{
    // An absolute path starts a word or follows an "=" (dd of=/x), a redirection or a quote.
    static const QRegularExpression absolutePath(QStringLiteral("(?:^|[\\s;|&<>()='\"`])(/[^\\s;|&<>()'\"`]*)"));
    auto it = absolutePath.globalMatch(text);
    while (it.hasNext()) {
        if (!nameInside(it.next().captured(1)))
            return false;
    }
    // A relative name climbs out of the folder the command runs in only through "..".
    static const QRegularExpression climbing(QStringLiteral(
        "(?:^|[\\s;|&<>()='\"`])((?:[^\\s;|&<>()'\"`/]*/)*\\.\\.(?:/[^\\s;|&<>()'\"`]*)?)(?=$|[\\s;|&<>()'\"`])"));
    auto climb = climbing.globalMatch(text);
    while (climb.hasNext()) {
        if (!nameInside(climb.next().captured(1)))
            return false;
    }
    return true;
}

} // namespace

bool Platform::checkCommandLine(const QString &text)
{
    if (!isSandbox())
        return true;
    return textNamesInside(text) && shellLineAllowed(text);
}

bool Platform::checkArguments(const QString &program, const QStringList &args)
{
    if (!isSandbox())
        return true;
    return textNamesInside(args.join(' ')) && argumentsAllowed(program, args);
}
