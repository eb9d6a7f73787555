/*
 * Drives the dialogs that add and edit a doctor as a user would, with mouse clicks and typed text,
 * and checks what they emit, show and log. parts() looks up the child widgets of a dialog by
 * object name, and the tests work on those pointers while a QSignalSpy records
 * sigDoctorInformation. initTestCase() has to come first: it starts the log, sets the language the
 * Chinese texts belong to, and shows the parent window that the screenshots picture.
 */
#include "Screen.h"
#include "Screenshot.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/Dialog/EditDoctorDialog.h"
#include "Widget/Dialog/NewDoctorDialog.h"
#include "log/log.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A log that cannot be opened reads as empty. A caller can therefore note the size, act, and look
// at mid(size) for what was added in between.
QByteArray mainLog()
{
    QFile file(mv410log::currentLogFolder() + QStringLiteral("/main.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Borrowed pointers: the widgets belong to the dialog, so a Parts is of use only while that dialog
// lives.
struct Parts
{
    QLineEdit *name;
    QComboBox *type;
    QLabel *warning;
    QPushButton *ok;
    QPushButton *cancel;
};

// The strings must equal the object names inside both dialogs, since findChild returns null for a
// name it does not find.
Parts parts(QWidget &dialog)
{
    return {dialog.findChild<QLineEdit *>("lineEdit_doctorName"), dialog.findChild<QComboBox *>("comboBox_doctorType"),
            dialog.findChild<QLabel *>("label_warning"), dialog.findChild<QPushButton *>("pushButton_OK"),
            dialog.findChild<QPushButton *>("pushButton_cancel")};
}

} // namespace

class TestDoctorDialogs : public QObject
{
    Q_OBJECT

    QWidget *m_window = nullptr;

private slots:
    void initTestCase()
    {
        spdlog_init();
        MultiLanguage::getInstance()->m_curLan = CHN;
        AppFont::getInstance()->init();
        m_window = new QWidget;
        m_window->resize(800, 1280);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    // The dialogs are locals of the test functions and are gone by now, so the window no longer
    // has them as children to delete.
    void cleanupTestCase() { delete m_window; }

    void newDoctor()
    {
        NewDoctorDialog dialog(m_window);
        Parts p = parts(dialog);
        QCOMPARE(p.type->count(), 2);
        QCOMPARE(p.type->itemText(0), QString("检验医师"));
        QCOMPARE(p.type->itemText(1), QString("主治医师"));
        QCOMPARE(p.ok->focusPolicy(), Qt::NoFocus);
        QSignalSpy emitted(&dialog, &NewDoctorDialog::sigDoctorInformation);
        dialog.show();
        // isHidden() tells whether the label itself was hidden, whereas isVisible() would also be
        // false because of a hidden parent.
        QVERIFY(p.warning->isHidden());
        QVERIFY(p.ok->isEnabled());

        // The name is still empty, so OK is turned down: the warning appears, the dialog stays
        // open and nothing is emitted.
        QTest::mouseClick(p.ok, Qt::LeftButton);
        QVERIFY(!p.warning->isHidden());
        QVERIFY(dialog.isVisible());
        QCOMPARE(emitted.count(), 0);
        QVERIFY(!saveScreenshot("newdoctor", Screen::picture(m_window)).isEmpty());

        QTest::keyClicks(p.name, "W");
        QVERIFY(p.warning->isHidden());
        p.name->clear();
        QVERIFY(p.warning->isHidden()); // emptying does not show it
        p.name->setText("Wang");
        p.type->setCurrentIndex(1);
        QTest::mouseClick(p.ok, Qt::LeftButton);
        QCOMPARE(emitted.count(), 1);
        // The one argument is a list of name and type, with the type as the text on display (index
        // 1 here) and not as a key such as "attending".
        QCOMPARE(emitted.at(0).at(0).toStringList(), QStringList({"Wang", "主治医师"}));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(p.name->text(), QString());
        // An accepted press leaves OK disabled until the next show, so a further click cannot emit
        // again.
        QVERIFY(!p.ok->isEnabled());

        dialog.show();
        QVERIFY(p.ok->isEnabled());
        QCOMPARE(p.type->currentIndex(), 1); // kept across shows
        p.name->setText("Li");
        QTest::mouseClick(p.cancel, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // Cancel closes without emitting although a name was typed, so the count stays at the 1
        // from the accepted press.
        QCOMPARE(emitted.count(), 1);
    }

    // In the rows an empty name or a type of -1 means that the test leaves that field as the
    // dialog filled it.
    void editDoctor_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("emits");
        QTest::newRow("laboratory unchanged") << QStringList{"Wang", "laboratory"} << "" << -1 << false;
        QTest::newRow("laboratory to attending") << QStringList{"Wang", "laboratory"} << "" << 1 << true;
        QTest::newRow("attending unchanged") << QStringList{"Wang", "attending"} << "" << -1 << false;
        QTest::newRow("name changed") << QStringList{"Wang", "attending"} << "Wang Li" << -1 << true;
        QTest::newRow("no stored doctor") << QStringList() << "Wang" << -1 << true;
        // A list of fewer than two entries is not taken over, so the name starts out empty and
        // typing "Wang" counts as a change even though the list holds the same name.
        QTest::newRow("one entry changes nothing") << QStringList{"Wang"} << "Wang" << -1 << true;
        // Keys are matched with their case: "Laboratory" is not "laboratory", so the type shows
        // index 1 and OK emits without an edit.
        QTest::newRow("key in another case") << QStringList{"Wang", "Laboratory"} << "" << -1 << true;
    }
    void editDoctor()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(bool, emits);
        EditDoctorDialog dialog(m_window);
        Parts p = parts(dialog);
        QSignalSpy emitted(&dialog, &EditDoctorDialog::sigDoctorInformation);
        dialog.show();
        dialog.slotDoctorInformation(stored);
        if (stored.size() >= 2) {
            QCOMPARE(p.name->text(), stored.at(0));
            QCOMPARE(p.type->currentIndex(), stored.at(1) == "laboratory" ? 0 : 1);
        } else {
            QCOMPARE(p.name->text(), QString());
        }
        if (!name.isEmpty())
            p.name->setText(name);
        if (type >= 0)
            p.type->setCurrentIndex(type);
        QTest::mouseClick(p.ok, Qt::LeftButton);
        // OK closes the dialog in both cases; an unchanged doctor merely sends no signal.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(emitted.count(), emits ? 1 : 0);
        if (emits) // the name field is cleared on hide: compare with what was typed or stored
            QCOMPARE(emitted.at(0).at(0).toStringList(),
                     QStringList({name.isEmpty() ? stored.at(0) : name, p.type->currentText()}));
    }

    // An empty name also differs from the stored one, yet OK must refuse it and not report it as a
    // change.
    void editWithEmptyNameWarns()
    {
        EditDoctorDialog dialog(m_window);
        Parts p = parts(dialog);
        QSignalSpy emitted(&dialog, &EditDoctorDialog::sigDoctorInformation);
        dialog.show();
        dialog.slotDoctorInformation({"Wang", "laboratory"});
        p.name->clear();
        QTest::mouseClick(p.ok, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QVERIFY(!p.warning->isHidden());
        QCOMPARE(emitted.count(), 0);
        QVERIFY(!saveScreenshot("editdoctor", Screen::picture(m_window)).isEmpty());
    }

    void compareLogs()
    {
        EditDoctorDialog dialog;
        const int before = mainLog().size();
        // The first list holds the stored key and the second the displayed text: "laboratory"
        // pairs with "检验医师" and "attending" with "主治医师". The other calls fail on a short list, on
        // the name and on the type.
        QVERIFY(dialog.compareTwoIsSame({"A", "laboratory"}, {"A", "检验医师"}));
        QVERIFY(!dialog.compareTwoIsSame({"A"}, {"A", "检验医师"}));
        QVERIFY(!dialog.compareTwoIsSame({"A", "attending"}, {"B", "主治医师"}));
        QVERIFY(!dialog.compareTwoIsSame({"A", "attending"}, {"A", "检验医师"}));
        const QByteArray log = mainLog().mid(before);
        // The numbers are compared as plain text, so a change to what compareTwoIsSame logs has to
        // be carried over here. The order of the lines is not checked.
        for (const char *line :
             {"] 186 EditDoctorDialog::compareTwoIsSame true\n", "] 169 EditDoctorDialog::compareTwoIsSame false\n",
              "] 182 EditDoctorDialog::compareTwoIsSame false\n", "] 189 EditDoctorDialog::compareTwoIsSame false\n"})
            QVERIFY2(log.contains(line), line);
    }
};

MV410_TEST_MAIN(TestDoctorDialogs)
#include "tst_doctordialogs.moc"
