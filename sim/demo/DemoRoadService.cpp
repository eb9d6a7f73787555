// (stretch not built yet)
#include "DemoRoads.h"

void DemoRoads::service(DemoOperator &op)
{
    op.say(QStringLiteral("service: not built yet"));
}

void DemoRoads::keyboards(DemoOperator &op)
{
    op.say(QStringLiteral("keyboards: not built yet"));
}
