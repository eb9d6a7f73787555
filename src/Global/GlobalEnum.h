#pragma once

// Languages of the user interface, in the order of their codes; NoLanguage (-1) for none or a
// code outside the table.
enum LanguageType {
    NoLanguage = -1,
    CHN = 0,
    EN = 1,
    DE = 2,
    ES = 3,
    FRCA = 4,
    FRFR = 5,
    IT = 6,
};

// Animal kinds of a sample; -1 when none is chosen.
enum EAnimalType {
    eNoneAnimal = -1,
    eCat = 0,
    eDog = 1,
    eHorse = 2,
    eOther = 3,
};
