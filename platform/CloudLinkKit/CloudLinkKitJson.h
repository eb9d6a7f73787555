#pragma once

#include "CloudLinkKit.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

// Calls of the program's callbacks described in JSON: the arguments by name in, the result
// and the out-parameters back. Used by the control socket and the platform mode.
namespace CloudLinkKitJson {

// {"ok":true,"result":R,"out":{...}} (R null for callbacks without a result), or
// {"ok":false,"error":"..."} for an unknown name. Each call is recorded.
QJsonObject invoke(CloudLinkKit *callbacks, const QString &name, const QJsonObject &args);
QStringList callbackNames();
// Records one callback call in the call record (in CloudLinkKit.cpp).
void recordCallback(const QString &name, const QJsonObject &args, const QJsonObject &answer);

} // namespace CloudLinkKitJson
