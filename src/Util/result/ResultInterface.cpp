#include "Util/result/ResultInterface.h"

#include <QCoreApplication>

ResultInterface *ResultInterface::getInstance()
{
    static ResultInterface instance;
    return &instance;
}

QString ResultInterface::getAnimalTypeShow(EAnimalType type) const
{
    switch (type) {
    case eCat:
        return QCoreApplication::translate("QObject", "猫");
    case eDog:
        return QCoreApplication::translate("QObject", "狗");
    case eHorse:
        return QCoreApplication::translate("QObject", "马");
    case eOther:
        return QCoreApplication::translate("QObject", "其它");
    case eNoneAnimal:
        return QCoreApplication::translate("QObject", "未知");
    }
    return QString();
}
