// The data import stretches (run only when named in MV410_DEMO_STRETCHES): a USB stick holding
// an earlier export (MV410_DEMO_IMPORT_FROM names the folder that becomes the stick), the
// access-code page, the advanced maintenance page's import tile, the data choice, the overwrite
// question and the importing ring. The success message shows without a button for a second
// before the device restarts; a picture of its window taken through the window system in that
// second (QScreen::grabWindow, so what the platform holds for the window, not a drawing of the
// widgets) must show the message as the dialog draws it. The restart goes through the sandbox's
// reboot; the started program (stretch "imported") shows the imported reports in the review.
#include "DemoRoads.h"

#include "Keyboard/GlobalKeyboard.h"
#include "Widget/BaseWidget.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/TableFrame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <memory>

namespace {

// Pixels of `a` and `b` (same size) that differ clearly in a colour channel, as a share.
double differentShare(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differ = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            if (qAbs(qRed(p[col]) - qRed(q[col])) > 24 || qAbs(qGreen(p[col]) - qGreen(q[col])) > 24 ||
                qAbs(qBlue(p[col]) - qBlue(q[col])) > 24)
                ++differ;
        }
    }
    return double(differ) / double(x.width() * x.height());
}

// Distinct colours of an image (up to `limit`): a panel with a message has many, an empty one few.
int colourCount(const QImage &image, int limit)
{
    QSet<QRgb> colours;
    const QImage x = image.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height() && colours.size() < limit; ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            colours.insert(p[col]);
    }
    return colours.size();
}

struct MessageSeen
{
    std::atomic<bool> done{false};
    QString text;
    QString verdict; // empty when the window system's picture shows the message
};

// On the GUI thread: watches the shared OK dialog from a timer (which also runs in the nested
// waits of the import's end); once it shows a message without a button and has been shown for
// a moment, takes the picture of its window from the window system and compares the panel with
// what the dialog draws.
void watchMessage(const QString &folder, const std::shared_ptr<MessageSeen> &seen)
{
    auto *timer = new QTimer(qApp);
    auto *frames = new int(0);
    QObject::connect(timer, &QTimer::timeout, [timer, frames, folder, seen] {
        BaseDialog *dialog = DialogSingleton::getInstance()->getDialog(DialogSingleton::OKType);
        auto *button = dialog ? dialog->findChild<QAbstractButton *>(QStringLiteral("pushButton_OK")) : nullptr;
        if (!dialog || !dialog->isVisible() || (button && !button->isHidden())) {
            *frames = 0;
            return;
        }
        // A few frames for the window to be mapped and painted.
        if (++*frames < 10)
            return;
        timer->stop();
        timer->deleteLater();
        delete frames;
        auto *label = dialog->findChild<QLabel *>(QStringLiteral("label_Message"));
        seen->text = label ? label->text() : QString();
        QWindow *window = dialog->windowHandle();
        auto *panel = dialog->findChild<QFrame *>(QStringLiteral("frame"));
        if (!window || !window->isExposed() || !panel) {
            seen->verdict = QStringLiteral("the message's window is not on the screen");
        } else {
            const QImage grabbed = window->screen()->grabWindow(window->winId()).toImage();
            grabbed.save(folder + QStringLiteral("/import-message-window.png"));
            const qreal ratio = grabbed.width() / qreal(qMax(1, dialog->width()));
            const QRect area = panel->geometry();
            const QImage shown = grabbed.copy(QRect((area.topLeft() * ratio), area.size() * ratio)).scaled(area.size());
            const QImage drawn = dialog->grab(area).toImage().scaled(area.size());
            const double share = differentShare(shown, drawn);
            if (grabbed.isNull())
                seen->verdict = QStringLiteral("the window system gave no picture of the message's window");
            else if (colourCount(shown, 8) < 8 || share > 0.02)
                seen->verdict = QStringLiteral("the window system's picture of the message's window does not show "
                                               "the message (%1% of its panel differs from the dialog's drawing)")
                                    .arg(share * 100.0, 0, 'f', 1);
        }
        seen->done.store(true);
    });
    timer->start(20);
}

} // namespace

void DemoRoads::importData(DemoOperator &op)
{
    const QString from = qEnvironmentVariable("MV410_DEMO_IMPORT_FROM");
    if (from.isEmpty())
        throw DemoFailure{QStringLiteral("MV410_DEMO_IMPORT_FROM names no export folder")};
    // The keyboard of the access-code page is placed on the device's screen.
    op.gui([] { GlobalKeyboard::GetInstance()->setScreenGeometry(QRect(0, 0, 800, 1280)); });
    enterAccessCode(op, QStringLiteral("quz784"), QString(), false);
    op.reach(BaseWidget::AdvancedMaintenanceWidgetPage);
    // First without the stick, as happens: the message that asks for it, answered.
    op.press(QStringLiteral("pushButton_import"));
    op.waitDialog();
    op.picture(QStringLiteral("import-no-stick"));
    op.answer(true);
    op.waitDialogGone();
    op.usbStick({QStringLiteral("insert"), QStringLiteral("--from"), from});
    op.pause(1500);
    op.press(QStringLiteral("pushButton_import"));
    op.waitFor(QStringLiteral("the import choice"),
               [] { return DemoOperator::visible<QRadioButton>(QStringLiteral("radioButton_data")) != nullptr; });
    op.pause(300);
    op.picture(QStringLiteral("import-choice"));
    op.press(QStringLiteral("radioButton_data"));
    op.press(QStringLiteral("pushButton_OK"));
    op.waitDialog();
    op.picture(QStringLiteral("import-question"));
    const auto seen = std::make_shared<MessageSeen>();
    const QString folder = op.pictureFolder();
    op.post([folder, seen] { watchMessage(folder, seen); });
    op.answer(true);
    op.waitFor(
        QStringLiteral("the import's message"), [seen] { return seen->done.load(); }, 120000);
    op.say(QStringLiteral("import: message \"%1\"").arg(QString(seen->text).replace('\n', ' ')));
    if (!seen->verdict.isEmpty())
        throw DemoFailure{seen->verdict};
    op.say(QStringLiteral("import: the window system's picture shows the message (import-message-window.png)"));
}

void DemoRoads::imported(DemoOperator &op)
{
    boot(op);
    op.press(QStringLiteral("radioButton_Review"));
    op.arrive(BaseWidget::ResultWidgetPage);
    QStringList pids;
    op.waitFor(QStringLiteral("the review list"), [&pids] {
        auto *table = DemoOperator::visible<TableFrame>(QStringLiteral("table_result"));
        if (!table || table->m_dataRowCount <= 0)
            return false;
        pids.clear();
        for (int row = 0; row < table->m_dataRowCount; ++row) {
            QLabel *cell = table->getTableCell(row, 0);
            pids << (cell ? cell->text() : QString());
        }
        return true;
    });
    op.say(QStringLiteral("imported: the review lists %1").arg(pids.join(',')));
    home(op);
}
