#include "Util/BarCode/BarCode.h"

#include "Util/Font/AppFont.h"
#include "log/log.h"

#include <QFontMetrics>
#include <QPainter>
#include <QVector>

#include <zint.h>

namespace {

// The modules of a one-row symbol, quiet zones included: true for a bar.
bool encodeModules(const QString &text, QVector<bool> &modules, QString &error)
{
    zint_symbol *symbol = ZBarcode_Create();
    if (!symbol) {
        error = QStringLiteral("out of memory");
        return false;
    }
    symbol->symbology = BARCODE_CODE128;
    symbol->input_mode = UNICODE_MODE;
    symbol->option_1 = 0;
    symbol->show_hrt = 0;
    symbol->output_options = BARCODE_QUIET_ZONES;
    symbol->scale = 0.5f; // one pixel per module
    symbol->height = 1.0f;
    const QByteArray data = text.toUtf8();
    const int rc =
        ZBarcode_Encode_and_Buffer(symbol, reinterpret_cast<const unsigned char *>(data.constData()), data.size(), 0);
    const bool ok = rc < ZINT_ERROR && symbol->bitmap && symbol->bitmap_width > 0 && symbol->bitmap_height > 0;
    if (ok) {
        // Every row of a linear symbol is the same; the first one holds the pattern.
        modules.resize(symbol->bitmap_width);
        for (int x = 0; x < symbol->bitmap_width; ++x)
            modules[x] = symbol->bitmap[3 * x] < 128;
    } else {
        error = QString::fromLatin1(symbol->errtxt);
    }
    ZBarcode_Delete(symbol);
    return ok;
}

} // namespace

BarCode *BarCode::getInstance()
{
    static BarCode instance;
    return &instance;
}

QImage BarCode::createBarcodeImg(const QString &text, const QSize &size)
{
    QVector<bool> modules;
    QString error;
    if (text.isEmpty() || !encodeModules(text, modules, error)) {
        LOG_INFO("main", QStringLiteral("createBarcodeImg false info:%1").arg(error));
        return QImage();
    }

    // Whole pixels per module keep every bar and space true to width; the crop below needs a
    // free column on each side.
    const int moduleWidth = (size.width() - 4) / modules.size();
    if (moduleWidth < 1 || size.height() < 8) {
        LOG_INFO("main", QStringLiteral("createBarcodeImg false info:%1 modules do not fit %2x%3")
                             .arg(modules.size())
                             .arg(size.width())
                             .arg(size.height()));
        return QImage();
    }
    const int symbolWidth = moduleWidth * modules.size();
    const int left = (size.width() - symbolWidth) / 2;

    QFont font = AppFont::getInstance()->getCnFont();
    font.setPixelSize(qMax(8, size.height() / 6));
    QFontMetrics metrics(font);
    while (font.pixelSize() > 8 && metrics.horizontalAdvance(text) > symbolWidth) {
        font.setPixelSize(font.pixelSize() - 1);
        metrics = QFontMetrics(font);
    }
    const int textHeight = qMin(metrics.height(), size.height() / 3);
    const int gap = 2;
    const int barHeight = size.height() - textHeight - gap;

    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    for (int x = 0; x < modules.size();) {
        int end = x;
        while (end < modules.size() && modules[end] == modules[x])
            ++end;
        if (modules[x])
            painter.fillRect(left + x * moduleWidth, 0, (end - x) * moduleWidth, barHeight, Qt::black);
        x = end;
    }
    painter.setPen(Qt::black);
    painter.setFont(font);
    painter.drawText(QRect(left, barHeight + gap, symbolWidth, textHeight), Qt::AlignHCenter | Qt::AlignTop, text);
    painter.end();

    return catIamge(left, size.height() / 2, symbolWidth, size.height(), image);
}

QImage BarCode::catIamge(int left, int top, int width, int height, const QImage &image)
{
    Q_UNUSED(height)
    return image.copy(left + 1, top, width + 1, image.height() - top);
}
