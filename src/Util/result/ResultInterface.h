#pragma once

#include "Global/GlobalEnum.h"

#include <QString>

// The results service: forming, converting and showing result values.
class ResultInterface
{
public:
    static ResultInterface *getInstance();

    // Display name of an animal kind in the current language; empty for an unknown value.
    // Touches no state; callable from any thread.
    QString getAnimalTypeShow(EAnimalType type) const;

private:
    ResultInterface() = default;
    ResultInterface(const ResultInterface &) = delete;
    ResultInterface &operator=(const ResultInterface &) = delete;
};
