// The MD5 file of an upgrade folder: the reader of its lines, then the whole check of a folder
// holding an application package, a firmware image and that MD5 file.

#include "FuzzSupport.h"

#include "Util/file/MVFileInterface.h"

namespace {

QString upgradeFolder()
{
    const QString folder = fuzz::stickFolder(QStringLiteral("upgrade"));
    const uint8_t app[] = "application package";
    const uint8_t mcu[] = "firmware image";
    fuzz::check(fuzz::writeFile(folder + QStringLiteral("/MV410_APP_3.0.6.tar.gz"), app, sizeof app - 1) &&
                    fuzz::writeFile(folder + QStringLiteral("/MV410_MCU_1.0.bin"), mcu, sizeof mcu - 1),
                "upgrade files written");
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content = fuzz::bytes(data, size);
    QByteArray appMd5;
    QByteArray mcuMd5;
    MVFileInterface::getAllMd5(content, appMd5, mcuMd5);
    if (!content.contains("MV410_MD5"))
        fuzz::check(appMd5.isNull(), "an application digest only from its key");
    if (!content.contains("MV410_MCU_MD5"))
        fuzz::check(mcuMd5.isNull(), "a firmware digest only from its key");

    static const QString folder = upgradeFolder();
    fuzz::check(fuzz::writeFile(folder + QStringLiteral("/MD5.txt"), data, size), "MD5 file written");
    MVFileInterface::chkUpgradeMd5(folder);
    return 0;
}
