// (stretch not built yet)
#include "DemoRoads.h"

void DemoRoads::qcRun(DemoOperator &op)
{
    op.say(QStringLiteral("qcRun: not built yet"));
}

void DemoRoads::selfCheck(DemoOperator &op)
{
    op.say(QStringLiteral("selfCheck: not built yet"));
}
