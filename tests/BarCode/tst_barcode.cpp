/*
 * Has bar code images drawn by the BarCode singleton and checks them in two ways: zbarimg must
 * read the text back, and the pixels must show a clean grey-scale picture with white margins.
 * Input that cannot be drawn must give a null image, and cropping is checked on a small image
 * whose pixels carry their own coordinates.
 */
#include "TestSandbox.h"
#include "Util/BarCode/BarCode.h"
#include "ZbarRead.h"

#include <QtTest>

class TestBarCode : public QObject
{
    Q_OBJECT

private slots:
    void serialNumberReadsBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::newRow("about page") << "SN0123456789" << QSize(300, 120);
        QTest::newRow("letters and digits") << "MV410-A1b2C3" << QSize(300, 120);
        QTest::newRow("large") << "SN0123456789" << QSize(900, 300);
    }
    void serialNumberReadsBack()
    {
        QFETCH(QString, text);
        QFETCH(QSize, size);
        const QImage image = BarCode::getInstance()->createBarcodeImg(text, size);
        QVERIFY(!image.isNull());
        QCOMPARE(image.format(), QImage::Format_ARGB32);
        // The image takes the height left after removing half, rounded down: 120 gives 60.
        QCOMPARE(image.height(), size.height() - size.height() / 2);
        QVERIFY(image.width() <= size.width());
        // The row's tag names the saved file. A reader that is missing or fails returns its reason
        // as text, so the comparison fails and shows it.
        QCOMPARE(zbarReadCode128(image, QTest::currentDataTag()), text);

        // A clean background: every pixel opaque and grey (black bars, white ground,
        // antialiased text), the outer columns and the quiet zones white.
        int black = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                QCOMPARE(qAlpha(p), 255);
                QVERIFY(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
                if (qRed(p) == 0)
                    ++black;
            }
        }
        // A blank white image would pass the checks above; at 300 by 60 pixels, more than 1800
        // must be pure black.
        QVERIFY(black > image.width() * image.height() / 10);
        for (int y = 0; y < image.height(); ++y) {
            for (int x : {0, 1, 2, image.width() - 3, image.width() - 2, image.width() - 1})
                QCOMPARE(image.pixel(x, y), qRgb(255, 255, 255));
        }
    }

    // Twelve characters need well over 60 modules in Code 128, so they do not fit 60 pixels even
    // at one pixel per module.
    void unusableInput_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::newRow("empty text") << "" << QSize(300, 120);
        QTest::newRow("too narrow") << "SN0123456789" << QSize(60, 120);
        QTest::newRow("not Latin-1") << QString::fromUtf8("序列号") << QSize(300, 120);
    }
    void unusableInput()
    {
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QVERIFY(BarCode::getInstance()->createBarcodeImg(text, size).isNull());
    }

    void cropKeepsColumnsAndLowerRows()
    {
        QImage image(10, 8, QImage::Format_ARGB32);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x)
                image.setPixel(x, y, qRgb(x, y, 0));
        // Red holds the source column and green the source row, so the corners show that columns 3
        // to 7 and rows 3 to 7 were kept. The 99 reaches past the 8 rows, and the result still
        // ends at the last one.
        const QImage part = BarCode::getInstance()->catIamge(2, 3, 4, 99, image);
        QCOMPARE(part.size(), QSize(5, 5));
        QCOMPARE(part.pixel(0, 0), qRgb(3, 3, 0));
        QCOMPARE(part.pixel(4, 4), qRgb(7, 7, 0));
    }
};

MV410_TEST_MAIN(TestBarCode)
#include "tst_barcode.moc"
