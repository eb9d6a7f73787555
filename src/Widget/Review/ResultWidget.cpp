#include "Widget/Review/ResultWidget.h"

ResultWidget::ResultWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("ResultWidget"));
}

void ResultWidget::showEvent(QShowEvent *event)
{
    const bool keepPlace = m_param.userType() == QMetaType::Int && m_param.toInt() == 1;
    if (!keepPlace) {
        m_curPage = 1;
        m_selectedRow = -1;
    }
    BaseWidget::showEvent(event);
}
