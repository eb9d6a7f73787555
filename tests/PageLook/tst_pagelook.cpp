// The look of every page of the main window, the boot screen, the shared dialogs and the small
// widgets, compared with the recorded look in pages.look: for each widget of each tree its
// class, object name, geometry, visibility, font and the palette colours a style sheet sets.
//
// MV410_LOOK_WRITE=1 records pages.look anew (after a change that is meant to change the look).
// MV410_LOOK_SAVE=<dir> saves the picture of each tree there; MV410_LOOK_REF=<dir> compares the
// pictures with the ones saved there earlier (a few grey levels of tolerance a pixel).

#include "Database/SqlInit.h"
#include "Keyboard/MultiKeyBoard.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/BootWidget.h"
#include "Widget/Detect/ResultWarningDlg.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/Dialog/EditDoctorDialog.h"
#include "Widget/Dialog/FileShowDialog.h"
#include "Widget/Dialog/InformationDialog.h"
#include "Widget/Dialog/NewDoctorDialog.h"
#include "Widget/Dialog/OKInformationDialog.h"
#include "Widget/Dialog/ProcessBarDialog.h"
#include "Widget/MV410.h"
#include "Widget/RedefineWidget/CircularProgessBar.h"
#include "Widget/RedefineWidget/DateLineEdit.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/IconRadio.h"
#include "Widget/RedefineWidget/IpWidget.h"
#include "Widget/RedefineWidget/ItemWidget.h"
#include "Widget/RedefineWidget/NewCalendarWidget.h"
#include "Widget/RedefineWidget/RangeLineEdit.h"
#include "Widget/RedefineWidget/RedefLabel.h"
#include "Widget/RedefineWidget/StatusButton.h"
#include "Widget/RedefineWidget/TableFrame.h"
#include "Widget/RedefineWidget/TimeWidget.h"
#include "Widget/RedefineWidget/TouchTableWidget.h"
#include "Widget/RedefineWidget/WarningLabel.h"
#include "Widget/Setting/Start/StartMainWidget.h"
#include "Widget/WidgetStyle.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

QString colour(const QPalette &palette, QPalette::ColorRole role)
{
    return palette.color(QPalette::Active, role).name(QColor::HexArgb);
}

// One line a widget, indented by depth.
void describe(QWidget *w, int depth, QStringList &out)
{
    w->ensurePolished(); // a hidden widget gets its look when it is first shown
    const QRect g = w->geometry();
    const QFont f = w->font();
    const QPalette p = w->palette();
    out << QStringLiteral("%1%2#%3 %4,%5 %6x%7 %8 font=%9px/%10/%11/%12%13 pal=%14,%15,%16,%17,%18,%19,%20")
               .arg(QString(depth * 2, QLatin1Char(' ')), QLatin1String(w->metaObject()->className()), w->objectName())
               .arg(g.x())
               .arg(g.y())
               .arg(g.width())
               .arg(g.height())
               .arg(w->isVisibleTo(w->window()) ? QStringLiteral("shown") : QStringLiteral("hidden"))
               .arg(f.pixelSize())
               .arg(f.pointSizeF())
               .arg(f.weight())
               .arg(f.family(), f.italic() ? QStringLiteral("/i") : QString())
               .arg(colour(p, QPalette::WindowText), colour(p, QPalette::Window), colour(p, QPalette::Button),
                    colour(p, QPalette::ButtonText), colour(p, QPalette::Base), colour(p, QPalette::Text),
                    colour(p, QPalette::Highlight));
    for (QObject *child : w->children()) {
        if (auto *cw = qobject_cast<QWidget *>(child); cw && !cw->isWindow())
            describe(cw, depth + 1, out);
    }
}

// Differing pixels (any channel off by more than 16) of two pictures; -1 when the sizes differ.
int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            if (qAbs(qRed(p[col]) - qRed(q[col])) > 16 || qAbs(qGreen(p[col]) - qGreen(q[col])) > 16 ||
                qAbs(qBlue(p[col]) - qBlue(q[col])) > 16 || qAbs(qAlpha(p[col]) - qAlpha(q[col])) > 16)
                ++n;
        }
    }
    return n;
}

// Whether `w` may match one part of a selector ("QLabel#name[prop=\"v\"]:state"): its class (or
// one it derives from), id and properties; states are taken as possible.
bool mayMatchPart(const QWidget *w, QString part)
{
    part = part.section(QLatin1Char(':'), 0, 0);
    static const QRegularExpression attribute(QStringLiteral("\\[(\\w+)(~?=)\"([^\"]*)\"\\]"));
    for (auto it = attribute.globalMatch(part); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QVariant property = w->property(m.captured(1).toLatin1());
        if (!property.isValid() && m.captured(1) == QLatin1String("pageCombo"))
            continue; // set when the page styles its boxes, which may come later
        const QString value = property.toString();
        if (m.captured(2) == QLatin1String("=") ? value != m.captured(3)
                                                : !value.split(QLatin1Char(' ')).contains(m.captured(3)))
            return false;
    }
    part = part.section(QLatin1Char('['), 0, 0);
    const QString id = part.section(QLatin1Char('#'), 1);
    const QString type = part.section(QLatin1Char('#'), 0, 0).replace(QStringLiteral("--"), QStringLiteral("::"));
    if (!id.isEmpty() && w->objectName() != id)
        return false;
    if (type.isEmpty() || type == QLatin1String("*"))
        return true;
    for (const QMetaObject *m = w->metaObject(); m; m = m->superClass()) {
        if (type == QLatin1String(m->className()))
            return true;
    }
    return false;
}

// Whether `w` may match a selector of descendant (" ") and child (">") steps.
bool mayMatch(const QWidget *w, QStringList parts)
{
    if (!w || parts.isEmpty() || !mayMatchPart(w, parts.takeLast()))
        return false;
    if (parts.isEmpty())
        return true;
    const bool child = parts.last() == QLatin1String(">");
    if (child)
        parts.removeLast();
    for (const QWidget *up = w->parentWidget(); up; up = up->parentWidget()) {
        if (mayMatch(up, parts))
            return true;
        if (child)
            break;
    }
    return false;
}

} // namespace

class TestPageLook : public QObject
{
    Q_OBJECT

    MV410 *m_window = nullptr;
    QLabel *m_clock = nullptr;
    QStringList m_look;   // the recorded description, tree after tree
    QStringList m_dump;   // every tree
    QStringList m_faults; // picture differences

    // The finished pages of the main window; the other pages are still being made, so only their
    // pictures are taken (MV410_LOOK_SAVE / MV410_LOOK_REF) and their trees go to MV410_LOOK_DUMP.
    static bool recordedPage(const QString &className)
    {
        static const QStringList finished = {"InsertCardWidget", "CardInfoCheckWidget", "InputPidWidget",
                                             "HeatingWidget",    "AddAntiBloodWidget",  "AddSampleWidget",
                                             "TestResultWidget", "TestErrorWidget",     "TestErrorDetailWidget"};
        return finished.contains(className);
    }

    void record(const QString &name, QWidget *w, bool recorded = true)
    {
        QCoreApplication::processEvents();
        QStringList tree;
        tree << QStringLiteral("== ") + name;
        describe(w, 0, tree);
        m_dump << tree;
        if (recorded) {
            // The main window's tree without the pages of its stack (each page is a tree of its own).
            if (w == m_window) {
                const int at = tree.indexOf(QRegularExpression(QStringLiteral("^  QStackedWidget#stackedWidget .*")));
                int end = at + 1;
                while (at >= 0 && end < tree.size() && tree.at(end).startsWith(QLatin1String("    ")))
                    ++end;
                if (at >= 0)
                    tree.erase(tree.begin() + at + 1, tree.begin() + end);
            }
            m_look << tree;
        }
        savePicture(name, w);
    }

    void savePicture(const QString &name, QWidget *w)
    {
        if (m_clock && w == m_window)
            m_clock->setText(QStringLiteral("2026/12/27 17:00:00")); // the clock ticks on its own
        const QImage picture = w->grab().toImage();
        const QString file = QString(name).replace(QLatin1Char('/'), QLatin1Char('_')) + QStringLiteral(".png");
        if (const QByteArray dir = qgetenv("MV410_LOOK_SAVE"); !dir.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(dir));
            picture.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + file);
        }
        if (const QByteArray dir = qgetenv("MV410_LOOK_REF"); !dir.isEmpty()) {
            const QImage before(QString::fromLocal8Bit(dir) + QLatin1Char('/') + file);
            const int n = differingPixels(before, picture);
            // Up to 0.1 % of the pixels may differ (glyph edges, a blinking cursor).
            if (n < 0 || n > picture.width() * picture.height() / 1000)
                m_faults << QStringLiteral("%1: %2 pixels differ").arg(name).arg(n);
        }
    }

    void describePageOnly(const QString &name, QWidget *page, bool recorded)
    {
        QCoreApplication::processEvents();
        QStringList tree;
        tree << QStringLiteral("== ") + name;
        describe(page, 0, tree);
        m_dump << tree;
        if (recorded)
            m_look << tree;
        savePicture(name, m_window);
    }

    template <class W> void recordAlone(const QString &name, const std::function<void(W *)> &prepare = nullptr)
    {
        std::unique_ptr<W> w(new W);
        if (prepare)
            prepare(w.get());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        record(name, w.get());
    }

private slots:
    void initTestCase()
    {
        AppFont::getInstance()->init();
        sqlInit(QStringLiteral("MV410.db"));
        MultiLanguage::getInstance()->m_dateFormat = QStringLiteral("yyyy/MM/dd");
        TestSandbox::current()->stageTool(QStringLiteral("date"), QStringLiteral("Sun Dec 27 17:00:00 UTC 2026\n"));
    }

    // A family whose rules sit on its root, not in the application sheet, must hold every rule
    // that can reach a widget inside the root: a rule left in the application sheet would lose to
    // the root's rules there even where it won before.
    void familySheetsHoldEveryRuleThatReachesTheirWidgets()
    {
        auto window = std::make_unique<MV410>();
        auto wizard = std::make_unique<StartMainWidget>();
        QStringList found;
        QStringList faults;
        // Each Latin keyboard in turn (one is built at a time).
        for (const LanguageType language : {EN, DE, ES, FRFR, IT}) {
            MultiKeyBoard::getInstance()->initKeyBoard(language);
            for (QWidget *root : QApplication::allWidgets()) {
                const QString family = root->objectName();
                if (!WidgetStyle::familiesWithOwnSheet().contains(family))
                    continue;
                found << family;
                QCOMPARE(root->styleSheet(), WidgetStyle::familyStyleSheet(family));
                const QStringList own = WidgetStyle::familySelectors(family);
                QList<QWidget *> inside = root->findChildren<QWidget *>();
                inside.prepend(root);
                for (const QString &selector : WidgetStyle::styleSelectors()) {
                    // The main window's white ground is outweighed by every rule of a family.
                    if (own.contains(selector) || selector == QLatin1String("MV410") ||
                        selector == QLatin1String("MV410 *"))
                        continue;
                    const QStringList parts = QString(selector)
                                                  .replace(QLatin1Char('>'), QStringLiteral(" > "))
                                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts);
                    for (const QWidget *w : inside) {
                        if (mayMatch(w, parts))
                            faults << QStringLiteral("%1: \"%2\" reaches %3#%4")
                                          .arg(family, selector, w->metaObject()->className(), w->objectName());
                    }
                }
            }
        }
        faults.removeDuplicates();
        found.removeDuplicates();
        found.sort();
        QCOMPARE(found, WidgetStyle::familiesWithOwnSheet());
        for (const QString &fault : faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), "rules outside a family's sheet reach its widgets (listed above)");
    }

    void everyTreeLooksAsRecorded()
    {
        // The boot screen first: it is the first widget the program shows.
        recordAlone<BootWidget>(QStringLiteral("BootWidget"));

        m_window = new MV410;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        auto *stack = m_window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QVERIFY(stack);
        m_clock = m_window->findChild<QLabel *>(QStringLiteral("label_sys_time"));
        for (int i = 0; i < stack->count(); ++i) {
            const QString className = QLatin1String(stack->widget(i)->metaObject()->className());
            // Only the recorded pages are shown: others start their own work when shown (the QC
            // card check scans a card and waits for the operator).
            if (i != 0 && !recordedPage(className))
                continue;
            stack->setCurrentIndex(i);
            if (i == 0)
                record(QStringLiteral("main window"), m_window);
            // The page alone (the window's picture shows it in place).
            describePageOnly(QStringLiteral("page %1 %2").arg(i, 2, 10, QLatin1Char('0')).arg(className),
                             stack->widget(i), recordedPage(className));
        }
        stack->setCurrentIndex(0);

        // The shared dialogs as the main window made them.
        for (auto type : {DialogSingleton::InformationType, DialogSingleton::OKType, DialogSingleton::ProgressType}) {
            BaseDialog *dialog = DialogSingleton::getInstance()->getDialog(type);
            QVERIFY(dialog);
            record(QStringLiteral("shared dialog %1").arg(int(type)), dialog);
        }
        delete m_window;
        m_window = nullptr;

        recordAlone<InformationDialog>(QStringLiteral("InformationDialog"));
        recordAlone<OKInformationDialog>(QStringLiteral("OKInformationDialog"));
        recordAlone<ProcessBarDialog>(QStringLiteral("ProcessBarDialog"));
        recordAlone<NewDoctorDialog>(QStringLiteral("NewDoctorDialog"));
        recordAlone<EditDoctorDialog>(QStringLiteral("EditDoctorDialog"));
        recordAlone<FileShowDialog>(QStringLiteral("FileShowDialog"));
        recordAlone<ResultWarningDlg>(QStringLiteral("ResultWarningDlg"));
        recordAlone<CircularProgessBar>(QStringLiteral("CircularProgessBar"));
        recordAlone<DateLineEdit>(QStringLiteral("DateLineEdit"));
        recordAlone<IconButton>(QStringLiteral("IconButton"));
        recordAlone<IconRadio>(QStringLiteral("IconRadio"));
        recordAlone<IpWidget>(QStringLiteral("IpWidget"));
        recordAlone<ItemWidget>(QStringLiteral("ItemWidget"));
        recordAlone<NewCalendarWidget>(QStringLiteral("NewCalendarWidget"));
        recordAlone<RangeLineEdit>(QStringLiteral("RangeLineEdit"));
        recordAlone<RedefLabel>(QStringLiteral("RedefLabel"));
        recordAlone<StatusButton>(QStringLiteral("StatusButton"));
        recordAlone<TableFrame>(QStringLiteral("TableFrame"));
        recordAlone<TimeWidget>(QStringLiteral("TimeWidget"));
        recordAlone<TouchTableWidget>(QStringLiteral("TouchTableWidget"));
        recordAlone<WarningLabel>(QStringLiteral("WarningLabel"));

        if (const QByteArray dump = qgetenv("MV410_LOOK_DUMP"); !dump.isEmpty()) {
            QFile file(QString::fromLocal8Bit(dump));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(m_dump.join(QLatin1Char('\n')).toUtf8() + '\n');
        }
        QFile reference(QStringLiteral(PAGELOOK_REFERENCE));
        if (qEnvironmentVariableIntValue("MV410_LOOK_WRITE") == 1) {
            QVERIFY(reference.open(QIODevice::WriteOnly | QIODevice::Truncate));
            reference.write(m_look.join(QLatin1Char('\n')).toUtf8() + '\n');
            QSKIP("pages.look recorded");
        }
        QVERIFY2(reference.open(QIODevice::ReadOnly), qPrintable(reference.fileName()));
        const QStringList recorded =
            QString::fromUtf8(reference.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QString tree;
        for (int i = 0; i < qMax(recorded.size(), m_look.size()); ++i) {
            const QString was = recorded.value(i);
            const QString now = m_look.value(i);
            if (now.startsWith(QLatin1String("== ")))
                tree = now;
            if (was != now)
                m_faults << QStringLiteral("%1, line %2:\n was: %3\n now: %4").arg(tree).arg(i + 1).arg(was, now);
        }
        QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(QLatin1Char('\n'))));
    }
};

MV410_TEST_MAIN(TestPageLook)
#include "tst_pagelook.moc"
