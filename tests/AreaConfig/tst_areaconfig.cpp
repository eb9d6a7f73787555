/*
 * Runs the import of a regional configuration from waiting zip to ini file and boot logo, and also
 * calls its steps one by one: cipher, CRC, package search, unzipping, parsing and logo copy. The
 * tests share the sandbox's files, its log and its list of recorded tool calls. init() resets the
 * files and calls before every test and data row, while the log runs through the whole class.
 * Packages are staged outside the waiting folder, so only the finished zip appears there. Refusals
 * are checked both by the error text and by what must stay untouched on disk.
 */
#include "Config/Config.h"
#include "Global/AreaConfig.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include "AreaPackage.h"
#include "TestFiles.h"

using TestFiles::mainLog;
using TestFiles::read;
using TestFiles::write;

// The regional configuration found at start-up, with packages built independently (AreaPackage.h).
class TestAreaConfig : public QObject
{
    Q_OBJECT

private:
    static QString root() { return TestSandbox::current()->root(); }
    static QString areaDir() { return Platform::path("/root/MV410/AreaConfig"); }
    static QString ini() { return Platform::path(INIT_INI_PATH); }
    static QString logo() { return Platform::path("/root/MV410/logo/bootlogo.bmp"); }
    static constexpr const char *kKey = AreaPackage::kKey;

    static quint16 crcByBytes(const QByteArray &r) { return AreaPackage::crcByBytes(r); }
    static void put16(QByteArray &r, int offset, quint16 value) { AreaPackage::put16(r, offset, value); }
    static void putText(QByteArray &r, int offset, const QByteArray &text) { AreaPackage::putText(r, offset, text); }
    static QByteArray plainRecord() { return AreaPackage::plainRecord(); }
    static QByteArray opensslEcb(const QByteArray &data, const char *keyHex)
    {
        return AreaPackage::opensslEcb(data, keyHex);
    }
    // Packs "<name>.zip" holding <folder>/<name>.dat (and a logo) into the waiting folder.
    static void buildPackage(const QString &name, QByteArray record, bool withLogo = true, QString folder = QString(),
                             const char *keyHex = kKey)
    {
        // QVERIFY returns from this helper only: a failed build marks the test as failed, but the
        // calling test runs on. An empty folder argument means the folder is named like the
        // package.
        QVERIFY(AreaPackage::build(areaDir(), root() + "/staging", name, record, withLogo, folder, keyHex));
    }

private slots:
    // The log must be open before the first import because tests search it for messages. The logo
    // folder is made once, as init() removes only the file in it.
    void initTestCase()
    {
        spdlog_init();
        QVERIFY(QDir().mkpath(Platform::path("/root/MV410/logo")));
    }
    void cleanupTestCase() { spdlog_deinit(); }
    // A successful import deletes the waiting folder, so it is made anew here. The ini starts with
    // one unrelated section, which lets tests see that an import keeps it and a refusal changes
    // nothing; rewriting it also drops a key set by keyFromSetting(). Calls are cleared last, so
    // that those counted later belong to the test.
    void init()
    {
        QDir(areaDir()).removeRecursively();
        QDir().mkpath(areaDir());
        QFile::remove(ini());
        QFile::remove(logo());
        write(ini(), "[DeviceOption]\nReset=false\n");
        TestSandbox::current()->clearCalls();
    }

    void aesKnownAnswer()
    {
        // FIPS-197 appendix C.1.
        const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
        // Both functions work in place, so the same buffer goes to cipher text and back.
        QByteArray block = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        const auto *k = reinterpret_cast<const quint8 *>(key.constData());
        QVERIFY(encrypt_data_ecb(k, reinterpret_cast<quint8 *>(block.data()), 16));
        QCOMPARE(block.toHex(), QByteArray("69c4e0d86a7b0430d8cdb78070b4c55a"));
        QVERIFY(decrypt_data_ecb(k, reinterpret_cast<quint8 *>(block.data()), 16));
        QCOMPARE(block.toHex(), QByteArray("00112233445566778899aabbccddeeff"));

        // Each block alone, as openssl does it.
        QByteArray five = plainRecord().left(80);
        // Taken before the in-place encryption below overwrites the input. The 80 bytes are five
        // 16-byte blocks, the same part of the record that a package has enciphered.
        const QByteArray expected = opensslEcb(five, kKey);
        // The ini written by init() has no AreaConfigKey, so this is the default key.
        const QByteArray defaultKey = getAesKey();
        QCOMPARE(defaultKey.toHex(), QByteArray(kKey));
        QVERIFY(encrypt_data_ecb(reinterpret_cast<const quint8 *>(defaultKey.constData()),
                                 reinterpret_cast<quint8 *>(five.data()), 80));
        QCOMPARE(five, expected);
    }

    // Refused are a length of zero, a length that is not a multiple of 16 (20 leaves 4 bytes over)
    // and a null key.
    void aesRefuses_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("withKey");
        QTest::newRow("length 0") << 0 << true;
        QTest::newRow("length 20") << 20 << true;
        QTest::newRow("no key") << 16 << false;
    }
    void aesRefuses()
    {
        QFETCH(int, length);
        QFETCH(bool, withKey);
        const QByteArray key(16, 'k');
        QByteArray data(32, 'd');
        QVERIFY(!decrypt_data_ecb(withKey ? reinterpret_cast<const quint8 *>(key.constData()) : nullptr,
                                  reinterpret_cast<quint8 *>(data.data()), quint8(length)));
        // A refusal must come before the first write: the buffer is still as it was filled.
        QCOMPARE(data, QByteArray(32, 'd'));
        QVERIFY(!encrypt_data_ecb(reinterpret_cast<const quint8 *>(key.constData()), nullptr, 16));
    }

    void crc()
    {
        // The fixed value ties both routines down, so they cannot merely agree with each other.
        // The CRC covers bytes 0 to 333; the last two hold the stored CRC.
        QCOMPARE(areaConfigCrc(QByteArray(336, '\0')), quint16(0x8412));
        QCOMPARE(crcByBytes(QByteArray(336, '\0')), quint16(0x8412));
        const QByteArray r = plainRecord();
        QCOMPARE(areaConfigCrc(r), crcByBytes(r));
    }

    void importWritesEveryKey()
    {
        buildPackage("AreaConfig_EU", plainRecord());
        QVERIFY(importAreaConfig());
        QSettings s(ini(), QSettings::IniFormat);
        s.beginGroup("AreaConfig");
        QCOMPARE(s.value("ConfigId").toString(), QString("CFG-EU-2024-07"));
        // The largest 16-bit value shows that the field is read as unsigned; a signed reading
        // would give -1.
        QCOMPARE(s.value("ServerType").toString(), QString("65535"));
        QCOMPARE(s.value("ServerAddr").toString(), QString("https://cloud.vet-analyser.example:8443/api"));
        const QStringList flags{"TimeSync",        "WifiEnable", "OrbisEn",      "LisEn",
                                "CloudBussEnable", "OtaEnable",  "UpdateTiming", "UploadResult"};
        // Any non-zero switch counts as true, not just 1: the record holds 0, 2, 1, 0, 0xFFFF, 0,
        // 1, 0, so the second and fifth are true as well.
        const QStringList expected{"false", "true", "true", "false", "true", "false", "true", "false"};
        for (int i = 0; i < flags.size(); ++i)
            QCOMPARE(s.value(flags.at(i)).toString(), expected.at(i));
        QCOMPARE(s.value("Languages").toString(), QString("1;2;3;4;5;6"));
        s.endGroup();
        // The key is relative to the open group, hence endGroup() first. The section that was
        // there before the import must survive it.
        QCOMPARE(s.value("DeviceOption/Reset").toString(), QString("false"));
        QVERIFY(!QFileInfo::exists(areaDir()));
        QCOMPARE(read(logo()), QByteArray("BM logo of AreaConfig_EU"));
        const QString logoDir = Platform::path("/root/MV410/logo/");
        const QStringList calls = TestSandbox::current()->calls();
        // Exactly one mount followed by one umount, so the boot partition is not left mounted.
        QCOMPARE(calls.filter(QRegularExpression("^u?mount")),
                 (QStringList{"mount\t-t\tvfat\t" + Platform::path("/dev/mmcblk0p2") + "\t" + logoDir,
                              "umount\t" + logoDir}));
        QVERIFY(mainLog().contains("importAreaConfigs ok"));
    }

    void newestPackageWins()
    {
        // Changing the identifier makes the stored CRC stale, so it is computed again; otherwise
        // this package would be a damaged one and not simply an older one.
        QByteArray other = plainRecord();
        putText(other, 0, "CFG-OLD");
        put16(other, 334, crcByBytes(other));
        buildPackage("AreaConfig_old", other);
        buildPackage("AreaConfig_new", plainRecord());
        // ReadWrite does not truncate, so the zip keeps its content while its time is set. A full
        // day's lead makes the order independent of how fast the two were built.
        QFile newZip(areaDir() + "/AreaConfig_new.zip");
        QVERIFY(newZip.open(QIODevice::ReadWrite));
        QVERIFY(newZip.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime));
        QString package;
        QString error;
        QVERIFY(findConfigFile(areaDir(), package, error));
        QCOMPARE(package, areaDir() + "/AreaConfig_new.zip");
        QVERIFY(error.isEmpty());
    }

    // Byte 5 lies in the enciphered part (0 to 79), byte 200 in the plain part and byte 335 in the
    // stored CRC itself, so damage is covered in each region. The last row is one byte short of a
    // full record and must fail on reading, before the CRC matters.
    void refusedRecords_data()
    {
        QTest::addColumn<int>("flipByte"); // -1: none
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("error");
        QTest::newRow("bit in the identifier") << 5 << 336 << QString::fromUtf8("配置文件CRC校验失败");
        QTest::newRow("bit in the plain part") << 200 << 336 << QString::fromUtf8("配置文件CRC校验失败");
        QTest::newRow("bit in the stored CRC") << 335 << 336 << QString::fromUtf8("配置文件CRC校验失败");
        QTest::newRow("335 bytes") << -1 << 335 << QString::fromUtf8("读取配置文件失败");
    }
    void refusedRecords()
    {
        QFETCH(int, flipByte);
        QFETCH(int, size);
        QFETCH(QString, error);
        QByteArray record = plainRecord();
        // Flips a single bit after the CRC was stored and before enciphering, so it comes back
        // from decryption as the same single wrong bit.
        if (flipByte >= 0)
            record[flipByte] = char(record.at(flipByte) ^ 0x10);
        record.truncate(size);
        buildPackage("AreaConfig_bad", record);
        const QByteArray iniBefore = read(ini());
        QVERIFY(!importAreaConfig());
        QVERIFY(mainLog().contains("parseConfig failed"));
        QCOMPARE(read(ini()), iniBefore);
        QVERIFY(!QFileInfo::exists(logo()));
        QVERIFY(QFileInfo::exists(areaDir() + "/AreaConfig_bad.zip"));

        AreaConfig config;
        QString text;
        // importAreaConfig() returns only a bool. The refused import leaves its unpacked folder
        // behind, so parsing that folder directly yields the reason.
        QVERIFY(!parseConfig(areaDir() + "/AreaConfig_bad", config, text));
        QCOMPARE(text, error);
    }

    void longerRecordAndNoLogo()
    {
        // A 400-byte file is accepted: the 64 bytes after the record are ignored. Without a logo
        // in the package, the present one stays.
        buildPackage("AreaConfig_long", plainRecord() + QByteArray(64, '\x55'), false);
        write(logo(), "previous logo");
        QVERIFY(importAreaConfig());
        QCOMPARE(read(logo()), QByteArray("previous logo"));
        QCOMPARE(Config::readIniPara("AreaConfig", "ConfigId", "", INIT_INI_PATH), QString("CFG-EU-2024-07"));
    }

    void keyFromSetting()
    {
        const char *otherKey = "00112233445566778899aabbccddeeff";
        // A valid key in the ini takes precedence over the default. The package is enciphered with
        // that key, so the import passes the CRC only if decryption uses it too; text that is not
        // hex falls back to the default.
        Config::writeIniPara("DeviceOption", {"AreaConfigKey"}, {QString(otherKey)}, INIT_INI_PATH);
        buildPackage("AreaConfig_key", plainRecord(), false, QString(), otherKey);
        QCOMPARE(getAesKey().toHex(), QByteArray(otherKey));
        QVERIFY(importAreaConfig());
        Config::writeIniPara("DeviceOption", {"AreaConfigKey"}, {QString("not hex")}, INIT_INI_PATH);
        QCOMPARE(getAesKey().toHex(), QByteArray(kKey));
    }

    // The boot partition that does not mount gets nothing copied onto the bare folder beneath.
    void failedMountCopiesNoLogo()
    {
        write(root() + "/package/bootlogo.bmp", "BM new logo");
        TestSandbox::current()->stageTool("mount", "mount: wrong fs type", 32);
        QString error;
        const bool ok = importKlLogo(root() + "/package", error);
        // The working mount is restored before the checks, since a failing QVERIFY returns at once
        // and would leave the broken tool staged.
        TestSandbox::current()->stageTool("mount", "", 0);
        QVERIFY(!ok);
        QCOMPARE(error, QString::fromUtf8("复制logo文件失败"));
        QVERIFY(!QFileInfo::exists(logo()));
        // The one call is the failed mount: no umount may follow it.
        QCOMPARE(TestSandbox::current()->calls().filter(QRegularExpression("^u?mount")).size(), 1);

        // Mounted, the logo is copied and the partition unmounted.
        error.clear();
        QVERIFY(importKlLogo(root() + "/package", error));
        QCOMPARE(read(logo()), QByteArray("BM new logo"));
        QVERIFY(error.isEmpty());
    }

    void stepsFail()
    {
        QVERIFY(!importAreaConfig());
        QVERIFY(mainLog().contains("findConfigFile failed"));
        QString package;
        QString error;
        QVERIFY(!findConfigFile(areaDir(), package, error));
        QCOMPARE(error, QString::fromUtf8("未找到区域配置文件"));

        // An empty first path gives its own message, distinct from that of a zip that cannot be
        // unpacked.
        QString unzipped;
        error.clear();
        QVERIFY(!unzipFile("", areaDir() + "/AreaConfig_x.zip", unzipped, error));
        QCOMPARE(error, QString::fromUtf8("找不到U盘,请检查U盘!"));

        write(areaDir() + "/AreaConfig_broken.zip", "not a zip");
        error.clear();
        QVERIFY(!unzipFile(areaDir(), areaDir() + "/AreaConfig_broken.zip", unzipped, error));
        QCOMPARE(error, QString::fromUtf8("解压区域配置文件失败"));
        // Removed so that the import below has only the misnamed package to choose.
        QFile::remove(areaDir() + "/AreaConfig_broken.zip");

        // The top folder must carry the package's name.
        buildPackage("AreaConfig_named", plainRecord(), true, "AreaConfig_other");
        // The zip unpacks to AreaConfig_other, while parsing looks in AreaConfig_named, so the
        // failure shows up in parsing and not in unzipping.
        QVERIFY(!importAreaConfig());
        QVERIFY(mainLog().contains("parseConfig failed"));
        AreaConfig config;
        error.clear();
        QVERIFY(!parseConfig(areaDir() + "/AreaConfig_named", config, error));
        QCOMPARE(error, QString::fromUtf8("未找到区域配置文件"));
        QCOMPARE(read(ini()), QByteArray("[DeviceOption]\nReset=false\n"));
    }
};

MV410_TEST_GUILESS_MAIN(TestAreaConfig)
#include "tst_areaconfig.moc"
