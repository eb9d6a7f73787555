/*
 * Checks a set of small widgets one by one by what they expose after a call: style sheet text,
 * child labels found by object name, signals, and pixels of the drawn picture. Each test builds
 * its own widgets on the stack, so apart from the language and fonts set in initTestCase() no
 * state passes between them. The button tests read numbers out of the generated sheet with
 * insets(), while the ring tests sample the drawing at a given angle with ringColour() and judge
 * it with isArc(). The last test saves a picture of two ring styles for viewing and checks no
 * colours.
 */
#include "Screenshot.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/RedefineWidget/CircularProgessBar.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/ItemWidget.h"
#include "Widget/RedefineWidget/RedefLabel.h"
#include "Widget/RedefineWidget/StatusButton.h"
#include "Widget/RedefineWidget/WarningLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtMath>
#include <QtTest>

namespace {

// The inset values a button sheet holds, per selector.
QStringList insets(const QString &sheet, const QString &property)
{
    // Values come back as text in the order of the sheet, so a list's length also tells how many
    // selectors carry the property. For example "padding-top: 34px" gives "34"; the optional minus
    // keeps negative insets from being missed.
    QStringList out;
    const QRegularExpression rule(property + ": (-?\\d+)px");
    for (auto it = rule.globalMatch(sheet); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

// Colour at `degrees` clockwise from twelve o'clock on the ring's mid circle.
QColor ringColour(const QImage &image, double mid, double degrees)
{
    // Taking 90 off moves the start from three o'clock to twelve, and since image y grows
    // downwards the angle then runs clockwise. At 90 degrees the sample lies `mid` pixels straight
    // to the right of the centre.
    const double a = qDegreesToRadians(degrees - 90);
    const double cx = image.width() / 2.0, cy = image.height() / 2.0;
    return QColor(image.pixel(int(cx + mid * qCos(a)), int(cy + mid * qSin(a))));
}

bool isArc(const QColor &c)
{
    // Limits instead of an exact match leave room for smoothed edges. The pale inner disc #CBF6FE
    // fails on its red of 203, where the arc has 0.
    return c.red() < 40 && c.green() < 160 && c.blue() > 200; // the default arc, #008CFE
}

} // namespace

class TestSmallWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MultiLanguage::getInstance()->m_curLan = CHN;
        AppFont::getInstance()->init();
    }

    void iconButtonCentresItsPicture_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("inset");
        // (100 - 32) / 2 = 34.
        QTest::newRow("taller than the 32 px picture") << 100 << ":/Icon/pushButton_OK_normal.png" << 34;
        // (65 - 32) / 2 is 16.5, and the half pixel is dropped.
        QTest::newRow("odd difference truncates") << 65 << ":/Icon/pushButton_OK_normal.png" << 16;
        // The difference would be negative here; the inset stays at 0 so that the picture is not
        // pulled upwards.
        QTest::newRow("picture taller than the button") << 20 << ":/Icon/MaxTips.png" << 0;
        // A picture that fails to load has height 0, so the inset is half the button: 64 / 2 = 32.
        QTest::newRow("picture that does not load") << 64 << ":/Icon/none.png" << 32;
    }
    void iconButtonCentresItsPicture()
    {
        QFETCH(int, height);
        QFETCH(QString, picture);
        QFETCH(int, inset);
        IconButton button;
        // Must come before setIconAndQss(), which works the inset out from the button's height at
        // that moment and writes it into the sheet as a fixed number.
        button.resize(120, height);
        button.setIconAndQss(picture, ":/Icon/pushButton_OK_click.png", ":/Icon/pushButton_OK_grey.png", QString());
        const QString sheet = button.styleSheet();
        // Normal and pressed are pushed down by the inset; disabled is not.
        QCOMPARE(insets(sheet, "padding-top"), QStringList({QString::number(inset), QString::number(inset)}));
        // [^}]* cannot cross a closing brace, so the picture has to stand in the disabled rule
        // itself and not in a later one.
        QVERIFY(
            sheet.contains(QRegularExpression("QPushButton:disabled\\{[^}]*url\\(:/Icon/pushButton_OK_grey.png\\)")));
        QVERIFY(!sheet.contains(QRegularExpression("QPushButton:disabled\\{[^}]*padding-top")));
        QVERIFY(
            sheet.contains(QRegularExpression("QPushButton:pressed\\{[^}]*url\\(:/Icon/pushButton_OK_click.png\\)")));
        // An empty text gives the picture-only form of the sheet, and the button's own text stays
        // empty with it.
        QVERIFY(button.text().isEmpty());
    }

    void iconButtonWithText()
    {
        IconButton button;
        button.resize(230, 64);
        button.setIconAndQss(":/Icon/pushButton_OK_normal.png", ":/Icon/pushButton_OK_click.png",
                             ":/Icon/pushButton_OK_grey.png", "OK");
        // The sum below in integers: 230 / 16 is 14, so 230 - 14 - 32 - 50 = 134, and half of that
        // is 67. The 50 stands in for the width of a shorter text such as this one.
        QCOMPARE(button.text(), QString("OK"));
        // (230 - 230 / 16 - 32 - 50) / 2 for a text narrower than 50 at 20 pt.
        QCOMPARE(insets(button.styleSheet(), "padding-left"), QStringList({"67", "67", "67"}));
        // Three values, for normal, pressed and disabled. With a text the disabled state is inset
        // like the others, unlike in the picture-only form, where it has no inset.
        QCOMPARE(insets(button.styleSheet(), "padding-right"), QStringList({"67", "67", "67"}));
        QVERIFY(button.styleSheet().contains(
            QRegularExpression("QPushButton:pressed\\{background: #666666;[^}]*color: #FFFFFF;")));
        QVERIFY(button.styleSheet().contains(
            QRegularExpression("QPushButton:disabled\\{background: #CCCCCC;[^}]*color: #E6E6E6;")));
    }

    void iconButtonWithLongTextGetsANegativeInset()
    {
        IconButton button;
        button.resize(230, 64);
        // By the formula of the test above, 230 - 14 - 32 leaves 184 pixels for the text. This one
        // is wider, so the result falls below zero and is written to the sheet unclamped.
        const QString text = "Delete all results of the last thirty days";
        button.setIconAndQss(":/Icon/pushButton_OK_normal.png", ":/Icon/pushButton_OK_click.png",
                             ":/Icon/pushButton_OK_grey.png", text);
        const QStringList values = insets(button.styleSheet(), "padding-left");
        // Checked first, because first() needs a list that is not empty.
        QCOMPARE(values.size(), 3);
        QVERIFY(values.first().toInt() < 0);
    }

    void statusButton_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sheet");
        // The part that the three sheets share. The test compares whole strings, so the order of
        // the declarations and the missing spaces between them count as well.
        const QString base = "border: 1px solid #666666;border-radius: 10px;font-size: 28px;";
        QTest::newRow("NO") << 0 << "NO"
                            << "background-color: rgb(252, 233, 79);" + base;
        QTest::newRow("PASS") << 1 << "PASS"
                              << "background-color: rgb(115, 210, 22);" + base;
        QTest::newRow("FAIL") << 2 << "FAIL"
                              << "background-color: rgb(239, 41, 41);" + base;
    }
    void statusButton()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QFETCH(QString, sheet);
        StatusButton row;
        auto *label = row.findChild<QLabel *>("label_status");
        // A new row shows NO before any status is set, so the first data row proves its colour but
        // no change of text.
        QCOMPARE(label->text(), QString("NO"));
        row.setStatus(StatusButton::BtnStatus(status));
        QCOMPARE(label->text(), text);
        QCOMPARE(label->styleSheet(), sheet);
        // Outside the three values nothing changes.
        row.setStatus(StatusButton::BtnStatus(3));
        // Text and sheet must both still be those of the data row. The enum type does not keep 3
        // out, since any int can be cast to it.
        QCOMPARE(label->text(), text);
        QCOMPARE(label->styleSheet(), sheet);
    }

    void statusButtonRow()
    {
        StatusButton row;
        // Has to exist before the click, as a spy records only what is emitted after it was
        // connected.
        QSignalSpy clicks(&row, &StatusButton::sigButtonClick);
        row.setButtonName("压力校准");
        row.setValue("101.3 kPa");
        auto *button = row.findChild<QPushButton *>("pushButton");
        QCOMPARE(button->text(), QString("压力校准"));
        QCOMPARE(row.findChild<QLabel *>("label_value")->text(), QString("101.3 kPa"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        // The same string that follows the background colour in the sheets of statusButton(); a
        // change to it breaks both tests.
        QCOMPARE(row.baseStyle(), QString("border: 1px solid #666666;border-radius: 10px;font-size: 28px;"));
    }

    void warningLabelTakesItsTextOver()
    {
        QWidget form;
        auto *label = new WarningLabel(&form);
        label->setText("IP地址");
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *text = label->findChild<QLabel *>("label_text");
        // Polled because the text may move to the inner label some time after the window is
        // exposed.
        QTRY_COMPARE(text->text(), QString("IP地址"));
        // The outer label gives its own text up; otherwise it would be drawn twice, once by each
        // label.
        QVERIFY(label->text().isEmpty());
        // The inner label may not grow wider than its text, measured in the label's own font.
        QCOMPARE(text->maximumWidth(), text->fontMetrics().horizontalAdvance("IP地址"));
        auto *star = label->findChild<QLabel *>("label_warning");
        // Visible without any call to showWarning(), so the mark is on by default.
        QVERIFY(star->isVisible());
        label->showWarning(false);
        QVERIFY(!star->isVisible());
        // Later texts of the label are not taken over; setLimitText is.
        label->setText("other");
        // repaint() draws at once instead of waiting for the event loop. The next check thus sees
        // the state after a paint in which "other" could have been taken over.
        label->repaint();
        QCOMPARE(text->text(), QString("IP地址"));
        label->setLimitText("Mask");
        QCOMPARE(text->text(), QString("Mask"));
    }

    void warningLabelWithoutText()
    {
        QWidget form;
        auto *label = new WarningLabel(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Forces a paint with nothing to take over; the inner label must stay empty, and its width
        // limit becomes 0, the width of an empty text.
        label->repaint();
        auto *text = label->findChild<QLabel *>("label_text");
        QVERIFY(text->text().isEmpty());
        QCOMPARE(text->maximumWidth(), 0);
    }

    void itemWidget()
    {
        ItemWidget item(nullptr, "Panel 4", ":/Icon/20230302/expired_clicked.png");
        auto *text = item.findChild<QLabel *>("label_text");
        auto *icon = item.findChild<QLabel *>("label_icon");
        QCOMPARE(text->text(), QString("Panel 4"));
        // The icon is shown at 16 by 16 pixels.
        QCOMPARE(icon->pixmap(Qt::ReturnByValue).size(), QSize(16, 16));
        // A picture that does not load clears the icon; the previous one must not stay behind.
        item.setLabelIcon(":/Icon/none.png");
        QVERIFY(icon->pixmap(Qt::ReturnByValue).isNull());
        // Needed for the last check: isVisible() is false for every child of a window that is not
        // shown, so without this it would pass whatever setIconVisable() does.
        item.show();
        item.setIconVisable(false);
        QVERIFY(!icon->isVisible());
    }

    void redefLabelEndsAtTheRightEdge()
    {
        RedefLabel label;
        label.resize(300, 40);
        // Draws into the label's pixmap at the label's current size, so resize() has to come first
        // and the label never needs to be shown.
        label.drawText("2025/03/12 10:20:30");
        const QImage image = label.pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(image.size(), QSize(300, 40));
        // The leftmost and rightmost columns that hold any ink. Both stay -1 if nothing is drawn,
        // which makes the first check below fail.
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (qAlpha(image.pixel(x, y)) > 0) {
                    if (first < 0)
                        first = x;
                    last = x;
                    // One inked pixel is enough for a column, so the rest of it is skipped.
                    break;
                }
            }
        }
        QVERIFY(first > 0);
        // Column 299 is the last one, so ink has to reach at least column 296. The small gap
        // allows for the blank space beside the last digit.
        QVERIFY2(last >= image.width() - 4, qPrintable(QString::number(last)));
    }

    void ringArcEndsAtItsValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("arcUpTo");
        QTest::newRow("25: three o'clock") << 25.0 << 90.0;
        QTest::newRow("50: six o'clock") << 50.0 << 180.0;
        // Here every sample from 3 to 354 degrees must be arc and none counts as outside. It
        // guards against an almost full value being drawn as an empty ring.
        QTest::newRow("99.99: almost a turn") << 99.99 << 359.9;
    }
    void ringArcEndsAtItsValue()
    {
        QFETCH(double, value);
        QFETCH(double, arcUpTo);
        CircularProgessBar ring;
        QCOMPARE(ring.size(), QSize(300, 300));
        ring.setProgressValue(value);
        const QImage image = ring.grab().toImage();
        // The radius is 150, so the samples lie 105 pixels from the centre, 15 away from either
        // edge of the ring.
        const double mid = 150 * 0.7; // between the inner (0.6) and outer (0.8) discs
        for (double d = 3; d < 357; d += 3) {
            // Samples within 2 degrees of the expected end are judged neither way, as the edge is
            // smoothed there. For 25 the sample at 90 is skipped, while 87 must be arc and 93 must
            // not.
            const bool inArc = d < arcUpTo - 2;
            const bool outside = d > arcUpTo + 2;
            if (inArc)
                QVERIFY2(isArc(ringColour(image, mid, d)), qPrintable(QString("at %1").arg(d)));
            else if (outside)
                QVERIFY2(!isArc(ringColour(image, mid, d)), qPrintable(QString("at %1").arg(d)));
        }
        // The arc lies on the ring only: the centre shows the inner disc, the corner the background.
        QCOMPARE(QColor(image.pixel(150, 150)), QColor("#CBF6FE"));
        QCOMPARE(QColor(image.pixel(2, 2)), ring.palette().color(QPalette::Window));
    }

    void ringEndPoints()
    {
        CircularProgessBar ring;
        ring.setEndPointCircle(true);
        ring.setProgressValue(0);
        QImage image = ring.grab().toImage();
        // Value 0: the end dot with its white centre covers the start dot at twelve o'clock.
        QCOMPARE(QColor(image.pixel(150, 45)), QColor("#ffffff"));
        // Ten pixels left of the dot's middle, outside its white centre but still on the dot. The
        // middle itself is at y = 150 - 105 = 45.
        const QColor edge(image.pixel(140, 45));
        QCOMPARE(edge, QColor("#E26963"));
        // At the full value the same spot shows plain arc, so neither dot is drawn over it.
        ring.setProgressValue(100);
        image = ring.grab().toImage();
        QVERIFY(isArc(QColor(image.pixel(150, 45))));
    }

    void ringRectangleFollowsTheSmallerSide()
    {
        CircularProgessBar ring;
        // Wider than high, so the radius follows from the height of 200; one taken from the width
        // would push the ring out of the top and bottom.
        ring.resize(300, 200);
        ring.setProgressValue(25);
        const QImage image = ring.grab().toImage();
        // Radius 100 about (150, 100): the ring's right edge at 150 + 70 on the middle line.
        QVERIFY(isArc(QColor(image.pixel(150 + 70, 100 - 5))));
        QCOMPARE(QColor(image.pixel(150, 100)), QColor("#CBF6FE"));
        // 130 pixels left of the centre and so beyond the radius of 100. The spare width beside
        // the ring must stay background.
        QCOMPARE(QColor(image.pixel(20, 100)), ring.palette().color(QPalette::Window));
    }

    void ringScreenshots()
    {
        QWidget sheet;
        sheet.setStyleSheet("background: #FFFFFF;");
        // Lets the plain QWidget paint the background given in its style sheet.
        sheet.setAttribute(Qt::WA_StyledBackground);
        auto *layout = new QHBoxLayout(&sheet);

        // The progress dialog's dashed look.
        auto *dashed = new CircularProgessBar(&sheet);
        // A fixed size keeps the layout from stretching or squeezing the ring when the sheet is
        // resized.
        dashed->setFixedSize(300, 300);
        dashed->setCircleBrush(QBrush(QColor("#FFFFFF")), QBrush(QColor("#FFFFFF")));
        dashed->setArcPenBrush(QBrush(QColor("#BE3731")));
        QFont font;
        font.setPointSize(56);
        dashed->setTextProperty(QColor("#BE3731"), font);
        dashed->setArcPenDashPattern({0.13, 0.86}, true, QBrush(QColor("#F8E1E0")));
        // An inner ratio of 0.912 on a radius of 150 leaves a thin ring of 150 * 0.088 = 13.2
        // pixels.
        dashed->setCircleRatio(1.0, 1.0, 0.912);
        dashed->setProgressValue(66);
        dashed->setText("66%");
        layout->addWidget(dashed);

        // The add-sample countdown's gradient look.
        auto *gradient = new CircularProgessBar(&sheet);
        gradient->setFixedSize(300, 300);
        gradient->setCircleBrush(QBrush(QColor("#F5F5F5")), QBrush(QColor("#FFFFFF")));
        gradient->setCircleRatio(1.0, 1.0, 0.88);
        // Qt counts this angle counter-clockwise from three o'clock, so 90 puts the seam of the
        // gradient at twelve, where the arc begins.
        QConicalGradient conical(0, 0, 90);
        conical.setColorAt(0, QColor("#CF4F49"));
        conical.setColorAt(1, QColor("#F8E1E0"));
        gradient->setArcPenGradient(conical, true);
        gradient->setEndPointCircle(true);
        gradient->setProgressValue(30);
        gradient->setText("05:00\n请加样");
        layout->addWidget(gradient);

        sheet.resize(640, 340);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        QVERIFY(!saveScreenshot("rings", sheet.grab().toImage()).isEmpty());
    }
};

MV410_TEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
