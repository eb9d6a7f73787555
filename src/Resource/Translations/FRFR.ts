<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>AboutInformationWidget</name>
    <message>
        <source>关于信息</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>仪器名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>四通道全自动凝血分析仪 </source>
        <translation>Analyseur de coagulation automatisé</translation>
    </message>
    <message>
        <source>仪器类型</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>4G库版本</source>
        <translation>Version bibl. 4G</translation>
    </message>
    <message>
        <source>底层版本</source>
        <translation>Version de l&apos;appareil</translation>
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
        <translation>Préparation de l&apos;échantillon</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Type d&apos;échantillon</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Nom du patient</translation>
    </message>
    <message>
        <source>①请加入全血至抗凝管刻度线，上下颠倒混匀</source>
        <translation>1. Ajoutez le sang total jusqu&apos;au trait, puis mélangez en retournant le tube.</translation>
    </message>
    <message>
        <source>②请加入100μL全血样本</source>
        <translation>2. Ajoutez 100 μL d&apos;échantillon de sang total.</translation>
    </message>
</context>
<context>
    <name>AddSampleWidget</name>
    <message>
        <source>样本准备</source>
        <translation>Préparation de l&apos;échantillon</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Type d&apos;échantillon</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Nom du patient</translation>
    </message>
    <message>
        <source>①请拔掉针头
     排出气泡</source>
        <translation>1. Retirez l&apos;aiguille pour expulser les bulles d&apos;air.</translation>
    </message>
    <message>
        <source>②请在采血后30s内
    悬空滴加足量样本</source>
        <translation>2. Ajoutez l&apos;échantillon goutte à goutte dans les 30 secondes suivant le prélèvement.</translation>
    </message>
</context>
<context>
    <name>AdvancedMaintenancePasswordWidget</name>
    <message>
        <source>高级维护</source>
        <translation>Maintenance avancée</translation>
    </message>
    <message>
        <source>请输入高级维护密码</source>
        <translation>Saisissez le mot de passe de maintenance avancée.</translation>
    </message>
</context>
<context>
    <name>AdvancedMaintenanceWidget</name>
    <message>
        <source>高级维护</source>
        <translation>Maintenance avancée</translation>
    </message>
    <message>
        <source>云服务测试</source>
        <translation>Test du cloud</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Réglages
d&apos;usine</translation>
    </message>
    <message>
        <source>屏幕校准</source>
        <translation>Étalonnage
de l&apos;écran</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Importer
les données</translation>
    </message>
    <message>
        <source>底层参数</source>
        <translation>Paramètres
de base</translation>
    </message>
    <message>
        <source>加热测试</source>
        <translation>Test de chauffage</translation>
    </message>
    <message>
        <source>国际化配置</source>
        <translation>Config. régionale</translation>
    </message>
</context>
<context>
    <name>BootWidget</name>
    <message>
        <source>设备正在初始化，请等待...</source>
        <translation>Initialisation en cours, veuillez patienter…</translation>
    </message>
</context>
<context>
    <name>CardInfoCheckWidget</name>
    <message>
        <source>检测卡信息校验中</source>
        <translation>Vérification des informations de la cartouche…</translation>
    </message>
</context>
<context>
    <name>CloudServerTestCloudServerWidget</name>
    <message>
        <source>云服务</source>
        <translation>Service cloud</translation>
    </message>
    <message>
        <source>服务器</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>正式服务器</source>
        <translation>Serveur de production</translation>
    </message>
    <message>
        <source>测试服务器</source>
        <translation>Serveur de test</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>4G信号</source>
        <translation>Signal 4G</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistrement réussi.</translation>
    </message>
</context>
<context>
    <name>DailyMaintenanceWidget</name>
    <message>
        <source>日常维护</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>质控</source>
        <translation>CQ</translation>
    </message>
    <message>
        <source>自检</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Mise à niveau</translation>
    </message>
</context>
<context>
    <name>ExportWidget</name>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>请选择导出数据</source>
        <translation>Sélectionnez les données.</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Exporter les données</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source> 测试数据</source>
        <translation>Données de test</translation>
    </message>
    <message>
        <source> 质控数据</source>
        <translation>Données CQ</translation>
    </message>
    <message>
        <source> 自检数据</source>
        <translation>Données d’autovérification</translation>
    </message>
    <message>
        <source> 数据库</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source> 日志</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>ExportingDialog</name>
    <message>
        <source>正在导出</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>正在导出，请稍候...</source>
        <translation>Exportation en cours, veuillez patienter…</translation>
    </message>
</context>
<context>
    <name>HeatTestWidget</name>
    <message>
        <source>加热测试</source>
        <translation>Test de chauffage</translation>
    </message>
    <message>
        <source>温控测试</source>
        <translation>Test de temp.</translation>
    </message>
    <message>
        <source>准备</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>热学温度</source>
        <translation>Temp. thermique</translation>
    </message>
    <message>
        <source>加热中...</source>
        <translation>Chauffage...</translation>
    </message>
    <message>
        <source>加热完成</source>
        <translation>Chauffage terminé.</translation>
    </message>
</context>
<context>
    <name>HeatingWidget</name>
    <message>
        <source>正在加热</source>
        <translation>Chauffage en cours.</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>ID de l&apos;échantillon</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Type d&apos;échantillon</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Nom du patient</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>N° de lot</translation>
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
        <translation>Retour</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>ImportSelectDialog</name>
    <message>
        <source>选择导入类型</source>
        <translation>Choisir le type d&apos;importation</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Importer les données</translation>
    </message>
    <message>
        <source>导入定标</source>
        <translation>Importer l&apos;étalonnage</translation>
    </message>
    <message>
        <source>请勿断电或插拔U盘</source>
        <translation>Ne pas éteindre ni retirer la clé USB.</translation>
    </message>
</context>
<context>
    <name>ImportingDialog</name>
    <message>
        <source>正在导入</source>
        <translation>Importation…</translation>
    </message>
    <message>
        <source>请勿断电或插拔U盘</source>
        <translation>Ne pas éteindre ni retirer la clé USB.</translation>
    </message>
</context>
<context>
    <name>InputPidWidget</name>
    <message>
        <source>样本编号</source>
        <translation>ID de l&apos;échantillon</translation>
    </message>
    <message>
        <source>请输入样本编号</source>
        <translation>Saisissez l&apos;ID de l&apos;échantillon.</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Nom du patient</translation>
    </message>
    <message>
        <source>宠物性别</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Mâle</translation>
    </message>
    <message>
        <source>雄性（已绝育）</source>
        <translation>Mâle (castré)</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Femelle</translation>
    </message>
    <message>
        <source>雌性（已绝育）</source>
        <translation>Femelle (stérilisée)</translation>
    </message>
    <message>
        <source>宠物年龄</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>An</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>周</source>
        <translation>Sem.</translation>
    </message>
    <message>
        <source>天</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>检测项目:</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>样本类型:</source>
        <translation>Type d&apos;échantillon</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <source>请选择动物种类</source>
        <translation>Sélectionnez l&apos;espèce.</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>猫</source>
        <translation>Félin</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Canin</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Équin</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>样本编号输入错误，不能全部为0</source>
        <translation>L&apos;ID de l&apos;échantillon ne peut pas être composé uniquement de zéros.</translation>
    </message>
</context>
<context>
    <name>InsertCardWidget</name>
    <message>
        <source>请插入检测卡</source>
        <translation>Insérez la cartouche de test.</translation>
    </message>
    <message>
        <source>*请插入检测卡后采集样本，“滴”声后，插卡成功</source>
        <translation>*Insérez la cartouche avant de prélever l&apos;échantillon. L&apos;analyseur émet un bip si la cartouche est bien insérée.</translation>
    </message>
</context>
<context>
    <name>InstallCodeThread</name>
    <message>
        <source>找不到U盘,请检查U盘!</source>
        <translation>Clé USB introuvable. Insérez-la et réessayez.</translation>
    </message>
    <message>
        <source>未找到定标文件</source>
        <translation>Fichier d&apos;étalonnage introuvable.</translation>
    </message>
    <message>
        <source>定标文件名错误</source>
        <translation>Nom du fichier d&apos;étalonnage incorrect.</translation>
    </message>
    <message>
        <source>导入成功,仪器即将重启</source>
        <translation>Importation réussie. L&apos;appareil va redémarrer.</translation>
    </message>
    <message>
        <source>解压定标文件失败</source>
        <translation>Échec de la décompression du fichier d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>定标压缩文件错误</source>
        <translation>Fichier d&apos;étalonnage compressé incorrect.</translation>
    </message>
    <message>
        <source>定标文件错误</source>
        <translation>Fichier d&apos;étalonnage incorrect.</translation>
    </message>
    <message>
        <source>数据库操作错误</source>
        <translation>Erreur d&apos;accès à la base de données.</translation>
    </message>
    <message>
        <source>定标文件版本低，无法导入</source>
        <translation>Échec de l&apos;importation : version du fichier d&apos;étalonnage trop ancienne.</translation>
    </message>
</context>
<context>
    <name>LisThread</name>
    <message>
        <source>检测结果无效，无法上传LIS</source>
        <translation>Les résultats de test non valides n&apos;ont pas pu être envoyés au LIS.</translation>
    </message>
    <message>
        <source>上传LIS失败</source>
        <translation>Échec de l&apos;envoi au LIS</translation>
    </message>
    <message>
        <source>上传LIS成功</source>
        <translation>Envoi au LIS réussi.</translation>
    </message>
</context>
<context>
    <name>ListSettingWidget</name>
    <message>
        <source>LIS设置</source>
        <translation>Paramètres LIS</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>État de la connexion</translation>
    </message>
    <message>
        <source>服务器IP</source>
        <translation>IP du serveur</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>IP地址无效</source>
        <translation>Adresse IP non valide</translation>
    </message>
    <message>
        <source>端口无效</source>
        <translation>Port non valide</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistré avec succès</translation>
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
        <translation>Résultats</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>摄像头已关闭,使用内置二维码</source>
        <translation>Caméra éteinte : code intégré</translation>
    </message>
</context>
<context>
    <name>McuParamWidget</name>
    <message>
        <source>底层参数</source>
        <translation>Paramètres de base</translation>
    </message>
    <message>
        <source>泵参数</source>
        <translation>Informations sur la pompe</translation>
    </message>
    <message>
        <source>LED参数</source>
        <translation>Informations sur les LED</translation>
    </message>
    <message>
        <source>泵1周期</source>
        <translation>Cycle pompe 1</translation>
    </message>
    <message>
        <source>泵2周期</source>
        <translation>Cycle pompe 2</translation>
    </message>
    <message>
        <source>泵3周期</source>
        <translation>Cycle pompe 3</translation>
    </message>
    <message>
        <source>泵4周期</source>
        <translation>Cycle pompe 4</translation>
    </message>
    <message>
        <source>LED1亮度</source>
        <translation>Luminosité LED 1</translation>
    </message>
    <message>
        <source>LED2亮度</source>
        <translation>Luminosité LED 2</translation>
    </message>
    <message>
        <source>LED3亮度</source>
        <translation>Luminosité LED 3</translation>
    </message>
    <message>
        <source>LED4亮度</source>
        <translation>Luminosité LED 4</translation>
    </message>
    <message>
        <source>LED5亮度</source>
        <translation>Luminosité LED 5</translation>
    </message>
    <message>
        <source>LED6亮度</source>
        <translation>Luminosité LED 6</translation>
    </message>
    <message>
        <source>LED7亮度</source>
        <translation>Luminosité LED 7</translation>
    </message>
    <message>
        <source>LED8亮度</source>
        <translation>Luminosité LED 8</translation>
    </message>
    <message>
        <source>LED9亮度</source>
        <translation>Luminosité LED 9</translation>
    </message>
    <message>
        <source>LED10亮度</source>
        <translation>Luminosité LED 10</translation>
    </message>
</context>
<context>
    <name>NewCalendarWidget</name>
    <message>
        <source>开始时间</source>
        <translation>Heure Début</translation>
    </message>
    <message>
        <source>一月</source>
        <translation>Jan.</translation>
    </message>
    <message>
        <source>二月</source>
        <translation>Fév.</translation>
    </message>
    <message>
        <source>三月</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>四月</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>五月</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>六月</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>七月</source>
        <translation>Juil.</translation>
    </message>
    <message>
        <source>八月</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>九月</source>
        <translation>Sept.</translation>
    </message>
    <message>
        <source>十月</source>
        <translation>Oct.</translation>
    </message>
    <message>
        <source>十一月</source>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>十二月</source>
        <translation>Déc.</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Dim.</translation>
    </message>
    <message>
        <source>周一</source>
        <translation>Lun.</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Mar.</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Mer.</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Jeu.</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Ven.</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sam.</translation>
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
        <translation>Mode de connexion</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>État de la connexion</translation>
    </message>
    <message>
        <source>Orbis地址</source>
        <translation>Adresse d&apos;Orbis</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>IP地址无效</source>
        <translation>Adresse IP invalide</translation>
    </message>
    <message>
        <source>端口无效</source>
        <translation>Port invalide</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistré avec succès</translation>
    </message>
</context>
<context>
    <name>PersonaliseWidget</name>
    <message>
        <source>个性化</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>加样提醒</source>
        <translation>Rappel d&apos;ajout d&apos;échantillon</translation>
    </message>
    <message>
        <source>提醒频次</source>
        <translation>Fréquence du rappel</translation>
    </message>
    <message>
        <source>2.5分钟</source>
        <translation>2,5 minutes</translation>
    </message>
    <message>
        <source>5分钟</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>10分钟</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>样本编号规则</source>
        <translation>Règles de numérotation des échantillons</translation>
    </message>
    <message>
        <source>样本编号录入方式</source>
        <translation>Saisie de l&apos;ID</translation>
    </message>
    <message>
        <source>自动递增</source>
        <translation>Incrément auto</translation>
    </message>
    <message>
        <source>手动输入</source>
        <translation>Saisie manuelle</translation>
    </message>
    <message>
        <source>前缀</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>开机后下一个样本编号</source>
        <translation>Nouvel ID d&apos;échantillon après le démarrage</translation>
    </message>
    <message>
        <source>开机继续关机前的样本编号</source>
        <translation>Poursuivre à partir du dernier ID d&apos;échantillon
 avant l&apos;arrêt</translation>
    </message>
    <message>
        <source>FIB单位</source>
        <translation>Unité FIB</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Plage de référence</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Espèce</translation>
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
        <translation>Ajoutez le matériel de CQ.</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>质控品批号</source>
        <translation>N° de lot CQ</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>N° de lot</translation>
    </message>
</context>
<context>
    <name>QCHeatingWidget</name>
    <message>
        <source>正在加热</source>
        <translation>Chauffage en cours.</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>质控品批号</source>
        <translation>N° de lot CQ</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>N° de lot</translation>
    </message>
</context>
<context>
    <name>QCInputInformationWidget</name>
    <message>
        <source>质控设置</source>
        <translation>Paramètres du contrôle qualité</translation>
    </message>
    <message>
        <source>质控品批号</source>
        <translation>N° de lot CQ</translation>
    </message>
    <message>
        <source>请输入质控品批号</source>
        <translation>Saisissez le n° de lot CQ.</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>N° de lot</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Limite inférieure</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>Limite supérieure</translation>
    </message>
    <message>
        <source>请输入aPTT下限</source>
        <translation>Saisissez la limite inférieure aPTT</translation>
    </message>
    <message>
        <source>请输入aPTT上限</source>
        <translation>Saisissez la limite supérieure aPTT</translation>
    </message>
    <message>
        <source>请输入PT下限</source>
        <translation>Saisissez la limite inférieure PT</translation>
    </message>
    <message>
        <source>请输入PT上限</source>
        <translation>Saisissez la limite supérieure PT</translation>
    </message>
    <message>
        <source>请输入FIB下限</source>
        <translation>Saisissez la limite inférieure FIB</translation>
    </message>
    <message>
        <source>请输入FIB上限</source>
        <translation>Saisissez la limite supérieure FIB</translation>
    </message>
    <message>
        <source>请输入TT下限</source>
        <translation>Saisissez la limite inférieure TT</translation>
    </message>
    <message>
        <source>请输入TT上限</source>
        <translation>Saisissez la limite supérieure TT</translation>
    </message>
    <message>
        <source>上限值必须大于下限值</source>
        <translation>La limite supérieure doit être supérieure à la limite inférieure.</translation>
    </message>
</context>
<context>
    <name>QCQueryWidget</name>
    <message>
        <source>查询</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Heure Début</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Heure Fin</translation>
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
        <translation>Résultat CQ</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>质控品批号</source>
        <translation>N° de lot CQ</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>N° de lot</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Heure du test</translation>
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
        <translation>Insérez la cartouche de test.</translation>
    </message>
</context>
<context>
    <name>QCTestingWidget</name>
    <message>
        <source>正在检测</source>
        <translation>Test en cours</translation>
    </message>
</context>
<context>
    <name>QCqueryResultsWidget</name>
    <message>
        <source>查询</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>设备正在升级，请勿断电...</source>
        <translation>Mise à jour en cours. Ne pas éteindre…</translation>
    </message>
    <message>
        <source>国际日期变更线西</source>
        <translation>Ouest de la ligne de changement de date</translation>
    </message>
    <message>
        <source>中途岛，萨摩亚群岛</source>
        <translation>Îles Midway, Îles Samoa</translation>
    </message>
    <message>
        <source>夏威夷</source>
        <translation>Hawaï</translation>
    </message>
    <message>
        <source>阿拉斯加</source>
        <translation>Alaska</translation>
    </message>
    <message>
        <source>太平洋时间(美国和加拿大)，蒂华纳</source>
        <translation>Pacifique (É.-U. et Canada), Tijuana</translation>
    </message>
    <message>
        <source>山地时间(美国和加拿大)</source>
        <translation>Rocheuses (É.-U. et Canada)</translation>
    </message>
    <message>
        <source>中部时间(美国和加拿大)，墨西哥城</source>
        <translation>Centre (É.-U. et Canada), Mexico</translation>
    </message>
    <message>
        <source>东部时间(美国和加拿大)，波哥大，利马</source>
        <translation>Est (É.-U. et Canada), Bogota, Lima</translation>
    </message>
    <message>
        <source>大西洋时间(加拿大)，加拉加斯，拉巴斯</source>
        <translation>Atlantique (Canada), Caracas, La Paz</translation>
    </message>
    <message>
        <source>纽芬兰</source>
        <translation>Terre-Neuve</translation>
    </message>
    <message>
        <source>巴西利亚，布宜诺斯艾利斯，乔治敦</source>
        <translation>Brasilia, Buenos Aires, Georgetown</translation>
    </message>
    <message>
        <source>中大西洋</source>
        <translation>Atlantique central</translation>
    </message>
    <message>
        <source>亚速尔群岛，佛得角群岛</source>
        <translation>Açores, Îles du Cap-Vert</translation>
    </message>
    <message>
        <source>都柏林，爱丁堡，伦敦，里斯本</source>
        <translation>Dublin, Édimbourg, Londres, Lisbonne</translation>
    </message>
    <message>
        <source>阿姆斯特丹，柏林，罗马，巴黎，马德里</source>
        <translation>Amsterdam, Berlin, Rome, Paris, Madrid</translation>
    </message>
    <message>
        <source>雅典，伊斯坦布尔，开罗，赫尔辛基</source>
        <translation>Athènes, Istanbul, Le Caire, Helsinki</translation>
    </message>
    <message>
        <source>莫斯科，圣彼得堡，内罗毕，科威特，利雅得</source>
        <translation>Moscou, Saint-Pétersbourg, Nairobi, Riyad</translation>
    </message>
    <message>
        <source>德黑兰</source>
        <translation>Téhéran</translation>
    </message>
    <message>
        <source>阿布扎比，巴库，马斯喀特，第比利斯</source>
        <translation>Abou Dabi, Bakou, Mascate, Tbilissi</translation>
    </message>
    <message>
        <source>喀布尔</source>
        <translation>Kaboul</translation>
    </message>
    <message>
        <source>伊斯兰堡，卡拉奇，塔什干</source>
        <translation>Islamabad, Karachi, Tachkent</translation>
    </message>
    <message>
        <source>钦奈，加尔各答，孟买，新德里</source>
        <translation>Chennai, Calcutta, Bombay, New Delhi</translation>
    </message>
    <message>
        <source>加德满都</source>
        <translation>Katmandou</translation>
    </message>
    <message>
        <source>阿拉木图，达卡，新西伯利亚</source>
        <translation>Almaty, Dacca, Novossibirsk</translation>
    </message>
    <message>
        <source>仰光</source>
        <translation>Yangon (Rangoun)</translation>
    </message>
    <message>
        <source>曼谷，河内，雅加达</source>
        <translation>Bangkok, Hanoï, Jakarta</translation>
    </message>
    <message>
        <source>北京，重庆，香港特别行政区，乌鲁木齐</source>
        <translation>Pékin, Chongqing, Hong Kong, Urumqi</translation>
    </message>
    <message>
        <source>东京，首尔，大阪，札幌，雅库茨克</source>
        <translation>Tokyo, Séoul, Osaka, Sapporo, Iakoutsk</translation>
    </message>
    <message>
        <source>阿德莱德，达尔文</source>
        <translation>Adélaïde, Darwin</translation>
    </message>
    <message>
        <source>堪培拉，关岛，墨尔本，悉尼，海参崴</source>
        <translation>Canberra, Melbourne, Sydney, Vladivostok</translation>
    </message>
    <message>
        <source>马加丹，所罗门群岛，新喀里多尼亚</source>
        <translation>Magadan, Îles Salomon, Nouvelle-Calédonie</translation>
    </message>
    <message>
        <source>奥克兰，惠灵顿，斐济，马绍尔群岛</source>
        <translation>Auckland, Wellington, Fidji, Îles Marshall</translation>
    </message>
    <message>
        <source>仪器重启中，请稍侯...</source>
        <translation>Redémarrage…</translation>
    </message>
    <message>
        <source>未找到区域配置文件</source>
        <translation>Fichier de configuration régionale introuvable</translation>
    </message>
    <message>
        <source>找不到U盘,请检查U盘!</source>
        <translation>Clé USB introuvable. Insérez-la et réessayez.</translation>
    </message>
    <message>
        <source>解压区域配置文件失败</source>
        <translation>Échec de l&apos;extraction du fichier de configuration régionale</translation>
    </message>
    <message>
        <source>无法打开配置文件</source>
        <translation>Impossible d&apos;ouvrir le fichier de configuration</translation>
    </message>
    <message>
        <source>读取配置文件失败</source>
        <translation>Échec de la lecture du fichier de configuration</translation>
    </message>
    <message>
        <source>配置数据解密失败</source>
        <translation>Échec du déchiffrement des données de configuration</translation>
    </message>
    <message>
        <source>配置文件CRC校验失败</source>
        <translation>Échec du contrôle CRC du fichier de configuration</translation>
    </message>
    <message>
        <source>复制logo文件失败</source>
        <translation>Échec de la copie du fichier du logo</translation>
    </message>
    <message>
        <source>凝血平台</source>
        <translation>Plateforme de coagulation</translation>
    </message>
    <message>
        <source>抗凝全血</source>
        <translation>Sang total citraté</translation>
    </message>
    <message>
        <source>新鲜全血</source>
        <translation>Sang total frais</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Sérum</translation>
    </message>
    <message>
        <source>(已保存)</source>
        <translation>(Enregistré)</translation>
    </message>
    <message>
        <source>猫</source>
        <translation>Félin</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Canin</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Équin</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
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
        <translation>Fév.</translation>
    </message>
    <message>
        <source>三月</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>四月</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>五月</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>六月</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>七月</source>
        <translation>Juil.</translation>
    </message>
    <message>
        <source>八月</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>九月</source>
        <translation>Sept.</translation>
    </message>
    <message>
        <source>十月</source>
        <translation>Oct.</translation>
    </message>
    <message>
        <source>十一月</source>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>十二月</source>
        <translation>Déc.</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Heure Début</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Heure Fin</translation>
    </message>
    <message>
        <source>犬</source>
        <translation>Canin</translation>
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
        <translation>Mâle</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Femelle</translation>
    </message>
    <message>
        <source>已绝育</source>
        <translation>Stérilisé</translation>
    </message>
    <message>
        <source>雄性(已绝育)</source>
        <translation>Mâle (castré)</translation>
    </message>
    <message>
        <source>雌性（已绝育）</source>
        <translation>Femelle (stérilisée)</translation>
    </message>
    <message>
        <source>异常</source>
        <translation>Anormal</translation>
    </message>
    <message>
        <source>此检测卡已使用或流道压力异常
 请拔卡重试或更换检测卡</source>
        <translation>La cartouche de test a déjà été utilisée ou la pression du canal est anormale.
Retirez et réinsérez la cartouche ou remplacez-la.</translation>
    </message>
    <message>
        <source>检测卡反射率超出范围
 请拔卡重试或更换检测卡</source>
        <translation>La réflectance de la cartouche de test est hors plage.
Retirez et réinsérez la cartouche ou remplacez-la.</translation>
    </message>
    <message>
        <source>检测卡校验失败
请拔卡重试或更换检测卡</source>
        <translation>La vérification de la cartouche de test a échoué.
Retirez et réinsérez la cartouche ou remplacez-la.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Sélectionner un fichier</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>泵组件电压异常</source>
        <translation>Erreur de tension de la pompe.</translation>
    </message>
    <message>
        <source>光学组件采样差值异常</source>
        <translation>Erreur du système optique.</translation>
    </message>
    <message>
        <source>开机压力异常</source>
        <translation>Erreur de pression au démarrage</translation>
    </message>
    <message>
        <source>内置二维码解码错误</source>
        <translation>Erreur de décodage du code intégré</translation>
    </message>
    <message>
        <source>上下位机通讯异常</source>
        <translation>Erreur de communication interne de l&apos;appareil.</translation>
    </message>
    <message>
        <source>状态灯通讯异常</source>
        <translation>Erreur du voyant d&apos;état</translation>
    </message>
    <message>
        <source>加热组件获取温度超出范围</source>
        <translation>Température du chauffage hors plage</translation>
    </message>
    <message>
        <source>读取环境参数错误</source>
        <translation>Erreur de lecture des paramètres environnementaux</translation>
    </message>
    <message>
        <source>设备正在初始化，请等待...</source>
        <translation>Initialisation en cours, veuillez patienter…</translation>
    </message>
    <message>
        <source>二维码解析错误
 请拔卡重试或更换检测卡</source>
        <translation>Erreur de lecture du code. Retirez et réinsérez ou remplacez la cartouche.</translation>
    </message>
    <message>
        <source>此卡为自检卡，请插入检测卡</source>
        <translation>Ceci est une cartouche d&apos;autocontrôle. Insérez la bonne cartouche.</translation>
    </message>
    <message>
        <source>检测卡类型错误</source>
        <translation>Type de cartouche incorrect</translation>
    </message>
    <message>
        <source>检测卡已过期
 请更换有效期内的检测卡</source>
        <translation>Cartouche expirée. Remplacez la cartouche.</translation>
    </message>
    <message>
        <source>当前试剂已过期XX天。
如需继续使用，检测结果将无法保证，请谨慎选择,是否继续?</source>
        <translation>Cartouche expirée depuis XX jours. Les résultats peuvent ne pas être fiables. Continuer ?</translation>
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
        <translation>compte à rebours</translation>
    </message>
    <message>
        <source>加样超时，请拔卡重试或更换检测卡</source>
        <translation>Délai de chargement de l&apos;échantillon dépassé. Retirez et réinsérez ou remplacez la cartouche.</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>开始检测</source>
        <translation>Lancer le test</translation>
    </message>
    <message>
        <source>加热超时，请拔卡重试或联系客服</source>
        <translation>Délai de chauffage dépassé. Retirez et réinsérez la cartouche ou contactez l&apos;assistance.</translation>
    </message>
    <message>
        <source>算法错误</source>
        <translation>Erreur d&apos;algorithme</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Plage de réf.</translation>
    </message>
    <message>
        <source>低      中      高</source>
        <translation>Bas  Normal  Élevé</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>请拔出已使用的检测卡</source>
        <translation>Retirez la cartouche utilisée.</translation>
    </message>
    <message>
        <source>错误代码:</source>
        <translation>Code d&apos;erreur :</translation>
    </message>
    <message>
        <source>泵组件实时电压异常</source>
        <translation>Erreur de tension de la pompe en temps réel.</translation>
    </message>
    <message>
        <source>光学组件实时采样异常</source>
        <translation>Erreur d&apos;échantillonnage optique en temps réel.</translation>
    </message>
    <message>
        <source>压力实时读取异常</source>
        <translation>Erreur de lecture de pression en temps réel.</translation>
    </message>
    <message>
        <source>样本量不足</source>
        <translation>Échantillon insuffisant</translation>
    </message>
    <message>
        <source>样本量过多</source>
        <translation>Échantillon excessif</translation>
    </message>
    <message>
        <source>此检测卡已使用过</source>
        <translation>Cette cartouche de test a déjà été utilisée.</translation>
    </message>
    <message>
        <source>样本已凝固或HCT值超出范围</source>
        <translation>Échantillon coagulé ou HCT hors plage</translation>
    </message>
    <message>
        <source>仪器测试过程中检测卡被拔出</source>
        <translation>La cartouche a été retirée pendant le test.</translation>
    </message>
    <message>
        <source>未检测到样本</source>
        <translation>Aucun échantillon détecté</translation>
    </message>
    <message>
        <source>检测卡漏气</source>
        <translation>Fuite de la cartouche de test.</translation>
    </message>
    <message>
        <source>测试流道初始压力异常</source>
        <translation>Erreur de pression initiale du canal.</translation>
    </message>
    <message>
        <source>检测结果保存失败</source>
        <translation>Le résultat n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>自检记录未能保存：存储空间已满或拒绝写入</source>
        <translation>Le rapport d&apos;autocontrôle n&apos;a pas pu être enregistré : la mémoire est pleine ou refuse l&apos;écriture.</translation>
    </message>
    <message>
        <source>检测已完成，但检测结果未能保存：存储空间已满或拒绝写入</source>
        <translation>Le test a été mesuré, mais le résultat n&apos;a pas pu être enregistré : la mémoire est pleine ou refuse l&apos;écriture.</translation>
    </message>
    <message>
        <source>检测结果已保存，但原始数据文件未能保存：存储空间已满或拒绝写入</source>
        <translation>Le résultat a été enregistré, mais pas son fichier de données brutes : la mémoire est pleine ou refuse l&apos;écriture.</translation>
    </message>
    <message>
        <source>请拔出无效的检测卡</source>
        <translation>Retirez la cartouche non valide.</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>开始时间不能大于结束时间</source>
        <translation>L&apos;heure de début doit précéder l&apos;heure de fin.</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>ID éch.</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Date du test</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>记录不存在</source>
        <translation>L&apos;enregistrement n&apos;existe pas.</translation>
    </message>
    <message>
        <source>选中检测数据后再删除</source>
        <translation>Sélectionnez des données de test avant de supprimer.</translation>
    </message>
    <message>
        <source>请确认是否删除</source>
        <translation>Confirmez la suppression.</translation>
    </message>
    <message>
        <source>先选择结果再查看详细信息</source>
        <translation>Sélectionnez d&apos;abord un résultat pour en afficher les détails.</translation>
    </message>
    <message>
        <source>先选择结果再上传</source>
        <translation>Sélectionnez des résultats avant de les envoyer.</translation>
    </message>
    <message>
        <source>仪器未连接LIS</source>
        <translation>Appareil non connecté au LIS.</translation>
    </message>
    <message>
        <source>故障编号</source>
        <translation>Code défaut</translation>
    </message>
    <message>
        <source>故障描述</source>
        <translation>Description du défaut</translation>
    </message>
    <message>
        <source>触发时间</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>自检卡压力值异常</source>
        <translation>Erreur de pression de la cartouche d&apos;autocontrôle</translation>
    </message>
    <message>
        <source>自检卡反射值超出范围</source>
        <translation>Erreur de réflexion de la cartouche d&apos;autocontrôle</translation>
    </message>
    <message>
        <source>自检卡二维码解析错误</source>
        <translation>Erreur de lecture du code QR de la cartouche d&apos;autocontrôle</translation>
    </message>
    <message>
        <source>加热组件温升异常</source>
        <translation>Erreur de montée en température du module de chauffage.</translation>
    </message>
    <message>
        <source>仪器发生故障,请重启仪器清除故障?</source>
        <translation>Une erreur de l&apos;appareil est survenue. Redémarrer l&apos;appareil pour effacer l&apos;erreur ?</translation>
    </message>
    <message>
        <source>确定要取消自检测试</source>
        <translation>Voulez-vous vraiment annuler l&apos;autocontrôle ?</translation>
    </message>
    <message>
        <source>请拔出自检卡</source>
        <translation>Retirez la cartouche d&apos;autocontrôle.</translation>
    </message>
    <message>
        <source>此卡为检测卡,请插入自检卡</source>
        <translation>Vous avez inséré une cartouche de test. Insérez une cartouche d&apos;autocontrôle.</translation>
    </message>
    <message>
        <source>确定要取消检测吗？</source>
        <translation>Voulez-vous vraiment annuler le test ?</translation>
    </message>
    <message>
        <source>插卡自检</source>
        <translation>Autocontrôle de la cartouche</translation>
    </message>
    <message>
        <source>开机自检</source>
        <translation>Autocontrôle au démarrage</translation>
    </message>
    <message>
        <source>测试自检</source>
        <translation>Autocontrôle pendant le test</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Échoué</translation>
    </message>
    <message>
        <source>确定要关机？</source>
        <translation>Confirmer l&apos;arrêt ?</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistrement réussi.</translation>
    </message>
    <message>
        <source>参考范围保存失败</source>
        <translation>Les plages de référence n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>确认不保存？</source>
        <translation>Ne pas enregistrer ?</translation>
    </message>
    <message>
        <source>下限或上限输入不能为空</source>
        <translation>La limite inférieure ou supérieure ne peut pas être vide.</translation>
    </message>
    <message>
        <source>下限不能大于或等于上限</source>
        <translation>La limite supérieure doit être supérieure à la limite inférieure.</translation>
    </message>
    <message>
        <source>下限不能小于XX</source>
        <translation>La limite inférieure ne peut pas être inférieure à XX.</translation>
    </message>
    <message>
        <source>上限不能大于XX</source>
        <translation>La limite supérieure ne peut pas être supérieure à XX.</translation>
    </message>
    <message>
        <source>无可用数据</source>
        <translation>Aucune donnée disponible.</translation>
    </message>
    <message>
        <source>导出数据成功</source>
        <translation>Exportation réussie</translation>
    </message>
    <message>
        <source>数据导出失败</source>
        <translation>Échec de l&apos;exportation.</translation>
    </message>
    <message>
        <source>升级失败,请重试</source>
        <translation>Échec de la mise à jour. Réessayez.</translation>
    </message>
    <message>
        <source>上次升级的文件无法清除,无法升级</source>
        <translation>Les fichiers d&apos;une mise à jour précédente ne peuvent pas être supprimés. Mise à jour impossible.</translation>
    </message>
    <message>
        <source>仪器存储拒绝了升级包,无法升级</source>
        <translation>Le stockage de l&apos;appareil a refusé le fichier de mise à jour. Mise à jour impossible.</translation>
    </message>
    <message>
        <source>升级未能安装,仪器仍为原版本,下次开机将重试</source>
        <translation>La mise à jour n&apos;a pas pu être installée. L&apos;appareil garde sa version précédente et réessaiera au prochain démarrage.</translation>
    </message>
    <message>
        <source>底层升级未完成,下次开机将重试</source>
        <translation>La mise à jour du micrologiciel de l&apos;appareil n&apos;a pas abouti. Elle sera relancée au prochain démarrage.</translation>
    </message>
    <message>
        <source>底层升级失败,请重新升级</source>
        <translation>Échec de la mise à jour du micrologiciel de l&apos;appareil. Veuillez refaire la mise à jour.</translation>
    </message>
    <message>
        <source>升级包错误</source>
        <translation>Erreur du fichier de mise à jour.</translation>
    </message>
    <message>
        <source>未发现升级文件</source>
        <translation>Fichier de mise à jour introuvable.</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>质控结果</source>
        <translation>Résultat CQ</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Échec de la suppression.</translation>
    </message>
    <message>
        <source>质控测试</source>
        <translation>Test CQ</translation>
    </message>
    <message>
        <source>请插入检测卡再进行温控测试</source>
        <translation>Insérez une cartouche de test pour le test thermique.</translation>
    </message>
    <message>
        <source>输入密码错误</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>密码错误次数过多,请%1秒后再试</source>
        <translation>Trop de mots de passe incorrects. Réessayez dans %1 s.</translation>
    </message>
    <message>
        <source>仪器所有数据将被清除，是否继续？</source>
        <translation>Toutes les données de l&apos;appareil seront effacées. Continuer ?</translation>
    </message>
    <message>
        <source>仪器正在恢复出厂设备，请稍侯...</source>
        <translation>Rétablissement des réglages d&apos;usine…</translation>
    </message>
    <message>
        <source>确定需要屏幕校准</source>
        <translation>Confirmez l&apos;étalonnage de l&apos;écran.</translation>
    </message>
    <message>
        <source>导入成功后会覆盖原有数据，是否继续?</source>
        <translation>L&apos;importation remplacera les données existantes. Continuer ?</translation>
    </message>
    <message>
        <source>导入成功后会覆盖原有定标，是否继续?</source>
        <translation>L&apos;importation remplacera l&apos;étalonnage existant. Continuer ?</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Importer conf.</translation>
    </message>
    <message>
        <source>配置文件导入成功,仪器将自动重启</source>
        <translation>Configuration importée. L&apos;appareil va redémarrer.</translation>
    </message>
    <message>
        <source>正在查找U盘,请稍候...</source>
        <translation>Recherche de la clé USB…</translation>
    </message>
    <message>
        <source>U盘容量不足</source>
        <translation>Capacité de la clé USB insuffisante.</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Mise à niveau</translation>
    </message>
    <message>
        <source>正在查找升级包,请稍候...</source>
        <translation>Recherche du paquet de mise à niveau…</translation>
    </message>
    <message>
        <source>升级包版本过低！</source>
        <translation>Version du fichier de mise à niveau trop ancienne.</translation>
    </message>
    <message>
        <source>正在解压升级包,请稍候...</source>
        <translation>Extraction du paquet de mise à niveau...</translation>
    </message>
    <message>
        <source>压缩包解析异常!</source>
        <translation>Erreur du fichier de mise à niveau.</translation>
    </message>
    <message>
        <source>升级包异常,无法升级</source>
        <translation>Erreur du fichier de mise à niveau. Mise à niveau impossible.</translation>
    </message>
    <message>
        <source>升级成功，请点击确定按钮重启仪器</source>
        <translation>Mise à niveau réussie. Cliquez sur OK pour redémarrer l’appareil.</translation>
    </message>
    <message>
        <source>导入数据不存在</source>
        <translation>Aucune donnée à importer.</translation>
    </message>
    <message>
        <source>导入失败</source>
        <translation>Échec de l&apos;importation.</translation>
    </message>
    <message>
        <source>仪器存储拒绝了导入,导入失败</source>
        <translation>Le stockage de l&apos;appareil a refusé l&apos;importation. Échec de l&apos;importation.</translation>
    </message>
    <message>
        <source>上次导入的文件无法清除,无法导入</source>
        <translation>Les fichiers d&apos;une importation précédente ne peuvent pas être supprimés. Importation impossible.</translation>
    </message>
    <message>
        <source>导入成功,仪器即将重启</source>
        <translation>Importation réussie. L&apos;appareil va redémarrer.</translation>
    </message>
    <message>
        <source>老化失败:%1分钟未收到采样数据</source>
        <translation>Vieillissement échoué : aucune donnée de mesure depuis %1 minutes</translation>
    </message>
    <message>
        <source>老化失败:未收到采样数据</source>
        <translation>Vieillissement échoué : aucune donnée de mesure reçue</translation>
    </message>
    <message>
        <source>仪器存储空间不足,无法导入</source>
        <translation>Espace de stockage insuffisant sur l&apos;appareil. Importation impossible.</translation>
    </message>
</context>
<context>
    <name>QueryWidget</name>
    <message>
        <source>猫</source>
        <translation>Félin</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Canin</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Équin</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Autre</translation>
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
        <translation>Retour</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>ID d&apos;échantillon</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Heure de fin</translation>
    </message>
</context>
<context>
    <name>RNDWidget</name>
    <message>
        <source>动物类型</source>
        <translation>Type d&apos;animal</translation>
    </message>
    <message>
        <source>解析二维码错误</source>
        <translation>Erreur d&apos;analyse du code QR</translation>
    </message>
    <message>
        <source>输入值无效</source>
        <translation>Valeur saisie non valide</translation>
    </message>
    <message>
        <source>计算游标失败</source>
        <translation>Échec du calcul du curseur</translation>
    </message>
</context>
<context>
    <name>ResultTableWidget</name>
    <message>
        <source>按键1</source>
        <translation>Bouton 1</translation>
    </message>
    <message>
        <source>按键2</source>
        <translation>Bouton 2</translation>
    </message>
    <message>
        <source>按键3</source>
        <translation>Bouton 3</translation>
    </message>
    <message>
        <source>按键4</source>
        <translation>Bouton 4</translation>
    </message>
</context>
<context>
    <name>ResultWarningDlg</name>
    <message>
        <source>检测结果超过检测上/下限，请及时关注动物状态！</source>
        <translation>Résultat hors de la plage de mesure. Surveillez attentivement l&apos;état de l&apos;animal !</translation>
    </message>
    <message>
        <source>注：以下情况也可能导致结果超过检测上/下限</source>
        <translation>Remarque : les cas suivants peuvent causer des résultats hors plage.</translation>
    </message>
    <message>
        <source>1、样本中有气泡或少量凝块；</source>
        <translation>1. Bulles ou petits caillots dans l&apos;échantillon.</translation>
    </message>
    <message>
        <source>2、检测卡与样本类型不匹配；</source>
        <translation>2. La cartouche ne correspond pas au type d&apos;échantillon.</translation>
    </message>
    <message>
        <source>3、抗凝血未按比例制备或充分混匀.</source>
        <translation>3. Sang anticoagulé mal préparé ou mal mélangé.</translation>
    </message>
</context>
<context>
    <name>SelfCheckFaultWidget</name>
    <message>
        <source>故障信息</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>SelfCheckInsertCardDialog</name>
    <message>
        <source>二维码扫描失败。</source>
        <translation>Échec de la lecture du code QR.</translation>
    </message>
    <message>
        <source>1.请先检查自检卡是否插入</source>
        <translation>1.Vérifiez d&apos;abord si la cartouche d&apos;autocontrôle 
est insérée.</translation>
    </message>
    <message>
        <source>2.如果自检卡已插入，点击“继续”</source>
        <translation>2. Si la cartouche d&apos;autocontrôle est insérée, appuyez sur Continuer.</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SelfCheckInsertCardWidget</name>
    <message>
        <source>请插入自检卡</source>
        <translation>Insérez la cartouche d&apos;autocontrôle.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SelfCheckResultWidget</name>
    <message>
        <source>自检</source>
        <translation>Autocontrôle</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>仪器自检</source>
        <translation>Autocontrôle</translation>
    </message>
</context>
<context>
    <name>SelfCheckingWidget</name>
    <message>
        <source>仪器自检</source>
        <translation>Autocontrôle</translation>
    </message>
    <message>
        <source>插卡模块自检</source>
        <translation>Module de cartouche</translation>
    </message>
    <message>
        <source>摄像头自检</source>
        <translation>Module de caméra</translation>
    </message>
    <message>
        <source>加热模块自检</source>
        <translation>Module de chauffage</translation>
    </message>
    <message>
        <source>光学模块自检</source>
        <translation>Module optique</translation>
    </message>
    <message>
        <source>泵模块自检</source>
        <translation>Module de pompe</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>网络设置</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Orbis设置</source>
        <translation>Orbis</translation>
    </message>
    <message>
        <source>LIS设置</source>
        <translation>Paramètres LIS</translation>
    </message>
    <message>
        <source>日常维护</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>高级维护</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>个性化</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>关于信息</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>关机</source>
        <translation>Éteindre</translation>
    </message>
</context>
<context>
    <name>StartMainWidget</name>
    <message>
        <source>上一步</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>请选择语言</source>
        <translation>Veuillez choisir une langue</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Réseau sans fil</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>网络同步时间</source>
        <translation>Synchroniser l&apos;heure par le réseau</translation>
    </message>
    <message>
        <source>时区</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>日期格式</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <source>先连接网络再进行下一步</source>
        <translation>Connectez-vous d&apos;abord au réseau, puis passez à l&apos;étape suivante</translation>
    </message>
</context>
<context>
    <name>SystemSettingWidget</name>
    <message>
        <source>系统设置</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>时区设置</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>时间设置</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>显示亮度</source>
        <translation>Luminosité de l&apos;écran</translation>
    </message>
    <message>
        <source>提示音量</source>
        <translation>Volume des rappels</translation>
    </message>
    <message>
        <source>加样音量</source>
        <translation>Volume d&apos;ajout d&apos;échantillon</translation>
    </message>
    <message>
        <source>键盘音量</source>
        <translation>Volume du clavier</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>时间不能晚于2038-01-01 00:00:00</source>
        <translation>L&apos;heure ne peut pas être postérieure au 2038-01-01 00:00:00.</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistrement réussi.</translation>
    </message>
    <message>
        <source>时间设置失败</source>
        <translation>L&apos;heure n&apos;a pas pu être réglée.</translation>
    </message>
    <message>
        <source>保存成功,仪器将自动重启</source>
        <translation>Enregistrement réussi. L&apos;appareil va redémarrer.</translation>
    </message>
    <message>
        <source>确认不保存？</source>
        <translation>Ne pas enregistrer ?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SystemTimeWidget</name>
    <message>
        <source>国际化配置</source>
        <translation>Config. régionale</translation>
    </message>
    <message>
        <source>中国大陆</source>
        <translation>Chine continentale</translation>
    </message>
    <message>
        <source>国外</source>
        <translation>Étranger</translation>
    </message>
    <message>
        <source>配置编号</source>
        <translation>N° de config.</translation>
    </message>
    <message>
        <source>服务器</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>时间同步</source>
        <translation>Synchro auto de l&apos;heure</translation>
    </message>
    <message>
        <source>Wi-Fi功能</source>
        <translation>Fonction Wi-Fi</translation>
    </message>
    <message>
        <source>Orbis功能</source>
        <translation>Orbis</translation>
    </message>
    <message>
        <source>Lis功能</source>
        <translation>SIL</translation>
    </message>
    <message>
        <source>云平台业务</source>
        <translation>Services cloud</translation>
    </message>
    <message>
        <source>远程升级</source>
        <translation>Mise à jour à distance</translation>
    </message>
    <message>
        <source>时序更新</source>
        <translation>Mise à jour du minutage</translation>
    </message>
    <message>
        <source>检测数据上报</source>
        <translation>Envoi des données d&apos;analyse</translation>
    </message>
</context>
<context>
    <name>TestErrorDetailWidget</name>
    <message>
        <source>检测异常</source>
        <translation>Erreur de test</translation>
    </message>
    <message>
        <source>错误代码:</source>
        <translation>Code d&apos;erreur :</translation>
    </message>
</context>
<context>
    <name>TestErrorWidget</name>
    <message>
        <source>检测异常</source>
        <translation>Erreur de test</translation>
    </message>
    <message>
        <source>错误代码:</source>
        <translation>Code d&apos;erreur :</translation>
    </message>
</context>
<context>
    <name>TestResultDetailWidget</name>
    <message>
        <source>检测结果</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Type d&apos;échantillon</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>ID d&apos;échantillon</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Nom du patient</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>N° de lot</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Heure du test</translation>
    </message>
    <message>
        <source>注意：检测结果超限，请结合临床症状判断或复检</source>
        <translation>Remarque : résultat hors plage. Confirmez avec les symptômes cliniques ou refaites le test.</translation>
    </message>
</context>
<context>
    <name>TestingWidget</name>
    <message>
        <source>正在检测</source>
        <translation>Test en cours</translation>
    </message>
</context>
<context>
    <name>UpgradingDialog</name>
    <message>
        <source>正在升级，请稍侯...</source>
        <translation>Mise à jour en cours, veuillez patienter…</translation>
    </message>
</context>
<context>
    <name>VersionInformationWidget</name>
    <message>
        <source>版本信息</source>
        <translation>Informations de version</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>底层版本</source>
        <translation>Version de l’appareil</translation>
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
        <translation>Fonction Wi-Fi</translation>
    </message>
    <message>
        <source>打开无线网卡</source>
        <translation>Activer la carte Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>区域配置：</source>
        <translation>Configuration régionale : </translation>
    </message>
    <message>
        <source>允许使用无线网络</source>
        <translation>Wi-Fi autorisé</translation>
    </message>
    <message>
        <source>不允许使用无线网络</source>
        <translation>Wi-Fi non autorisé</translation>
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
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>可用网络</source>
        <translation>Réseaux disponibles</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>已记住的网络</source>
        <translation>Réseaux mémorisés</translation>
    </message>
    <message>
        <source>忘记网络</source>
        <translation>Oublier le réseau</translation>
    </message>
    <message>
        <source>加密</source>
        <translation>Sécurisé</translation>
    </message>
    <message>
        <source>正在连接 %1 ...</source>
        <translation>Connexion à %1 ...</translation>
    </message>
    <message>
        <source>已连接 %1</source>
        <translation>Connecté à %1</translation>
    </message>
    <message>
        <source>密码错误，连接 %1 失败</source>
        <translation>Mot de passe incorrect, connexion à %1 impossible</translation>
    </message>
    <message>
        <source>无法连接到 %1</source>
        <translation>Impossible de se connecter à %1</translation>
    </message>
    <message>
        <source>无线网络已断开</source>
        <translation>Wi-Fi déconnecté</translation>
    </message>
</context>
<context>
    <name>WiredNetworkWidget</name>
    <message>
        <source>有线网络</source>
        <translation>Réseau filaire</translation>
    </message>
    <message>
        <source>自动获取IP地址(DHCP)</source>
        <translation>Obtenir une adresse IP automatiquement (DHCP)</translation>
    </message>
    <message>
        <source>使用静态IP地址</source>
        <translation>Utiliser une adresse IP statique</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Passerelle par défaut</translation>
    </message>
    <message>
        <source>切换到无线网络</source>
        <translation>Passer au Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>有线网卡状态：</source>
        <translation>Carte filaire : </translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connectée</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Non connectée</translation>
    </message>
    <message>
        <source>当前地址：</source>
        <translation>Adresse actuelle : </translation>
    </message>
    <message>
        <source>  网关：</source>
        <translation>  Passerelle : </translation>
    </message>
    <message>
        <source>IP地址格式错误</source>
        <translation>Format d&apos;adresse IP invalide</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistré avec succès</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Échec du réglage</translation>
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
        <translation>Passer au réseau filaire</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
</context>
</TS>
