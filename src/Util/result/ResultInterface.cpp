// The result service itself, the item, animal and sex vocabularies and the FIB unit conversions.

#include "Util/result/ResultInterface.h"

#include "Config/Config.h"
#include "Resource/EmbeddedResources.h"
#include "Util/Language/MultiLanguage.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// Turns texts from input, storage and settings into the forms that other parts need, and back.
// Animal kinds go through one constant table: a text or an enum value finds a row, and the method
// returns the column it stands for. Sex texts are compared with word rows built once from the
// Chinese sources and the compiled-in translations. Fibrinogen results, ranges and values share
// one path: check the item code, read the unit and factor, return the input unchanged for g/L,
// otherwise scale it.
QString trText(const char *source)
{
    // The context has to match the one in the QT_TRANSLATE_NOOP marks at the literals; under
    // another context Qt finds no translation and returns the source text.
    return QCoreApplication::translate("QObject", source);
}

// One animal kind in each of its forms.
struct AnimalForms
{
    EAnimalType type;
    // Compared whole and case-sensitively: "Dog" is found, "dog" is not.
    const char *recognised[3];
    const char *shown; // translation source
    const char *stored;
    // Not the row order: horse is 4 and other is 3. 0 must stay unused here, because
    // localAnimalToLis() returns it when no row is found.
    int lis;
    const char *report; // translation source
};

// In the order in which a text is tested.
const AnimalForms kAnimals[] = {
    {eDog, {"狗", "Canine", "Dog"}, QT_TRANSLATE_NOOP("QObject", "狗"), "Dog", 1, QT_TRANSLATE_NOOP("QObject", "犬")},
    {eCat, {"猫", "Feline", "Cat"}, QT_TRANSLATE_NOOP("QObject", "猫"), "Cat", 2, QT_TRANSLATE_NOOP("QObject", "猫")},
    {eHorse,
     {"马", "Equine", "Horse"},
     QT_TRANSLATE_NOOP("QObject", "马"),
     "Horse",
     4,
     QT_TRANSLATE_NOOP("QObject", "马")},
    {eOther,
     {"其它", "其它动物", "Other"},
     QT_TRANSLATE_NOOP("QObject", "其它"),
     "Other",
     3,
     QT_TRANSLATE_NOOP("QObject", "其它")},
};

// Returns a pointer into the constant table, so callers must not free it, or null when no row
// lists the text. "Feline" fails the three dog words and then gives the cat row.
const AnimalForms *animalOfText(const QString &text)
{
    for (const AnimalForms &a : kAnimals)
        for (const char *r : a.recognised)
            if (text == QString::fromUtf8(r))
                return &a;
    return nullptr;
}

// eNoneAnimal has no row and gives null, so callers that want a word for it test for it first.
const AnimalForms *animalOfType(EAnimalType type)
{
    for (const AnimalForms &a : kAnimals)
        if (a.type == type)
            return &a;
    return nullptr;
}

// The FIB display unit and its factor from g/L, read at every call.
void readFibUnit(QString &unit, float &factor)
{
    // With no unit configured the default g/L applies, and the conversions then return their input
    // without using the factor.
    unit = Config::readIniPara(QStringLiteral("Personalise"), QStringLiteral("FibUnit"), QStringLiteral("g/L"),
                               QStringLiteral(INIT_INI_PATH));
    const int coef = Config::readIniPara(QStringLiteral("Personalise"), QStringLiteral("FibUnitCoef"), 1,
                                         QStringLiteral(INIT_INI_PATH));
    // The factor is a whole number of display units per g/L: with 100, a stored 2.5 is shown as
    // 250.
    factor = float(coef);
    if (coef <= 0) {
        // Only an edited file holds this; a factor of 0 would turn results into 0, inf or nan.
        LOG_INFO("main", QStringLiteral("FibUnitCoef:%1 <= 0, counted as 1").arg(coef));
        factor = 1.0f;
    }
}

// The comparison is exact: "g/l" would count as a different unit and be scaled by the factor.
bool isStoredUnit(const QString &unit)
{
    return unit == QLatin1String("g/L");
}

// Keeps trailing zeros and never uses an exponent: 3 becomes "3.00".
QString fixed2(float v)
{
    return QString::number(double(v), 'f', 2);
}

} // namespace

ResultInterface *ResultInterface::getInstance()
{
    // Built at the first call; C++ guarantees that concurrent first calls still construct it once.
    static ResultInterface instance;
    return &instance;
}

// ---- Item names and sub-items ----

bool ResultInterface::getSubItemList(const QString &itemName, QStringList &list) const
{
    LOG_INFO("main", QStringLiteral("itemName:") + itemName);
    // Empty parts are dropped, so "PT//TT" gives two items, and an empty name gives an empty list
    // that still counts as success.
    list = itemName.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The list is already filled when this refuses it, so a caller must look at the return value
    // and not at the list alone.
    if (list.size() > 4) {
        LOG_INFO("main", QStringLiteral("itemCount:%1 > 4").arg(list.size()));
        return false;
    }
    return true;
}

// The gate of every FIB conversion below. Only these two spellings pass; any other code leaves its
// value or text as it came.
bool ResultInterface::isMuitlUnitItem(const QString &code) const
{
    if (code == QLatin1String("FIB") || code == QLatin1String("Fib")) {
        LOG_INFO("main", QStringLiteral("item == FIB && item == Fib item:") + code);
        return true;
    }
    return false;
}

// Appends to `number` without clearing it, so the caller must pass an empty string. The unit is
// what remains once the collected characters are removed as one run: "<2.5g/L" gives "<2.5" and
// "g/L".
void ResultInterface::grapNumAndUint(const QString &text, QString &number, QString &unit) const
{
    for (const QChar c : text) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('<') ||
            c == QLatin1Char('>') || c == QLatin1Char(' '))
            number.append(c);
    }
    unit = text;
    if (!number.isEmpty())
        unit.remove(number, Qt::CaseSensitive);
}

// An unknown code gives an empty string, not the code itself.
QString ResultInterface::subNameToFullName(const QString &code) const
{
    if (code == QLatin1String("APTT") || code == QLatin1String("aPTT"))
        return trText(QT_TRANSLATE_NOOP("QObject", "活化部分凝血活酶时间"));
    if (code == QLatin1String("PT"))
        return trText(QT_TRANSLATE_NOOP("QObject", "凝血酶原时间"));
    if (code == QLatin1String("Fib") || code == QLatin1String("FIB"))
        return trText(QT_TRANSLATE_NOOP("QObject", "纤维蛋白原"));
    if (code == QLatin1String("TT"))
        return trText(QT_TRANSLATE_NOOP("QObject", "凝血酶时间"));
    return QString();
}

// The part before the first blank, leading blanks skipped: "Fib g/L" gives "Fib". A text that is
// empty or all blanks comes back unchanged.
QString ResultInterface::getItemName(const QString &text) const
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return parts.isEmpty() ? text : parts.first();
}

// ---- Animal kinds ----

QString ResultInterface::getAnimalTypeShow(EAnimalType type) const
{
    if (type == eNoneAnimal)
        return trText(QT_TRANSLATE_NOOP("QObject", "未知"));
    const AnimalForms *a = animalOfType(type);
    return a ? trText(a->shown) : QString();
}

// Unlike the enum overload, an unrecognised text gives an empty string and not the word for
// unknown.
QString ResultInterface::getAnimalTypeShow(const QString &text) const
{
    const AnimalForms *a = animalOfText(text);
    return a ? trText(a->shown) : QString();
}

EAnimalType ResultInterface::getAnimalTypeEnum(const QString &text) const
{
    const AnimalForms *a = animalOfText(text);
    return a ? a->type : eNoneAnimal;
}

QString ResultInterface::getAnimalTypeDb(EAnimalType type) const
{
    // "Unknown" is in no row's recognised words, so getAnimalTypeEnum() turns this stored text
    // back into eNoneAnimal.
    if (type == eNoneAnimal)
        return QStringLiteral("Unknown");
    const AnimalForms *a = animalOfType(type);
    return a ? QString::fromLatin1(a->stored) : QString();
}

QString ResultInterface::getAnimalTypeDb(const QString &text) const
{
    const AnimalForms *a = animalOfText(text);
    return a ? QString::fromLatin1(a->stored) : QString();
}

int ResultInterface::localAnimalToLis(const QString &text) const
{
    const AnimalForms *a = animalOfText(text);
    return a ? a->lis : 0;
}

int ResultInterface::localAnimalToLis(EAnimalType type) const
{
    const AnimalForms *a = animalOfType(type);
    return a ? a->lis : 0;
}

// The report word can differ from the recognised ones: "狗" gives the source "犬", which
// animalOfText() does not accept in return.
QString ResultInterface::getAnimalKindString(const QString &text) const
{
    const AnimalForms *a = animalOfText(text);
    return a ? trText(a->report) : QString();
}

// ---- Sex ----

namespace {

// The sex words of one language: what the sample input page offers (context InputPidWidget),
// which is what a report stores, and the translations the tests below compare.
struct SexWords
{
    QString male;
    QString castrated;      // "雄性(已绝育)", ASCII parentheses
    QString castratedShown; // the input page's "雄性（已绝育）", full-width parentheses
    QString female;
    QString spayed; // "雌性（已绝育）"; the input page has the same source text
    // Same source as `spayed` but looked up in the input page's context, where the translation may
    // be worded differently.
    QString spayedShown;
    QString neutered;
};

// The source texts (context QObject) that the tests compare.
const char *const kMale = QT_TRANSLATE_NOOP("QObject", "雄性");
// The parentheses are part of the translation key: ASCII here, full-width in kSpayed. Changing
// either kind loses the match with the translation files.
const char *const kCastrated = QT_TRANSLATE_NOOP("QObject", "雄性(已绝育)");
const char *const kFemale = QT_TRANSLATE_NOOP("QObject", "雌性");
const char *const kSpayed = QT_TRANSLATE_NOOP("QObject", "雌性（已绝育）");
const char *const kNeutered = QT_TRANSLATE_NOOP("QObject", "已绝育");

// `translate` is called with a context and a source text. Passing it in lets the untranslated
// sources and each loaded translator fill a row in the same way.
template <class Translate> SexWords sexWordsOf(Translate translate)
{
    SexWords w;
    w.male = translate("QObject", kMale);
    w.castrated = translate("QObject", kCastrated);
    w.castratedShown = translate("InputPidWidget", "雄性（已绝育）");
    w.female = translate("QObject", kFemale);
    w.spayed = translate("QObject", kSpayed);
    w.spayedShown = translate("InputPidWidget", kSpayed);
    w.neutered = translate("QObject", kNeutered);
    return w;
}

// The Chinese source texts and the words of every compiled-in translation, read once from the
// translation files themselves: a sex text stored under one interface language is recognised
// under any other, whichever translator is installed.
const QList<SexWords> &allSexWords()
{
    static const QList<SexWords> all = [] {
        QList<SexWords> rows;
        // The source texts form the first row, so Chinese sex texts are recognised even if no
        // translation file loads.
        rows << sexWordsOf([](const char *, const char *source) { return QString::fromUtf8(source); });
        EmbeddedResources::init();
        for (const QString &code : getAllLanguages()) {
            QTranslator translator;
            if (!translator.load(QStringLiteral(":/Resource/Translations/%1.qm").arg(code))) {
                LOG_INFO("main", QStringLiteral("sex words: no translation ") + code);
                continue;
            }
            // QTranslator::translate() gives an empty string for a missing entry, where
            // QCoreApplication::translate() would give the source. The words in a row can
            // therefore be empty, and the comparisons must allow for that. The captured translator
            // lives only for this pass, which is enough because the words are copied out at once.
            rows << sexWordsOf([&translator](const char *context, const char *source) {
                return translator.translate(context, source);
            });
        }
        return rows;
    }();
    return all;
}

bool sameAs(const QString &text, const QString &word)
{
    // Without the emptiness test, an empty sex text would equal a missing translation and be taken
    // for male.
    return !word.isEmpty() && text == word;
}

// Both words (of one language) are in the text; a missing word is in no text.
bool holdsBoth(const QString &text, const QString &word, const QString &neutered)
{
    // QString::contains() is true for an empty argument, so a language lacking one of the words
    // would otherwise match on the other alone.
    return !word.isEmpty() && !neutered.isEmpty() && text.contains(word) && text.contains(neutered);
}

} // namespace

// Gives 1 male, 2 castrated male, 3 female, 4 spayed female, and 0 for an empty or unrecognised
// text. "雌性（已绝育）" equals no male or plain female word, lacks "雄性", and reaches the spayed test: 4.
int ResultInterface::genderToInt(const QString &text) const
{
    // Each test against the words of every language before the next test.
    const QList<SexWords> &all = allSexWords();
    for (const SexWords &w : all)
        if (sameAs(text, w.male))
            return 1;
    for (const SexWords &w : all)
        if (sameAs(text, w.castrated) || sameAs(text, w.castratedShown))
            return 2;
    // Catches wordings that are no exact entry, such as "已绝育雄性", as long as both words come from
    // the same language.
    for (const SexWords &w : all)
        if (holdsBoth(text, w.male, w.neutered))
            return 2;
    for (const SexWords &w : all)
        if (sameAs(text, w.female))
            return 3;
    for (const SexWords &w : all)
        if (sameAs(text, w.spayed) || sameAs(text, w.spayedShown))
            return 4;
    for (const SexWords &w : all)
        if (holdsBoth(text, w.female, w.neutered))
            return 4;
    return 0;
}

// ---- FIB units ----

QString ResultInterface::resultConverOfUnit(const QString &code, const QString &text) const
{
    if (!isMuitlUnitItem(code))
        return text;
    // Such a result has no figure to scale, so it is passed on in whatever case it is written.
    if (text.contains(QLatin1String("NoCoag"), Qt::CaseInsensitive))
        return text;
    QString unit;
    float factor = 1.0f;
    readFibUnit(unit, factor);
    LOG_INFO("main", text + QStringLiteral(" resultConverOfUnit:%1;%2").arg(unit).arg(double(factor)));
    // Returned as it stands, without even the rounding to two decimals.
    if (isStoredUnit(unit))
        return text;

    QString number;
    QString oldUnit;
    grapNumAndUint(text, number, oldUnit);
    // The signs are taken from the number only, so it can be parsed while `out` keeps them. With
    // factor 100 and unit mg/dL, "<2.5g/L" leaves "2.5", converts to "250.00" and ends as
    // "<250.00mg/dL".
    number.remove(QLatin1Char('>'));
    number.remove(QLatin1Char('<'));
    const QString converted = fixed2(factor * number.trimmed().toFloat());

    QString out = text;
    // Replacing an empty string would insert the new text around every character, hence this test
    // and the next. A text without a unit, such as "2.5", gets no unit added.
    if (!number.isEmpty())
        out.replace(number, converted, Qt::CaseSensitive);
    if (!oldUnit.isEmpty())
        out.replace(oldUnit, unit, Qt::CaseSensitive);
    return out;
}

// Scales a stored range for display: "2~4" with factor 100 becomes "200.00~400.00".
QString ResultInterface::refConverOfUnit(const QString &code, const QString &range) const
{
    if (!isMuitlUnitItem(code))
        return range;
    QString unit;
    float factor = 1.0f;
    readFibUnit(unit, factor);
    LOG_INFO("main", QStringLiteral("refConverOfUnit:%1;%2").arg(unit).arg(double(factor)));
    if (isStoredUnit(unit))
        return range;
    const QStringList parts = range.split(QLatin1Char('~'), Qt::SkipEmptyParts);
    // A range without two bounds, such as "<4", is returned unscaled.
    if (parts.size() < 2)
        return range;
    return QStringLiteral("%1~%2").arg(fixed2(factor * parts.at(0).toFloat()), fixed2(factor * parts.at(1).toFloat()));
}

// The reverse of refConverOfUnit(), from the display unit to g/L: "200~400" with factor 100
// becomes "2.00~4.00".
QString ResultInterface::refConverToUnit(const QString &code, const QString &range) const
{
    if (!isMuitlUnitItem(code))
        return range;
    QString unit;
    float factor = 1.0f;
    readFibUnit(unit, factor);
    LOG_INFO("main", QStringLiteral("refConverToUnit:%1;%2").arg(unit).arg(double(factor)));
    if (isStoredUnit(unit))
        return range;
    const QStringList parts = range.split(QLatin1Char('~'), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return range;
    // The divisor cannot be 0, since readFibUnit() replaces factors of 0 or less with 1.
    return QStringLiteral("%1~%2").arg(fixed2(parts.at(0).toFloat() / factor), fixed2(parts.at(1).toFloat() / factor));
}

// Works on the bare number and does not round, unlike the text conversions.
float ResultInterface::valueConverToShow(const QString &code, float value) const
{
    if (!isMuitlUnitItem(code))
        return value;
    QString unit;
    float factor = 1.0f;
    readFibUnit(unit, factor);
    LOG_INFO("main", QStringLiteral("valueConverToShow:%1;%2;%3").arg(double(value)).arg(unit).arg(double(factor)));
    return isStoredUnit(unit) ? value : value * factor;
}

// Undoes valueConverToShow() as long as the unit settings are the same for both calls: 250 with
// factor 100 gives 2.5.
float ResultInterface::valueConverToDb(const QString &code, float value) const
{
    if (!isMuitlUnitItem(code))
        return value;
    QString unit;
    float factor = 1.0f;
    readFibUnit(unit, factor);
    LOG_INFO("main", QStringLiteral("valueConverToDb:%1;%2;%3").arg(double(value)).arg(unit).arg(double(factor)));
    return isStoredUnit(unit) ? value : value / factor;
}
