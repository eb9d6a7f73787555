#pragma once

#include "BootFixture.h"
#include "Database/SqlInit.h"
#include "ElecBox/ElecUart.h"
#include "LogLines.h"
#include "Util/Language/MultiLanguage.h"

#include <memory>

// One whole start sequence of the boot screen in this test program, against the board simulator
// (one per program: the links, the self-check thread and the main window's services are
// process-wide).
class BootRun
{
public:
    BootRun()
    {
        sqlInit(QStringLiteral("MV410.db"));
        MultiLanguage::getInstance()->m_dateFormat = QStringLiteral("yyyy/MM/dd");
        ElecUart::setPauseScale(0.05); // the link's power-cycle pauses, shortened
    }

    // Shows the boot screen and waits until its sequence handed over to the main window.
    bool run(int timeoutMs)
    {
        boot = std::make_unique<BootWidget>();
        answerer = std::make_unique<boottest::DialogAnswerer>(boot.get());
        boot->show();
        return QTest::qWaitFor([this] { return log.contains(QStringLiteral("MV410 show")); }, timeoutMs);
    }

    BoardSim sim;
    LogLines log;
    std::unique_ptr<BootWidget> boot;
    std::unique_ptr<boottest::DialogAnswerer> answerer;
};
