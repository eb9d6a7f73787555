#pragma once

#include <QString>

// Factory reference ranges of the four animal kinds, and the rename of item names written
// by older versions. None of them reports a failure to its caller; they log to "sql".

// Creates the table when missing and adds the factory rows for each of "Dog", "Cat",
// "Other" and "Horse" that has no row yet.
void initReferenceRange();
// Adds the four factory rows (aPTT, PT, FIB, TT) of one animal kind when it has no row.
void addAnimalRange(const QString &animalType);
// Item names "APTT" become "aPTT" and "Fib" becomes "FIB" (main and sub-item names).
void updateRefRange();
