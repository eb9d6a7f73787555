#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Code 128 barcode images (the device serial number on the about page). GUI thread only.
class BarCode
{
public:
    static BarCode *getInstance();

    // The barcode of `text` with its human-readable line, drawn black on white into an image of
    // `size` and returned cropped to the symbol's columns and the lower half of the rows (the
    // lower part of the bars and the text). A null image when the text cannot be encoded or
    // the symbol does not fit.
    QImage createBarcodeImg(const QString &text, const QSize &size);
    // Columns left + 1 .. left + 1 + width and rows top .. last of `image`, both ends included.
    // `height` is not used.
    QImage catIamge(int left, int top, int width, int height, const QImage &image);

private:
    BarCode() = default;
    BarCode(const BarCode &) = delete;
    BarCode &operator=(const BarCode &) = delete;
};
