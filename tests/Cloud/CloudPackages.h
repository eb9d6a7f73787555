#pragma once

#include "TestFiles.h"
#include "TestSandbox.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <unistd.h>

// Software upgrade packages for the cloud link's tests, made with the standard tools (zip,
// md5sum), and the sandbox they live in.
namespace {

const char kPkg[] = "Hemvia_All_Upgrade";

QString root()
{
    return TestSandbox::current()->root();
}

// Runs a tool of the machine; its standard output, trimmed.
QString tool(const QString &program, const QStringList &args, const QString &cwd = QString(), int *exitCode = nullptr)
{
    QProcess p;
    if (!cwd.isEmpty())
        p.setWorkingDirectory(cwd);
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return "<" + program + " timed out>";
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString md5sum(const QString &path)
{
    return tool("md5sum", {path}).section(' ', 0, 0);
}

// The files of an upgrade package as they go into its zip.
struct Package
{
    QString inner;            // the folder inside the zip; empty: the zip's name without ".zip"
    bool wrongDigest = false; // the MD5 file names another application digest
    bool link = false;        // rootfs/etc/x is a symbolic link to /etc/shadow
    bool damaged = false;     // the zip's rootfs/etc/demo does not match its CRC
};

// Makes the package `name` (zip -r of one folder) in `outDir`; the folder is left in
// root()/pkg/<name>/ for comparisons.
QString makePackage(const QString &name, const QString &outDir, const Package &layout = Package())
{
    const QString scratch = root() + "/pkg/" + name;
    QDir(scratch).removeRecursively();
    const QString inner = layout.inner.isEmpty() ? QString(name).remove(".zip") : layout.inner;
    const QString folder = scratch + '/' + inner;
    QByteArray appBytes;
    for (int i = 0; i < 4000; ++i)
        appBytes += QByteArray::number(i * 7919) + name.toUtf8();
    TestFiles::write(folder + "/MV410_APP_V3.0.06.03", appBytes);
    TestFiles::write(folder + "/MV410_MCU_V1.2.bin", QByteArray(3000, 'm') + name.toUtf8());
    TestFiles::write(folder + "/rootfs/etc/demo", "demo of " + name.toUtf8());
    if (layout.link)
        ::symlink("/etc/shadow", QFile::encodeName(folder + "/rootfs/etc/x").constData());
    const QString appMd5 = layout.wrongDigest ? QString(32, 'a') : md5sum(folder + "/MV410_APP_V3.0.06.03");
    TestFiles::write(
        folder + "/MD5",
        ("MV410_MD5=" + appMd5 + "\nMV410_MCU_MD5=" + md5sum(folder + "/MV410_MCU_V1.2.bin") + "\n").toUtf8());
    QDir().mkpath(outDir);
    QFile::remove(outDir + '/' + name);
    int code = -1;
    // A damaged package: stored, with one byte of a member changed after it was zipped.
    tool("zip", {"-q", "-r", "-y", "-X", layout.damaged ? "-0" : "-6", outDir + '/' + name, inner}, scratch, &code);
    if (code == 0 && layout.damaged) {
        QByteArray zip = TestFiles::read(outDir + '/' + name);
        const int at = zip.indexOf("demo of");
        if (at < 0)
            return QString();
        zip[at] = 'D';
        TestFiles::write(outDir + '/' + name, zip);
    }
    return code == 0 ? folder : QString();
}

} // namespace
