#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The platform's file commands of the control socket: "offer upgrade", "offer code" and
// "ask logs" (in CloudLinkKitFiles.cpp).
namespace CloudLinkKitFiles {

QStringList commandHelp();
// Runs one command on the library's callback thread; `words` follow the first word.
QJsonObject command(const QString &word, const QStringList &words);

} // namespace CloudLinkKitFiles
