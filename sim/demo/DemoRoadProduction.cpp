// (stretch not built yet)
#include "DemoRoads.h"

void DemoRoads::production(DemoOperator &op)
{
    op.say(QStringLiteral("production: not built yet"));
}

void DemoRoads::shutdown(DemoOperator &op)
{
    op.say(QStringLiteral("shutdown: not built yet"));
}
