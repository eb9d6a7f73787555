#pragma once

#include "Database/ReferenceRangeTable.h"
#include "Widget/BaseWidget.h"

#include <QList>
#include <QSharedPointer>

class QButtonGroup;
class QLineEdit;
class Ui_PersonaliseWidget;

// Page 32: personal preferences, stored in [Personalise] of init.ini by OK. How sample IDs are
// numbered (automatic with a prefix, or typed by hand; where automatic numbering starts after a
// restart), the add-sample reminder and its interval, the display unit of FIB values, and the
// reference ranges of every animal kind and item, edited four rows (one animal kind) at a time.
// Ranges are stored in g/L; FIB values are shown in the chosen unit.
class PersonaliseWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit PersonaliseWidget(QWidget *parent = nullptr);
    ~PersonaliseWidget() override;

public slots:
    // Rebuilds the table for m_curPage (also resets the unit buttons to the stored unit).
    void slotShowTableInfo();
    // Checks the row of the editor that lost focus against its bounds.
    void slotEditFinished();
    void slot_table_lineEdit_textChanged(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_back_clicked();
    void on_pushButton_OK_clicked();
    void on_comboBox_currentIndexChanged(int index);
    void on_lineEdit_prefixLength_textChanged(const QString &text);
    void on_radioButton_Next_toggled(bool checked);
    void on_radioButton_Previous_toggled(bool checked);
    void on_checkBox_remind_toggled(bool checked);
    void on_comboBox_add_currentIndexChanged(int index);
    void on_radioButton_gL_toggled(bool checked);
    void on_pushButton_Up_clicked();
    void on_pushButton_Down_clicked();

private:
    using RangePtr = QSharedPointer<ReferenceRangeTable>;

    void initFace();
    void initTable();
    void initPidNumber();
    void freshUnitBtn();
    void switchUnit();
    void saveToConfigFile();
    // False when a row could not be read back or the update failed.
    bool saveRefRangeToDb();

    void getAllPage();
    QList<RangePtr> getPageRanges(int page);
    void showPageNumber();
    void setPageButtonStatus();
    void initLineEdit(QLineEdit *edit, QString colour);
    QLineEdit *rowEditor(int row, int column) const;
    // The lower and upper editors of a data row; false (logged) when one is missing.
    bool rowEditors(int row, QLineEdit *&lower, QLineEdit *&upper) const;
    // A stored value in the unit the page shows: the stored unit's conversion, or, for FIB
    // after the operator picked the other unit and before OK, the picked unit's.
    float shownValue(const QString &item, float value) const;
    // The same in g/L (`inGL`) or mg/dL.
    float shownValue(const QString &item, float value, bool inGL) const;
    // A stored value of `range` as its editor shows it, with the row's decimals.
    QString shownText(const ReferenceRangeTable &range, float value, bool inGL) const;
    // The stored range of a data row of the table; false (logged) when the row has none or
    // the fetch failed.
    bool storedRange(int row, ReferenceRangeTable &range) const;

    Ui_PersonaliseWidget *ui;
    QButtonGroup *m_startUpGroup = nullptr;
    bool m_isModified = false;
    bool m_isPidModified = false;
    int m_curPage = 0;
    int m_pageCount = 0;
};
