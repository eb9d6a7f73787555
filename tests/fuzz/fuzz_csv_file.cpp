// The CSV store's reader on a file from a stick: GB18030 text, lines without their ends.

#include "FuzzSupport.h"

#include "Util/file/CsvFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::requireSandbox();
    static const QString path = fuzz::stickFolder(QStringLiteral("csv")) + QStringLiteral("/raw.csv");
    fuzz::check(fuzz::writeFile(path, data, size), "CSV file written");
    const QStringList lines = CsvFile::getInstance()->readCsvFile(path);
    for (const QString &line : lines)
        fuzz::check(!line.contains(QLatin1Char('\n')), "a line without its line end");
    fuzz::check(lines.isEmpty() == (size == 0), "lines exactly for a file with text");
    return 0;
}
