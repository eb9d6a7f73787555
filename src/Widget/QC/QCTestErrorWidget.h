#pragma once

#include "Widget/TestErrorWidget.h"

// Page 56: the error page of a QC run and of a self-check. It is the test error page itself:
// the test type of the run in progress decides what is stored (a QC run its QC CSV file, a
// self-check nothing; a code with a point also a self-check report) and where Finish leads
// (the QC record list, or daily maintenance after a self-check).
class QCTestErrorWidget : public TestErrorWidget
{
    Q_OBJECT

public:
    explicit QCTestErrorWidget(QWidget *parent = nullptr);
};
