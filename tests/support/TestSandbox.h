#pragma once

#include <QString>
#include <QStringList>

// A fresh device sandbox for one test program. Made before any program code runs, so every
// device path and program the code under test uses lands inside it.
class TestSandbox
{
public:
    TestSandbox();
    ~TestSandbox();
    TestSandbox(const TestSandbox &) = delete;
    TestSandbox &operator=(const TestSandbox &) = delete;

    bool isReady() const { return !m_root.isEmpty(); }
    QString root() const { return m_root; }
    // Lines of var/log/calls.log.
    QStringList calls() const;
    QStringList escapes() const;
    void clearCalls() const;
    // Makes etc/sim/<tool> answer with `output` and `exitCode`.
    void stageTool(const QString &tool, const QString &output, int exitCode = 0) const;

    // Deletes the sandbox now (unless MV410_KEEP_SANDBOX asks to keep it).
    void remove();
    // This process leaves the deletion to another (the test supervisor).
    void leaveDeletion() { m_keep = true; }

    static TestSandbox *current();

private:
    QString m_root;
    bool m_keep = false;
};

namespace mv410test {
enum class AppKind { Core, Widgets, Own };
// Makes the sandbox, then (unless AppKind::Own: `run` makes its own) the application object,
// runs `run` and fails on any sandbox escape. The tests run in a child process whose leftovers
// are stopped when it ends (TestSupervisor.h; MV410_TEST_UNSUPERVISED set: in this process).
int runTests(int argc, char **argv, AppKind app, int (*run)(int, char **));

// The source and build folders of the project: the CTest variables MV410_SOURCE_DIR and
// MV410_BUILD_DIR, else the folders this test was built from (runTests sets the variables
// to these when they are absent, so a test runs alone and directly as under CTest).
QString sourceDir();
QString buildDir();
} // namespace mv410test

// Replaces QTEST_MAIN / QTEST_GUILESS_MAIN: the sandbox exists before the application object
// and the test fails when anything tried to leave it.
#define MV410_TEST_MAIN_IMPL(TestObject, withWidgets)                                           \
    int main(int argc, char **argv)                                                              \
    {                                                                                            \
        return mv410test::runTests(argc, argv, withWidgets, [](int c, char **v) {              \
            TestObject tc;                                                                       \
            return QTest::qExec(&tc, c, v);                                                      \
        });                                                                                      \
    }
#define MV410_TEST_MAIN(TestObject) MV410_TEST_MAIN_IMPL(TestObject, mv410test::AppKind::Widgets)
#define MV410_TEST_GUILESS_MAIN(TestObject) MV410_TEST_MAIN_IMPL(TestObject, mv410test::AppKind::Core)
