// (stretch not built yet)
#include "DemoRoads.h"

void DemoRoads::settings(DemoOperator &op)
{
    op.say(QStringLiteral("settings: not built yet"));
}
