/*
 * Lists the folders and PNG files of a USB stick as radio buttons and lets one picture be picked.
 * Each showing starts again at the root through readUdiskFiles(); listDirFiles() gets the names
 * from ls, and showFiles() filters them and builds the buttons. Checking a folder button moves
 * m_currentPath and rebuilds the list, while a PNG button just stays checked. A button's object
 * name carries its path and so serves as the entry's data for styling, navigation and
 * selectedFile().
 */
#include "Widget/Dialog/FileShowDialog.h"

#include "Platform/Platform.h"
#include "Util/file/MVFileInterface.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "log/log.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>

namespace {

const char *const kEntrySheet =
    "QRadioButton{background-color:  #F5F5F5;}QRadioButton:pressed {background-color:#FAECEB;}"
    "QRadioButton:checked {background-color:#FAECEB;}QRadioButton::indicator {padding-left:32px;width: 40px;"
    "height: 32px;left: 0px;right: 0px;top: 0px;bottom:0px; image: url(%1); }";

// Works on bare names and full paths alike; mixed case such as .Png does not match.
bool isPng(const QString &name)
{
    return name.endsWith(QLatin1String(".png")) || name.endsWith(QLatin1String(".PNG"));
}

} // namespace

class Ui_FileShowDialog
{
public:
    QFrame *frame;
    QLabel *label;
    QListWidget *listWidget;
    IconButton *pushButton_Cancel;
    IconButton *pushButton_OK;

    void setupUi(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("FileShowDialog"));
        dialog->resize(800, 1280);
        dialog->setWindowTitle(QStringLiteral("Dialog"));
        frame = new QFrame(dialog);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setGeometry(120, 170, 560, 940);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        label = new QLabel(frame);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(42, 30, 471, 41);
        label->setAlignment(Qt::AlignCenter);
        label->setText(QObject::tr("选择文件"));
        listWidget = new QListWidget(frame);
        listWidget->setObjectName(QStringLiteral("listWidget"));
        listWidget->setGeometry(32, 158, 496, 640);
        listWidget->setFrameShape(QFrame::StyledPanel);
        pushButton_Cancel = new IconButton(frame);
        pushButton_Cancel->setObjectName(QStringLiteral("pushButton_Cancel"));
        pushButton_Cancel->setGeometry(32, 835, 230, 64);
        pushButton_OK = new IconButton(frame);
        pushButton_OK->setObjectName(QStringLiteral("pushButton_OK"));
        pushButton_OK->setGeometry(298, 835, 230, 64);
        pushButton_Cancel->setText(QObject::tr("取消"));
        pushButton_OK->setText(QObject::tr("确定"));
        QMetaObject::connectSlotsByName(dialog);
    }
};

FileShowDialog::FileShowDialog(QWidget *parent) : BaseDialog(parent), ui(new Ui_FileShowDialog)
{
    ui->setupUi(this);
    ui->pushButton_OK->setIconAndQss(QStringLiteral(":/Icon/pushButton_OK_normal.png"),
                                     QStringLiteral(":/Icon/pushButton_OK_click.png"),
                                     QStringLiteral(":/Icon/pushButton_OK_grey.png"), QObject::tr("确定"));
    ui->pushButton_Cancel->setIconAndQss(QStringLiteral(":/Icon/pushButton_cancel_normal.png"),
                                         QStringLiteral(":/Icon/pushButton_cancel_click.png"),
                                         QStringLiteral(":/Icon/pushButton_cancel_grey.png"), QObject::tr("取消"));
}

FileShowDialog::~FileShowDialog()
{
    delete ui;
}

bool FileShowDialog::isAccepted() const
{
    return m_accepted;
}

QString FileShowDialog::selectedFile() const
{
    // The buttons outlive hide(), so the caller can ask after the dialog has closed; the next
    // showing rebuilds the list and loses the selection. A checked folder or .. entry is not a PNG
    // and is passed over.
    for (QRadioButton *button : m_buttons) {
        if (button->isChecked() && isPng(button->objectName()))
            return button->objectName();
    }
    return QString();
}

void FileShowDialog::showEvent(QShowEvent *event)
{
    BaseDialog::showEvent(event);
    m_accepted = false;
    readUdiskFiles();
}

void FileShowDialog::hideEvent(QHideEvent *event)
{
    BaseDialog::hideEvent(event);
}

// Runs ls and blocks the calling thread meanwhile: up to 30 s for the start, then 1 s for the end.
// Written to a pipe, ls prints one name per line. If it cannot be prepared or started the list is
// empty, which a caller cannot tell from an empty folder.
QStringList FileShowDialog::listDirFiles(QString path)
{
    QProcess process;
    QString output;
    if (Platform::prepare(process, QStringLiteral("ls"), {path})) {
        process.start(QIODevice::ReadWrite);
        if (process.waitForStarted(30000)) {
            process.waitForFinished(1000);
            output = QString::fromUtf8(process.readAllStandardOutput());
        }
        // A listing still running after that second is killed before the local QProcess is
        // destroyed; the names read so far are used.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(100);
        }
    }
    const QStringList names = output.split('\n', Qt::SkipEmptyParts);
    for (const QString &name : names)
        LOG_INFO("main", QStringLiteral(" fileName : ") + name);
    return names;
}

// For a file, ls prints the path back exactly as given; for a folder it prints the bare names of
// the entries. So /usb/notes answered by the single line /usb/notes is a file, and an empty answer
// counts as a folder.
bool FileShowDialog::isDir(QString path)
{
    const QStringList names = listDirFiles(path);
    return !(names.size() == 1 && names.first() == path);
}

bool FileShowDialog::leavesTheStick(const QString &path) const
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return false;
    const QString root = QFileInfo(m_rootPath).canonicalFilePath();
    const QString target = info.canonicalFilePath();
    // The added slash keeps /usb2/x from passing as part of /usb. A dangling link has an empty
    // canonical path and counts as leaving.
    return root.isEmpty() || target.isEmpty() || !(target == root || target.startsWith(root + '/'));
}

void FileShowDialog::showFiles(QStringList names)
{
    // The listing may be rebuilt from the toggled signal of one of its own buttons: the old
    // buttons are destroyed only once that signal has returned.
    for (QRadioButton *button : qAsConst(m_buttons)) {
        disconnect(button, nullptr, this, nullptr);
        button->hide();
        button->deleteLater();
    }
    m_buttons.clear();
    m_items.clear();
    ui->listWidget->clear();

    for (const QString &name : qAsConst(names)) {
        if (name.isEmpty())
            continue;
        const QString full = m_currentPath.endsWith('/') ? m_currentPath + name : m_currentPath + "/" + name;
        if (name != QLatin1String("..") && leavesTheStick(full)) {
            LOG_INFO("main", QStringLiteral(" link out of the stick continue ") + name);
            continue;
        }
        // Names of up to four characters, .. among them, skip these tests. A dot fourth from the
        // end is taken for a three-letter extension: a.txt has length 5 and a dot at index 1, so
        // it is dropped without starting ls. A longer name without that dot costs one ls run in
        // isDir().
        if (name.length() > 4 && !isPng(name)) {
            if (name.at(name.length() - 4) == '.') {
                LOG_INFO("main", QStringLiteral(" continue ") + name);
                LOG_INFO("main", QStringLiteral("right 4 ") + name.right(4));
                continue;
            }
            if (!isDir(m_currentPath + "/" + name)) {
                LOG_INFO("main", QStringLiteral(" Not a directory continue ") + name);
                continue;
            }
        }
        LOG_INFO("main", QStringLiteral("FileShowDialog::showFiles file = ") + name);
        auto *button = new QRadioButton(ui->listWidget);
        button->setText(isPng(name) ? name.left(name.length() - 4) : name);
        // Has to be set before setRadioBtnStyle(), which picks the icon from it. The .. entry
        // keeps its bare name, because changeToCurrentPath() recognises it by that.
        button->setObjectName(name == QLatin1String("..") ? name : full);
        m_buttons.append(button);
        auto *item = new QListWidgetItem;
        m_items.append(item);
        connect(button, &QRadioButton::toggled, this, &FileShowDialog::onRadioToggled);
        button->setFixedHeight(80);
        item->setSizeHint(QSize(450, 80));
        setRadioBtnStyle(button);
        button->show();
        ui->listWidget->addItem(item);
        // Works only for an item already in the list, hence after addItem(), which also hands
        // ownership of the item to the list widget.
        ui->listWidget->setItemWidget(item, button);
    }
}

QString FileShowDialog::changeToCurrentPath(QString name)
{
    if (name != QLatin1String(".."))
        return name;
    QString path = m_currentPath;
    while (path.length() > 1 && path.endsWith('/'))
        path.chop(1);
    // /usb/a/ has lost its end slash by now and is cut to /usb; a path with no slash after its
    // first character becomes the root folder.
    const int slash = path.lastIndexOf('/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

void FileShowDialog::setRadioBtnStyle(QRadioButton *button)
{
    if (isPng(button->objectName()))
        setRadioBtnPngStyle(button);
    else
        setRadioBtnDirStyle(button);
}

void FileShowDialog::setRadioBtnDirStyle(QRadioButton *button)
{
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QString::fromLatin1(kEntrySheet).arg(QStringLiteral(":/Icon/fileIcon.png")));
}

void FileShowDialog::setRadioBtnPngStyle(QRadioButton *button)
{
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QString::fromLatin1(kEntrySheet).arg(QStringLiteral(":/Icon/pngIcon.png")));
}

void FileShowDialog::readUdiskFiles()
{
    m_rootPath = MVFileInterface::getUdiskPath(2000);
    m_currentPath = m_rootPath;
    // Without a stick there is nothing to list (ls would list the working folder).
    showFiles(m_rootPath.isEmpty() ? QStringList() : listDirFiles(m_rootPath));
}

void FileShowDialog::onRadioToggled(bool checked)
{
    // Radio buttons exclude each other, so checking one also sends toggled(false) from the one
    // checked before.
    if (!checked)
        return;
    auto *button = qobject_cast<QRadioButton *>(sender());
    if (!button)
        return;
    const QString name = button->objectName();
    LOG_INFO("main", QStringLiteral("radioBtnName ") + name);
    LOG_INFO("main", QStringLiteral("before m_currentPath ") + m_currentPath);
    if (isPng(name))
        return;
    m_currentPath = changeToCurrentPath(name);
    QStringList names = listDirFiles(m_currentPath);
    // Opened folders lie below the root, so a longer path means there is a level to go back to:
    // /usb/a (6) against /usb (4) gets the .. entry, the root itself does not.
    if (m_currentPath.length() > m_rootPath.length())
        names.prepend(QStringLiteral(".."));
    showFiles(names);
    LOG_INFO("main", QStringLiteral("after m_currentPath ") + m_currentPath);
}

void FileShowDialog::on_pushButton_OK_clicked()
{
    // OK also accepts with no picture checked; selectedFile() is then empty, so the caller has to
    // look at both.
    m_accepted = true;
    hide();
}

void FileShowDialog::on_pushButton_Cancel_clicked()
{
    m_accepted = false;
    hide();
}
