// The card-lot code file check: the code as hexadecimal text, CR, the MD5 of that text.

#include "FuzzSupport.h"

#include "Util/file/MVFileInterface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::requireSandbox();
    static const QString path = fuzz::stickFolder(QStringLiteral("code")) + QStringLiteral("/code.txt");
    fuzz::check(fuzz::writeFile(path, data, size), "code file written");
    QString code;
    MVFileInterface::chkQRCodeFile(path, code);
    return 0;
}
