#include "Widget/BootWidget.h"

#include "ElecBox/ElecThreadCtrl.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

BootWidget::BootWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BootWidget"));
    setWindowFlags(Qt::FramelessWindowHint);
    resize(800, 1280);
    setStyleSheet(QStringLiteral("#BootWidget{background-color:#FFFFFF;}"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(80, 0, 80, 0);
    layout->addStretch(1);
    auto *text = new QLabel(tr("设备正在初始化，请等待..."), this);
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(QStringLiteral("font-size:32px;color:#333333;"));
    layout->addWidget(text);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    m_progressBar->setFixedHeight(16);
    layout->addSpacing(40);
    layout->addWidget(m_progressBar);
    layout->addStretch(1);
}

BootWidget::~BootWidget()
{
    ElecThreadCtrl::getInstance()->stopThread();
}
