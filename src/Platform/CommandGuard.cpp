// The command layer's judgement of a command line in a sandbox: every name it holds, in every
// spelling the tools take, must lie inside the sandbox, and no tool may be asked to run another
// program, change the machine itself or read names that cannot be judged here. The file-tool
// stand-ins (sim/bin/standin) judge the same again when the tool runs.

#include "Platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <climits>
#include <unistd.h>

namespace {

// Device files a command line may name in a sandbox without mapping.
bool isHarmlessDeviceFile(const QString &path)
{
    static const QStringList harmless = {"/dev/null", "/dev/zero", "/dev/urandom", "/bin/sh"};
    return harmless.contains(path);
}

// The real path of an absolute name as `realpath -m` gives it: every link on the way followed,
// ".." taken after the link before it, parts that do not exist kept as written. Empty when the
// links go round in a loop.
QString realName(const QString &absolute)
{
    QStringList rest = absolute.split('/', Qt::SkipEmptyParts);
    QString done; // empty for "/"
    int links = 0;
    while (!rest.isEmpty()) {
        const QString part = rest.takeFirst();
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            done.truncate(qMax(0, done.lastIndexOf('/')));
            continue;
        }
        const QString next = done + '/' + part;
        char target[PATH_MAX];
        const ssize_t size = ::readlink(QFile::encodeName(next).constData(), target, sizeof target);
        if (size < 0) {
            done = next;
            continue;
        }
        if (size >= ssize_t(sizeof target) || ++links > 40)
            return QString();
        const QString to = QFile::decodeName(QByteArray(target, int(size)));
        rest = to.split('/', Qt::SkipEmptyParts) + rest;
        if (to.startsWith('/'))
            done.clear();
    }
    return done.isEmpty() ? QStringLiteral("/") : done;
}

// The sandbox's bin holds the stand-ins, which the shell finds by name, and etc/sim the scripts
// they answer with: a file put there would run unjudged, so both count as outside.
bool isInsideSandbox(const QString &cleanPath)
{
    for (const QString &root : {Platform::sysroot(), realName(Platform::sysroot())}) {
        for (const QString &programs : {root + QStringLiteral("/bin"), root + QStringLiteral("/etc/sim")}) {
            if (cleanPath == programs || cleanPath.startsWith(programs + '/'))
                return false;
        }
        if (cleanPath == root || cleanPath.startsWith(root + '/'))
            return true;
    }
    return false;
}

// Where an absolute name really leads lies inside the sandbox.
bool leadsInside(const QString &absolute)
{
    const QString real = realName(absolute);
    return !real.isEmpty() && (isHarmlessDeviceFile(real) || isInsideSandbox(real));
}

bool climbs(const QString &name)
{
    return name.split('/').contains(QStringLiteral(".."));
}

// The folders a command may run in, by their real paths: at first the one commands run in;
// a shell line's cd adds the folders it may lead to.
QStringList startFolders()
{
    return {realName(Platform::commandFolder())};
}

// An absolute name by where it leads; a relative one, which leaves the folder commands run in
// only through "..", from each folder the command may run in. Names the tool itself opens
// through a link that leads out are the stand-ins' to judge.
bool nameInside(const QString &name, const QStringList &folders)
{
    if (name.startsWith('/')) {
        const QString clean = QDir::cleanPath(name);
        return isHarmlessDeviceFile(clean) || isInsideSandbox(clean);
    }
    if (!climbs(name))
        return true;
    for (const QString &folder : folders) {
        if (!isInsideSandbox(QDir::cleanPath(folder + '/' + name)))
            return false;
    }
    return true;
}

// A name the shell opens itself (a redirection, cd): where it really leads, through the links
// on the way, from each folder the command may run in.
bool realNameInside(const QString &name, const QStringList &folders)
{
    if (name.startsWith('/'))
        return leadsInside(name);
    for (const QString &folder : folders) {
        if (!leadsInside(folder + '/' + name))
            return false;
    }
    return true;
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
bool wordInside(const QString &word, const QString &valued, const QStringList &folders)
{
    if (!nameInside(word, folders))
        return false;
    for (int at = word.indexOf('='); at >= 0; at = word.indexOf('=', at + 1)) {
        if (!nameInside(word.mid(at + 1), folders))
            return false;
    }
    if (!word.startsWith('-'))
        return true;
    for (int at = 1; at < word.size(); ++at) {
        const QString rest = word.mid(at);
        if ((rest.startsWith('/') || rest.startsWith(QLatin1String(".."))) && !nameInside(rest, folders))
            return false;
        if (!isAsciiLetterOrDigit(word.at(at)))
            break;
        if (valued.contains(word.at(at)))
            return at + 1 >= word.size() || nameInside(word.mid(at + 1), folders);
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

bool isShell(const QString &tool)
{
    return tool == QLatin1String("sh") || tool == QLatin1String("bash") || tool == QLatin1String("dash");
}

bool argumentsAllowed(const QString &program, const QStringList &args, const QStringList &folders,
                      bool relinks = false);
bool shellLineAllowed(const QString &line, QStringList folders, bool nested, bool relinks);

// The line a shell is given with -c, also within a cluster of options (-ec, -xc) and after
// further options (sh -c -e LINE): the first argument after the options. False when the shell
// reads its commands from a file or from standard input instead.
bool shellCommandString(const QStringList &args, QString &line)
{
    bool given = false;
    int at = 0;
    for (; at < args.size(); ++at) {
        const QString &arg = args.at(at);
        if (arg == QLatin1String("--") || arg == QLatin1String("-")) {
            ++at;
            break;
        }
        if (arg.size() < 2 || (arg.at(0) != '-' && arg.at(0) != '+'))
            break;
        for (int letter = 1; letter < arg.size(); ++letter) {
            if (arg.at(letter) == 'c' && arg.at(0) == '-')
                given = true;
            if (arg.at(letter) == 'o')
                ++at; // -o and +o take an option's name
        }
    }
    if (!given || at >= args.size())
        return false;
    line = args.at(at);
    return true;
}

// Where a symbolic link that ln makes leads: its target is read from the link's own folder,
// and from there too it must lie inside. The link's folder is the one -t names, else the last
// name or the folder of it (whether the last name is a folder is ln's to find), or the folder
// ln runs in when it is given one name.
bool lnAllows(const QStringList &args, const QStringList &folders)
{
    bool symbolic = false;
    bool options = true;
    bool hasLinkFolder = false;
    QString linkFolder;
    QStringList names;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (options && arg == QLatin1String("--")) {
            options = false;
        } else if (options && arg.startsWith(QLatin1String("--"))) {
            symbolic = symbolic || isLongOf(arg, {QStringLiteral("symbolic")});
            if (isLongOf(arg, {QStringLiteral("target-directory")})) {
                hasLinkFolder = true;
                linkFolder = arg.contains('=') ? arg.section('=', 1) : args.value(++i);
            } else if (isLongOf(arg, {QStringLiteral("suffix")}) && !arg.contains('=')) {
                ++i;
            }
        } else if (options && arg.size() > 1 && arg.startsWith('-')) {
            for (int at = 1; at < arg.size(); ++at) {
                const QChar c = arg.at(at);
                symbolic = symbolic || c == 's';
                if (c == 't' || c == 'S') {
                    const QString value = at + 1 < arg.size() ? arg.mid(at + 1) : args.value(++i);
                    if (c == 't') {
                        hasLinkFolder = true;
                        linkFolder = value;
                    }
                    break;
                }
            }
        } else {
            names << arg;
        }
    }
    if (!symbolic || names.isEmpty())
        return true;
    QStringList linkFolders;
    if (hasLinkFolder) {
        linkFolders << linkFolder;
    } else if (names.size() == 1) {
        linkFolders << QStringLiteral(".");
    } else {
        const QString last = names.takeLast();
        linkFolders << last << QFileInfo(last).path();
    }
    for (const QString &target : qAsConst(names)) {
        for (const QString &link : qAsConst(linkFolders)) {
            for (const QString &folder : folders) {
                const QString from = link.startsWith('/') ? link : folder + '/' + link;
                if (!leadsInside(target.startsWith('/') ? target : from + '/' + target))
                    return false;
            }
        }
    }
    return true;
}

// The program xargs runs, after xargs' own options (GNU findutils: the short ones that take a
// value, written apart or attached; a long one by its name or an unambiguous abbreviation),
// judged as a command of its own. A shell or a program by its path would run what no guard
// sees (with -I the input itself becomes the shell's line).
bool xargsAllows(const QStringList &args, const QStringList &folders)
{
    static const QStringList valued = {"arg-file",  "delimiter", "max-args",
                                       "max-chars", "max-procs", "process-slot-var"};
    static const QStringList others = {"eof",      "replace",     "max-lines",   "null",
                                       "exit",     "help",        "interactive", "no-run-if-empty",
                                       "open-tty", "show-limits", "verbose",     "version"};
    int at = 0;
    for (; at < args.size(); ++at) {
        const QString &arg = args.at(at);
        if (arg == QLatin1String("--")) {
            ++at;
            break;
        }
        if (arg.startsWith(QLatin1String("--"))) {
            const QString name = longName(arg);
            QStringList matches;
            for (const QString &option : valued + others) {
                if (option == name) {
                    matches = QStringList{option};
                    break;
                }
                if (!name.isEmpty() && option.startsWith(name))
                    matches << option;
            }
            if (matches.size() != 1)
                return false; // xargs refuses it as well
            if (!arg.contains('=') && valued.contains(matches.first()))
                ++at;
        } else if (arg.size() > 1 && arg.startsWith('-')) {
            for (int letter = 1; letter < arg.size(); ++letter) {
                if (QStringLiteral("adEILnPs").contains(arg.at(letter))) {
                    if (letter + 1 == arg.size())
                        ++at;
                    break;
                }
                if (QStringLiteral("eil").contains(arg.at(letter)))
                    break; // an optional value, attached only
            }
        } else {
            break;
        }
    }
    if (at >= args.size())
        return true; // xargs runs echo
    const QString &program = args.at(at);
    if (program.contains('/') || isShell(program))
        return false;
    return argumentsAllowed(program, args.mid(at + 1), folders);
}

// Options that run another program, change the machine itself or make a tool read names that
// cannot be judged, for the tools that have them.
bool toolAllows(const QString &tool, const QStringList &args, const QStringList &folders)
{
    if (tool == QLatin1String("tar"))
        return tarAllows(args);
    if (tool == QLatin1String("ln"))
        return lnAllows(args, folders);
    if (tool == QLatin1String("xargs"))
        return xargsAllows(args, folders);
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
            // -L, -H and -follow follow links: a walk (and -delete) goes where they lead.
            static const QStringList refused = {"-exec",        "-execdir", "-ok", "-okdir",
                                                "-files0-from", "-L",       "-H",  "-follow"};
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

// `relinks`: the line the command is part of may make or move links (see shellLineAllowed).
bool argumentsAllowed(const QString &program, const QStringList &args, const QStringList &folders, bool relinks)
{
    const QString tool = QFileInfo(program).fileName();
    const QString valued = valuedLetters(tool);
    if (!wordInside(program, QString(), folders))
        return false;
    for (const QString &arg : args) {
        if (!wordInside(arg, valued, folders))
            return false;
    }
    // A shell started by a command has no function in place of its built-in kill.
    QString line;
    if (isShell(tool) && shellCommandString(args, line) && !shellLineAllowed(line, folders, true, relinks))
        return false;
    return toolAllows(tool, args, folders);
}

// One simple command of a shell line: its words as the shell passes them (quotes and
// backslashes removed), for each whether it holds a pattern (an unquoted *, ? or [), and the
// names it redirects to.
struct ShellCommand
{
    QStringList words;
    QList<bool> patterns;
    QStringList redirections;
};

// A shell line cut into its simple commands, in order. A command substitution, a subshell or a
// pipe stage counts as a command of its own. `expands` tells that the shell would make names of
// its own before it runs the line, which cannot be judged here: a parameter or a command's
// output ($, ${...}, $(...), backticks) outside single quotes, a home folder (a word that
// starts with ~, also after = or :), a pattern as a redirection's name. `repeats` tells that
// commands may run more than once (a loop, a function), `background` that a command is left
// running in the background (&) when the line ends.
struct ShellLine
{
    QList<ShellCommand> commands;
    bool expands = false;
    bool repeats = false;
    bool background = false;
};

// The words that may stand before a command's name.
int commandStart(const QStringList &words)
{
    static const QStringList prefixes = {"exec", "!",    "{",     "}",     "if", "then",
                                         "else", "elif", "while", "until", "do", "time"};
    int at = 0;
    while (at < words.size() && prefixes.contains(words.at(at)))
        ++at;
    return at;
}

ShellLine splitShellLine(const QString &line)
{
    ShellLine out;
    ShellCommand command;
    QString word;
    bool inWord = false;
    bool pattern = false;
    bool redirect = false;
    bool duplicate = false; // >& or <&: a descriptor's number, or - to close it
    QChar previous;         // the word's last character when it was not quoted
    static const QRegularExpression descriptor(QStringLiteral("^(?:[0-9]+|-)$"));
    auto endWord = [&] {
        if (inWord) {
            if (redirect) {
                out.expands = out.expands || pattern;
                if (!duplicate || !descriptor.match(word).hasMatch())
                    command.redirections << word;
            } else {
                command.words << word;
                command.patterns << pattern;
            }
            redirect = false;
        }
        word.clear();
        inWord = false;
        pattern = false;
        previous = QChar();
    };
    auto endCommand = [&] {
        endWord();
        if (!command.words.isEmpty() || !command.redirections.isEmpty())
            out.commands << command;
        command = ShellCommand();
    };
    auto quoted = [&](QChar c) {
        word += c;
        inWord = true;
        previous = QChar();
    };
    const int n = line.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = line.at(i);
        if (c == '\\') {
            if (i + 1 < n && line.at(i + 1) != '\n')
                quoted(line.at(i + 1));
            ++i;
        } else if (c == '\'') {
            int end = line.indexOf('\'', i + 1);
            if (end < 0)
                end = n;
            word += line.mid(i + 1, end - i - 1);
            i = end;
            inWord = true;
            previous = QChar();
        } else if (c == '"') {
            for (++i; i < n && line.at(i) != '"'; ++i) {
                if (line.at(i) == '\\' && i + 1 < n && QStringLiteral("$`\"\\\n").contains(line.at(i + 1)))
                    ++i;
                else if (line.at(i) == '$' || line.at(i) == '`')
                    out.expands = true;
                quoted(line.at(i));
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
            duplicate = line.at(i) == '&';
        } else if (c == '&' && i + 1 < n && line.at(i + 1) == '&') {
            ++i;
            endCommand();
        } else if (c == ';' || c == '&' || c == '|' || c == '\n' || c == '(' || c == ')') {
            // name() defines a function
            if (c == '(' && line.mid(i + 1).trimmed().startsWith(')'))
                out.repeats = true;
            out.background = out.background || c == '&';
            endCommand();
        } else if (c == '`') {
            out.expands = true;
            endCommand();
        } else if (c == '#' && !inWord) {
            while (i + 1 < n && line.at(i + 1) != '\n')
                ++i;
        } else if (c.isSpace()) {
            endWord();
        } else {
            if (c == '$' || (c == '~' && (!inWord || previous == '=' || previous == ':')))
                out.expands = true;
            if (c == '*' || c == '?' || c == '[')
                pattern = true;
            word += c;
            inWord = true;
            previous = c;
        }
    }
    endCommand();
    for (const ShellCommand &each : qAsConst(out.commands)) {
        for (const QString &word : each.words.mid(0, commandStart(each.words) + 1)) {
            if (word == QLatin1String("for") || word == QLatin1String("while") || word == QLatin1String("until"))
                out.repeats = true;
        }
    }
    return out;
}

// The folders the rest of a line may run in after `command`: when it is a cd, besides those
// it may run in already, each folder the cd may lead to from one of them, by its real path (so
// the folders of every road through the line). False when the cd leads out of the sandbox, to
// a folder named by a pattern, to one this layer does not see (no folder named: the home
// folder; "-": the one before), when the folders cannot be followed (`lost`: a cd that may run
// again, in a loop or a function, could climb without end; links the line makes or moves may
// lead elsewhere when it runs), or when they grow past what is worth following.
bool followCd(const ShellCommand &command, bool lost, QStringList &folders)
{
    const int kMostFolders = 32;
    const int at = commandStart(command.words);
    if (at >= command.words.size() ||
        (command.words.at(at) != QLatin1String("cd") && command.words.at(at) != QLatin1String("chdir")))
        return true;
    if (lost)
        return false;
    QStringList operands;
    bool options = true;
    for (int i = at + 1; i < command.words.size(); ++i) {
        const QString &arg = command.words.at(i);
        if (command.patterns.at(i))
            return false;
        if (options && arg == QLatin1String("--")) {
            options = false;
        } else if (!options || arg.size() < 2 || !arg.startsWith('-')) {
            operands << arg;
            options = false;
        } // else -L or -P
    }
    if (operands.isEmpty() || operands.contains(QStringLiteral("-")))
        return false;
    QStringList reached = folders;
    for (const QString &operand : qAsConst(operands)) {
        for (const QString &folder : qAsConst(folders)) {
            const QString real = realName(operand.startsWith('/') ? operand : folder + '/' + operand);
            if (real.isEmpty() || !isInsideSandbox(real))
                return false;
            if (!reached.contains(real))
                reached << real;
        }
    }
    if (reached.size() > kMostFolders)
        return false;
    folders = reached;
    return true;
}

// A program a shell line may name: one the shell finds in the sandbox's bin (the only PATH it
// has), the shell itself, or one of the sandbox's bin by its path. Any other path would run a
// file no stand-in stands for.
bool isStandInName(const QString &word)
{
    if (!word.contains('/') || word == QLatin1String("/bin/sh"))
        return true;
    return QFileInfo(QDir::cleanPath(word)).path() == Platform::sysroot() + QStringLiteral("/bin");
}

// The shell's built-ins that run a text or a file this layer does not see, reach the machine's
// programs or the built-in kill past the line's own function (command), or set the shell's own
// variables (PATH, CDPATH, ...). The program's lines use none of them.
bool isRefusedBuiltin(const QString &name)
{
    static const QStringList refused = {".",       "source", "eval",   "trap",     "alias",     "command", "builtin",
                                        "enable",  "read",   "export", "readonly", "local",     "typeset", "declare",
                                        "getopts", "unset",  "let",    "mapfile",  "readarray", "fc"};
    return refused.contains(name);
}

// One command of a shell line. With expansions refused, a variable set on a line could only
// steer the shell or the tool it starts (PATH, LD_PRELOAD, TAR_OPTIONS, ...): none is set.
bool commandAllowed(const ShellCommand &command, const QStringList &folders, bool nested, bool relinks)
{
    static const QRegularExpression assignment(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*="));
    const int at = commandStart(command.words);
    if (at >= command.words.size())
        return true;
    const QString &program = command.words.at(at);
    const QStringList args = command.words.mid(at + 1);
    if (assignment.match(program).hasMatch() || (command.patterns.at(at) && program != QLatin1String("[")) ||
        !isStandInName(program) || isRefusedBuiltin(program))
        return false;
    // Only the line itself has a function in place of the built-in kill.
    if (nested && program == QLatin1String("kill"))
        return false;
    QString line;
    if (isShell(QFileInfo(program).fileName()) && !shellCommandString(args, line))
        return false;
    return argumentsAllowed(program, args, folders, relinks);
}

// True when a command of the line, or of a shell it starts, may make or move links while the
// line runs (ln; mv, cp, tar and unzip carry links over; xargs runs what it is told).
bool mayRelink(const ShellLine &split)
{
    static const QStringList tools = {"ln", "mv", "cp", "tar", "unzip", "xargs"};
    for (const ShellCommand &command : split.commands) {
        const int at = commandStart(command.words);
        if (at >= command.words.size())
            continue;
        const QString tool = QFileInfo(command.words.at(at)).fileName();
        QString line;
        if (tools.contains(tool) ||
            (isShell(tool) && shellCommandString(command.words.mid(at + 1), line) && mayRelink(splitShellLine(line))))
            return true;
    }
    return false;
}

// A line's commands in order, each judged in the folders it may run in. What the shell opens
// itself is judged before the line runs, by the links there are then: in a line that may make or
// move links (`relinks`, also of the line that started this one) it opens no name but the
// harmless device files, and changes no folder. Nothing is left running in the background,
// where it could change the links while a later line runs.
bool shellLineAllowed(const QString &line, QStringList folders, bool nested, bool relinks)
{
    const ShellLine split = splitShellLine(line);
    if (split.expands || split.background)
        return false;
    relinks = relinks || mayRelink(split);
    for (const ShellCommand &command : split.commands) {
        for (const QString &name : command.redirections) {
            if (relinks ? !(name.startsWith('/') && isHarmlessDeviceFile(realName(name)))
                        : !realNameInside(name, folders))
                return false;
        }
        if (!commandAllowed(command, folders, nested, relinks) || !followCd(command, split.repeats || relinks, folders))
            return false;
    }
    return true;
}

// Absolute paths and climbing names anywhere in the text, whatever the words around them.
bool textNamesInside(const QString &text, const QStringList &folders)
{
    // An absolute path starts a word or follows an "=" (dd of=/x), a redirection or a quote.
    static const QRegularExpression absolutePath(QStringLiteral("(?:^|[\\s;|&<>()='\"`])(/[^\\s;|&<>()'\"`]*)"));
    auto it = absolutePath.globalMatch(text);
    while (it.hasNext()) {
        if (!nameInside(it.next().captured(1), folders))
            return false;
    }
    // A relative name climbs out of the folder the command runs in only through "..".
    static const QRegularExpression climbing(QStringLiteral(
        "(?:^|[\\s;|&<>()='\"`])((?:[^\\s;|&<>()'\"`/]*/)*\\.\\.(?:/[^\\s;|&<>()'\"`]*)?)(?=$|[\\s;|&<>()'\"`])"));
    auto climb = climbing.globalMatch(text);
    while (climb.hasNext()) {
        if (!nameInside(climb.next().captured(1), folders))
            return false;
    }
    return true;
}

} // namespace

bool Platform::checkCommandLine(const QString &text)
{
    if (!isSandbox())
        return true;
    // A NUL ends the line the shell is given: what follows it would be judged but never run.
    if (text.contains(QChar(0)))
        return false;
    const QStringList folders = startFolders();
    return textNamesInside(text, folders) && shellLineAllowed(text, folders, false, false);
}

bool Platform::checkArguments(const QString &program, const QStringList &args)
{
    if (!isSandbox())
        return true;
    const QStringList folders = startFolders();
    return textNamesInside(args.join(' '), folders) && argumentsAllowed(program, args, folders);
}
