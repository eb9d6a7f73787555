// The digest list of an upgrade package's root tree (rootfs.md5, from a stick or the cloud):
// the reader of its md5sum lines, and the list the staging writes back from what it read.

#include "FuzzSupport.h"

#include "Util/file/UpgradeStaging.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::requireSandbox();
    const QByteArray text = fuzz::bytes(data, size);
    UpgradeStaging::digestValue(text, "ROOTFS_MD5");
    QList<UpgradeStaging::OverlayFile> files;
    if (!UpgradeStaging::readOverlayList(text, files))
        return 0;
    for (const UpgradeStaging::OverlayFile &file : files) {
        fuzz::check(file.md5.size() == 32, "a digest of 32 characters");
        fuzz::check(UpgradeStaging::overlayPathOk(file.path), "only paths the start script takes");
    }
    QList<UpgradeStaging::OverlayFile> again;
    fuzz::check(UpgradeStaging::readOverlayList(UpgradeStaging::overlayListText(files), again) && again == files,
                "the list written back reads as the same list");
    return 0;
}
