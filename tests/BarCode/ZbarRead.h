#pragma once

#include "TestSandbox.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

// What the independent reader (zbarimg, Code 128 only) finds in `image`, saved as
// <sandbox>/tmp/<name>.png: the decoded text, or a short reason why there is none.
inline QString zbarReadCode128(const QImage &image, const QString &name)
{
    const QString path = TestSandbox::current()->root() + "/tmp/" + name + ".png";
    if (!image.save(path, "PNG"))
        return "cannot save";
    const QString zbarimg = QStandardPaths::findExecutable("zbarimg");
    if (zbarimg.isEmpty())
        return "zbarimg missing (zbar-tools)";
    QProcess reader;
    reader.start(zbarimg, {"--quiet", "--raw", "-Sdisable", "-Scode128.enable", path});
    if (!reader.waitForFinished(30000))
        return "zbarimg did not finish";
    return QString::fromUtf8(reader.readAllStandardOutput()).trimmed();
}
