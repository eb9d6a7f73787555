#include "TestSupervisor.h"

#include <dirent.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

volatile sig_atomic_t g_child = 0;

// Signals meant for the test (a terminal's Ctrl-C, a kill by hand) go on to it.
void forward(int signum)
{
    if (g_child > 0)
        ::kill(pid_t(g_child), signum);
}

// Parent of `pid` from /proc/<pid>/stat; 0 when it cannot be read. Zombies count as gone.
pid_t parentOf(pid_t pid, bool &zombie)
{
    char path[64];
    std::snprintf(path, sizeof(path), "/proc/%d/stat", int(pid));
    FILE *file = std::fopen(path, "r");
    if (!file)
        return 0;
    char text[1024] = {};
    const size_t n = std::fread(text, 1, sizeof(text) - 1, file);
    std::fclose(file);
    text[n] = '\0';
    // "pid (comm) state ppid ...": comm may hold blanks and parentheses.
    const char *end = std::strrchr(text, ')');
    char state = 0;
    int ppid = 0;
    if (!end || std::sscanf(end + 1, " %c %d", &state, &ppid) != 2)
        return 0;
    zombie = state == 'Z';
    return pid_t(ppid);
}

std::string nameOf(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof(path), "/proc/%d/comm", int(pid));
    FILE *file = std::fopen(path, "r");
    if (!file)
        return "?";
    char text[64] = {};
    if (!std::fgets(text, sizeof(text), file))
        text[0] = '\0';
    std::fclose(file);
    std::string name(text);
    while (!name.empty() && name.back() == '\n')
        name.pop_back();
    return name;
}

// The living processes below this one.
std::vector<pid_t> descendants()
{
    std::map<pid_t, std::vector<pid_t>> children;
    if (DIR *proc = ::opendir("/proc")) {
        while (const dirent *entry = ::readdir(proc)) {
            char *end = nullptr;
            const long pid = std::strtol(entry->d_name, &end, 10);
            if (pid <= 0 || (end && *end))
                continue;
            bool zombie = false;
            const pid_t parent = parentOf(pid_t(pid), zombie);
            if (parent > 0 && !zombie)
                children[parent].push_back(pid_t(pid));
        }
        ::closedir(proc);
    }
    std::vector<pid_t> out;
    std::vector<pid_t> todo{::getpid()};
    std::set<pid_t> seen;
    while (!todo.empty()) {
        const pid_t next = todo.back();
        todo.pop_back();
        for (pid_t child : children[next]) {
            if (seen.insert(child).second) {
                out.push_back(child);
                todo.push_back(child);
            }
        }
    }
    return out;
}

void reapAll()
{
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

void pause50ms()
{
    const timespec step{0, 50 * 1000 * 1000};
    ::nanosleep(&step, nullptr);
}

// Stops what the test left running: SIGTERM, then SIGKILL to what is still there after 5 s.
void stopLeftovers()
{
    std::vector<pid_t> left = descendants();
    if (left.empty())
        return;
    std::string names;
    for (pid_t pid : left) {
        names += ' ' + nameOf(pid) + '(' + std::to_string(pid) + ')';
        ::kill(pid, SIGTERM);
    }
    std::fprintf(stderr, "test supervisor: stopping what the test left running:%s\n", names.c_str());
    for (int i = 0; i < 100 && !left.empty(); ++i) {
        pause50ms();
        reapAll();
        left = descendants();
    }
    for (int round = 0; round < 20 && !left.empty(); ++round) {
        for (pid_t pid : left)
            ::kill(pid, SIGKILL);
        pause50ms();
        reapAll();
        left = descendants();
    }
}

} // namespace

TestSupervisor::Role TestSupervisor::split(int &status)
{
    // Orphans of the test's processes come to this process, not to init.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    std::fflush(nullptr);
    const pid_t self = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        ::prctl(PR_SET_CHILD_SUBREAPER, 0);
        return Role::Alone;
    }
    if (child == 0) {
        // A supervisor killed outright takes the test with it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != self)
            ::_exit(1);
        return Role::Test;
    }

    g_child = child;
    std::signal(SIGCHLD, SIG_DFL);
    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_handler = forward;
    for (int signum : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        ::sigaction(signum, &action, nullptr);
    for (;;) {
        int st = 0;
        const pid_t ended = ::waitpid(-1, &st, 0);
        if (ended == child) {
            status = st;
            break;
        }
        if (ended < 0 && errno != EINTR) {
            status = W_EXITCODE(1, 0);
            break;
        }
    }
    g_child = 0;
    stopLeftovers();
    return Role::Supervisor;
}

int TestSupervisor::endLikeTest(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) {
        const int signum = WTERMSIG(status);
        // The test's crash is the test's: this process leaves no core file of its own.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        std::signal(signum, SIG_DFL);
        ::raise(signum);
        return 128 + signum;
    }
    return 1;
}
