#pragma once

#include "Widget/BaseDialog.h"

#include <QList>
#include <QStringList>

class QListWidget;
class QListWidgetItem;
class QRadioButton;
class Ui_FileShowDialog;

// Browses the folders of a USB stick and picks a PNG picture: every folder and PNG file of
// the folder shown is a radio button; a folder (or "..") opens, a PNG file is selected.
class FileShowDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit FileShowDialog(QWidget *parent = nullptr);
    ~FileShowDialog() override;

    // True after OK, false after Cancel and on every show.
    bool isAccepted() const;
    // Full path of the selected PNG entry; empty when none is selected.
    QString selectedFile() const;

public slots:
    void readUdiskFiles();
    void onRadioToggled(bool checked);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    QStringList listDirFiles(QString path);
    bool isDir(QString path);
    void showFiles(QStringList names);
    QString changeToCurrentPath(QString name);
    bool leavesTheStick(const QString &path) const;
    void setRadioBtnStyle(QRadioButton *button);
    void setRadioBtnDirStyle(QRadioButton *button);
    void setRadioBtnPngStyle(QRadioButton *button);

    bool m_accepted = false;
    Ui_FileShowDialog *ui;
    QList<QRadioButton *> m_buttons;
    QList<QListWidgetItem *> m_items;
    QString m_rootPath;
    QString m_currentPath;
};
