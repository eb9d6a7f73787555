#pragma once

#include "Database/TestReport.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

// The HL7 v2.3.1 "ORU^R01" message that carries one patient report to the laboratory system:
// a header, the animal and its sample, the observation request, and one observation per
// sub-item. Each segment is a plain value record rendered through a fixed template.
//
// Texts that come from outside the program (sample number, animal name, age text, sample type,
// card lot) are written with the HL7 escape sequences, so that no input can add a field, a
// component or a segment; texts the program builds are written as they are.

// MSH: the message header.
struct MshSegment
{
    int facility = 8;
    QDateTime messageTime;
    QString messageType = QStringLiteral("ORU^R01");
    // The report's id: receivers recognise a message (and a re-send of it) by this number.
    int controlId = 0;
    QString processingId = QStringLiteral("P");
    QString version = QStringLiteral("2.3.1");
    QString deviceSn;
    int ackType = 0;
    QString charset = QStringLiteral("utf-8");

    QString toString() const;
};

// PID: the animal and its sample.
struct PidSegment
{
    int setId = 1;
    QString sampleId;
    QString animalName;
    QString animalAge;
    int sex = 0;
    int species = 0;

    QString toString() const;
};

// OBR: the observation request.
struct ObrSegment
{
    int setId = 1;
    QString cardLot;
    QString sampleId;
    QDateTime testEndTime;
    QString sampleType;

    QString toString() const;
};

// OBX: one reported sub-item.
struct ObxSegment
{
    int setId = 1;
    QString valueType = QStringLiteral("ED");
    QString subItem;
    QString subItemFullName;
    QString unit;
    QString refRange;
    int flag = 1;
    bool isValid = true;
    int status = 2;
    QString value;
    float lowLimit = 0;
    float highLimit = 0;

    QString toString() const;
};

class HL7Message
{
public:
    enum BuildResult
    {
        Built,
        // The report holds no valid result: no message.
        NotValid,
        // The result, range or marker list is shorter than the sub-item list: no message.
        ListsShort,
    };

    MshSegment mshSegment;
    PidSegment pidSegment;
    ObrSegment obrSegment;
    QList<ObxSegment> obxSegments;

    // MSH, PID, OBR and every OBX, each line followed by one carriage return.
    QString toString() const;

    // Fills `message` from a stored report: the header with `now` and the serial number, the
    // animal, the request and one observation per sub-item (values, ranges and limits in the
    // display unit). Logs each step to "orbis".
    static BuildResult build(const TestReport &report, const QString &deviceSn, const QDateTime &now,
                             HL7Message &message);

    // The bytes of one block on the wire: 0x0B, the UTF-8 text, 0x1C, 0x0D.
    static QByteArray frame(const QString &text);

    // A text from outside written with the HL7 escapes (\F\ \S\ \R\ \E\ \T\, carriage return
    // and line feed as \X0D\ and \X0A\); the block bytes 0x0B and 0x1C are dropped.
    static QString escape(const QString &text);

    // OBX-8: 4 above and 5 below the measuring range (">", "<" in the number), else 2 above and
    // 3 below the "low~high" range, 1 within it or when the range has no two parts.
    static int resultFlag(const QString &number, const QString &range);

    // The template with its placeholders filled by `values` in one pass: the i-th value fills
    // the i-th lowest-numbered placeholder; an inserted value is never read for placeholders.
    static QString fillTemplate(const QString &pattern, const QStringList &values);
};
