<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>AboutInformationWidget</name>
    <message>
        <source>关于信息</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>仪器名称</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>四通道全自动凝血分析仪 </source>
        <translation>Analizzatore automatico di coagulazione</translation>
    </message>
    <message>
        <source>仪器类型</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Versione software</translation>
    </message>
    <message>
        <source>4G库版本</source>
        <translation>Versione libreria 4G</translation>
    </message>
    <message>
        <source>底层版本</source>
        <translation>Versione dispositivo</translation>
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
        <translation>Preparazione del campione</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipo di campione</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Nome del paziente</translation>
    </message>
    <message>
        <source>①请加入全血至抗凝管刻度线，上下颠倒混匀</source>
        <translation>1. Aggiungere sangue intero fino al segno, quindi mescolare capovolgendo la provetta.</translation>
    </message>
    <message>
        <source>②请加入100μL全血样本</source>
        <translation>2. Aggiungere 100 μL di campione di sangue intero.</translation>
    </message>
</context>
<context>
    <name>AddSampleWidget</name>
    <message>
        <source>样本准备</source>
        <translation>Preparazione del campione</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipo di campione</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Nome del paziente</translation>
    </message>
    <message>
        <source>①请拔掉针头
     排出气泡</source>
        <translation>1. Rimuovere l&apos;ago per espellere le bolle d&apos;aria.</translation>
    </message>
    <message>
        <source>②请在采血后30s内
    悬空滴加足量样本</source>
        <translation>2. Aggiungere il campione a gocce entro 30 secondi dal prelievo.</translation>
    </message>
</context>
<context>
    <name>AdvancedMaintenancePasswordWidget</name>
    <message>
        <source>高级维护</source>
        <translation>Manutenzione avanzata</translation>
    </message>
    <message>
        <source>请输入高级维护密码</source>
        <translation>Inserire la password di manutenzione avanzata.</translation>
    </message>
</context>
<context>
    <name>AdvancedMaintenanceWidget</name>
    <message>
        <source>高级维护</source>
        <translation>Manutenzione avanzata</translation>
    </message>
    <message>
        <source>云服务测试</source>
        <translation>Test cloud</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Ripristino
di fabbrica</translation>
    </message>
    <message>
        <source>屏幕校准</source>
        <translation>Calibrazione
schermo</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Importa dati</translation>
    </message>
    <message>
        <source>底层参数</source>
        <translation>Parametri di base</translation>
    </message>
    <message>
        <source>加热测试</source>
        <translation>Test di
riscaldamento</translation>
    </message>
    <message>
        <source>国际化配置</source>
        <translation>Config. regionale</translation>
    </message>
</context>
<context>
    <name>BootWidget</name>
    <message>
        <source>设备正在初始化，请等待...</source>
        <translation>Inizializzazione in corso, attendere…</translation>
    </message>
</context>
<context>
    <name>CardInfoCheckWidget</name>
    <message>
        <source>检测卡信息校验中</source>
        <translation>Verifica delle informazioni della cartuccia…</translation>
    </message>
</context>
<context>
    <name>CloudServerTestCloudServerWidget</name>
    <message>
        <source>云服务</source>
        <translation>Servizio cloud</translation>
    </message>
    <message>
        <source>服务器</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>正式服务器</source>
        <translation>Server di produzione</translation>
    </message>
    <message>
        <source>测试服务器</source>
        <translation>Server di prova</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Indirizzo del server</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>4G信号</source>
        <translation>Segnale 4G</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvataggio riuscito.</translation>
    </message>
</context>
<context>
    <name>DailyMaintenanceWidget</name>
    <message>
        <source>日常维护</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>质控</source>
        <translation>CQ</translation>
    </message>
    <message>
        <source>自检</source>
        <translation>Autoverifica</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>ExportWidget</name>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>请选择导出数据</source>
        <translation>Selezionare i dati.</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Esporta dati</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source> 测试数据</source>
        <translation>Dati del test</translation>
    </message>
    <message>
        <source> 质控数据</source>
        <translation>Dati CQ</translation>
    </message>
    <message>
        <source> 自检数据</source>
        <translation>Dati di autoverifica</translation>
    </message>
    <message>
        <source> 数据库</source>
        <translation>Database</translation>
    </message>
    <message>
        <source> 日志</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Risultato</translation>
    </message>
</context>
<context>
    <name>ExportingDialog</name>
    <message>
        <source>正在导出</source>
        <translation>Esportazione</translation>
    </message>
    <message>
        <source>正在导出，请稍候...</source>
        <translation>Esportazione in corso, attendere…</translation>
    </message>
</context>
<context>
    <name>HeatTestWidget</name>
    <message>
        <source>加热测试</source>
        <translation>Test di riscaldamento</translation>
    </message>
    <message>
        <source>温控测试</source>
        <translation>Test temp.</translation>
    </message>
    <message>
        <source>准备</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>热学温度</source>
        <translation>Temp. termica</translation>
    </message>
    <message>
        <source>加热中...</source>
        <translation>Riscaldamento...</translation>
    </message>
    <message>
        <source>加热完成</source>
        <translation>Riscaldamento completato.</translation>
    </message>
</context>
<context>
    <name>HeatingWidget</name>
    <message>
        <source>正在加热</source>
        <translation>Riscaldamento in corso.</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>ID campione</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipo di campione</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Nome del paziente</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Specie</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>N. lotto</translation>
    </message>
</context>
<context>
    <name>HospitalInformationWidget</name>
    <message>
        <source>地    址</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>ImportSelectDialog</name>
    <message>
        <source>选择导入类型</source>
        <translation>Selezionare il tipo di importazione</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Importa dati</translation>
    </message>
    <message>
        <source>导入定标</source>
        <translation>Importa calibrazione</translation>
    </message>
    <message>
        <source>请勿断电或插拔U盘</source>
        <translation>Non spegnere né rimuovere l&apos;USB.</translation>
    </message>
</context>
<context>
    <name>ImportingDialog</name>
    <message>
        <source>正在导入</source>
        <translation>Importazione…</translation>
    </message>
    <message>
        <source>请勿断电或插拔U盘</source>
        <translation>Non spegnere né rimuovere l&apos;USB.</translation>
    </message>
</context>
<context>
    <name>InputPidWidget</name>
    <message>
        <source>样本编号</source>
        <translation>ID campione</translation>
    </message>
    <message>
        <source>请输入样本编号</source>
        <translation>Inserire l&apos;ID campione.</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Nome del paziente</translation>
    </message>
    <message>
        <source>宠物性别</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>雄性（已绝育）</source>
        <translation>Maschio (castrato)</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>雌性（已绝育）</source>
        <translation>Femmina (sterilizzata)</translation>
    </message>
    <message>
        <source>宠物年龄</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>周</source>
        <translation>Sett.</translation>
    </message>
    <message>
        <source>天</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>检测项目:</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>样本类型:</source>
        <translation>Tipo di campione</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Specie</translation>
    </message>
    <message>
        <source>请选择动物种类</source>
        <translation>Selezionare la specie.</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>猫</source>
        <translation>Felino</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Canino</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Equino</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>样本编号输入错误，不能全部为0</source>
        <translation>L&apos;ID campione non può essere composto solo da zeri.</translation>
    </message>
</context>
<context>
    <name>InsertCardWidget</name>
    <message>
        <source>请插入检测卡</source>
        <translation>Inserire la cartuccia di test.</translation>
    </message>
    <message>
        <source>*请插入检测卡后采集样本，“滴”声后，插卡成功</source>
        <translation>*Inserire la cartuccia prima di prelevare il campione. L&apos;analizzatore emette un segnale acustico se la cartuccia è inserita correttamente.</translation>
    </message>
</context>
<context>
    <name>InstallCodeThread</name>
    <message>
        <source>找不到U盘,请检查U盘!</source>
        <translation>Unità USB non trovata. Inserirla e riprovare.</translation>
    </message>
    <message>
        <source>未找到定标文件</source>
        <translation>File di calibrazione non trovato.</translation>
    </message>
    <message>
        <source>定标文件名错误</source>
        <translation>Nome del file di calibrazione errato.</translation>
    </message>
    <message>
        <source>导入成功,仪器即将重启</source>
        <translation>Importazione riuscita. Il dispositivo verrà riavviato.</translation>
    </message>
    <message>
        <source>解压定标文件失败</source>
        <translation>Impossibile decomprimere il file di calibrazione.</translation>
    </message>
    <message>
        <source>定标压缩文件错误</source>
        <translation>File di calibrazione compresso errato.</translation>
    </message>
    <message>
        <source>定标文件错误</source>
        <translation>File di calibrazione errato.</translation>
    </message>
    <message>
        <source>数据库操作错误</source>
        <translation>Errore nell&apos;operazione sul database.</translation>
    </message>
    <message>
        <source>定标文件版本低，无法导入</source>
        <translation>Importazione non riuscita: versione del file di calibrazione troppo vecchia.</translation>
    </message>
</context>
<context>
    <name>LisThread</name>
    <message>
        <source>检测结果无效，无法上传LIS</source>
        <translation>Impossibile caricare nel LIS risultati del test non validi.</translation>
    </message>
    <message>
        <source>上传LIS失败</source>
        <translation>Caricamento nel LIS non riuscito</translation>
    </message>
    <message>
        <source>上传LIS成功</source>
        <translation>Caricamento nel LIS riuscito.</translation>
    </message>
</context>
<context>
    <name>ListSettingWidget</name>
    <message>
        <source>LIS设置</source>
        <translation>Impostazioni LIS</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Stato connessione</translation>
    </message>
    <message>
        <source>服务器IP</source>
        <translation>IP del server</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>IP地址无效</source>
        <translation>Indirizzo IP non valido</translation>
    </message>
    <message>
        <source>端口无效</source>
        <translation>Porta non valida</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvataggio riuscito</translation>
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
        <translation>Revisione</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>摄像头已关闭,使用内置二维码</source>
        <translation>Fotocamera spenta: codice integrato</translation>
    </message>
</context>
<context>
    <name>McuParamWidget</name>
    <message>
        <source>底层参数</source>
        <translation>Parametri di base</translation>
    </message>
    <message>
        <source>泵参数</source>
        <translation>Informazioni pompa</translation>
    </message>
    <message>
        <source>LED参数</source>
        <translation>Informazioni LED</translation>
    </message>
    <message>
        <source>泵1周期</source>
        <translation>Ciclo pompa 1</translation>
    </message>
    <message>
        <source>泵2周期</source>
        <translation>Ciclo pompa 2</translation>
    </message>
    <message>
        <source>泵3周期</source>
        <translation>Ciclo pompa 3</translation>
    </message>
    <message>
        <source>泵4周期</source>
        <translation>Ciclo pompa 4</translation>
    </message>
    <message>
        <source>LED1亮度</source>
        <translation>Luminosità LED 1</translation>
    </message>
    <message>
        <source>LED2亮度</source>
        <translation>Luminosità LED 2</translation>
    </message>
    <message>
        <source>LED3亮度</source>
        <translation>Luminosità LED 3</translation>
    </message>
    <message>
        <source>LED4亮度</source>
        <translation>Luminosità LED 4</translation>
    </message>
    <message>
        <source>LED5亮度</source>
        <translation>Luminosità LED 5</translation>
    </message>
    <message>
        <source>LED6亮度</source>
        <translation>Luminosità LED 6</translation>
    </message>
    <message>
        <source>LED7亮度</source>
        <translation>Luminosità LED 7</translation>
    </message>
    <message>
        <source>LED8亮度</source>
        <translation>Luminosità LED 8</translation>
    </message>
    <message>
        <source>LED9亮度</source>
        <translation>Luminosità LED 9</translation>
    </message>
    <message>
        <source>LED10亮度</source>
        <translation>Luminosità LED 10</translation>
    </message>
</context>
<context>
    <name>NewCalendarWidget</name>
    <message>
        <source>开始时间</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>一月</source>
        <translation>Gen</translation>
    </message>
    <message>
        <source>二月</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>三月</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>四月</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>五月</source>
        <translation>Mag</translation>
    </message>
    <message>
        <source>六月</source>
        <translation>Giu</translation>
    </message>
    <message>
        <source>七月</source>
        <translation>Lug</translation>
    </message>
    <message>
        <source>八月</source>
        <translation>Ago</translation>
    </message>
    <message>
        <source>九月</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>十月</source>
        <translation>Ott</translation>
    </message>
    <message>
        <source>十一月</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>十二月</source>
        <translation>Dic</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>周一</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Gio</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sab</translation>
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
        <translation>Modo connessione</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Stato connessione</translation>
    </message>
    <message>
        <source>Orbis地址</source>
        <translation>Indirizzo Orbis</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>IP地址无效</source>
        <translation>Indirizzo IP non valido</translation>
    </message>
    <message>
        <source>端口无效</source>
        <translation>Porta non valida</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvataggio riuscito</translation>
    </message>
</context>
<context>
    <name>PersonaliseWidget</name>
    <message>
        <source>个性化</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>加样提醒</source>
        <translation>Promemoria aggiunta campione</translation>
    </message>
    <message>
        <source>提醒频次</source>
        <translation>Frequenza promemoria</translation>
    </message>
    <message>
        <source>2.5分钟</source>
        <translation>2,5 minuti</translation>
    </message>
    <message>
        <source>5分钟</source>
        <translation>5 minuti</translation>
    </message>
    <message>
        <source>10分钟</source>
        <translation>10 minuti</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>样本编号规则</source>
        <translation>Regole di numerazione dei campioni</translation>
    </message>
    <message>
        <source>样本编号录入方式</source>
        <translation>Inserimento ID campione</translation>
    </message>
    <message>
        <source>自动递增</source>
        <translation>Incremento automatico</translation>
    </message>
    <message>
        <source>手动输入</source>
        <translation>Inserimento manuale</translation>
    </message>
    <message>
        <source>前缀</source>
        <translation>Prefisso</translation>
    </message>
    <message>
        <source>开机后下一个样本编号</source>
        <translation>Nuovo ID campione dopo l&apos;avvio</translation>
    </message>
    <message>
        <source>开机继续关机前的样本编号</source>
        <translation>Continuare dall&apos;ultimo ID campione
 prima dello spegnimento</translation>
    </message>
    <message>
        <source>FIB单位</source>
        <translation>Unità FIB</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Intervallo di riferimento</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Specie</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Limite inf.</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>Limite sup.</translation>
    </message>
</context>
<context>
    <name>QCAddSampleWidget</name>
    <message>
        <source>请加入质控品</source>
        <translation>Aggiungere il materiale di CQ.</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>质控品批号</source>
        <translation>N. lotto CQ</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>N. lotto</translation>
    </message>
</context>
<context>
    <name>QCHeatingWidget</name>
    <message>
        <source>正在加热</source>
        <translation>Riscaldamento in corso.</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>质控品批号</source>
        <translation>N. lotto CQ</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>N. lotto</translation>
    </message>
</context>
<context>
    <name>QCInputInformationWidget</name>
    <message>
        <source>质控设置</source>
        <translation>Impostazioni controllo qualità</translation>
    </message>
    <message>
        <source>质控品批号</source>
        <translation>N. lotto CQ</translation>
    </message>
    <message>
        <source>请输入质控品批号</source>
        <translation>Inserire il numero di lotto CQ.</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>N. lotto</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Limite inferiore</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>Limite superiore</translation>
    </message>
    <message>
        <source>请输入aPTT下限</source>
        <translation>Inserire il limite inferiore aPTT</translation>
    </message>
    <message>
        <source>请输入aPTT上限</source>
        <translation>Inserire il limite superiore aPTT</translation>
    </message>
    <message>
        <source>请输入PT下限</source>
        <translation>Inserire il limite inferiore PT</translation>
    </message>
    <message>
        <source>请输入PT上限</source>
        <translation>Inserire il limite superiore PT</translation>
    </message>
    <message>
        <source>请输入FIB下限</source>
        <translation>Inserire il limite inferiore FIB</translation>
    </message>
    <message>
        <source>请输入FIB上限</source>
        <translation>Inserire il limite superiore FIB</translation>
    </message>
    <message>
        <source>请输入TT下限</source>
        <translation>Inserire il limite inferiore TT</translation>
    </message>
    <message>
        <source>请输入TT上限</source>
        <translation>Inserire il limite superiore TT</translation>
    </message>
    <message>
        <source>上限值必须大于下限值</source>
        <translation>Il limite superiore deve essere maggiore di quello inferiore.</translation>
    </message>
</context>
<context>
    <name>QCQueryWidget</name>
    <message>
        <source>查询</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>凝血一项</source>
        <translation>Pannello 1</translation>
    </message>
    <message>
        <source>凝血二项</source>
        <translation>Pannello 2</translation>
    </message>
    <message>
        <source>凝血四项</source>
        <translation>Pannello 4</translation>
    </message>
</context>
<context>
    <name>QCResultPage</name>
    <message>
        <source>质控结果</source>
        <translation>Risultato CQ</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>质控品批号</source>
        <translation>N. lotto CQ</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>N. lotto</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Ora del test</translation>
    </message>
</context>
<context>
    <name>QCResultWidget</name>
    <message>
        <source>质控</source>
        <translation>CQ</translation>
    </message>
</context>
<context>
    <name>QCTestInsertCardWidget</name>
    <message>
        <source>请插入检测卡</source>
        <translation>Inserire la cartuccia di test.</translation>
    </message>
</context>
<context>
    <name>QCTestingWidget</name>
    <message>
        <source>正在检测</source>
        <translation>Test in corso</translation>
    </message>
</context>
<context>
    <name>QCqueryResultsWidget</name>
    <message>
        <source>查询</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>设备正在升级，请勿断电...</source>
        <translation>Aggiornamento in corso. Non spegnere…</translation>
    </message>
    <message>
        <source>国际日期变更线西</source>
        <translation>Ovest della linea del cambio di data</translation>
    </message>
    <message>
        <source>中途岛，萨摩亚群岛</source>
        <translation>Isole Midway, Isole Samoa</translation>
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
        <translation>Ora del Pacifico (USA e Canada), Tijuana</translation>
    </message>
    <message>
        <source>山地时间(美国和加拿大)</source>
        <translation>Ora delle Montagne Rocciose (USA e Canada)</translation>
    </message>
    <message>
        <source>中部时间(美国和加拿大)，墨西哥城</source>
        <translation>Ora centrale (USA/Canada), Città del Messico</translation>
    </message>
    <message>
        <source>东部时间(美国和加拿大)，波哥大，利马</source>
        <translation>Ora orientale (USA e Canada), Bogotà, Lima</translation>
    </message>
    <message>
        <source>大西洋时间(加拿大)，加拉加斯，拉巴斯</source>
        <translation>Ora dell&apos;Atlantico (Canada), Caracas, La Paz</translation>
    </message>
    <message>
        <source>纽芬兰</source>
        <translation>Terranova</translation>
    </message>
    <message>
        <source>巴西利亚，布宜诺斯艾利斯，乔治敦</source>
        <translation>Brasilia, Buenos Aires, Georgetown</translation>
    </message>
    <message>
        <source>中大西洋</source>
        <translation>Medio Atlantico</translation>
    </message>
    <message>
        <source>亚速尔群岛，佛得角群岛</source>
        <translation>Azzorre, Isole di Capo Verde</translation>
    </message>
    <message>
        <source>都柏林，爱丁堡，伦敦，里斯本</source>
        <translation>Dublino, Edimburgo, Londra, Lisbona</translation>
    </message>
    <message>
        <source>阿姆斯特丹，柏林，罗马，巴黎，马德里</source>
        <translation>Amsterdam, Berlino, Roma, Parigi, Madrid</translation>
    </message>
    <message>
        <source>雅典，伊斯坦布尔，开罗，赫尔辛基</source>
        <translation>Atene, Istanbul, Il Cairo, Helsinki</translation>
    </message>
    <message>
        <source>莫斯科，圣彼得堡，内罗毕，科威特，利雅得</source>
        <translation>Mosca, San Pietroburgo, Nairobi, Riad</translation>
    </message>
    <message>
        <source>德黑兰</source>
        <translation>Teheran</translation>
    </message>
    <message>
        <source>阿布扎比，巴库，马斯喀特，第比利斯</source>
        <translation>Abu Dhabi, Baku, Mascate, Tbilisi</translation>
    </message>
    <message>
        <source>喀布尔</source>
        <translation>Kabul</translation>
    </message>
    <message>
        <source>伊斯兰堡，卡拉奇，塔什干</source>
        <translation>Islamabad, Karachi, Tashkent</translation>
    </message>
    <message>
        <source>钦奈，加尔各答，孟买，新德里</source>
        <translation>Chennai, Calcutta, Mumbai, Nuova Delhi</translation>
    </message>
    <message>
        <source>加德满都</source>
        <translation>Kathmandu</translation>
    </message>
    <message>
        <source>阿拉木图，达卡，新西伯利亚</source>
        <translation>Almaty, Dacca, Novosibirsk</translation>
    </message>
    <message>
        <source>仰光</source>
        <translation>Yangon (Rangoon)</translation>
    </message>
    <message>
        <source>曼谷，河内，雅加达</source>
        <translation>Bangkok, Hanoi, Giacarta</translation>
    </message>
    <message>
        <source>北京，重庆，香港特别行政区，乌鲁木齐</source>
        <translation>Pechino, Chongqing, Hong Kong, Urumqi</translation>
    </message>
    <message>
        <source>东京，首尔，大阪，札幌，雅库茨克</source>
        <translation>Tokyo, Seul, Osaka, Sapporo, Jakutsk</translation>
    </message>
    <message>
        <source>阿德莱德，达尔文</source>
        <translation>Adelaide, Darwin</translation>
    </message>
    <message>
        <source>堪培拉，关岛，墨尔本，悉尼，海参崴</source>
        <translation>Canberra, Melbourne, Sydney, Vladivostok</translation>
    </message>
    <message>
        <source>马加丹，所罗门群岛，新喀里多尼亚</source>
        <translation>Magadan, Isole Salomone, Nuova Caledonia</translation>
    </message>
    <message>
        <source>奥克兰，惠灵顿，斐济，马绍尔群岛</source>
        <translation>Auckland, Wellington, Figi, Isole Marshall</translation>
    </message>
    <message>
        <source>仪器重启中，请稍侯...</source>
        <translation>Riavvio in corso…</translation>
    </message>
    <message>
        <source>未找到区域配置文件</source>
        <translation>File di configurazione regionale non trovato</translation>
    </message>
    <message>
        <source>找不到U盘,请检查U盘!</source>
        <translation>Unità USB non trovata. Inserirla e riprovare.</translation>
    </message>
    <message>
        <source>解压区域配置文件失败</source>
        <translation>Impossibile estrarre il file di configurazione regionale</translation>
    </message>
    <message>
        <source>无法打开配置文件</source>
        <translation>Impossibile aprire il file di configurazione</translation>
    </message>
    <message>
        <source>读取配置文件失败</source>
        <translation>Impossibile leggere il file di configurazione</translation>
    </message>
    <message>
        <source>配置数据解密失败</source>
        <translation>Impossibile decifrare i dati di configurazione</translation>
    </message>
    <message>
        <source>配置文件CRC校验失败</source>
        <translation>Controllo CRC del file di configurazione non riuscito</translation>
    </message>
    <message>
        <source>复制logo文件失败</source>
        <translation>Impossibile copiare il file del logo</translation>
    </message>
    <message>
        <source>凝血平台</source>
        <translation>Piattaforma di coagulazione</translation>
    </message>
    <message>
        <source>抗凝全血</source>
        <translation>Sangue intero citratato</translation>
    </message>
    <message>
        <source>新鲜全血</source>
        <translation>Sangue intero fresco</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Siero</translation>
    </message>
    <message>
        <source>(已保存)</source>
        <translation>(Salvata)</translation>
    </message>
    <message>
        <source>猫</source>
        <translation>Felino</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Canino</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Equino</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>一月</source>
        <translation>Gen</translation>
    </message>
    <message>
        <source>二月</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>三月</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>四月</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>五月</source>
        <translation>Mag</translation>
    </message>
    <message>
        <source>六月</source>
        <translation>Giu</translation>
    </message>
    <message>
        <source>七月</source>
        <translation>Lug</translation>
    </message>
    <message>
        <source>八月</source>
        <translation>Ago</translation>
    </message>
    <message>
        <source>九月</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>十月</source>
        <translation>Ott</translation>
    </message>
    <message>
        <source>十一月</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>十二月</source>
        <translation>Dic</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>犬</source>
        <translation>Canino</translation>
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
        <translation>Maschio</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>已绝育</source>
        <translation>Sterilizzato</translation>
    </message>
    <message>
        <source>雄性(已绝育)</source>
        <translation>Maschio (castrato)</translation>
    </message>
    <message>
        <source>雌性（已绝育）</source>
        <translation>Femmina (sterilizzata)</translation>
    </message>
    <message>
        <source>异常</source>
        <translation>Anomalo</translation>
    </message>
    <message>
        <source>此检测卡已使用或流道压力异常
 请拔卡重试或更换检测卡</source>
        <translation>La cartuccia di test è già stata usata o la pressione del canale è anomala.
Rimuovere e reinserire la cartuccia o sostituirla.</translation>
    </message>
    <message>
        <source>检测卡反射率超出范围
 请拔卡重试或更换检测卡</source>
        <translation>La riflettanza della cartuccia di test è fuori intervallo.
Rimuovere e reinserire la cartuccia o sostituirla.</translation>
    </message>
    <message>
        <source>检测卡校验失败
请拔卡重试或更换检测卡</source>
        <translation>La verifica della cartuccia di test non è riuscita.
Rimuovere e reinserire la cartuccia o sostituirla.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>泵组件电压异常</source>
        <translation>Errore di tensione della pompa.</translation>
    </message>
    <message>
        <source>光学组件采样差值异常</source>
        <translation>Errore del sistema ottico.</translation>
    </message>
    <message>
        <source>开机压力异常</source>
        <translation>Errore di pressione all&apos;avvio</translation>
    </message>
    <message>
        <source>内置二维码解码错误</source>
        <translation>Errore di decodifica del codice integrato</translation>
    </message>
    <message>
        <source>上下位机通讯异常</source>
        <translation>Errore di comunicazione interna del dispositivo.</translation>
    </message>
    <message>
        <source>状态灯通讯异常</source>
        <translation>Errore della spia di stato</translation>
    </message>
    <message>
        <source>加热组件获取温度超出范围</source>
        <translation>Temperatura del riscaldatore fuori intervallo</translation>
    </message>
    <message>
        <source>读取环境参数错误</source>
        <translation>Errore nella lettura dei parametri ambientali</translation>
    </message>
    <message>
        <source>设备正在初始化，请等待...</source>
        <translation>Inizializzazione in corso, attendere…</translation>
    </message>
    <message>
        <source>二维码解析错误
 请拔卡重试或更换检测卡</source>
        <translation>Errore di lettura del codice. Rimuovere e reinserire o sostituire la cartuccia.</translation>
    </message>
    <message>
        <source>此卡为自检卡，请插入检测卡</source>
        <translation>Questa è una cartuccia di autoverifica. Inserire la cartuccia corretta.</translation>
    </message>
    <message>
        <source>检测卡类型错误</source>
        <translation>Tipo di cartuccia errato</translation>
    </message>
    <message>
        <source>检测卡已过期
 请更换有效期内的检测卡</source>
        <translation>Cartuccia scaduta. Sostituire la cartuccia.</translation>
    </message>
    <message>
        <source>当前试剂已过期XX天。
如需继续使用，检测结果将无法保证，请谨慎选择,是否继续?</source>
        <translation>Cartuccia scaduta da XX giorni. I risultati potrebbero non essere affidabili. Continuare?</translation>
    </message>
    <message>
        <source>凝血四项</source>
        <translation>Pannello 4</translation>
    </message>
    <message>
        <source>凝血二项</source>
        <translation>Pannello 2</translation>
    </message>
    <message>
        <source>凝血一项</source>
        <translation>Pannello 1</translation>
    </message>
    <message>
        <source>倒计时</source>
        <translation>conto alla rovescia</translation>
    </message>
    <message>
        <source>加样超时，请拔卡重试或更换检测卡</source>
        <translation>Timeout di caricamento del campione. Rimuovere e reinserire o sostituire la cartuccia.</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>开始检测</source>
        <translation>Avvia test</translation>
    </message>
    <message>
        <source>加热超时，请拔卡重试或联系客服</source>
        <translation>Timeout di riscaldamento. Rimuovere e reinserire la cartuccia o contattare l&apos;assistenza.</translation>
    </message>
    <message>
        <source>算法错误</source>
        <translation>Errore dell&apos;algoritmo</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Interv. di rif.</translation>
    </message>
    <message>
        <source>低      中      高</source>
        <translation>Basso  Normale  Alto</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>请拔出已使用的检测卡</source>
        <translation>Rimuovere la cartuccia usata.</translation>
    </message>
    <message>
        <source>错误代码:</source>
        <translation>Codice di errore:</translation>
    </message>
    <message>
        <source>泵组件实时电压异常</source>
        <translation>Errore della tensione della pompa in tempo reale.</translation>
    </message>
    <message>
        <source>光学组件实时采样异常</source>
        <translation>Errore di campionamento ottico in tempo reale.</translation>
    </message>
    <message>
        <source>压力实时读取异常</source>
        <translation>Errore di lettura della pressione in tempo reale.</translation>
    </message>
    <message>
        <source>样本量不足</source>
        <translation>Campione insufficiente</translation>
    </message>
    <message>
        <source>样本量过多</source>
        <translation>Campione eccessivo</translation>
    </message>
    <message>
        <source>此检测卡已使用过</source>
        <translation>Questa cartuccia di test è già stata usata.</translation>
    </message>
    <message>
        <source>样本已凝固或HCT值超出范围</source>
        <translation>Campione coagulato o HCT fuori intervallo</translation>
    </message>
    <message>
        <source>仪器测试过程中检测卡被拔出</source>
        <translation>La cartuccia è stata rimossa durante il test.</translation>
    </message>
    <message>
        <source>未检测到样本</source>
        <translation>Nessun campione rilevato</translation>
    </message>
    <message>
        <source>检测卡漏气</source>
        <translation>Perdita nella cartuccia di test.</translation>
    </message>
    <message>
        <source>测试流道初始压力异常</source>
        <translation>Errore della pressione iniziale del canale.</translation>
    </message>
    <message>
        <source>检测结果保存失败</source>
        <translation>Impossibile salvare il risultato.</translation>
    </message>
    <message>
        <source>自检记录未能保存：存储空间已满或拒绝写入</source>
        <translation>Impossibile salvare il rapporto di autotest: la memoria è piena o rifiuta la scrittura.</translation>
    </message>
    <message>
        <source>检测已完成，但检测结果未能保存：存储空间已满或拒绝写入</source>
        <translation>Il test è stato misurato, ma non è stato possibile salvare il risultato: la memoria è piena o rifiuta la scrittura.</translation>
    </message>
    <message>
        <source>检测结果已保存，但原始数据文件未能保存：存储空间已满或拒绝写入</source>
        <translation>Il risultato è stato salvato, ma non il suo file di dati grezzi: la memoria è piena o rifiuta la scrittura.</translation>
    </message>
    <message>
        <source>请拔出无效的检测卡</source>
        <translation>Rimuovere la cartuccia non valida.</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>开始时间不能大于结束时间</source>
        <translation>L&apos;ora di inizio deve precedere l&apos;ora di fine.</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>ID camp.</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Ora del test</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>记录不存在</source>
        <translation>Il record non esiste.</translation>
    </message>
    <message>
        <source>选中检测数据后再删除</source>
        <translation>Selezionare i dati del test prima di eliminare.</translation>
    </message>
    <message>
        <source>请确认是否删除</source>
        <translation>Confermare l&apos;eliminazione.</translation>
    </message>
    <message>
        <source>先选择结果再查看详细信息</source>
        <translation>Selezionare prima un risultato per visualizzarne i dettagli.</translation>
    </message>
    <message>
        <source>先选择结果再上传</source>
        <translation>Selezionare i risultati prima del caricamento.</translation>
    </message>
    <message>
        <source>仪器未连接LIS</source>
        <translation>Dispositivo non connesso al LIS.</translation>
    </message>
    <message>
        <source>故障编号</source>
        <translation>Codice guasto</translation>
    </message>
    <message>
        <source>故障描述</source>
        <translation>Descrizione guasto</translation>
    </message>
    <message>
        <source>触发时间</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>自检卡压力值异常</source>
        <translation>Errore del valore di pressione della cartuccia di autotest</translation>
    </message>
    <message>
        <source>自检卡反射值超出范围</source>
        <translation>Errore del valore di riflessione della cartuccia di autotest</translation>
    </message>
    <message>
        <source>自检卡二维码解析错误</source>
        <translation>Errore di lettura del codice QR della cartuccia di autotest</translation>
    </message>
    <message>
        <source>加热组件温升异常</source>
        <translation>Errore di aumento della temperatura del modulo di riscaldamento.</translation>
    </message>
    <message>
        <source>仪器发生故障,请重启仪器清除故障?</source>
        <translation>Si è verificato un errore del dispositivo. Riavviare il dispositivo per eliminare l&apos;errore?</translation>
    </message>
    <message>
        <source>确定要取消自检测试</source>
        <translation>Annullare davvero l&apos;autotest?</translation>
    </message>
    <message>
        <source>请拔出自检卡</source>
        <translation>Rimuovere la cartuccia di autotest.</translation>
    </message>
    <message>
        <source>此卡为检测卡,请插入自检卡</source>
        <translation>È stata inserita una cartuccia di test. Inserire una cartuccia di autotest.</translation>
    </message>
    <message>
        <source>确定要取消检测吗？</source>
        <translation>Annullare davvero il test?</translation>
    </message>
    <message>
        <source>插卡自检</source>
        <translation>Autotest della cartuccia</translation>
    </message>
    <message>
        <source>开机自检</source>
        <translation>Autotest all&apos;avvio</translation>
    </message>
    <message>
        <source>测试自检</source>
        <translation>Autotest durante il test</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Superato</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Non superato</translation>
    </message>
    <message>
        <source>确定要关机？</source>
        <translation>Confermare lo spegnimento?</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvataggio riuscito.</translation>
    </message>
    <message>
        <source>参考范围保存失败</source>
        <translation>Impossibile salvare gli intervalli di riferimento.</translation>
    </message>
    <message>
        <source>确认不保存？</source>
        <translation>Non salvare?</translation>
    </message>
    <message>
        <source>下限或上限输入不能为空</source>
        <translation>Il limite inferiore o superiore non può essere vuoto.</translation>
    </message>
    <message>
        <source>下限不能大于或等于上限</source>
        <translation>Il limite superiore deve essere maggiore del limite inferiore.</translation>
    </message>
    <message>
        <source>下限不能小于XX</source>
        <translation>Il limite inferiore non può essere minore di XX.</translation>
    </message>
    <message>
        <source>上限不能大于XX</source>
        <translation>Il limite superiore non può essere maggiore di XX.</translation>
    </message>
    <message>
        <source>无可用数据</source>
        <translation>Nessun dato disponibile.</translation>
    </message>
    <message>
        <source>导出数据成功</source>
        <translation>Esportazione riuscita</translation>
    </message>
    <message>
        <source>数据导出失败</source>
        <translation>Esportazione non riuscita.</translation>
    </message>
    <message>
        <source>升级失败,请重试</source>
        <translation>Aggiornamento non riuscito. Riprovare.</translation>
    </message>
    <message>
        <source>上次升级的文件无法清除,无法升级</source>
        <translation>Impossibile eliminare i file di un aggiornamento precedente. Aggiornamento non possibile.</translation>
    </message>
    <message>
        <source>仪器存储拒绝了升级包,无法升级</source>
        <translation>La memoria del dispositivo ha rifiutato il file di aggiornamento. Aggiornamento non possibile.</translation>
    </message>
    <message>
        <source>升级未能安装,仪器仍为原版本,下次开机将重试</source>
        <translation>Impossibile installare l&apos;aggiornamento. Il dispositivo mantiene la versione precedente e riproverà al prossimo avvio.</translation>
    </message>
    <message>
        <source>底层升级未完成,下次开机将重试</source>
        <translation>L&apos;aggiornamento del firmware del dispositivo non è stato completato. Verrà ritentato al prossimo avvio.</translation>
    </message>
    <message>
        <source>底层升级失败,请重新升级</source>
        <translation>Aggiornamento del firmware del dispositivo non riuscito. Ripetere l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>升级包错误</source>
        <translation>Errore nel file di aggiornamento.</translation>
    </message>
    <message>
        <source>未发现升级文件</source>
        <translation>File di aggiornamento non trovato.</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>质控结果</source>
        <translation>Risultato CQ</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Eliminazione non riuscita.</translation>
    </message>
    <message>
        <source>质控测试</source>
        <translation>Test CQ</translation>
    </message>
    <message>
        <source>请插入检测卡再进行温控测试</source>
        <translation>Inserire una cartuccia per il test termico.</translation>
    </message>
    <message>
        <source>输入密码错误</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>密码错误次数过多,请%1秒后再试</source>
        <translation>Troppe password errate. Riprovare tra %1 s.</translation>
    </message>
    <message>
        <source>仪器所有数据将被清除，是否继续？</source>
        <translation>Tutti i dati dello strumento saranno cancellati. Continuare?</translation>
    </message>
    <message>
        <source>仪器正在恢复出厂设备，请稍侯...</source>
        <translation>Ripristino delle impostazioni di fabbrica…</translation>
    </message>
    <message>
        <source>确定需要屏幕校准</source>
        <translation>Confermare la calibrazione dello schermo.</translation>
    </message>
    <message>
        <source>导入成功后会覆盖原有数据，是否继续?</source>
        <translation>L&apos;importazione sovrascriverà i dati esistenti. Continuare?</translation>
    </message>
    <message>
        <source>导入成功后会覆盖原有定标，是否继续?</source>
        <translation>L&apos;importazione sovrascriverà la calibrazione esistente. Continuare?</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Importa config.</translation>
    </message>
    <message>
        <source>配置文件导入成功,仪器将自动重启</source>
        <translation>Configurazione importata. Lo strumento verrà riavviato.</translation>
    </message>
    <message>
        <source>正在查找U盘,请稍候...</source>
        <translation>Ricerca dell’unità USB…</translation>
    </message>
    <message>
        <source>U盘容量不足</source>
        <translation>Capacità dell’unità USB insufficiente.</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>正在查找升级包,请稍候...</source>
        <translation>Ricerca del pacchetto di aggiornamento…</translation>
    </message>
    <message>
        <source>升级包版本过低！</source>
        <translation>Versione del file di aggiornamento troppo vecchia.</translation>
    </message>
    <message>
        <source>正在解压升级包,请稍候...</source>
        <translation>Estrazione del pacchetto di aggiornamento...</translation>
    </message>
    <message>
        <source>压缩包解析异常!</source>
        <translation>Errore nel file di aggiornamento.</translation>
    </message>
    <message>
        <source>升级包异常,无法升级</source>
        <translation>Errore nel file di aggiornamento. Impossibile aggiornare.</translation>
    </message>
    <message>
        <source>升级成功，请点击确定按钮重启仪器</source>
        <translation>Aggiornamento riuscito. Fare clic su OK per riavviare il dispositivo.</translation>
    </message>
    <message>
        <source>导入数据不存在</source>
        <translation>Nessun dato da importare.</translation>
    </message>
    <message>
        <source>导入失败</source>
        <translation>Importazione non riuscita.</translation>
    </message>
    <message>
        <source>仪器存储拒绝了导入,导入失败</source>
        <translation>La memoria del dispositivo ha rifiutato l&apos;importazione. Importazione non riuscita.</translation>
    </message>
    <message>
        <source>上次导入的文件无法清除,无法导入</source>
        <translation>Impossibile eliminare i file di un&apos;importazione precedente. Importazione non possibile.</translation>
    </message>
    <message>
        <source>导入成功,仪器即将重启</source>
        <translation>Importazione riuscita. Il dispositivo verrà riavviato.</translation>
    </message>
    <message>
        <source>老化失败:%1分钟未收到采样数据</source>
        <translation>Invecchiamento non riuscito: nessun dato di campionamento da %1 minuti</translation>
    </message>
    <message>
        <source>老化失败:未收到采样数据</source>
        <translation>Invecchiamento non riuscito: nessun dato di campionamento ricevuto</translation>
    </message>
    <message>
        <source>仪器存储空间不足,无法导入</source>
        <translation>Spazio di archiviazione insufficiente sul dispositivo. Importazione impossibile.</translation>
    </message>
</context>
<context>
    <name>QueryWidget</name>
    <message>
        <source>猫</source>
        <translation>Felino</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Canino</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Equino</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>凝血一项</source>
        <translation>Pannello 1</translation>
    </message>
    <message>
        <source>凝血二项</source>
        <translation>Pannello 2</translation>
    </message>
    <message>
        <source>凝血四项</source>
        <translation>Pannello 4</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Specie</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>ID campione</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Ora di fine</translation>
    </message>
</context>
<context>
    <name>RNDWidget</name>
    <message>
        <source>动物类型</source>
        <translation>Tipo di animale</translation>
    </message>
    <message>
        <source>解析二维码错误</source>
        <translation>Errore di analisi del codice QR</translation>
    </message>
    <message>
        <source>输入值无效</source>
        <translation>Valore di ingresso non valido</translation>
    </message>
    <message>
        <source>计算游标失败</source>
        <translation>Calcolo del cursore non riuscito</translation>
    </message>
</context>
<context>
    <name>ResultTableWidget</name>
    <message>
        <source>按键1</source>
        <translation>Pulsante 1</translation>
    </message>
    <message>
        <source>按键2</source>
        <translation>Pulsante 2</translation>
    </message>
    <message>
        <source>按键3</source>
        <translation>Pulsante 3</translation>
    </message>
    <message>
        <source>按键4</source>
        <translation>Pulsante 4</translation>
    </message>
</context>
<context>
    <name>ResultWarningDlg</name>
    <message>
        <source>检测结果超过检测上/下限，请及时关注动物状态！</source>
        <translation>Risultato fuori dall&apos;intervallo di misura. Osservare attentamente le condizioni dell&apos;animale!</translation>
    </message>
    <message>
        <source>注：以下情况也可能导致结果超过检测上/下限</source>
        <translation>Nota: quanto segue può causare risultati fuori intervallo.</translation>
    </message>
    <message>
        <source>1、样本中有气泡或少量凝块；</source>
        <translation>1. Bolle o piccoli coaguli nel campione.</translation>
    </message>
    <message>
        <source>2、检测卡与样本类型不匹配；</source>
        <translation>2. La cartuccia non corrisponde al tipo di campione.</translation>
    </message>
    <message>
        <source>3、抗凝血未按比例制备或充分混匀.</source>
        <translation>3. Sangue anticoagulato non preparato o miscelato correttamente.</translation>
    </message>
</context>
<context>
    <name>SelfCheckFaultWidget</name>
    <message>
        <source>故障信息</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>SelfCheckInsertCardDialog</name>
    <message>
        <source>二维码扫描失败。</source>
        <translation>Scansione del codice QR non riuscita.</translation>
    </message>
    <message>
        <source>1.请先检查自检卡是否插入</source>
        <translation>1.Verificare prima che la cartuccia di autotest 
sia inserita.</translation>
    </message>
    <message>
        <source>2.如果自检卡已插入，点击“继续”</source>
        <translation>2. Se la cartuccia di autotest è inserita, premere Continua.</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SelfCheckInsertCardWidget</name>
    <message>
        <source>请插入自检卡</source>
        <translation>Inserire la cartuccia di autotest.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SelfCheckResultWidget</name>
    <message>
        <source>自检</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>仪器自检</source>
        <translation>Autotest</translation>
    </message>
</context>
<context>
    <name>SelfCheckingWidget</name>
    <message>
        <source>仪器自检</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>插卡模块自检</source>
        <translation>Modulo cartuccia</translation>
    </message>
    <message>
        <source>摄像头自检</source>
        <translation>Modulo fotocamera</translation>
    </message>
    <message>
        <source>加热模块自检</source>
        <translation>Modulo di riscaldamento</translation>
    </message>
    <message>
        <source>光学模块自检</source>
        <translation>Modulo ottico</translation>
    </message>
    <message>
        <source>泵模块自检</source>
        <translation>Modulo pompa</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>网络设置</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Orbis设置</source>
        <translation>Orbis</translation>
    </message>
    <message>
        <source>LIS设置</source>
        <translation>Impostazioni LIS</translation>
    </message>
    <message>
        <source>日常维护</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>高级维护</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>个性化</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>关于信息</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>关机</source>
        <translation>Spegni</translation>
    </message>
</context>
<context>
    <name>StartMainWidget</name>
    <message>
        <source>上一步</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>请选择语言</source>
        <translation>Selezionare una lingua</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Rete wireless</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>网络同步时间</source>
        <translation>Sincronizza ora dalla rete</translation>
    </message>
    <message>
        <source>时区</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>日期格式</source>
        <translation>Formato data</translation>
    </message>
    <message>
        <source>先连接网络再进行下一步</source>
        <translation>Connettersi prima alla rete, poi procedere</translation>
    </message>
</context>
<context>
    <name>SystemSettingWidget</name>
    <message>
        <source>系统设置</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Impostazioni lingua</translation>
    </message>
    <message>
        <source>时区设置</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>时间设置</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>显示亮度</source>
        <translation>Luminosità schermo</translation>
    </message>
    <message>
        <source>提示音量</source>
        <translation>Volume promemoria</translation>
    </message>
    <message>
        <source>加样音量</source>
        <translation>Volume aggiunta campione</translation>
    </message>
    <message>
        <source>键盘音量</source>
        <translation>Volume tastiera</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>时间不能晚于2038-01-01 00:00:00</source>
        <translation>L&apos;ora non può essere successiva al 2038-01-01 00:00:00.</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvataggio riuscito.</translation>
    </message>
    <message>
        <source>时间设置失败</source>
        <translation>Impossibile impostare l&apos;ora.</translation>
    </message>
    <message>
        <source>保存成功,仪器将自动重启</source>
        <translation>Salvataggio riuscito. Lo strumento verrà riavviato.</translation>
    </message>
    <message>
        <source>确认不保存？</source>
        <translation>Non salvare?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SystemTimeWidget</name>
    <message>
        <source>国际化配置</source>
        <translation>Config. regionale</translation>
    </message>
    <message>
        <source>中国大陆</source>
        <translation>Cina continentale</translation>
    </message>
    <message>
        <source>国外</source>
        <translation>Estero</translation>
    </message>
    <message>
        <source>配置编号</source>
        <translation>N. config.</translation>
    </message>
    <message>
        <source>服务器</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>时间同步</source>
        <translation>Sincr. automatica ora</translation>
    </message>
    <message>
        <source>Wi-Fi功能</source>
        <translation>Funzione Wi-Fi</translation>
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
        <translation>Servizi cloud</translation>
    </message>
    <message>
        <source>远程升级</source>
        <translation>Aggiornamento remoto</translation>
    </message>
    <message>
        <source>时序更新</source>
        <translation>Aggiornamento tempi</translation>
    </message>
    <message>
        <source>检测数据上报</source>
        <translation>Invio dati di analisi</translation>
    </message>
</context>
<context>
    <name>TestErrorDetailWidget</name>
    <message>
        <source>检测异常</source>
        <translation>Errore del test</translation>
    </message>
    <message>
        <source>错误代码:</source>
        <translation>Codice di errore:</translation>
    </message>
</context>
<context>
    <name>TestErrorWidget</name>
    <message>
        <source>检测异常</source>
        <translation>Errore del test</translation>
    </message>
    <message>
        <source>错误代码:</source>
        <translation>Codice di errore:</translation>
    </message>
</context>
<context>
    <name>TestResultDetailWidget</name>
    <message>
        <source>检测结果</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipo di campione</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>ID campione</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Nome del paziente</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Specie</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>N. lotto</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Ora del test</translation>
    </message>
    <message>
        <source>注意：检测结果超限，请结合临床症状判断或复检</source>
        <translation>Nota: risultato fuori intervallo. Confermare con i sintomi clinici o ripetere il test.</translation>
    </message>
</context>
<context>
    <name>TestingWidget</name>
    <message>
        <source>正在检测</source>
        <translation>Test in corso</translation>
    </message>
</context>
<context>
    <name>UpgradingDialog</name>
    <message>
        <source>正在升级，请稍侯...</source>
        <translation>Aggiornamento in corso, attendere…</translation>
    </message>
</context>
<context>
    <name>VersionInformationWidget</name>
    <message>
        <source>版本信息</source>
        <translation>Informazioni sulla versione</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Versione software</translation>
    </message>
    <message>
        <source>底层版本</source>
        <translation>Versione dispositivo</translation>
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
        <translation>Funzione Wi-Fi</translation>
    </message>
    <message>
        <source>打开无线网卡</source>
        <translation>Accendi la scheda Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>区域配置：</source>
        <translation>Configurazione regionale: </translation>
    </message>
    <message>
        <source>允许使用无线网络</source>
        <translation>Wi-Fi consentito</translation>
    </message>
    <message>
        <source>不允许使用无线网络</source>
        <translation>Wi-Fi non consentito</translation>
    </message>
</context>
<context>
    <name>WifiPanel</name>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>自动连接</source>
        <translation>Connessione automatica</translation>
    </message>
    <message>
        <source>可用网络</source>
        <translation>Reti disponibili</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>已记住的网络</source>
        <translation>Reti memorizzate</translation>
    </message>
    <message>
        <source>忘记网络</source>
        <translation>Dimentica rete</translation>
    </message>
    <message>
        <source>加密</source>
        <translation>Protetta</translation>
    </message>
    <message>
        <source>正在连接 %1 ...</source>
        <translation>Connessione a %1 ...</translation>
    </message>
    <message>
        <source>已连接 %1</source>
        <translation>Connesso a %1</translation>
    </message>
    <message>
        <source>密码错误，连接 %1 失败</source>
        <translation>Password errata, connessione a %1 non riuscita</translation>
    </message>
    <message>
        <source>无法连接到 %1</source>
        <translation>Impossibile connettersi a %1</translation>
    </message>
    <message>
        <source>无线网络已断开</source>
        <translation>Wi-Fi disconnesso</translation>
    </message>
</context>
<context>
    <name>WiredNetworkWidget</name>
    <message>
        <source>有线网络</source>
        <translation>Rete cablata</translation>
    </message>
    <message>
        <source>自动获取IP地址(DHCP)</source>
        <translation>Ottieni indirizzo IP automaticamente (DHCP)</translation>
    </message>
    <message>
        <source>使用静态IP地址</source>
        <translation>Usa indirizzo IP statico</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Gateway predefinito</translation>
    </message>
    <message>
        <source>切换到无线网络</source>
        <translation>Passa al Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>有线网卡状态：</source>
        <translation>Scheda cablata: </translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connessa</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Non connessa</translation>
    </message>
    <message>
        <source>当前地址：</source>
        <translation>Indirizzo attuale: </translation>
    </message>
    <message>
        <source>  网关：</source>
        <translation>  Gateway: </translation>
    </message>
    <message>
        <source>IP地址格式错误</source>
        <translation>Formato indirizzo IP non valido</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvato correttamente</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Impostazione non riuscita</translation>
    </message>
</context>
<context>
    <name>WirelessNetworkWidget</name>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>切换到有线网络</source>
        <translation>Passa alla rete cablata</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
</context>
</TS>
