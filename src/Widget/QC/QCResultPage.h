#pragma once

#include "Widget/BaseWidget.h"

#include <QSharedPointer>

class IconButton;
class QCReport;
class QGridLayout;
class QLabel;
class TableFrame;

// The form shared by the two pages that show one stored QC result: the title, the information
// grid (item, QC lot, card lot, time) and a table of up to four sub-items with their result in
// the display unit, the target range and the verdict.
class QCResultPage : public BaseWidget
{
    Q_OBJECT

public:
    // `title` and `grid` place the title and the information grid; `buttonName` names the one
    // bottom button.
    QCResultPage(QWidget *parent, const char *objectName, const QRect &title, const QRect &grid,
                 const char *buttonName);

    static constexpr int kMaxRows = 4;

    // The stored report `id`; every field empty when there is none.
    static QSharedPointer<QCReport> loadReport(int id);

public slots:
    virtual void slotShowQCResult() = 0;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    void showTestInfo(const QSharedPointer<QCReport> &report);
    void showTableInfo(const QSharedPointer<QCReport> &report);
    void showReport(int id);

    IconButton *m_button = nullptr;

private:
    QLabel *addRow(QGridLayout *grid, int row, const char *captionName, const char *caption, const char *valueName);

    QLabel *m_project = nullptr;
    QLabel *m_lot = nullptr;
    QLabel *m_cardLot = nullptr;
    QLabel *m_time = nullptr;
    TableFrame *m_table = nullptr;
};
