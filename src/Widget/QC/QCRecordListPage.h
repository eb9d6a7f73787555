#pragma once

#include "Widget/SelfCheck/SelfCheckListPage.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

#include <QxOrm.h>

class QCReport;
class QLabel;

// The base of the two QC record lists (all records, query results): the stored QC results that
// are not hidden, ten a page and newest first, with the details button of each row, the row
// remembered between fills and the deletion of the selected record with its raw-data file.
class QCRecordListPage : public SelfCheckListPage
{
    Q_OBJECT

public:
    explicit QCRecordListPage(QWidget *parent = nullptr);

    static constexpr int kRowsPerPage = 10;

    // The title `label` and the table `table_qc` of a list form, as the forms name them.
    static void buildListHead(QWidget *page, const QRect &title, const QRect &table, QLabel *&label,
                              TableFrame *&tableFrame);

    // The text of the item column for a stored record.
    static QString itemText(const QCReport &report);
    // The file name under which the raw data of `report` were stored in the QC folder.
    static QString csvFileName(const QCReport &report);
    // Deletes the record `id`, whatever its fields hold, and then exactly its own raw-data file
    // when its name is known (a record without a readable time keeps every file); logs what goes.
    // False, with no file touched, when the database refuses the deletion.
    static bool deleteRecord(int id);

public slots:
    void slotShowTableInfo() override;
    void slotClickCell(int row, int col);
    void showResultDetails();

protected:
    // The condition of the listed records followed by `suffix`, with its values bound.
    virtual qx::QxSqlQuery createQueryCondition(const QString &suffix) const = 0;
    // False when the page has nothing to list (no usable conditions).
    virtual bool canList() const { return true; }
    // The first entry of the list handed to the detail page.
    virtual int detailOrigin() const = 0;

    // Takes the form's list widgets and makes the table.
    void initRecordList(TableFrame *table, QLabel *pageLabel, IconButton *previous, IconButton *next, IconButton *back,
                        IconButton *remove);
    void getAllPage();
    QList<QSharedPointer<QCReport>> getPageResults(int page);
    // A fresh entry: the first page, its first row.
    void restart();
    // Another page starts on its first row.
    void pageTurned() override { m_selectedRow = 0; }
    void deleteSelected();

    int m_selectedRow = 0;
};
