// The settings stretch of the road: the system settings (the prompt volume changed, saved, seen
// again and put back), the preferences (the add-sample reminder interval and one reference
// range, saved and read back), daily maintenance with an export onto the USB stick, and the
// upgrade tile with no package on the stick. The stick stays in, so the summary can list what
// the export wrote.
#include "DemoRoads.h"

#include "Config/Config.h"
#include "Database/ReferenceRangeTable.h"
#include "Platform/Platform.h"
#include "Widget/BaseWidget.h"
#include "Widget/Dialog/ExportingDialog.h"
#include "Widget/RedefineWidget/CircularProgessBar.h"
#include "Widget/RedefineWidget/GlobalCalendar.h"
#include "Widget/RedefineWidget/NewCalendarWidget.h"
#include "Widget/RedefineWidget/TableFrame.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <memory>

#include <QxOrm.h>

namespace {

QVariant storedSetting(const QString &key, const QVariant &defaultValue = QVariant())
{
    QSettings ini(Platform::path(QStringLiteral(INIT_INI_PATH)), QSettings::IniFormat);
    return ini.value(key, defaultValue);
}

void expect(bool ok, const QString &what)
{
    if (!ok)
        throw DemoFailure{what};
}

// A message as the program words it in the language shown.
void expectMessage(const QString &shown, const char *context, const char *source)
{
    const QString wanted = QCoreApplication::translate(context, source);
    expect(shown == wanted, QStringLiteral("the message \"%1\" where \"%2\" was due").arg(shown, wanted));
}

int sliderValue(DemoOperator &op, const QString &name)
{
    return op.gui([name] {
        auto *slider = DemoOperator::visible<QSlider>(name);
        return slider ? slider->value() : -1;
    });
}

// A drag of the slider's handle that ends at `value`.
void dragSlider(DemoOperator &op, const QString &name, int value)
{
    op.onWidget(name, [value](QWidget *w) {
        auto *slider = qobject_cast<QSlider *>(w);
        slider->setSliderDown(true);
        slider->setValue(value);
        slider->setSliderDown(false);
    });
    op.say(QStringLiteral("drag %1 to %2").arg(name).arg(value));
}

// Save on a settings page and its message answered; returns the message.
QString saveAndAnswer(DemoOperator &op, const QString &picture)
{
    op.press(QStringLiteral("pushButton_OK"));
    const QString text = op.waitDialog();
    if (!picture.isEmpty())
        op.picture(picture);
    op.answer(true);
    op.waitDialogGone();
    return text;
}

// Back to the settings menu; a question about unsaved changes is answered with OK.
void backToMenu(DemoOperator &op)
{
    op.press(QStringLiteral("pushButton_back"));
    op.waitFor(QStringLiteral("the settings menu or a question"), [] {
        return DemoOperator::shownPage() == BaseWidget::SettingWidgetPage || !DemoOperator::sharedDialogText().isNull();
    });
    if (op.page() != BaseWidget::SettingWidgetPage) {
        op.waitDialog();
        op.answer(true);
    }
    op.reach(BaseWidget::SettingWidgetPage);
}

void systemSettings(DemoOperator &op)
{
    const QString volume = QStringLiteral("horizontalSlider_sound");
    op.press(QStringLiteral("pushButton_systemSetting"));
    op.arrive(BaseWidget::SystemSettingWidgetPage);
    const int before = sliderValue(op, volume);
    const int changed = before >= 80 ? 30 : 80;
    op.say(QStringLiteral("system settings: prompt volume %1").arg(before));
    dragSlider(op, volume, changed);
    expectMessage(saveAndAnswer(op, QStringLiteral("system-saved")), "SystemSettingWidget", "保存成功");
    expect(storedSetting(QStringLiteral("SystemSetting/VoiceValue")).toInt() == changed,
           QStringLiteral("the prompt volume %1 was not stored").arg(changed));
    backToMenu(op);

    // Opened again, the page shows what was stored.
    op.press(QStringLiteral("pushButton_systemSetting"));
    op.reach(BaseWidget::SystemSettingWidgetPage);
    op.pause(500);
    const int shown = sliderValue(op, volume);
    op.say(QStringLiteral("system settings: opened again, prompt volume %1 (stored %2)")
               .arg(shown)
               .arg(storedSetting(QStringLiteral("SystemSetting/VoiceValue")).toInt()));
    op.picture(QStringLiteral("system-volume-kept"));
    expect(shown == changed, QStringLiteral("the page shows the prompt volume %1, not %2").arg(shown).arg(changed));

    // And put back.
    dragSlider(op, volume, before);
    expectMessage(saveAndAnswer(op, QString()), "SystemSettingWidget", "保存成功");
    expect(storedSetting(QStringLiteral("SystemSetting/VoiceValue")).toInt() == before,
           QStringLiteral("the prompt volume was not put back to %1").arg(before));
    op.say(QStringLiteral("system settings: prompt volume back to %1").arg(before));
    backToMenu(op);
}

// The shown cells of the range table's first row: kind, item, lower, upper.
QStringList firstRange()
{
    auto *table = DemoOperator::visible<TableFrame>(QStringLiteral("table_range"));
    QStringList out;
    for (int column = 0; table && column < 4; ++column) {
        QLabel *cell = table->getTableCell(0, column);
        auto *edit = cell ? cell->findChild<QLineEdit *>() : nullptr;
        out << (edit ? edit->text() : cell ? cell->text() : QString());
    }
    return out;
}

QString rangePageLabel()
{
    auto *label = DemoOperator::visible<QLabel>(QStringLiteral("label_Page"));
    return label ? label->text() : QString();
}

// The second page of the range table (one animal kind a page).
QStringList turnToSecondRangePage(DemoOperator &op)
{
    op.waitFor(QStringLiteral("the range table's first page"), [] { return rangePageLabel().startsWith("1/"); });
    op.press(QStringLiteral("pushButton_Down"));
    op.waitFor(QStringLiteral("the range table's second page"), [] { return rangePageLabel().startsWith("2/"); });
    const QStringList row = op.gui([] { return firstRange(); });
    op.say(QStringLiteral("reference ranges, page %1: %2").arg(op.gui([] { return rangePageLabel(); }), row.join(' ')));
    return row;
}

// The stored range of a kind and item, "lower~upper".
QString storedRange(DemoOperator &op, const QString &kind, const QString &item)
{
    return op.gui([kind, item] {
        QList<QSharedPointer<ReferenceRangeTable>> ranges;
        qx::dao::fetch_by_query(qx::QxSqlQuery(QStringLiteral("WHERE animalType = :kind AND subItemName = :item"))
                                    .bind(QStringLiteral(":kind"), kind)
                                    .bind(QStringLiteral(":item"), item),
                                ranges);
        if (ranges.size() != 1)
            return QString();
        return QStringLiteral("%1~%2")
            .arg(double(ranges.first()->lowwerReference), 0, 'f', 1)
            .arg(double(ranges.first()->upperReference), 0, 'f', 1);
    });
}

// The stored animal kind of the table's first row (the cell shows its display name).
QString firstRangeKind(DemoOperator &op)
{
    return op.gui([] {
        auto *table = DemoOperator::visible<TableFrame>(QStringLiteral("table_range"));
        QLabel *cell = table ? table->getTableCell(0, 0) : nullptr;
        ReferenceRangeTable range;
        range.id = cell ? cell->property("id").toInt() : 0;
        return qx::dao::fetch_by_id(range).type() == QSqlError::NoError ? range.animalType : QString();
    });
}

void closeKeyboard(DemoOperator &op)
{
    const bool shown =
        op.gui([] { return DemoOperator::visible<QPushButton>(QStringLiteral("closeButton")) != nullptr; });
    if (shown)
        op.press(QStringLiteral("closeButton"));
}

void personalisation(DemoOperator &op)
{
    op.press(QStringLiteral("pushButton_personalise"));
    op.arrive(BaseWidget::PersonaliseWidgetPage);

    // The add-sample reminder comes every next interval of the list.
    const int interval = op.gui([] {
        auto *box = DemoOperator::visible<QComboBox>(QStringLiteral("comboBox_add"));
        return box ? box->currentIndex() : -1;
    });
    const int nextInterval = (interval + 1) % 3;
    op.onWidget(QStringLiteral("comboBox_add"),
                [nextInterval](QWidget *w) { qobject_cast<QComboBox *>(w)->setCurrentIndex(nextInterval); });
    op.say(
        QStringLiteral("preferences: reminder interval %1 -> %2 (%3)").arg(interval).arg(nextInterval).arg(op.gui([] {
            auto *box = DemoOperator::visible<QComboBox>(QStringLiteral("comboBox_add"));
            return box ? box->currentText() : QString();
        })));

    // One upper reference limit of the second animal kind, typed into its cell.
    const QStringList row = turnToSecondRangePage(op);
    const QString kind = firstRangeKind(op);
    const QString item = row.value(1);
    const QString upper = row.value(3).toDouble() == 70.0 ? QStringLiteral("65.000") : QStringLiteral("70.000");
    op.say(QStringLiteral("reference ranges: stored %1 %2 %3").arg(kind, item, storedRange(op, kind, item)));
    op.onWidget(QStringLiteral("table_range"), [upper](QWidget *w) {
        QLabel *cell = static_cast<TableFrame *>(w)->getTableCell(0, 3);
        auto *edit = cell ? cell->findChild<QLineEdit *>() : nullptr;
        if (!edit)
            return;
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, upper);
    });
    op.say(QStringLiteral("type \"%1\" into the upper limit of %2 %3").arg(upper, kind, item));
    op.pause(300);
    op.picture(QStringLiteral("range-typed"));
    closeKeyboard(op);

    const QString message = saveAndAnswer(op, QStringLiteral("preferences-saved"));
    expectMessage(message, "QObject", "保存成功");
    const QString stored = storedRange(op, kind, item);
    op.say(QStringLiteral("reference ranges: stored now %1 %2 %3 (\"%4\")").arg(kind, item, stored, message));
    expect(stored.endsWith(QLatin1Char('~') + QString::number(upper.toDouble(), 'f', 1)),
           QStringLiteral("the upper limit %1 of %2 %3 was not stored (%4)").arg(upper, kind, item, stored));
    expect(storedSetting(QStringLiteral("Personalise/ReminderFrequency")).toInt() == nextInterval,
           QStringLiteral("the reminder interval %1 was not stored").arg(nextInterval));
    backToMenu(op);

    // Opened again, the page shows the stored range.
    op.press(QStringLiteral("pushButton_personalise"));
    op.reach(BaseWidget::PersonaliseWidgetPage);
    const QStringList again = turnToSecondRangePage(op);
    op.pause(300);
    op.picture(QStringLiteral("range-stored"));
    expect(again.value(3).toDouble() == upper.toDouble(),
           QStringLiteral("the page shows the upper limit %1, not %2").arg(again.value(3), upper));
    backToMenu(op);
}

// ---- the export page

QWidget *calendarWindow()
{
    QWidget *calendar = GlobalCalendar::GetInstance()->calendar();
    return calendar && calendar->isVisible() ? calendar : nullptr;
}

// Ticks a box of the export page as a finger on its tick mark.
void tick(DemoOperator &op, const QString &name)
{
    op.onWidget(name, [](QWidget *w) {
        auto *box = qobject_cast<QCheckBox *>(w);
        if (box && !box->isChecked())
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(qMin(24, box->width() / 2), box->height() / 2));
    });
    op.waitFor(QStringLiteral("%1 ticked").arg(name), [name] {
        auto *box = DemoOperator::visible<QCheckBox>(name);
        return box && box->isChecked();
    });
    op.say(QStringLiteral("tick ") + name);
}

// Taps the date field, then the day in the calendar's month shown, then the calendar's OK.
void pickDate(DemoOperator &op, const QString &field, const QDate &day)
{
    op.onWidget(field, [](QWidget *w) {
        QTest::mousePress(w, Qt::LeftButton);
        QTest::mouseRelease(w, Qt::LeftButton);
    });
    op.waitFor(QStringLiteral("the calendar"), [] { return calendarWindow() != nullptr; });
    const int dayNumber = day.day();
    const bool tapped = op.gui([dayNumber] {
        QWidget *window = calendarWindow();
        auto *calendar = window ? window->findChild<QCalendarWidget *>(QStringLiteral("calendarWidget")) : nullptr;
        auto *view = calendar ? calendar->findChild<QTableView *>() : nullptr;
        QAbstractItemModel *model = view ? view->model() : nullptr;
        if (!model)
            return false;
        // Row 0 names the week days; the days of the month before come first with high numbers,
        // so the first cell showing 1 begins the month shown.
        const int firstRow = calendar->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
        bool inMonth = false;
        for (int r = firstRow; r < model->rowCount(); ++r) {
            for (int c = 0; c < model->columnCount(); ++c) {
                const QModelIndex index = model->index(r, c);
                const int number = model->data(index).toInt();
                inMonth = inMonth || number == 1;
                if (inMonth && number == dayNumber) {
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
                    return true;
                }
            }
        }
        return false;
    });
    expect(tapped, QStringLiteral("no day %1 in the calendar").arg(dayNumber));
    op.say(QStringLiteral("calendar: tap the day %1").arg(day.toString(Qt::ISODate)));
    op.pause(200);
    op.picture(QStringLiteral("export-calendar-") + field.section('_', 1));
    // The calendar's own OK (the page behind it has one of the same name).
    const bool pressed = op.gui([] {
        QWidget *window = calendarWindow();
        auto *ok = window ? window->findChild<QPushButton *>(QStringLiteral("pushButton_OK")) : nullptr;
        if (!ok || !ok->isVisible())
            return false;
        QTest::mouseClick(ok, Qt::LeftButton);
        return true;
    });
    expect(pressed, QStringLiteral("the calendar has no OK"));
    op.waitFor(QStringLiteral("the calendar to close"), [] { return calendarWindow() == nullptr; });
    const QString text = op.gui([field] {
        auto *edit = DemoOperator::visible<QLineEdit>(field);
        return edit ? edit->text() : QString();
    });
    op.say(QStringLiteral("%1: %2").arg(field, text));
    expect(!text.isEmpty(), QStringLiteral("the calendar wrote no date into %1").arg(field));
}

// The ring's percentage of the exporting dialog that shows, -1 when none shows.
double exportingProgress()
{
    for (QWidget *w : QApplication::allWidgets()) {
        if (qobject_cast<ExportingDialog *>(w) && w->isVisible()) {
            auto *ring = w->findChild<CircularProgessBar *>();
            return ring ? ring->progressValue() : 0.0;
        }
    }
    return -1.0;
}

QStringList stickFiles()
{
    const QString top = Platform::sysroot() + QStringLiteral("/mnt/usb/sda1");
    QStringList files;
    QDirIterator it(top, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(top).relativeFilePath(it.next());
    files.sort();
    return files;
}

void exportOntoStick(DemoOperator &op)
{
    op.usbStick({QStringLiteral("insert")});
    op.press(QStringLiteral("pushButton_dailyMaintenance"));
    op.reach(BaseWidget::DailyMaintenanceWidgetPage);
    // The upgrade tile shows once the stick is found.
    op.waitFor(QStringLiteral("the upgrade tile"), [] {
        auto *tile = DemoOperator::visible<QPushButton>(QStringLiteral("pushButton_upgrade"));
        return tile && tile->isEnabled();
    });
    op.pause(500);
    op.picture(QStringLiteral("page18-DailyMaintenanceWidget"));
    op.press(QStringLiteral("pushButton_export"));
    op.arrive(BaseWidget::ExportWidgetPage);

    for (const char *part : {"checkBox_testData", "checkBox_qualityControlData", "checkBox_selfCheckData",
                             "checkBox_database", "checkBox_testResult"})
        tick(op, QLatin1String(part));
    // From the first of this month to today.
    const QDate today = QDate::currentDate();
    pickDate(op, QStringLiteral("lineEdit_startTime"), QDate(today.year(), today.month(), 1));
    pickDate(op, QStringLiteral("lineEdit_endTime"), today);
    op.picture(QStringLiteral("export-chosen"));

    const int before = stickFiles().size();
    // The progress ring shows only while the copy runs (a moment when there is little to copy):
    // its picture is taken on the GUI thread as soon as it shows.
    const auto seen = std::make_shared<std::atomic<bool>>(false);
    op.post([&op, seen] {
        auto *watch = new QTimer(qApp);
        auto *clock = new QElapsedTimer;
        clock->start();
        QObject::connect(watch, &QTimer::timeout, [&op, seen, watch, clock] {
            const double progress = exportingProgress();
            // Once the ring has moved (it rests at 100 % a moment before the dialog goes).
            if (progress > 0.0) {
                seen->store(true);
                op.picture(QStringLiteral("exporting"));
            }
            if (progress > 0.0 || !DemoOperator::sharedDialogText().isNull() || clock->elapsed() > 60000) {
                watch->stop();
                watch->deleteLater();
                delete clock;
            }
        });
        watch->start(20);
    });
    op.press(QStringLiteral("pushButton_OK"));
    const QString result = op.waitDialog(60000);
    op.picture(QStringLiteral("export-result"));
    op.answer(true);
    op.waitDialogGone();
    const QStringList files = stickFiles();
    op.say(QStringLiteral("export: \"%1\"%2, %3 file(s) on the stick")
               .arg(result, seen->load() ? QStringLiteral(" after the exporting dialog") : QString())
               .arg(files.size()));
    expectMessage(result, "QObject", "导出数据成功");
    expect(files.size() > before, QStringLiteral("the export wrote nothing onto the stick"));
    op.press(QStringLiteral("pushButton_back"));
    op.reach(BaseWidget::DailyMaintenanceWidgetPage);
}

// The upgrade tile with the stick in and no package on it.
void upgradeWithoutPackage(DemoOperator &op)
{
    op.press(QStringLiteral("pushButton_upgrade"));
    op.reach(BaseWidget::VersionInformationWidgetPage);
    op.pause(300);
    op.picture(QStringLiteral("page44-VersionInformationWidget-search"));
    const QString text = op.waitDialog(60000);
    op.picture(QStringLiteral("upgrade-no-package"));
    op.answer(true);
    op.waitDialogGone();
    op.reach(BaseWidget::DailyMaintenanceWidgetPage);
    op.say(QStringLiteral("upgrade: \"%1\", back on daily maintenance").arg(text));
    expectMessage(text, "QObject", "未发现升级文件");
}

} // namespace

void DemoRoads::settings(DemoOperator &op)
{
    home(op);
    openSettings(op);
    op.pause(500);
    op.picture(QStringLiteral("page04-SettingWidget"));
    systemSettings(op);
    personalisation(op);
    exportOntoStick(op);
    upgradeWithoutPackage(op);
    home(op);
}
