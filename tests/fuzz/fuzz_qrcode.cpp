// The test-card code parser, fed the text a camera decode could give (read as UTF-8, and as
// Latin-1 for codes the decoder hands over byte for byte).

#include "FuzzSupport.h"

#include "Util/QRCode/QRCodeTool.h"

#include <QRegularExpression>

namespace {

void parse(const QString &code)
{
    QRCodeTool tool;
    TestCardQRcodeInfo info;
    if (tool.parseQRcode(code, info)) {
        fuzz::check(info.detectLength >= 1 && info.detectLength <= 11, "calibration group count");
        fuzz::check(info.parameterVec.size() <= info.detectLength, "no more parameters than groups");
        fuzz::check(info.crcCode.size() == 8, "CRC text");
    }
    info.printAll();
    tool.selfCheckCardCode(code);

    const QString padded = tool.covertQrcodeStr(code);
    fuzz::check(padded.size() % 4 == 0 && padded.size() >= code.size() + 8, "padded code with its CRC");
    static const QRegularExpression crcText(QStringLiteral("[0-9A-F]{8}$"));
    fuzz::check(crcText.match(padded).hasMatch(), "CRC text form");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = fuzz::bytes(data, size);
    parse(QString::fromUtf8(text));
    parse(QString::fromLatin1(text));
    return 0;
}
