#pragma once

#include "Widget/BaseWidget.h"

// Page 5: the list of all patient results. Shown with the int 1 as its parameter (coming back
// from a result's detail) it keeps its list page and selected row; with any other parameter it
// starts again at its first page.
class ResultWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit ResultWidget(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    int m_curPage = 1;      // list page shown, counted from 1
    int m_selectedRow = -1; // -1 none
};
