#pragma once

#include "TestSandbox.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QtTest>

// Saves a picture for a reviewer under <build>/tests/Widget/screenshots/<name>.png (the build
// folder of this test, wherever it is run from).
inline QString saveScreenshot(const QString &name, const QImage &image)
{
    const QString folder = mv410test::buildDir() + "/tests/Widget/screenshots";
    QDir().mkpath(folder);
    const QString path = folder + "/" + name + ".png";
    if (!image.save(path))
        return QString();
    return path;
}

// A translucent overlay composed over a plain page, as it shows on the screen.
inline QImage overPage(const QPixmap &overlay)
{
    QImage image(overlay.size(), QImage::Format_ARGB32);
    image.fill(QColor("#F5F5F5"));
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, image.width(), 80), QColor("#FFFFFF"));
    painter.setPen(QColor("#4D4D4D"));
    painter.drawText(QRect(0, 0, image.width(), 80), Qt::AlignCenter, "page");
    painter.drawPixmap(0, 0, overlay);
    return image;
}
