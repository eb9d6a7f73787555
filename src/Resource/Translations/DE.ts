<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>AboutInformationWidget</name>
    <message>
        <source>关于信息</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>仪器名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>四通道全自动凝血分析仪 </source>
        <translation>Automatischer Gerinnungsanalysator</translation>
    </message>
    <message>
        <source>仪器类型</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>4G库版本</source>
        <translation>4G-Bibliothek</translation>
    </message>
    <message>
        <source>底层版本</source>
        <translation>Geräteversion</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
</context>
<context>
    <name>AddAntiBloodWidget</name>
    <message>
        <source>样本准备</source>
        <translation>Probenvorbereitung</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Probentyp</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Patientenname</translation>
    </message>
    <message>
        <source>①请加入全血至抗凝管刻度线，上下颠倒混匀</source>
        <translation>1. Vollblut bis zur Markierung einfüllen und durch Umdrehen des Röhrchens mischen.</translation>
    </message>
    <message>
        <source>②请加入100μL全血样本</source>
        <translation>2. 100 μL Vollblutprobe zugeben.</translation>
    </message>
</context>
<context>
    <name>AddSampleWidget</name>
    <message>
        <source>样本准备</source>
        <translation>Probenvorbereitung</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Probentyp</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Patientenname</translation>
    </message>
    <message>
        <source>①请拔掉针头
     排出气泡</source>
        <translation>1. Nadel entfernen und Luftblasen ausstoßen.</translation>
    </message>
    <message>
        <source>②请在采血后30s内
    悬空滴加足量样本</source>
        <translation>2. Probe innerhalb von 30 Sekunden nach der Blutentnahme frei tropfend zugeben.</translation>
    </message>
</context>
<context>
    <name>AdvancedMaintenancePasswordWidget</name>
    <message>
        <source>高级维护</source>
        <translation>Erweiterte Wartung</translation>
    </message>
    <message>
        <source>请输入高级维护密码</source>
        <translation>Passwort für die erweiterte Wartung eingeben.</translation>
    </message>
</context>
<context>
    <name>AdvancedMaintenanceWidget</name>
    <message>
        <source>高级维护</source>
        <translation>Erweiterte Wartung</translation>
    </message>
    <message>
        <source>云服务测试</source>
        <translation>Cloud-Test</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Werks-
einstellungen</translation>
    </message>
    <message>
        <source>屏幕校准</source>
        <translation>Bildschirm-
kalibrierung</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Daten importieren</translation>
    </message>
    <message>
        <source>底层参数</source>
        <translation>Basisparameter</translation>
    </message>
    <message>
        <source>加热测试</source>
        <translation>Heiztest</translation>
    </message>
    <message>
        <source>国际化配置</source>
        <translation>Regionalkonfig.</translation>
    </message>
</context>
<context>
    <name>BootWidget</name>
    <message>
        <source>设备正在初始化，请等待...</source>
        <translation>Gerät wird initialisiert, bitte warten…</translation>
    </message>
</context>
<context>
    <name>CardInfoCheckWidget</name>
    <message>
        <source>检测卡信息校验中</source>
        <translation>Kartuscheninformationen werden geprüft…</translation>
    </message>
</context>
<context>
    <name>CloudServerTestCloudServerWidget</name>
    <message>
        <source>云服务</source>
        <translation>Cloud-Dienst</translation>
    </message>
    <message>
        <source>服务器</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>正式服务器</source>
        <translation>Produktivserver</translation>
    </message>
    <message>
        <source>测试服务器</source>
        <translation>Testserver</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>4G信号</source>
        <translation>4G-Signal</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Erfolgreich gespeichert.</translation>
    </message>
</context>
<context>
    <name>DailyMaintenanceWidget</name>
    <message>
        <source>日常维护</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>质控</source>
        <translation>QK</translation>
    </message>
    <message>
        <source>自检</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>ExportWidget</name>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>请选择导出数据</source>
        <translation>Daten auswählen.</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Daten exportieren</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source> 测试数据</source>
        <translation>Testdaten</translation>
    </message>
    <message>
        <source> 质控数据</source>
        <translation>QK-Daten</translation>
    </message>
    <message>
        <source> 自检数据</source>
        <translation>Selbsttestdaten</translation>
    </message>
    <message>
        <source> 数据库</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source> 日志</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>ExportingDialog</name>
    <message>
        <source>正在导出</source>
        <translation>Export läuft</translation>
    </message>
    <message>
        <source>正在导出，请稍候...</source>
        <translation>Export läuft, bitte warten…</translation>
    </message>
</context>
<context>
    <name>HeatTestWidget</name>
    <message>
        <source>加热测试</source>
        <translation>Heiztest</translation>
    </message>
    <message>
        <source>温控测试</source>
        <translation>Temp.-Test</translation>
    </message>
    <message>
        <source>准备</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>热学温度</source>
        <translation>Heiztemperatur</translation>
    </message>
    <message>
        <source>加热中...</source>
        <translation>Heizen...</translation>
    </message>
    <message>
        <source>加热完成</source>
        <translation>Heizen abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>HeatingWidget</name>
    <message>
        <source>正在加热</source>
        <translation>Aufheizen läuft.</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Probentyp</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Patientenname</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Tierart</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>Chargennr.</translation>
    </message>
</context>
<context>
    <name>HospitalInformationWidget</name>
    <message>
        <source>地    址</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ImportSelectDialog</name>
    <message>
        <source>选择导入类型</source>
        <translation>Importart wählen</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Daten importieren</translation>
    </message>
    <message>
        <source>导入定标</source>
        <translation>Kalibrierung importieren</translation>
    </message>
    <message>
        <source>请勿断电或插拔U盘</source>
        <translation>Nicht ausschalten und USB-Stick nicht entfernen.</translation>
    </message>
</context>
<context>
    <name>ImportingDialog</name>
    <message>
        <source>正在导入</source>
        <translation>Import läuft…</translation>
    </message>
    <message>
        <source>请勿断电或插拔U盘</source>
        <translation>Nicht ausschalten und USB-Stick nicht entfernen.</translation>
    </message>
</context>
<context>
    <name>InputPidWidget</name>
    <message>
        <source>样本编号</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <source>请输入样本编号</source>
        <translation>Proben-ID eingeben.</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Patientenname</translation>
    </message>
    <message>
        <source>宠物性别</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>雄性（已绝育）</source>
        <translation>Männlich (kastriert)</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>雌性（已绝育）</source>
        <translation>Weiblich (kastriert)</translation>
    </message>
    <message>
        <source>宠物年龄</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>周</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>天</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>检测项目:</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>样本类型:</source>
        <translation>Probentyp</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Tierart</translation>
    </message>
    <message>
        <source>请选择动物种类</source>
        <translation>Tierart auswählen.</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>猫</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Hund</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Pferd</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>样本编号输入错误，不能全部为0</source>
        <translation>Die Proben-ID darf nicht nur aus Nullen bestehen.</translation>
    </message>
</context>
<context>
    <name>InsertCardWidget</name>
    <message>
        <source>请插入检测卡</source>
        <translation>Testkartusche einsetzen.</translation>
    </message>
    <message>
        <source>*请插入检测卡后采集样本，“滴”声后，插卡成功</source>
        <translation>*Setzen Sie die Kartusche ein, bevor Sie die Probe entnehmen. Ein Signalton bestätigt das korrekte Einsetzen.</translation>
    </message>
</context>
<context>
    <name>InstallCodeThread</name>
    <message>
        <source>找不到U盘,请检查U盘!</source>
        <translation>USB-Stick nicht gefunden. Bitte einstecken und erneut versuchen.</translation>
    </message>
    <message>
        <source>未找到定标文件</source>
        <translation>Kalibrierdatei nicht gefunden.</translation>
    </message>
    <message>
        <source>定标文件名错误</source>
        <translation>Fehler im Namen der Kalibrierdatei.</translation>
    </message>
    <message>
        <source>导入成功,仪器即将重启</source>
        <translation>Import erfolgreich. Das Gerät wird neu gestartet.</translation>
    </message>
    <message>
        <source>解压定标文件失败</source>
        <translation>Kalibrierdatei konnte nicht entpackt werden.</translation>
    </message>
    <message>
        <source>定标压缩文件错误</source>
        <translation>Fehler in der komprimierten Kalibrierdatei.</translation>
    </message>
    <message>
        <source>定标文件错误</source>
        <translation>Fehler in der Kalibrierdatei.</translation>
    </message>
    <message>
        <source>数据库操作错误</source>
        <translation>Fehler beim Datenbankzugriff.</translation>
    </message>
    <message>
        <source>定标文件版本低，无法导入</source>
        <translation>Import fehlgeschlagen – Version der Kalibrierdatei zu alt.</translation>
    </message>
</context>
<context>
    <name>LisThread</name>
    <message>
        <source>检测结果无效，无法上传LIS</source>
        <translation>Ungültige Testergebnisse konnten nicht an das LIS übertragen werden.</translation>
    </message>
    <message>
        <source>上传LIS失败</source>
        <translation>Übertragung an das LIS fehlgeschlagen</translation>
    </message>
    <message>
        <source>上传LIS成功</source>
        <translation>Übertragung an das LIS erfolgreich.</translation>
    </message>
</context>
<context>
    <name>ListSettingWidget</name>
    <message>
        <source>LIS设置</source>
        <translation>LIS-Einstellungen</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <source>服务器IP</source>
        <translation>Server-IP</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>IP地址无效</source>
        <translation>Ungültige IP-Adresse</translation>
    </message>
    <message>
        <source>端口无效</source>
        <translation>Ungültiger Port</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Erfolgreich gespeichert</translation>
    </message>
</context>
<context>
    <name>MV410</name>
    <message>
        <source>检测</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>回顾</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>摄像头已关闭,使用内置二维码</source>
        <translation>Kamera aus: eingebauter Code</translation>
    </message>
</context>
<context>
    <name>McuParamWidget</name>
    <message>
        <source>底层参数</source>
        <translation>Basisparameter</translation>
    </message>
    <message>
        <source>泵参数</source>
        <translation>Pumpeninformationen</translation>
    </message>
    <message>
        <source>LED参数</source>
        <translation>LED-Informationen</translation>
    </message>
    <message>
        <source>泵1周期</source>
        <translation>Pumpe 1 Zyklus</translation>
    </message>
    <message>
        <source>泵2周期</source>
        <translation>Pumpe 2 Zyklus</translation>
    </message>
    <message>
        <source>泵3周期</source>
        <translation>Pumpe 3 Zyklus</translation>
    </message>
    <message>
        <source>泵4周期</source>
        <translation>Pumpe 4 Zyklus</translation>
    </message>
    <message>
        <source>LED1亮度</source>
        <translation>LED 1 Helligkeit</translation>
    </message>
    <message>
        <source>LED2亮度</source>
        <translation>LED 2 Helligkeit</translation>
    </message>
    <message>
        <source>LED3亮度</source>
        <translation>LED 3 Helligkeit</translation>
    </message>
    <message>
        <source>LED4亮度</source>
        <translation>LED 4 Helligkeit</translation>
    </message>
    <message>
        <source>LED5亮度</source>
        <translation>LED 5 Helligkeit</translation>
    </message>
    <message>
        <source>LED6亮度</source>
        <translation>LED 6 Helligkeit</translation>
    </message>
    <message>
        <source>LED7亮度</source>
        <translation>LED 7 Helligkeit</translation>
    </message>
    <message>
        <source>LED8亮度</source>
        <translation>LED 8 Helligkeit</translation>
    </message>
    <message>
        <source>LED9亮度</source>
        <translation>LED 9 Helligkeit</translation>
    </message>
    <message>
        <source>LED10亮度</source>
        <translation>LED 10 Helligkeit</translation>
    </message>
</context>
<context>
    <name>NewCalendarWidget</name>
    <message>
        <source>开始时间</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>一月</source>
        <translation>Jan.</translation>
    </message>
    <message>
        <source>二月</source>
        <translation>Feb.</translation>
    </message>
    <message>
        <source>三月</source>
        <translation>Mär.</translation>
    </message>
    <message>
        <source>四月</source>
        <translation>Apr.</translation>
    </message>
    <message>
        <source>五月</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>六月</source>
        <translation>Jun.</translation>
    </message>
    <message>
        <source>七月</source>
        <translation>Jul.</translation>
    </message>
    <message>
        <source>八月</source>
        <translation>Aug.</translation>
    </message>
    <message>
        <source>九月</source>
        <translation>Sep.</translation>
    </message>
    <message>
        <source>十月</source>
        <translation>Okt.</translation>
    </message>
    <message>
        <source>十一月</source>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>十二月</source>
        <translation>Dez.</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>So.</translation>
    </message>
    <message>
        <source>周一</source>
        <translation>Mo.</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Di.</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Mi.</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Do.</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Fr.</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sa.</translation>
    </message>
</context>
<context>
    <name>OrbisSettingWidget</name>
    <message>
        <source>Orbis设置</source>
        <translation>Orbis</translation>
    </message>
    <message>
        <source>连接方式</source>
        <translation>Verbindungsart</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <source>Orbis地址</source>
        <translation>Orbis-Adresse</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>IP地址无效</source>
        <translation>Ungültige IP-Adresse</translation>
    </message>
    <message>
        <source>端口无效</source>
        <translation>Ungültiger Port</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Erfolgreich gespeichert</translation>
    </message>
</context>
<context>
    <name>PersonaliseWidget</name>
    <message>
        <source>个性化</source>
        <translation>Präferenzen</translation>
    </message>
    <message>
        <source>加样提醒</source>
        <translation>Erinnerung Probenzugabe</translation>
    </message>
    <message>
        <source>提醒频次</source>
        <translation>Erinnerungsintervall</translation>
    </message>
    <message>
        <source>2.5分钟</source>
        <translation>2,5 Minuten</translation>
    </message>
    <message>
        <source>5分钟</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>10分钟</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>样本编号规则</source>
        <translation>Regeln der Probennummerierung</translation>
    </message>
    <message>
        <source>样本编号录入方式</source>
        <translation>Eingabe der Proben-ID</translation>
    </message>
    <message>
        <source>自动递增</source>
        <translation>Fortlaufend</translation>
    </message>
    <message>
        <source>手动输入</source>
        <translation>Manuelle Eingabe</translation>
    </message>
    <message>
        <source>前缀</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>开机后下一个样本编号</source>
        <translation>Nach dem Start neue Proben-ID</translation>
    </message>
    <message>
        <source>开机继续关机前的样本编号</source>
        <translation>Nach dem Start mit der letzten Proben-ID
 vor dem Ausschalten fortfahren</translation>
    </message>
    <message>
        <source>FIB单位</source>
        <translation>FIB-Einheit</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Referenzbereich</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Tierart</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Untergrenze</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>Obergrenze</translation>
    </message>
</context>
<context>
    <name>QCAddSampleWidget</name>
    <message>
        <source>请加入质控品</source>
        <translation>QK-Material hinzufügen.</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>质控品批号</source>
        <translation>QK-Chargennr.</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>Chargennr.</translation>
    </message>
</context>
<context>
    <name>QCHeatingWidget</name>
    <message>
        <source>正在加热</source>
        <translation>Aufheizen läuft.</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>质控品批号</source>
        <translation>QK-Chargennr.</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>Chargennr.</translation>
    </message>
</context>
<context>
    <name>QCInputInformationWidget</name>
    <message>
        <source>质控设置</source>
        <translation>QK-Einstellungen</translation>
    </message>
    <message>
        <source>质控品批号</source>
        <translation>QK-Chargennr.</translation>
    </message>
    <message>
        <source>请输入质控品批号</source>
        <translation>QK-Chargennummer eingeben.</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>Chargennr.</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Untergrenze</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>Obergrenze</translation>
    </message>
    <message>
        <source>请输入aPTT下限</source>
        <translation>aPTT-Untergrenze eingeben</translation>
    </message>
    <message>
        <source>请输入aPTT上限</source>
        <translation>aPTT-Obergrenze eingeben</translation>
    </message>
    <message>
        <source>请输入PT下限</source>
        <translation>PT-Untergrenze eingeben</translation>
    </message>
    <message>
        <source>请输入PT上限</source>
        <translation>PT-Obergrenze eingeben</translation>
    </message>
    <message>
        <source>请输入FIB下限</source>
        <translation>FIB-Untergrenze eingeben</translation>
    </message>
    <message>
        <source>请输入FIB上限</source>
        <translation>FIB-Obergrenze eingeben</translation>
    </message>
    <message>
        <source>请输入TT下限</source>
        <translation>TT-Untergrenze eingeben</translation>
    </message>
    <message>
        <source>请输入TT上限</source>
        <translation>TT-Obergrenze eingeben</translation>
    </message>
    <message>
        <source>上限值必须大于下限值</source>
        <translation>Die Obergrenze muss größer als die Untergrenze sein.</translation>
    </message>
</context>
<context>
    <name>QCQueryWidget</name>
    <message>
        <source>查询</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>凝血一项</source>
        <translation>Panel 1</translation>
    </message>
    <message>
        <source>凝血二项</source>
        <translation>Panel 2</translation>
    </message>
    <message>
        <source>凝血四项</source>
        <translation>Panel 4</translation>
    </message>
</context>
<context>
    <name>QCResultPage</name>
    <message>
        <source>质控结果</source>
        <translation>QK-Ergebnis</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>质控品批号</source>
        <translation>QK-Chargennr.</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>Chargennr.</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Testzeit</translation>
    </message>
</context>
<context>
    <name>QCResultWidget</name>
    <message>
        <source>质控</source>
        <translation>QK</translation>
    </message>
</context>
<context>
    <name>QCTestInsertCardWidget</name>
    <message>
        <source>请插入检测卡</source>
        <translation>Testkartusche einsetzen.</translation>
    </message>
</context>
<context>
    <name>QCTestingWidget</name>
    <message>
        <source>正在检测</source>
        <translation>Test läuft</translation>
    </message>
</context>
<context>
    <name>QCqueryResultsWidget</name>
    <message>
        <source>查询</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>设备正在升级，请勿断电...</source>
        <translation>Aktualisierung läuft. Nicht ausschalten…</translation>
    </message>
    <message>
        <source>国际日期变更线西</source>
        <translation>Westlich der internationalen Datumsgrenze</translation>
    </message>
    <message>
        <source>中途岛，萨摩亚群岛</source>
        <translation>Midwayinseln, Samoa-Inseln</translation>
    </message>
    <message>
        <source>夏威夷</source>
        <translation>Hawaii</translation>
    </message>
    <message>
        <source>阿拉斯加</source>
        <translation>Alaska</translation>
    </message>
    <message>
        <source>太平洋时间(美国和加拿大)，蒂华纳</source>
        <translation>Pacific Time (USA/Kanada), Tijuana</translation>
    </message>
    <message>
        <source>山地时间(美国和加拿大)</source>
        <translation>Mountain Time (USA/Kanada)</translation>
    </message>
    <message>
        <source>中部时间(美国和加拿大)，墨西哥城</source>
        <translation>Central Time (USA/Kanada), Mexiko-Stadt</translation>
    </message>
    <message>
        <source>东部时间(美国和加拿大)，波哥大，利马</source>
        <translation>Eastern Time (USA/Kanada), Bogotá, Lima</translation>
    </message>
    <message>
        <source>大西洋时间(加拿大)，加拉加斯，拉巴斯</source>
        <translation>Atlantic Time (Kanada), Caracas, La Paz</translation>
    </message>
    <message>
        <source>纽芬兰</source>
        <translation>Neufundland</translation>
    </message>
    <message>
        <source>巴西利亚，布宜诺斯艾利斯，乔治敦</source>
        <translation>Brasília, Buenos Aires, Georgetown</translation>
    </message>
    <message>
        <source>中大西洋</source>
        <translation>Mittelatlantik</translation>
    </message>
    <message>
        <source>亚速尔群岛，佛得角群岛</source>
        <translation>Azoren, Kapverdische Inseln</translation>
    </message>
    <message>
        <source>都柏林，爱丁堡，伦敦，里斯本</source>
        <translation>Dublin, Edinburgh, London, Lissabon</translation>
    </message>
    <message>
        <source>阿姆斯特丹，柏林，罗马，巴黎，马德里</source>
        <translation>Amsterdam, Berlin, Rom, Paris, Madrid</translation>
    </message>
    <message>
        <source>雅典，伊斯坦布尔，开罗，赫尔辛基</source>
        <translation>Athen, Istanbul, Kairo, Helsinki</translation>
    </message>
    <message>
        <source>莫斯科，圣彼得堡，内罗毕，科威特，利雅得</source>
        <translation>Moskau, St. Petersburg, Nairobi, Riad</translation>
    </message>
    <message>
        <source>德黑兰</source>
        <translation>Teheran</translation>
    </message>
    <message>
        <source>阿布扎比，巴库，马斯喀特，第比利斯</source>
        <translation>Abu Dhabi, Baku, Maskat, Tiflis</translation>
    </message>
    <message>
        <source>喀布尔</source>
        <translation>Kabul</translation>
    </message>
    <message>
        <source>伊斯兰堡，卡拉奇，塔什干</source>
        <translation>Islamabad, Karatschi, Taschkent</translation>
    </message>
    <message>
        <source>钦奈，加尔各答，孟买，新德里</source>
        <translation>Chennai, Kolkata, Mumbai, Neu-Delhi</translation>
    </message>
    <message>
        <source>加德满都</source>
        <translation>Kathmandu</translation>
    </message>
    <message>
        <source>阿拉木图，达卡，新西伯利亚</source>
        <translation>Almaty, Dhaka, Nowosibirsk</translation>
    </message>
    <message>
        <source>仰光</source>
        <translation>Yangon (Rangun)</translation>
    </message>
    <message>
        <source>曼谷，河内，雅加达</source>
        <translation>Bangkok, Hanoi, Jakarta</translation>
    </message>
    <message>
        <source>北京，重庆，香港特别行政区，乌鲁木齐</source>
        <translation>Peking, Chongqing, Hongkong, Ürümqi</translation>
    </message>
    <message>
        <source>东京，首尔，大阪，札幌，雅库茨克</source>
        <translation>Tokio, Seoul, Osaka, Sapporo, Jakutsk</translation>
    </message>
    <message>
        <source>阿德莱德，达尔文</source>
        <translation>Adelaide, Darwin</translation>
    </message>
    <message>
        <source>堪培拉，关岛，墨尔本，悉尼，海参崴</source>
        <translation>Canberra, Melbourne, Sydney, Wladiwostok</translation>
    </message>
    <message>
        <source>马加丹，所罗门群岛，新喀里多尼亚</source>
        <translation>Magadan, Salomonen, Neukaledonien</translation>
    </message>
    <message>
        <source>奥克兰，惠灵顿，斐济，马绍尔群岛</source>
        <translation>Auckland, Wellington, Fidschi, Marshallinseln</translation>
    </message>
    <message>
        <source>仪器重启中，请稍侯...</source>
        <translation>Neustart…</translation>
    </message>
    <message>
        <source>未找到区域配置文件</source>
        <translation>Regionale Konfigurationsdatei nicht gefunden</translation>
    </message>
    <message>
        <source>找不到U盘,请检查U盘!</source>
        <translation>USB-Stick nicht gefunden. Bitte einstecken und erneut versuchen.</translation>
    </message>
    <message>
        <source>解压区域配置文件失败</source>
        <translation>Regionale Konfigurationsdatei konnte nicht entpackt werden</translation>
    </message>
    <message>
        <source>无法打开配置文件</source>
        <translation>Konfigurationsdatei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>读取配置文件失败</source>
        <translation>Konfigurationsdatei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>配置数据解密失败</source>
        <translation>Konfigurationsdaten konnten nicht entschlüsselt werden</translation>
    </message>
    <message>
        <source>配置文件CRC校验失败</source>
        <translation>CRC-Prüfung der Konfigurationsdatei fehlgeschlagen</translation>
    </message>
    <message>
        <source>复制logo文件失败</source>
        <translation>Logodatei konnte nicht kopiert werden</translation>
    </message>
    <message>
        <source>凝血平台</source>
        <translation>Gerinnungsplattform</translation>
    </message>
    <message>
        <source>抗凝全血</source>
        <translation>Citrat-Vollblut</translation>
    </message>
    <message>
        <source>新鲜全血</source>
        <translation>Frisches Vollblut</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Serum</translation>
    </message>
    <message>
        <source>(已保存)</source>
        <translation>(Gespeichert)</translation>
    </message>
    <message>
        <source>猫</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Hund</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Pferd</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>一月</source>
        <translation>Jan.</translation>
    </message>
    <message>
        <source>二月</source>
        <translation>Feb.</translation>
    </message>
    <message>
        <source>三月</source>
        <translation>Mär.</translation>
    </message>
    <message>
        <source>四月</source>
        <translation>Apr.</translation>
    </message>
    <message>
        <source>五月</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>六月</source>
        <translation>Jun.</translation>
    </message>
    <message>
        <source>七月</source>
        <translation>Jul.</translation>
    </message>
    <message>
        <source>八月</source>
        <translation>Aug.</translation>
    </message>
    <message>
        <source>九月</source>
        <translation>Sep.</translation>
    </message>
    <message>
        <source>十月</source>
        <translation>Okt.</translation>
    </message>
    <message>
        <source>十一月</source>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>十二月</source>
        <translation>Dez.</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>犬</source>
        <translation>Hund</translation>
    </message>
    <message>
        <source>活化部分凝血活酶时间</source>
        <translation>aPTT</translation>
    </message>
    <message>
        <source>凝血酶原时间</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>纤维蛋白原</source>
        <translation>FIB</translation>
    </message>
    <message>
        <source>凝血酶时间</source>
        <translation>TT</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>已绝育</source>
        <translation>kastriert</translation>
    </message>
    <message>
        <source>雄性(已绝育)</source>
        <translation>Männlich (kastriert)</translation>
    </message>
    <message>
        <source>雌性（已绝育）</source>
        <translation>Weiblich (kastriert)</translation>
    </message>
    <message>
        <source>异常</source>
        <translation>Abnormal</translation>
    </message>
    <message>
        <source>此检测卡已使用或流道压力异常
 请拔卡重试或更换检测卡</source>
        <translation>Die Testkartusche wurde bereits verwendet oder der Kanaldruck ist abnormal.
Kartusche entfernen und wieder einsetzen oder ersetzen.</translation>
    </message>
    <message>
        <source>检测卡反射率超出范围
 请拔卡重试或更换检测卡</source>
        <translation>Die Reflexion der Testkartusche liegt außerhalb des zulässigen Bereichs.
Kartusche entfernen und wieder einsetzen oder ersetzen.</translation>
    </message>
    <message>
        <source>检测卡校验失败
请拔卡重试或更换检测卡</source>
        <translation>Die Prüfung der Testkartusche ist fehlgeschlagen.
Kartusche entfernen und wieder einsetzen oder ersetzen.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>泵组件电压异常</source>
        <translation>Fehler der Pumpenspannung.</translation>
    </message>
    <message>
        <source>光学组件采样差值异常</source>
        <translation>Fehler des optischen Systems.</translation>
    </message>
    <message>
        <source>开机压力异常</source>
        <translation>Druckfehler beim Start</translation>
    </message>
    <message>
        <source>内置二维码解码错误</source>
        <translation>Fehler beim Dekodieren des eingebauten Codes</translation>
    </message>
    <message>
        <source>上下位机通讯异常</source>
        <translation>Interner Kommunikationsfehler des Geräts.</translation>
    </message>
    <message>
        <source>状态灯通讯异常</source>
        <translation>Fehler der Statusleuchte</translation>
    </message>
    <message>
        <source>加热组件获取温度超出范围</source>
        <translation>Heiztemperatur außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>读取环境参数错误</source>
        <translation>Fehler beim Lesen der Umgebungsparameter</translation>
    </message>
    <message>
        <source>设备正在初始化，请等待...</source>
        <translation>Gerät wird initialisiert, bitte warten…</translation>
    </message>
    <message>
        <source>二维码解析错误
 请拔卡重试或更换检测卡</source>
        <translation>Fehler beim Lesen des Codes. Kartusche entnehmen und neu einsetzen oder ersetzen.</translation>
    </message>
    <message>
        <source>此卡为自检卡，请插入检测卡</source>
        <translation>Dies ist eine Selbsttestkartusche. Bitte die richtige Kartusche einsetzen.</translation>
    </message>
    <message>
        <source>检测卡类型错误</source>
        <translation>Falscher Kartuschentyp</translation>
    </message>
    <message>
        <source>检测卡已过期
 请更换有效期内的检测卡</source>
        <translation>Kartusche abgelaufen. Kartusche ersetzen.</translation>
    </message>
    <message>
        <source>当前试剂已过期XX天。
如需继续使用，检测结果将无法保证，请谨慎选择,是否继续?</source>
        <translation>Kartusche seit XX Tagen abgelaufen. Die Ergebnisse sind möglicherweise unzuverlässig. Fortfahren?</translation>
    </message>
    <message>
        <source>凝血四项</source>
        <translation>Panel 4</translation>
    </message>
    <message>
        <source>凝血二项</source>
        <translation>Panel 2</translation>
    </message>
    <message>
        <source>凝血一项</source>
        <translation>Panel 1</translation>
    </message>
    <message>
        <source>倒计时</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>加样超时，请拔卡重试或更换检测卡</source>
        <translation>Zeitüberschreitung bei der Probenzugabe. Kartusche entfernen und erneut einsetzen oder ersetzen.</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>开始检测</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>加热超时，请拔卡重试或联系客服</source>
        <translation>Zeitüberschreitung beim Aufheizen. Kartusche entfernen und erneut einsetzen oder den Kundendienst kontaktieren.</translation>
    </message>
    <message>
        <source>算法错误</source>
        <translation>Algorithmusfehler</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Referenzbereich</translation>
    </message>
    <message>
        <source>低      中      高</source>
        <translation>Niedrig  Normal  Hoch</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>请拔出已使用的检测卡</source>
        <translation>Entfernen Sie die benutzte Kartusche.</translation>
    </message>
    <message>
        <source>错误代码:</source>
        <translation>Fehlercode:</translation>
    </message>
    <message>
        <source>泵组件实时电压异常</source>
        <translation>Echtzeitfehler der Pumpenspannung.</translation>
    </message>
    <message>
        <source>光学组件实时采样异常</source>
        <translation>Echtzeitfehler der optischen Messung.</translation>
    </message>
    <message>
        <source>压力实时读取异常</source>
        <translation>Echtzeitfehler der Druckmessung.</translation>
    </message>
    <message>
        <source>样本量不足</source>
        <translation>Zu wenig Probe</translation>
    </message>
    <message>
        <source>样本量过多</source>
        <translation>Zu viel Probe</translation>
    </message>
    <message>
        <source>此检测卡已使用过</source>
        <translation>Diese Testkartusche wurde bereits verwendet.</translation>
    </message>
    <message>
        <source>样本已凝固或HCT值超出范围</source>
        <translation>Probe geronnen oder HKT außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>仪器测试过程中检测卡被拔出</source>
        <translation>Die Testkartusche wurde während des Tests entfernt.</translation>
    </message>
    <message>
        <source>未检测到样本</source>
        <translation>Keine Probe erkannt</translation>
    </message>
    <message>
        <source>检测卡漏气</source>
        <translation>Testkartusche undicht.</translation>
    </message>
    <message>
        <source>测试流道初始压力异常</source>
        <translation>Fehler des Anfangsdrucks im Kanal.</translation>
    </message>
    <message>
        <source>检测结果保存失败</source>
        <translation>Das Testergebnis konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>自检记录未能保存：存储空间已满或拒绝写入</source>
        <translation>Der Selbsttestbericht konnte nicht gespeichert werden: Der Speicher ist voll oder verweigert das Schreiben.</translation>
    </message>
    <message>
        <source>检测已完成，但检测结果未能保存：存储空间已满或拒绝写入</source>
        <translation>Der Test wurde gemessen, aber das Ergebnis konnte nicht gespeichert werden: Der Speicher ist voll oder verweigert das Schreiben.</translation>
    </message>
    <message>
        <source>检测结果已保存，但原始数据文件未能保存：存储空间已满或拒绝写入</source>
        <translation>Das Ergebnis wurde gespeichert, die Rohdatendatei jedoch nicht: Der Speicher ist voll oder verweigert das Schreiben.</translation>
    </message>
    <message>
        <source>请拔出无效的检测卡</source>
        <translation>Entfernen Sie die ungültige Kartusche.</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>开始时间不能大于结束时间</source>
        <translation>Die Startzeit muss vor der Endzeit liegen.</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Testzeit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>记录不存在</source>
        <translation>Der Datensatz existiert nicht.</translation>
    </message>
    <message>
        <source>选中检测数据后再删除</source>
        <translation>Wählen Sie vor dem Löschen Testdaten aus.</translation>
    </message>
    <message>
        <source>请确认是否删除</source>
        <translation>Löschen bestätigen.</translation>
    </message>
    <message>
        <source>先选择结果再查看详细信息</source>
        <translation>Wählen Sie zuerst ein Ergebnis aus, um die Details anzuzeigen.</translation>
    </message>
    <message>
        <source>先选择结果再上传</source>
        <translation>Wählen Sie vor dem Hochladen Ergebnisse aus.</translation>
    </message>
    <message>
        <source>仪器未连接LIS</source>
        <translation>Gerät nicht mit dem LIS verbunden.</translation>
    </message>
    <message>
        <source>故障编号</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <source>故障描述</source>
        <translation>Fehlerbeschreibung</translation>
    </message>
    <message>
        <source>触发时间</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>自检卡压力值异常</source>
        <translation>Druckwert der Selbsttestkartusche fehlerhaft</translation>
    </message>
    <message>
        <source>自检卡反射值超出范围</source>
        <translation>Reflexionswert der Selbsttestkartusche fehlerhaft</translation>
    </message>
    <message>
        <source>自检卡二维码解析错误</source>
        <translation>Fehler beim Lesen des QR-Codes der Selbsttestkartusche</translation>
    </message>
    <message>
        <source>加热组件温升异常</source>
        <translation>Fehler beim Temperaturanstieg des Heizmoduls.</translation>
    </message>
    <message>
        <source>仪器发生故障,请重启仪器清除故障?</source>
        <translation>Gerätefehler aufgetreten. Gerät neu starten, um den Fehler zu beheben?</translation>
    </message>
    <message>
        <source>确定要取消自检测试</source>
        <translation>Möchten Sie den Selbsttest wirklich abbrechen?</translation>
    </message>
    <message>
        <source>请拔出自检卡</source>
        <translation>Selbsttestkartusche entfernen.</translation>
    </message>
    <message>
        <source>此卡为检测卡,请插入自检卡</source>
        <translation>Sie haben eine Testkartusche eingesetzt. Setzen Sie eine Selbsttestkartusche ein.</translation>
    </message>
    <message>
        <source>确定要取消检测吗？</source>
        <translation>Möchten Sie den Test wirklich abbrechen?</translation>
    </message>
    <message>
        <source>插卡自检</source>
        <translation>Selbsttest der Kartusche</translation>
    </message>
    <message>
        <source>开机自检</source>
        <translation>Selbsttest beim Einschalten</translation>
    </message>
    <message>
        <source>测试自检</source>
        <translation>Selbsttest während des Tests</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Nicht bestanden</translation>
    </message>
    <message>
        <source>确定要关机？</source>
        <translation>Herunterfahren bestätigen?</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>参考范围保存失败</source>
        <translation>Die Referenzbereiche konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>确认不保存？</source>
        <translation>Nicht speichern?</translation>
    </message>
    <message>
        <source>下限或上限输入不能为空</source>
        <translation>Unter- oder Obergrenze darf nicht leer sein.</translation>
    </message>
    <message>
        <source>下限不能大于或等于上限</source>
        <translation>Die Obergrenze muss größer als die Untergrenze sein.</translation>
    </message>
    <message>
        <source>下限不能小于XX</source>
        <translation>Die Untergrenze darf nicht kleiner als XX sein.</translation>
    </message>
    <message>
        <source>上限不能大于XX</source>
        <translation>Die Obergrenze darf nicht größer als XX sein.</translation>
    </message>
    <message>
        <source>无可用数据</source>
        <translation>Keine Daten verfügbar.</translation>
    </message>
    <message>
        <source>导出数据成功</source>
        <translation>Export erfolgreich</translation>
    </message>
    <message>
        <source>数据导出失败</source>
        <translation>Export fehlgeschlagen.</translation>
    </message>
    <message>
        <source>升级失败,请重试</source>
        <translation>Aktualisierung fehlgeschlagen. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>上次升级的文件无法清除,无法升级</source>
        <translation>Dateien einer früheren Aktualisierung lassen sich nicht entfernen. Aktualisierung nicht möglich.</translation>
    </message>
    <message>
        <source>仪器存储拒绝了升级包,无法升级</source>
        <translation>Der Gerätespeicher hat die Aktualisierungsdatei verweigert. Aktualisierung nicht möglich.</translation>
    </message>
    <message>
        <source>升级未能安装,仪器仍为原版本,下次开机将重试</source>
        <translation>Die Aktualisierung konnte nicht installiert werden. Das Gerät behält die bisherige Version und versucht es beim nächsten Start erneut.</translation>
    </message>
    <message>
        <source>底层升级未完成,下次开机将重试</source>
        <translation>Die Aktualisierung der Gerätefirmware wurde nicht abgeschlossen. Sie wird beim nächsten Start erneut versucht.</translation>
    </message>
    <message>
        <source>底层升级失败,请重新升级</source>
        <translation>Die Aktualisierung der Gerätefirmware ist fehlgeschlagen. Bitte erneut aktualisieren.</translation>
    </message>
    <message>
        <source>升级包错误</source>
        <translation>Fehler in der Aktualisierungsdatei.</translation>
    </message>
    <message>
        <source>未发现升级文件</source>
        <translation>Aktualisierungsdatei nicht gefunden.</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>质控结果</source>
        <translation>QK-Ergebnis</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Löschen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>质控测试</source>
        <translation>QK-Test</translation>
    </message>
    <message>
        <source>请插入检测卡再进行温控测试</source>
        <translation>Für den Temperaturtest eine Testkartusche einsetzen.</translation>
    </message>
    <message>
        <source>输入密码错误</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>密码错误次数过多,请%1秒后再试</source>
        <translation>Zu viele falsche Passwörter. In %1 s erneut versuchen.</translation>
    </message>
    <message>
        <source>仪器所有数据将被清除，是否继续？</source>
        <translation>Alle Daten des Geräts werden gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>仪器正在恢复出厂设备，请稍侯...</source>
        <translation>Werkseinstellungen werden wiederhergestellt…</translation>
    </message>
    <message>
        <source>确定需要屏幕校准</source>
        <translation>Bildschirmkalibrierung bestätigen.</translation>
    </message>
    <message>
        <source>导入成功后会覆盖原有数据，是否继续?</source>
        <translation>Der Import überschreibt die vorhandenen Daten. Fortfahren?</translation>
    </message>
    <message>
        <source>导入成功后会覆盖原有定标，是否继续?</source>
        <translation>Der Import überschreibt die vorhandene Kalibrierung. Fortfahren?</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Konfig. import.</translation>
    </message>
    <message>
        <source>配置文件导入成功,仪器将自动重启</source>
        <translation>Konfiguration importiert. Das Gerät startet neu.</translation>
    </message>
    <message>
        <source>正在查找U盘,请稍候...</source>
        <translation>USB-Laufwerk wird gesucht…</translation>
    </message>
    <message>
        <source>U盘容量不足</source>
        <translation>Speicherplatz auf dem USB-Laufwerk reicht nicht aus.</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>正在查找升级包,请稍候...</source>
        <translation>Aktualisierungspaket wird gesucht…</translation>
    </message>
    <message>
        <source>升级包版本过低！</source>
        <translation>Version der Aktualisierungsdatei zu alt.</translation>
    </message>
    <message>
        <source>正在解压升级包,请稍候...</source>
        <translation>Aktualisierungspaket wird entpackt...</translation>
    </message>
    <message>
        <source>压缩包解析异常!</source>
        <translation>Fehler in der Aktualisierungsdatei.</translation>
    </message>
    <message>
        <source>升级包异常,无法升级</source>
        <translation>Fehler in der Aktualisierungsdatei. Aktualisierung nicht möglich.</translation>
    </message>
    <message>
        <source>升级成功，请点击确定按钮重启仪器</source>
        <translation>Aktualisierung erfolgreich. Zum Neustart des Geräts auf OK klicken.</translation>
    </message>
    <message>
        <source>导入数据不存在</source>
        <translation>Keine Importdaten vorhanden.</translation>
    </message>
    <message>
        <source>导入失败</source>
        <translation>Import fehlgeschlagen.</translation>
    </message>
    <message>
        <source>仪器存储拒绝了导入,导入失败</source>
        <translation>Der Gerätespeicher hat den Import verweigert. Import fehlgeschlagen.</translation>
    </message>
    <message>
        <source>上次导入的文件无法清除,无法导入</source>
        <translation>Dateien eines früheren Imports lassen sich nicht entfernen. Import nicht möglich.</translation>
    </message>
    <message>
        <source>导入成功,仪器即将重启</source>
        <translation>Import erfolgreich. Das Gerät wird neu gestartet.</translation>
    </message>
    <message>
        <source>老化失败:%1分钟未收到采样数据</source>
        <translation>Alterungstest fehlgeschlagen: seit %1 Minuten keine Messdaten</translation>
    </message>
    <message>
        <source>老化失败:未收到采样数据</source>
        <translation>Alterungstest fehlgeschlagen: keine Messdaten empfangen</translation>
    </message>
    <message>
        <source>仪器存储空间不足,无法导入</source>
        <translation>Nicht genügend Speicherplatz auf dem Gerät. Import nicht möglich.</translation>
    </message>
</context>
<context>
    <name>QueryWidget</name>
    <message>
        <source>猫</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Hund</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Pferd</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>凝血一项</source>
        <translation>Panel 1</translation>
    </message>
    <message>
        <source>凝血二项</source>
        <translation>Panel 2</translation>
    </message>
    <message>
        <source>凝血四项</source>
        <translation>Panel 4</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Tierart</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Endzeit</translation>
    </message>
</context>
<context>
    <name>RNDWidget</name>
    <message>
        <source>动物类型</source>
        <translation>Tierart</translation>
    </message>
    <message>
        <source>解析二维码错误</source>
        <translation>Fehler beim Lesen des QR-Codes</translation>
    </message>
    <message>
        <source>输入值无效</source>
        <translation>Ungültiger Eingabewert</translation>
    </message>
    <message>
        <source>计算游标失败</source>
        <translation>Schiebereglerposition konnte nicht berechnet werden</translation>
    </message>
</context>
<context>
    <name>ResultTableWidget</name>
    <message>
        <source>按键1</source>
        <translation>Taste 1</translation>
    </message>
    <message>
        <source>按键2</source>
        <translation>Taste 2</translation>
    </message>
    <message>
        <source>按键3</source>
        <translation>Taste 3</translation>
    </message>
    <message>
        <source>按键4</source>
        <translation>Taste 4</translation>
    </message>
</context>
<context>
    <name>ResultWarningDlg</name>
    <message>
        <source>检测结果超过检测上/下限，请及时关注动物状态！</source>
        <translation>Ergebnis außerhalb des Messbereichs. Bitte den Zustand des Tieres genau beobachten!</translation>
    </message>
    <message>
        <source>注：以下情况也可能导致结果超过检测上/下限</source>
        <translation>Hinweis: Folgendes kann Ergebnisse außerhalb des Bereichs verursachen.</translation>
    </message>
    <message>
        <source>1、样本中有气泡或少量凝块；</source>
        <translation>1. Blasen oder kleine Gerinnsel in der Probe.</translation>
    </message>
    <message>
        <source>2、检测卡与样本类型不匹配；</source>
        <translation>2. Kartusche passt nicht zum Probentyp.</translation>
    </message>
    <message>
        <source>3、抗凝血未按比例制备或充分混匀.</source>
        <translation>3. Antikoaguliertes Blut nicht korrekt vorbereitet oder gemischt.</translation>
    </message>
</context>
<context>
    <name>SelfCheckFaultWidget</name>
    <message>
        <source>故障信息</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>SelfCheckInsertCardDialog</name>
    <message>
        <source>二维码扫描失败。</source>
        <translation>QR-Code-Scan fehlgeschlagen.</translation>
    </message>
    <message>
        <source>1.请先检查自检卡是否插入</source>
        <translation>1.Prüfen Sie zuerst, ob die Selbsttestkartusche 
eingesetzt ist.</translation>
    </message>
    <message>
        <source>2.如果自检卡已插入，点击“继续”</source>
        <translation>2. Wenn die Selbsttestkartusche eingesetzt ist, tippen Sie auf Weiter.</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SelfCheckInsertCardWidget</name>
    <message>
        <source>请插入自检卡</source>
        <translation>Selbsttestkartusche einsetzen.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SelfCheckResultWidget</name>
    <message>
        <source>自检</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>仪器自检</source>
        <translation>Selbsttest</translation>
    </message>
</context>
<context>
    <name>SelfCheckingWidget</name>
    <message>
        <source>仪器自检</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>插卡模块自检</source>
        <translation>Kartuschenmodul</translation>
    </message>
    <message>
        <source>摄像头自检</source>
        <translation>Kameramodul</translation>
    </message>
    <message>
        <source>加热模块自检</source>
        <translation>Heizmodul</translation>
    </message>
    <message>
        <source>光学模块自检</source>
        <translation>Optikmodul</translation>
    </message>
    <message>
        <source>泵模块自检</source>
        <translation>Pumpenmodul</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>网络设置</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Orbis设置</source>
        <translation>Orbis</translation>
    </message>
    <message>
        <source>LIS设置</source>
        <translation>LIS-Einstellungen</translation>
    </message>
    <message>
        <source>日常维护</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>高级维护</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>System</translation>
    </message>
    <message>
        <source>个性化</source>
        <translation>Präferenzen</translation>
    </message>
    <message>
        <source>关于信息</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>关机</source>
        <translation>Herunterfahren</translation>
    </message>
</context>
<context>
    <name>StartMainWidget</name>
    <message>
        <source>上一步</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>请选择语言</source>
        <translation>Bitte Sprache wählen</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>网络同步时间</source>
        <translation>Zeit über Netzwerk synchronisieren</translation>
    </message>
    <message>
        <source>时区</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>日期格式</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>先连接网络再进行下一步</source>
        <translation>Bitte zuerst mit dem Netzwerk verbinden, dann fortfahren</translation>
    </message>
</context>
<context>
    <name>SystemSettingWidget</name>
    <message>
        <source>系统设置</source>
        <translation>System</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Spracheinstellungen</translation>
    </message>
    <message>
        <source>时区设置</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>时间设置</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>显示亮度</source>
        <translation>Bildschirmhelligkeit</translation>
    </message>
    <message>
        <source>提示音量</source>
        <translation>Hinweislautstärke</translation>
    </message>
    <message>
        <source>加样音量</source>
        <translation>Lautstärke Probenzugabe</translation>
    </message>
    <message>
        <source>键盘音量</source>
        <translation>Tastaturlautstärke</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>时间不能晚于2038-01-01 00:00:00</source>
        <translation>Die Zeit darf nicht nach dem 2038-01-01 00:00:00 liegen.</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>时间设置失败</source>
        <translation>Die Zeit konnte nicht eingestellt werden.</translation>
    </message>
    <message>
        <source>保存成功,仪器将自动重启</source>
        <translation>Erfolgreich gespeichert. Das Gerät startet neu.</translation>
    </message>
    <message>
        <source>确认不保存？</source>
        <translation>Nicht speichern?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SystemTimeWidget</name>
    <message>
        <source>国际化配置</source>
        <translation>Regionalkonfig.</translation>
    </message>
    <message>
        <source>中国大陆</source>
        <translation>Festland China</translation>
    </message>
    <message>
        <source>国外</source>
        <translation>Ausland</translation>
    </message>
    <message>
        <source>配置编号</source>
        <translation>Konfig.-Nr.</translation>
    </message>
    <message>
        <source>服务器</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>时间同步</source>
        <translation>Autom. Zeitabgleich</translation>
    </message>
    <message>
        <source>Wi-Fi功能</source>
        <translation>WLAN-Funktion</translation>
    </message>
    <message>
        <source>Orbis功能</source>
        <translation>Orbis</translation>
    </message>
    <message>
        <source>Lis功能</source>
        <translation>LIS</translation>
    </message>
    <message>
        <source>云平台业务</source>
        <translation>Cloud-Dienste</translation>
    </message>
    <message>
        <source>远程升级</source>
        <translation>Fern-Update</translation>
    </message>
    <message>
        <source>时序更新</source>
        <translation>Zeitplan-Update</translation>
    </message>
    <message>
        <source>检测数据上报</source>
        <translation>Upload der Messdaten</translation>
    </message>
</context>
<context>
    <name>TestErrorDetailWidget</name>
    <message>
        <source>检测异常</source>
        <translation>Testfehler</translation>
    </message>
    <message>
        <source>错误代码:</source>
        <translation>Fehlercode:</translation>
    </message>
</context>
<context>
    <name>TestErrorWidget</name>
    <message>
        <source>检测异常</source>
        <translation>Testfehler</translation>
    </message>
    <message>
        <source>错误代码:</source>
        <translation>Fehlercode:</translation>
    </message>
</context>
<context>
    <name>TestResultDetailWidget</name>
    <message>
        <source>检测结果</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Probentyp</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Patientenname</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Tierart</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>Chargen-Nr.</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Testzeit</translation>
    </message>
    <message>
        <source>注意：检测结果超限，请结合临床症状判断或复检</source>
        <translation>Hinweis: Testergebnis außerhalb des Bereichs. Bitte mit klinischen Symptomen abgleichen oder erneut testen.</translation>
    </message>
</context>
<context>
    <name>TestingWidget</name>
    <message>
        <source>正在检测</source>
        <translation>Test läuft</translation>
    </message>
</context>
<context>
    <name>UpgradingDialog</name>
    <message>
        <source>正在升级，请稍侯...</source>
        <translation>Aktualisierung läuft, bitte warten…</translation>
    </message>
</context>
<context>
    <name>VersionInformationWidget</name>
    <message>
        <source>版本信息</source>
        <translation>Versionsinformationen</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>底层版本</source>
        <translation>Geräteversion</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
</context>
<context>
    <name>WifiConfigWigdet</name>
    <message>
        <source>无线网络功能</source>
        <translation>WLAN-Funktion</translation>
    </message>
    <message>
        <source>打开无线网卡</source>
        <translation>WLAN-Karte einschalten</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>区域配置：</source>
        <translation>Regionale Konfiguration: </translation>
    </message>
    <message>
        <source>允许使用无线网络</source>
        <translation>WLAN erlaubt</translation>
    </message>
    <message>
        <source>不允许使用无线网络</source>
        <translation>WLAN nicht erlaubt</translation>
    </message>
</context>
<context>
    <name>WifiPanel</name>
    <message>
        <source>无线网络</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>自动连接</source>
        <translation>Automatisch verbinden</translation>
    </message>
    <message>
        <source>可用网络</source>
        <translation>Verfügbare Netzwerke</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>已记住的网络</source>
        <translation>Gespeicherte Netzwerke</translation>
    </message>
    <message>
        <source>忘记网络</source>
        <translation>Netzwerk entfernen</translation>
    </message>
    <message>
        <source>加密</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>正在连接 %1 ...</source>
        <translation>Verbindung mit %1 ...</translation>
    </message>
    <message>
        <source>已连接 %1</source>
        <translation>Verbunden mit %1</translation>
    </message>
    <message>
        <source>密码错误，连接 %1 失败</source>
        <translation>Falsches Passwort, Verbindung mit %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>无法连接到 %1</source>
        <translation>Verbindung mit %1 nicht möglich</translation>
    </message>
    <message>
        <source>无线网络已断开</source>
        <translation>WLAN getrennt</translation>
    </message>
</context>
<context>
    <name>WiredNetworkWidget</name>
    <message>
        <source>有线网络</source>
        <translation>Kabelnetzwerk</translation>
    </message>
    <message>
        <source>自动获取IP地址(DHCP)</source>
        <translation>IP-Adresse automatisch beziehen (DHCP)</translation>
    </message>
    <message>
        <source>使用静态IP地址</source>
        <translation>Statische IP-Adresse verwenden</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Standardgateway</translation>
    </message>
    <message>
        <source>切换到无线网络</source>
        <translation>Zu WLAN wechseln</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>有线网卡状态：</source>
        <translation>Kabelnetzkarte: </translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>当前地址：</source>
        <translation>Aktuelle Adresse: </translation>
    </message>
    <message>
        <source>  网关：</source>
        <translation>  Gateway: </translation>
    </message>
    <message>
        <source>IP地址格式错误</source>
        <translation>Ungültiges IP-Adressformat</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Einstellung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>WirelessNetworkWidget</name>
    <message>
        <source>无线网络</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>切换到有线网络</source>
        <translation>Zum Kabelnetzwerk wechseln</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
</context>
</TS>
