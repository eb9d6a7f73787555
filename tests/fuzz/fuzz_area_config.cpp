// The regional configuration record: its decoder and CRC on the bytes as they are, then the
// reader on a record file found in a package folder on the stick.

#include "FuzzSupport.h"

#include "Global/AreaConfig.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray record = fuzz::bytes(data, size);
    decodeAreaConfig(record);
    areaConfigCrc(record);

    static const QString folder = fuzz::stickFolder(QStringLiteral("AreaConfig_fuzz"));
    fuzz::check(fuzz::writeFile(folder + QStringLiteral("/AreaConfig_fuzz.dat"), data, size), "record file written");
    AreaConfig config;
    QString error;
    const bool ok = parseConfig(folder, config, error);
    fuzz::check(ok == error.isEmpty(), "an error text exactly for a refused record");
    return 0;
}
