/*
 * Runs FileShowDialog over a small folder tree that plays the USB stick, and checks what it lists,
 * how clicks move through the folders and what it reports as selected or accepted. initTestCase()
 * builds the tree under paths from Platform::path(), and the tests read the listing back through
 * entries(), on which the other listing helpers rest. choose() clicks an entry and then lets
 * pending deletions happen, so button pointers taken before it should be looked up again. The
 * tests share the tree, so one that changes it has to restore it.
 */
#include "Platform/Platform.h"
#include "Screen.h"
#include "Screenshot.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/Dialog/FileShowDialog.h"
#include "log/log.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// Gives an empty array if the log cannot be opened; topFolder() notes the size and later reads
// only past it.
QByteArray mainLog()
{
    QFile file(mv410log::currentLogFolder() + QStringLiteral("/main.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failing QVERIFY marks the test as failed but returns from this helper alone, so the caller
// carries on. The content is no real picture: a.png is listed all the same.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// The entry buttons of the listing shown, in list order.
QList<QRadioButton *> entries(FileShowDialog &dialog)
{
    QList<QRadioButton *> out;
    auto *list = dialog.findChild<QListWidget *>("listWidget");
    for (int i = 0; i < list->count(); ++i)
        out << qobject_cast<QRadioButton *>(list->itemWidget(list->item(i)));
    return out;
}

QStringList texts(FileShowDialog &dialog)
{
    QStringList out;
    for (QRadioButton *button : entries(dialog))
        out << button->text();
    return out;
}

QStringList sortedTexts(FileShowDialog &dialog)
{
    QStringList out = texts(dialog);
    out.sort(Qt::CaseInsensitive);
    return out;
}

// The match is exact and takes case into account. Null means that the text is not listed, which
// topFolder() uses to prove that "escape" is left out.
QRadioButton *entry(FileShowDialog &dialog, const QString &text)
{
    for (QRadioButton *button : entries(dialog))
        if (button->text() == text)
            return button;
    return nullptr;
}

void choose(FileShowDialog &dialog, const QString &text)
{
    QRadioButton *button = entry(dialog, text);
    QVERIFY2(button, qPrintable(text));
    QTest::mouseClick(button, Qt::LeftButton);
    // A click on a folder rebuilds the listing while the clicked button is still emitting, so old
    // buttons can go only by deferred deletion. No event loop runs between the steps of a test, so
    // those deletions are carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestFileShowDialog : public QObject
{
    Q_OBJECT

    QWidget *m_window = nullptr;
    // Top folder of the stick; the object names of the entries are compared with full paths that
    // start with it.
    QString m_stick;

private slots:
    void initTestCase()
    {
        spdlog_init();
        MultiLanguage::getInstance()->m_curLan = CHN;
        AppFont::getInstance()->init();
        m_stick = Platform::path("/mnt/usb/sda1");
        QVERIFY(QDir().mkpath(m_stick + "/sub/deeper"));
        // A folder with a dot in its name: topFolder() expects it to be skipped like notes.txt,
        // although it is a directory.
        QVERIFY(QDir().mkpath(m_stick + "/old.bak"));
        QVERIFY(QDir().mkpath(Platform::path("/root/MV410/private")));
        // The dialog lists the stick only while this file exists, as noStick() shows.
        touch(Platform::path("/dev/sda1"));
        for (const char *name : {"a.png", "B.PNG", "notes.txt", "README", "photo.jpeg", "sub/inside.png"})
            touch(m_stick + "/" + name);
        // Two links with opposite results: "escape" leads to a folder outside the stick and must
        // not be listed, while "shortcut" stays inside and opens like a folder.
        QVERIFY(QFile::link(Platform::path("/root/MV410/private"), m_stick + "/escape"));
        QVERIFY(QFile::link(m_stick + "/sub", m_stick + "/shortcut"));
        m_window = new QWidget;
        m_window->resize(800, 1280);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanupTestCase() { delete m_window; }

    void topFolder()
    {
        FileShowDialog dialog(m_window);
        // Taken before show(), since the listing is built and logged during that call.
        const int before = mainLog().size();
        dialog.show();
        // PNG files lose their suffix in the text, and B.PNG shows that its case does not matter.
        // The object name keeps the full path, suffix included.
        QCOMPARE(sortedTexts(dialog), QStringList({"a", "B", "shortcut", "sub"}));
        QCOMPARE(entry(dialog, "a")->objectName(), m_stick + "/a.png");
        QCOMPARE(entry(dialog, "sub")->objectName(), m_stick + "/sub");
        QVERIFY(entry(dialog, "a")->styleSheet().contains(":/Icon/pngIcon.png"));
        QVERIFY(entry(dialog, "sub")->styleSheet().contains(":/Icon/fileIcon.png"));
        QCOMPARE(entry(dialog, "sub")->height(), 80);
        const QByteArray log = mainLog().mid(before);
        QVERIFY(log.contains("]  continue notes.txt\n"));
        QVERIFY(log.contains("] right 4 .txt\n"));
        QVERIFY(log.contains("]  continue old.bak\n"));
        QVERIFY(log.contains("]  Not a directory continue README\n"));
        // photo.jpeg is skipped with the same message as README, which has no suffix at all.
        QVERIFY(log.contains("]  Not a directory continue photo.jpeg\n"));
        QVERIFY(log.contains("]  fileName : sub\n"));
        QVERIFY(!saveScreenshot("fileshowdialog", Screen::picture(m_window)).isEmpty());
        // A link that leads out of the stick is not followed.
        QVERIFY(!entry(dialog, "escape"));
    }

    void enteringAndLeaving()
    {
        FileShowDialog dialog(m_window);
        dialog.show();
        choose(dialog, "sub");
        // The unsorted texts are used here because the place of ".." matters: it comes first.
        QCOMPARE(texts(dialog).first(), QString(".."));
        QCOMPARE(sortedTexts(dialog), QStringList({"..", "deeper", "inside"}));
        QCOMPARE(entry(dialog, "inside")->objectName(), m_stick + "/sub/inside.png");

        // A PNG only selects.
        choose(dialog, "inside");
        QCOMPARE(sortedTexts(dialog), QStringList({"..", "deeper", "inside"}));
        QCOMPARE(dialog.selectedFile(), m_stick + "/sub/inside.png");

        choose(dialog, "deeper");
        // An empty folder still offers "..", so there is a way back.
        QCOMPARE(texts(dialog), QStringList({".."}));
        choose(dialog, "..");
        QCOMPARE(sortedTexts(dialog), QStringList({"..", "deeper", "inside"}));
        choose(dialog, "..");
        QCOMPARE(sortedTexts(dialog), QStringList({"a", "B", "shortcut", "sub"}));
        QCOMPARE(entry(dialog, "a")->objectName(), m_stick + "/a.png");

        // A link inside the stick opens.
        choose(dialog, "shortcut");
        QCOMPARE(sortedTexts(dialog), QStringList({"..", "deeper", "inside"}));

        // OK and Cancel; every show starts at the top again.
        QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_OK"), Qt::LeftButton);
        // The next show() resets this flag, so a caller has to read it before showing the dialog
        // again.
        QVERIFY(dialog.isAccepted());
        QVERIFY(!dialog.isVisible());
        dialog.show();
        QVERIFY(!dialog.isAccepted());
        QCOMPARE(sortedTexts(dialog), QStringList({"a", "B", "shortcut", "sub"}));
        QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_Cancel"), Qt::LeftButton);
        QVERIFY(!dialog.isAccepted());
    }

    // The listing is rebuilt inside the signal of one of its buttons, many times over.
    void browsingKeepsTheWidgetCountFlat()
    {
        FileShowDialog dialog(m_window);
        dialog.show();
        choose(dialog, "sub");
        choose(dialog, "..");
        // Counted after one round trip, so widgets made once on first use are already included.
        // The loop then rebuilds the listing 200 times, and a single widget left behind per
        // rebuild would raise the count by 200.
        const int before = QApplication::allWidgets().size();
        for (int i = 0; i < 100; ++i) {
            choose(dialog, "sub");
            choose(dialog, "..");
        }
        QCOMPARE(QApplication::allWidgets().size(), before);
    }

    void noStick()
    {
        QFile::remove(Platform::path("/dev/sda1"));
        FileShowDialog dialog(m_window);
        dialog.show();
        QVERIFY(texts(dialog).isEmpty());
        // Put back because the tests share this file.
        touch(Platform::path("/dev/sda1"));
    }
};

MV410_TEST_MAIN(TestFileShowDialog)
#include "tst_fileshowdialog.moc"
