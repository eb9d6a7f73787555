/*
 * Simulates the CloudLinkKit library inside the directory named by MV410_SYSROOT. The library's
 * free functions start the Runtime on demand, record their call in a JSON lines file and then read
 * or change its state. Three threads work behind them: one runs callback jobs, one serves text
 * commands on a local socket, and one plays the cloud, fetching data from the registered callback
 * object and storing it under var/cloud. That last one does its rounds only while the platform
 * mode is on, startHttpBusiness was called and a callback object is set. CloudLinkKitSim is the
 * side for tests, and socket commands go through the same functions.
 */
#include "CloudLinkKit.h"
#include "CloudLinkKitSim.h"

#include "CloudLinkKitFiles.h"
#include "CloudLinkKitJson.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const char *const kDefaultVersion = "CloudLinkKit-sim 1.0.0";
const int kDefaultPeriodMs = 60000;

// Names the thread in the record, where null is written as "caller". runOnCallbackThread also uses
// it to tell whether it is already on the callback thread.
thread_local const char *threadRole = nullptr;

// These values are atomics outside the Runtime, so they can be read and set without its lock. The
// two ping arrays are indexed by CloudLinkKitSim::Network.
std::atomic<bool> pingResult[3] = {{false}, {false}, {false}};
std::atomic<int> pingCount[3] = {{0}, {0}, {0}};
std::atomic<int> pingDelayMs{0};
std::atomic<CloudLinkKit *> callbackObject{nullptr};
std::atomic<bool> networkControl{false};
std::atomic<int> signalValue{0};
// The platform mode takes reports in (true) or turns each one down, as a platform that is failing.
std::atomic<bool> reportsAccepted{true};
std::atomic<int> rounds{0};

QString sysroot()
{
    return QString::fromLocal8Bit(qgetenv("MV410_SYSROOT"));
}

// Gives an empty string when no sandbox is set, never a path in the real root; writeRecord takes
// that as the sign to write nothing.
QString inSandbox(const QString &relative)
{
    const QString root = sysroot();
    return root.isEmpty() ? QString() : root + QLatin1Char('/') + relative;
}

// Everything that the library keeps, behind one lock, and its three threads: the callback
// thread (jobs handed over by tests and the control socket), the control socket and the
// platform poll.
class Runtime
{
public:
    static Runtime &get()
    {
        // Never destroyed: the threads are stopped when the application object goes (a post
        // routine) and a process end takes them down with it.
        static Runtime *runtime = new Runtime;
        return *runtime;
    }

    // Guards the plain members below that the library functions and the platform loop share. It is
    // not recursive, so it must be released before a call to wakePlatform, which takes it too.
    std::mutex lock;
    std::string version = kDefaultVersion;
    std::string clockText;
    bool business = false;
    bool signalReading = false;
    int serverType = -1;
    std::string serverIp;
    std::string serverPort;
    bool platformOn = false;
    int periodMs = kDefaultPeriodMs;
    // Guarded by threadLock instead, as readConfig is reached only through ensureStarted.
    bool configRead = false;

    void record(const char *call, const QJsonObject &args)
    {
        QJsonObject line;
        line[QStringLiteral("kind")] = QStringLiteral("call");
        line[QStringLiteral("call")] = QLatin1String(call);
        line[QStringLiteral("args")] = args;
        writeRecord(line);
    }

    // Calls and callbacks share this one file and one sequence. The number is taken and the line
    // written under the same lock, so the order of lines matches `seq` whichever thread writes.
    // The file is opened and closed for each line, so a reader finds the line as soon as the call
    // is over. `line` is a copy that gets the extra fields.
    void writeRecord(QJsonObject line)
    {
        const QString path = inSandbox(QStringLiteral("var/log/cloudlinkkit.jsonl"));
        if (path.isEmpty())
            return;
        std::lock_guard<std::mutex> guard(recordLock);
        line[QStringLiteral("seq")] = ++seq;
        line[QStringLiteral("time")] = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
        line[QStringLiteral("thread")] = QLatin1String(threadRole ? threadRole : "caller");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
    }

    // Starts the threads when they are not running (only in a sandbox).
    void ensureStarted()
    {
        if (sysroot().isEmpty())
            return;
        std::lock_guard<std::mutex> guard(threadLock);
        readConfig();
        if (running)
            return;
        running = true;
        stopping = false;
        // Added once for the life of the process, since the threads can be stopped and started
        // again and a post routine would otherwise pile up with each start.
        if (!postRoutineAdded) {
            postRoutineAdded = true;
            qAddPostRoutine([] { Runtime::get().stop(); });
        }
        callbackThread = std::thread([this] { callbackLoop(); });
        controlThread = std::thread([this] { controlLoop(); });
        platformThread = std::thread([this] { platformLoop(); });
    }

    void stop()
    {
        std::lock_guard<std::mutex> guard(threadLock);
        if (!running)
            return;
        {
            // jobLock is held for the flag only and released before wakePlatform takes `lock`. The
            // platform loop takes the two in the order `lock`, then jobLock, so holding jobLock
            // across that call could leave both threads waiting for each other.
            std::lock_guard<std::mutex> jobGuard(jobLock);
            stopping = true;
        }
        jobWake.notify_all();
        wakePlatform();
        for (std::thread *t : {&callbackThread, &controlThread, &platformThread})
            if (t->joinable())
                t->join();
        running = false;
    }

    // Runs `job` on the callback thread and waits for it; on the calling thread when the
    // threads cannot run (outside a sandbox).
    void runOnCallbackThread(const std::function<void()> &job)
    {
        ensureStarted();
        // A job that asks for another job is already on the callback thread. Queued, the inner one
        // would wait for a thread that is itself waiting, so it runs at once.
        if (threadRole && std::strcmp(threadRole, "callback") == 0) {
            job();
            return;
        }
        std::unique_lock<std::mutex> jobGuard(jobLock);
        if (!running || stopping) {
            jobGuard.unlock();
            const char *before = threadRole;
            // Borrows the role for the length of the job, so that records name the callback thread
            // and a nested call takes the direct way above. The old role is put back afterwards.
            threadRole = "callback";
            job();
            threadRole = before;
            return;
        }
        bool done = false;
        // The wrapper refers to `job`, `done` and this frame's other locals; they stay valid
        // because this function does not return before `done` is set. It takes jobLock only after
        // the job, and the wait below has released that lock by then.
        jobs.push_back([&] {
            job();
            std::lock_guard<std::mutex> doneGuard(jobLock);
            done = true;
            // Wakes all waiting callers, as several threads can wait on this one condition; each
            // looks at its own `done` and goes back to sleep if it was not meant.
            jobDone.notify_all();
        });
        jobWake.notify_all();
        jobDone.wait(jobGuard, [&] { return done; });
    }

    void wakePlatform()
    {
        {
            // Setting `poke` under the lock keeps the wake-up from being lost when the platform
            // loop has just tested its condition and is about to sleep.
            std::lock_guard<std::mutex> guard(lock);
            poke = true;
        }
        platformWake.notify_all();
    }

    void readConfig()
    {
        if (configRead)
            return;
        // Set before the file is opened, so a missing file is not tried again on each library
        // call.
        configRead = true;
        QFile file(inSandbox(QStringLiteral("etc/sim/cloudlinkkit.conf")));
        if (!file.open(QIODevice::ReadOnly))
            return;
        std::lock_guard<std::mutex> guard(lock);
        for (const QByteArray &raw : file.readAll().split('\n')) {
            const QByteArray line = raw.trimmed();
            // Splits at the first '=', so "version = a=b" gives the version "a=b". A line without
            // a key before the '=' is passed over, as are comments and unknown keys.
            const int eq = line.indexOf('=');
            if (eq <= 0 || line.startsWith('#'))
                continue;
            const QByteArray key = line.left(eq).trimmed();
            const QByteArray value = line.mid(eq + 1).trimmed();
            // Any value other than the three listed means off. A period that is zero, negative or
            // not a number leaves the default, while for reports only the word "refuse" turns them
            // down.
            if (key == "platform")
                platformOn = value == "on" || value == "1" || value == "true";
            else if (key == "period_ms" && value.toInt() > 0)
                periodMs = value.toInt();
            else if (key == "version")
                version = value.toStdString();
            else if (key == "signal")
                signalValue = value.toInt();
            else if (key == "reports")
                reportsAccepted = value != "refuse";
        }
    }

private:
    Runtime() = default;

    std::mutex recordLock;
    qint64 seq = 0;

    std::mutex threadLock;
    std::atomic<bool> running{false};
    bool postRoutineAdded = false;
    std::thread callbackThread;
    std::thread controlThread;
    std::thread platformThread;

    std::mutex jobLock;
    std::condition_variable jobWake;
    std::condition_variable jobDone;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;

    std::condition_variable platformWake;
    bool poke = false; // guarded by lock

    void callbackLoop()
    {
        threadRole = "callback";
        std::unique_lock<std::mutex> guard(jobLock);
        for (;;) {
            jobWake.wait(guard, [this] { return stopping || !jobs.empty(); });
            // Ends only when the queue is empty, even when stopping: a caller in
            // runOnCallbackThread waits for its job without a time limit and would hang if the job
            // were dropped.
            if (jobs.empty() && stopping)
                return;
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            // The job runs without the lock, since its wrapper takes jobLock itself and other
            // threads must be able to queue jobs meanwhile.
            guard.unlock();
            job();
            guard.lock();
        }
    }

    // Takes jobLock, so it must not be called with that lock held. Calling it with `lock` held is
    // fine and sets the order of the two.
    bool isStopping()
    {
        std::lock_guard<std::mutex> guard(jobLock);
        return stopping;
    }

    void controlLoop()
    {
        threadRole = "control";
        const QString dir = inSandbox(QStringLiteral("var/run"));
        QDir().mkpath(dir);
        const QByteArray path = QFile::encodeName(dir + QStringLiteral("/cloudlinkkit.sock"));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Leaves room for the terminating zero, which comes from the zeroed structure because the
        // copy below takes only the name's own bytes. A longer path means no control socket, while
        // the other two threads work on.
        if (size_t(path.size()) >= sizeof(address.sun_path))
            return;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (server < 0)
            return;
        ::unlink(path.constData());
        // The unlink above clears a socket file left by an earlier process, as bind fails on a
        // name that exists.
        if (::bind(server, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0 || ::listen(server, 4) != 0) {
            ::close(server);
            return;
        }
        ::chmod(path.constData(), 0600);
        while (!isStopping()) {
            pollfd ready{server, POLLIN, 0};
            // Wakes every 200 ms to look at the stop flag, because accept alone would block until
            // a client came and stop() would wait in join.
            if (::poll(&ready, 1, 200) <= 0)
                continue;
            const int client = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                // Clients are served one after the other on this thread; a second one waits in the
                // listen queue until the first has closed its connection.
                serveClient(client);
                ::close(client);
            }
        }
        ::close(server);
        ::unlink(path.constData());
    }

    void serveClient(int client)
    {
        QByteArray pending;
        char buffer[4096];
        while (!isStopping()) {
            pollfd ready{client, POLLIN, 0};
            const int n = ::poll(&ready, 1, 200);
            if (n == 0)
                continue;
            if (n < 0)
                return;
            const ssize_t got = ::read(client, buffer, sizeof(buffer));
            if (got <= 0)
                return;
            // A read can end in the middle of a line or hold several. From "ping\nsta" the ping is
            // answered and "sta" is kept until its newline arrives.
            pending.append(buffer, int(got));
            // Drops a client whose unfinished line grows past 1 MiB. Earlier complete lines are
            // already gone from `pending`, so only the unfinished rest and the latest read count.
            if (pending.size() > 1024 * 1024)
                return;
            int newline;
            while ((newline = pending.indexOf('\n')) >= 0) {
                const QByteArray line = pending.left(newline);
                pending.remove(0, newline + 1);
                const std::string reply = CloudLinkKitSim::command(line.toStdString()) + "\n";
                size_t sent = 0;
                // A write may take only part of the reply, so it goes on from `sent` until all of
                // it is out.
                while (sent < reply.size()) {
                    const ssize_t w = ::write(client, reply.data() + sent, reply.size() - sent);
                    if (w <= 0)
                        return;
                    sent += size_t(w);
                }
            }
        }
    }

    void platformLoop()
    {
        threadRole = "platform";
        // Belongs to the loop and not to a round, so the device's identity is asked for once for
        // each start of this thread, not each time the platform mode is switched on.
        bool first = true;
        std::unique_lock<std::mutex> guard(lock);
        for (;;) {
            if (isStopping())
                return;
            if (platformOn && business && callbackObject.load()) {
                // The round runs without the lock because the callbacks are application code,
                // which may call library functions that take it, such as getCloudLinkKitVersions.
                guard.unlock();
                platformRound(first);
                first = false;
                guard.lock();
                // A poke that came during the round is still set here, so the wait ends at once
                // and another round follows. Otherwise the next one comes after periodMs.
                platformWake.wait_for(guard, std::chrono::milliseconds(periodMs),
                                      [this] { return poke || isStopping(); });
            } else {
                platformWake.wait_for(guard, std::chrono::milliseconds(200), [this] { return poke || isStopping(); });
            }
            // Cleared only after the wait and under the lock, so several pokes that arrive before
            // this point count as one.
            poke = false;
        }
    }

    // Makes the folders first, as `relative` may name a subfolder: "reports/7.json" goes to
    // var/cloud/reports. With `append` false the former content is replaced, so a report sent
    // twice leaves one file.
    static void keep(const QString &relative, const QByteArray &content, bool append)
    {
        const QString path = inSandbox(QStringLiteral("var/cloud/") + relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(append ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(content);
    }

    static QByteArray compact(const QJsonObject &object)
    {
        return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
    }

    // What the cloud does while it is connected: who and what the device is (once), the
    // device status, the reports not sent yet (each marked sent once it is here).
    void platformRound(bool first)
    {
        // Loaded once and used for the whole round, so a callback object must stay alive until a
        // round begun with it has ended, even if another is registered meanwhile.
        CloudLinkKit *callbacks = callbackObject.load();
        if (!callbacks)
            return;
        if (first) {
            keep(QStringLiteral("login.json"), compact(CloudLinkKitJson::invoke(callbacks, "getLoginData", {})), false);
            keep(QStringLiteral("devinfo.json"), compact(CloudLinkKitJson::invoke(callbacks, "getDevInfoData", {})),
                 false);
            keep(QStringLiteral("url.json"), compact(CloudLinkKitJson::invoke(callbacks, "getReportResultUrl", {})),
                 false);
        }
        keep(QStringLiteral("status.jsonl"), compact(CloudLinkKitJson::invoke(callbacks, "getStatusInfoData", {})),
             true);
        const QJsonObject list = CloudLinkKitJson::invoke(callbacks, "getReportResultIdList", {});
        const QJsonArray ids = list.value(QStringLiteral("out")).toObject().value(QStringLiteral("ids")).toArray();
        for (const QJsonValue &id : ids) {
            // Looked at before each report, so that a long list does not hold up stop(). A round
            // left here is not added to `rounds`.
            if (isStopping())
                return;
            QJsonObject args;
            args[QStringLiteral("id")] = id.toInt();
            const QJsonObject data = CloudLinkKitJson::invoke(callbacks, "getReportResultData", args);
            // A report whose data the application does not deliver is neither stored nor marked,
            // so it can turn up again in the next round's list.
            if (!data.value(QStringLiteral("result")).toBool())
                continue;
            const QByteArray json =
                data.value(QStringLiteral("out")).toObject().value(QStringLiteral("json")).toString().toUtf8();
            // Read once for each report, so the place where it is stored and the answer to the
            // application agree even if the setting changes in between.
            const bool accepted = reportsAccepted.load();
            if (accepted)
                keep(QStringLiteral("reports/%1.json").arg(id.toInt()), json, false);
            else
                keep(QStringLiteral("refused.jsonl"), json + '\n', true);
            // The same object, still holding the id, gets the outcome added. A report turned down
            // is answered with false, after its text was appended to refused.jsonl.
            args[QStringLiteral("sent")] = accepted;
            CloudLinkKitJson::invoke(callbacks, "updateResultReportStatus", args);
        }
        ++rounds;
    }
};

QJsonObject noArgs()
{
    return {};
}

// The call is counted before the delay, so pingCalls includes calls that are still waiting. The
// result is read after it, so a test can change the answer while a ping is under way.
bool answerPing(CloudLinkKitSim::Network network, const char *call)
{
    Runtime::get().ensureStarted();
    Runtime::get().record(call, noArgs());
    pingCount[network].fetch_add(1);
    const int delay = pingDelayMs.load();
    if (delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    return pingResult[network].load();
}

QJsonObject errorAnswer(const QString &text)
{
    QJsonObject answer;
    answer[QStringLiteral("ok")] = false;
    answer[QStringLiteral("error")] = text;
    return answer;
}

} // namespace

namespace CloudLinkKitJson {

// Writes a "callback" line next to the "call" lines of record(), with the thread on which it is
// called.
void recordCallback(const QString &name, const QJsonObject &args, const QJsonObject &answer)
{
    QJsonObject line;
    line[QStringLiteral("kind")] = QStringLiteral("callback");
    line[QStringLiteral("call")] = name;
    line[QStringLiteral("args")] = args;
    line[QStringLiteral("result")] = answer.value(QStringLiteral("result"));
    line[QStringLiteral("out")] = answer.value(QStringLiteral("out"));
    Runtime::get().writeRecord(line);
}

} // namespace CloudLinkKitJson

// The base's answers: refusals that change nothing.
CloudLinkKit::CloudLinkKit() = default;
CloudLinkKit::~CloudLinkKit() = default;
bool CloudLinkKit::getLoginData(LoginData &)
{
    return false;
}
bool CloudLinkKit::getDevInfoData(DevInfoData &)
{
    return false;
}
bool CloudLinkKit::getStatusInfoData(StatusInfoData &)
{
    return false;
}
void CloudLinkKit::updateFaultReportStatus(int, bool) {}
bool CloudLinkKit::getReportResultIdList(std::string, std::list<int> &)
{
    return false;
}
bool CloudLinkKit::getReportResultData(int, std::string &)
{
    return false;
}
void CloudLinkKit::updateResultReportStatus(int, bool) {}
bool CloudLinkKit::getQuorvelLogFile(std::string, std::string, std::string, LogFileUploadInfo &)
{
    return false;
}
bool CloudLinkKit::getLogFile(std::string, std::vector<std::string>, LogFileUploadInfo &)
{
    return false;
}
bool CloudLinkKit::deleteLogFile(std::string, std::string)
{
    return false;
}
bool CloudLinkKit::setUpdateFileDownloadState(std::string, std::string &)
{
    return false;
}
void CloudLinkKit::getReportResultUrl(std::string &) {}
bool CloudLinkKit::getIsDownloadItemFileState(ItemFileInfo, std::string &)
{
    return false;
}
bool CloudLinkKit::updateItemFileToDatebase(std::string, std::string, std::string &)
{
    return false;
}
bool CloudLinkKit::notifyUpgradeTaskOver(std::string, EM_UpgradeTaskOverType, std::string &)
{
    return false;
}

// Keeps only the pointer: nothing here deletes the object, and null takes the registration back.
// The platform loop is woken so that a round can begin at once when the other two conditions are
// already met.
void setCloudLinkKit(CloudLinkKit *callbacks)
{
    Runtime &rt = Runtime::get();
    rt.ensureStarted();
    QJsonObject args;
    args[QStringLiteral("callbacks")] = callbacks ? QStringLiteral("set") : QStringLiteral("null");
    rt.record("setCloudLinkKit", args);
    callbackObject = callbacks;
    rt.wakePlatform();
}

void startNetWorkControl()
{
    Runtime::get().ensureStarted();
    Runtime::get().record("startNetWorkControl", noArgs());
    networkControl = true;
}

std::string getCloudLinkKitVersions()
{
    Runtime &rt = Runtime::get();
    rt.ensureStarted();
    rt.record("getCloudLinkKitVersions", noArgs());
    std::lock_guard<std::mutex> guard(rt.lock);
    return rt.version;
}

void setYunServerPlatform(unsigned char type, std::string ip, std::string port)
{
    Runtime &rt = Runtime::get();
    rt.ensureStarted();
    QJsonObject args;
    args[QStringLiteral("type")] = int(type);
    args[QStringLiteral("ip")] = QString::fromStdString(ip);
    args[QStringLiteral("port")] = QString::fromStdString(port);
    rt.record("setYunServerPlatform", args);
    std::lock_guard<std::mutex> guard(rt.lock);
    // The type comes from an unsigned char, so the initial -1 in the status can only mean that no
    // server was set.
    rt.serverType = type;
    rt.serverIp = ip;
    rt.serverPort = port;
}

void startHttpBusiness()
{
    Runtime &rt = Runtime::get();
    rt.ensureStarted();
    rt.record("startHttpBusiness", noArgs());
    {
        std::lock_guard<std::mutex> guard(rt.lock);
        rt.business = true;
    }
    rt.wakePlatform();
}

void setUpdateStatus(std::string packageName, UpgradeStateInfo info)
{
    Runtime &rt = Runtime::get();
    rt.ensureStarted();
    QJsonObject args;
    args[QStringLiteral("packageName")] = QString::fromStdString(packageName);
    args[QStringLiteral("status")] = info.status;
    args[QStringLiteral("errInfo")] = QString::fromStdString(info.errInfo);
    args[QStringLiteral("stateTime")] = QString::fromStdString(info.stateTime);
    rt.record("setUpdateStatus", args);
    // Copied under the lock and used after it, so that writing the file does not hold up the other
    // threads.
    bool platform;
    {
        std::lock_guard<std::mutex> guard(rt.lock);
        platform = rt.platformOn;
    }
    if (platform && !sysroot().isEmpty()) {
        const QString path = inSandbox(QStringLiteral("var/cloud/upgrade-status.jsonl"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write(QJsonDocument(args).toJson(QJsonDocument::Compact) + '\n');
    }
}

std::string getCurrentTime()
{
    Runtime &rt = Runtime::get();
    rt.ensureStarted();
    rt.record("getCurrentTime", noArgs());
    std::lock_guard<std::mutex> guard(rt.lock);
    // A text set by setCurrentTimeText is returned as it stands, and an empty one means the
    // machine's clock. 5 March 2024, 14:07:09 then reads "24/03/05,14:07:09+00", where "+00" is a
    // fixed text.
    if (!rt.clockText.empty())
        return rt.clockText;
    return QDateTime::currentDateTime().toString(QStringLiteral("yy/MM/dd,hh:mm:ss")).toStdString() + "+00";
}

void startRead4gSignal()
{
    Runtime &rt = Runtime::get();
    rt.ensureStarted();
    rt.record("startRead4gSignal", noArgs());
    std::lock_guard<std::mutex> guard(rt.lock);
    rt.signalReading = true;
}

void stopRead4gSignal()
{
    Runtime &rt = Runtime::get();
    rt.ensureStarted();
    rt.record("stopRead4gSignal", noArgs());
    std::lock_guard<std::mutex> guard(rt.lock);
    rt.signalReading = false;
}

int getSignalValue()
{
    Runtime::get().ensureStarted();
    Runtime::get().record("getSignalValue", noArgs());
    return signalValue.load();
}

bool getPingState()
{
    return answerPing(CloudLinkKitSim::Cellular, "getPingState");
}

bool getPingWifiState()
{
    return answerPing(CloudLinkKitSim::Wifi, "getPingWifiState");
}

bool getPingWiredState()
{
    return answerPing(CloudLinkKitSim::Wired, "getPingWiredState");
}

namespace CloudLinkKitSim {

void setPingResults(bool cellular, bool wifi, bool wired)
{
    pingResult[Cellular] = cellular;
    pingResult[Wifi] = wifi;
    pingResult[Wired] = wired;
}

void setPingDelayMs(int ms)
{
    // A negative delay counts as none.
    pingDelayMs = ms < 0 ? 0 : ms;
}

int pingCalls(Network network)
{
    return pingCount[network].load();
}

CloudLinkKit *registeredCallbacks()
{
    return callbackObject.load();
}

bool networkControlStarted()
{
    return networkControl.load();
}

void setVersionText(const std::string &text)
{
    Runtime &rt = Runtime::get();
    std::lock_guard<std::mutex> guard(rt.lock);
    rt.version = text;
}

void setSignalValue(int value)
{
    signalValue = value;
}

void setReportsAccepted(bool accepted)
{
    reportsAccepted = accepted;
}

void setCurrentTimeText(const std::string &text)
{
    Runtime &rt = Runtime::get();
    std::lock_guard<std::mutex> guard(rt.lock);
    rt.clockText = text;
}

void runOnLibraryThread(const std::function<void(CloudLinkKit *)> &job)
{
    // The callback object is loaded when the job runs, not when it is queued, and can be null,
    // which the job has to handle. The reference to `job` holds because the call returns only
    // after the job is done.
    Runtime::get().runOnCallbackThread([&job] { job(callbackObject.load()); });
}

std::string callCallback(const std::string &name, const std::string &argsJson)
{
    QJsonObject args;
    if (!argsJson.empty()) {
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(argsJson), &error);
        // Covers both broken text and valid JSON of another kind, such as "[1]". Empty text is no
        // error and means no arguments.
        if (!doc.isObject())
            return QJsonDocument(errorAnswer(QStringLiteral("arguments are not a JSON object")))
                .toJson(QJsonDocument::Compact)
                .toStdString();
        args = doc.object();
    }
    QJsonObject answer;
    runOnLibraryThread([&](CloudLinkKit *callbacks) {
        if (!callbacks)
            answer = errorAnswer(QStringLiteral("no callback object registered"));
        else
            answer = CloudLinkKitJson::invoke(callbacks, QString::fromStdString(name), args);
    });
    return QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString();
}

// Takes one line and gives back one line of JSON without a newline. "set ping 1 0 1" splits into
// the word "set" and the rest "ping 1 0 1", and the rest again into "ping" and "1 0 1": cellular
// and wired answer, wifi does not. The answer starts as ok, so a branch that succeeds has nothing
// to add, as for "ping".
std::string command(const std::string &lineText)
{
    const QString line = QString::fromStdString(lineText).trimmed();
    const QString word = line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    const QString rest = line.section(QLatin1Char(' '), 1, -1, QString::SectionSkipEmpty);
    Runtime &rt = Runtime::get();
    QJsonObject answer;
    answer[QStringLiteral("ok")] = true;
    if (word == QLatin1String("ping")) {
    } else if (word == QLatin1String("help")) {
        answer[QStringLiteral("commands")] = QJsonArray::fromStringList(
            QStringList{QStringLiteral("ping"), QStringLiteral("help"), QStringLiteral("status"),
                        QStringLiteral("callbacks"), QStringLiteral("call NAME [JSON arguments]"),
                        QStringLiteral("set version TEXT"), QStringLiteral("set signal N"),
                        QStringLiteral("set time TEXT (empty: the machine's clock)"),
                        QStringLiteral("set ping CELLULAR WIFI WIRED (0 or 1)"),
                        QStringLiteral("set reports accept|refuse"), QStringLiteral("platform on [PERIOD_MS]"),
                        QStringLiteral("platform off"), QStringLiteral("platform poll")} +
            CloudLinkKitFiles::commandHelp());
    } else if (word == QLatin1String("callbacks")) {
        answer[QStringLiteral("callbacks")] = QJsonArray::fromStringList(CloudLinkKitJson::callbackNames());
    } else if (word == QLatin1String("status")) {
        // Holds the lock for the whole branch, so the plain members belong to one moment. Nothing
        // in here may call a function that takes it again.
        std::lock_guard<std::mutex> guard(rt.lock);
        answer[QStringLiteral("registered")] = callbackObject.load() != nullptr;
        answer[QStringLiteral("networkControl")] = networkControl.load();
        answer[QStringLiteral("business")] = rt.business;
        answer[QStringLiteral("serverType")] = rt.serverType;
        answer[QStringLiteral("serverIp")] = QString::fromStdString(rt.serverIp);
        answer[QStringLiteral("serverPort")] = QString::fromStdString(rt.serverPort);
        answer[QStringLiteral("version")] = QString::fromStdString(rt.version);
        answer[QStringLiteral("signal")] = signalValue.load();
        answer[QStringLiteral("signalReading")] = rt.signalReading;
        answer[QStringLiteral("time")] = QString::fromStdString(rt.clockText);
        answer[QStringLiteral("platform")] = rt.platformOn;
        answer[QStringLiteral("periodMs")] = rt.periodMs;
        answer[QStringLiteral("rounds")] = rounds.load();
        answer[QStringLiteral("reports")] =
            reportsAccepted.load() ? QStringLiteral("accept") : QStringLiteral("refuse");
    } else if (word == QLatin1String("call")) {
        const QString name = rest.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        const QString json = rest.section(QLatin1Char(' '), 1, -1, QString::SectionSkipEmpty);
        if (name.isEmpty())
            answer = errorAnswer(QStringLiteral("call needs a callback name"));
        else
            return callCallback(name.toStdString(), json.toStdString());
    } else if (word == QLatin1String("set")) {
        const QString what = rest.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        const QString value = rest.section(QLatin1Char(' '), 1, -1, QString::SectionSkipEmpty);
        bool number = false;
        if (what == QLatin1String("version")) {
            setVersionText(value.toStdString());
        } else if (what == QLatin1String("time")) {
            setCurrentTimeText(value.toStdString());
        } else if (what == QLatin1String("signal") && (value.toInt(&number), number)) {
            setSignalValue(value.toInt());
        } else if (what == QLatin1String("ping") && value.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() == 3) {
            const QStringList flags = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            setPingResults(flags[0] == QLatin1String("1"), flags[1] == QLatin1String("1"),
                           flags[2] == QLatin1String("1"));
        } else if (what == QLatin1String("reports") &&
                   (value == QLatin1String("accept") || value == QLatin1String("refuse"))) {
            setReportsAccepted(value == QLatin1String("accept"));
        } else {
            answer = errorAnswer(QStringLiteral(
                "set version TEXT | set signal N | set time TEXT | set ping C W D | set reports accept|refuse"));
        }
    } else if (word == QLatin1String("platform")) {
        const QStringList words = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!words.isEmpty() && words[0] == QLatin1String("on")) {
            // "platform on abc" reads as 0 and gets the default period, just like "platform on"
            // alone.
            int period = words.size() > 1 ? words[1].toInt() : kDefaultPeriodMs;
            setPlatformMode(true, period > 0 ? period : kDefaultPeriodMs);
        } else if (!words.isEmpty() && words[0] == QLatin1String("off")) {
            setPlatformMode(false);
        } else if (!words.isEmpty() && words[0] == QLatin1String("poll")) {
            // Only wakes the loop: a round follows if the platform mode is on and its other
            // conditions hold.
            rt.wakePlatform();
        } else {
            answer = errorAnswer(QStringLiteral("platform on [PERIOD_MS] | platform off | platform poll"));
        }
    } else if (word == QLatin1String("offer") || word == QLatin1String("ask")) {
        answer = CloudLinkKitFiles::command(word, rest.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    } else {
        answer = errorAnswer(QStringLiteral("unknown command (help lists them)"));
    }
    return QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString();
}

void setPlatformMode(bool on, int periodMs)
{
    Runtime &rt = Runtime::get();
    rt.ensureStarted();
    {
        std::lock_guard<std::mutex> guard(rt.lock);
        rt.platformOn = on;
        rt.periodMs = periodMs > 0 ? periodMs : kDefaultPeriodMs;
    }
    // Called after the block has released the lock, which wakePlatform takes itself. Without it a
    // new mode or period would count only after the current wait had run out.
    rt.wakePlatform();
}

int platformRounds()
{
    return rounds.load();
}

std::string callRecordPath()
{
    return inSandbox(QStringLiteral("var/log/cloudlinkkit.jsonl")).toStdString();
}

// Puts the state back to the built-in defaults, not to those of the configuration file, which is
// not read a second time. The threads go on running, and the call record and the files under
// var/cloud stay as they are.
void reset()
{
    Runtime &rt = Runtime::get();
    callbackObject = nullptr;
    networkControl = false;
    setPingResults(false, false, false);
    setPingDelayMs(0);
    for (auto &count : pingCount)
        count = 0;
    signalValue = 0;
    reportsAccepted = true;
    rounds = 0;
    std::lock_guard<std::mutex> guard(rt.lock);
    rt.version = kDefaultVersion;
    rt.clockText.clear();
    rt.business = false;
    rt.signalReading = false;
    rt.serverType = -1;
    rt.serverIp.clear();
    rt.serverPort.clear();
    rt.platformOn = false;
    rt.periodMs = kDefaultPeriodMs;
}

} // namespace CloudLinkKitSim
