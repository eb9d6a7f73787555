#pragma once

#include "Global/GlobalEnum.h"

#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>

// Language codes ("CHN", "EN", "DE", "ES", "FRCA", "FRFR", "IT") and display names. All
// comparisons are exact and case-sensitive.
const QStringList &getAllLanguages();
// The language of a code; NoLanguage (-1) for any other text.
LanguageType lanStringToType(const QString &code);
// The code of a language; "UNKNOWN" outside CHN..IT.
QString lanTypeToString(LanguageType language);
// The display name of a code ("简体中文", "English", ...); "English" for any other text.
QString languageTypeToName(const QString &code);
// The code of a display name; "EN" for any other text.
QString languageNameToType(const QString &name);

// The user-interface language, its date and time formats, and the time-zone table.
// Language functions run on the GUI thread; the zone look-ups are guarded by their own mutex.
class MultiLanguage
{
public:
    static MultiLanguage *getInstance();

    // Chooses the language (NoLanguage: the stored [DeviceOption] CurLan), limited to the
    // allowed [AreaConfig] Languages, installs its translation, sets the display formats and
    // the application font.
    void init(LanguageType language);
    // Replaces the installed translation by the file at `path`; none stays installed when the
    // file does not load. True when it loaded.
    bool installLanguage(const QString &path);
    // Records the language and stores it in [DeviceOption] CurLan; it takes effect at the next start.
    void setCurLan(LanguageType language);
    // The codes offered to the operator: [AreaConfig] Languages, else all seven.
    QStringList getSelectLanguages() const;
    bool isEnLanguage() const { return m_curLan == EN; }
    bool isChnLanguage() const { return m_curLan == CHN; }

    // Time zones. The table maps "(UTC+08:00)" + translated description to the zone id.
    void initZoneMap();
    QStringList getAllTimeZone();
    // The id of exactly that display text; "UTC" when the table has none.
    QString getTimeZoneId(const QString &text);
    // The first display text (in table order) with that id; empty when none.
    QString getTimeZoneDesc(const QString &id);
    // Makes /etc/localtime point at the zone `id` (empty: the stored [AreaConfig] TimeZone).
    // Only the table's zones that exist under /usr/share/zoneinfo are accepted. Either way the
    // zone then in force is applied to the program's own conversions (applyLocalZone).
    bool setTimeZoneToLinux(QString id);
    // Has the C library load the local zone now and keep it: TZ names the zone file it reads by
    // default, so local-time conversions no longer check that file each time (a check for every
    // date-time read from the database). Called again after the zone changed, it reloads the
    // file. A TZ of the environment's own (any other value) is left as it is.
    static void applyLocalZone();
    // The zone link in force as "/etc/localtime -> <target>"; false when there is none.
    bool getTimeZoneToLinux(QString &out);
    // True when "date" reports British Summer Time or US Eastern Daylight Time.
    bool isDstEn();

    LanguageType m_curLan = CHN;
    QString m_dateFormat;
    QString m_timeFormat = QStringLiteral("hh:mm:ss");

private:
    MultiLanguage();
    MultiLanguage(const MultiLanguage &) = delete;
    MultiLanguage &operator=(const MultiLanguage &) = delete;
    bool linkTimeZone(QString id);

    QMap<QString, QString> m_zoneMap;
    QMutex m_zoneMutex;
};
