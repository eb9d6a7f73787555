<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutInformationWidget</name>
    <message>
        <source>关于信息</source>
        <translation>About</translation>
    </message>
    <message>
        <source>仪器名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>四通道全自动凝血分析仪 </source>
        <translation>Automated Coagulation Analyser</translation>
    </message>
    <message>
        <source>仪器类型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Software Ver</translation>
    </message>
    <message>
        <source>4G库版本</source>
        <translation>4G lib ver</translation>
    </message>
    <message>
        <source>底层版本</source>
        <translation>Device Ver</translation>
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
        <translation>Sample Preparation</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Sample Type</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Patient name</translation>
    </message>
    <message>
        <source>①请加入全血至抗凝管刻度线，上下颠倒混匀</source>
        <translation>1. Add whole blood sample to the mark, then mix by inverting the tube up and down.</translation>
    </message>
    <message>
        <source>②请加入100μL全血样本</source>
        <translation>2. Add 100 μL of whole blood sample.</translation>
    </message>
</context>
<context>
    <name>AddSampleWidget</name>
    <message>
        <source>样本准备</source>
        <translation>Sample Preparation</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Sample Type</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Patient name</translation>
    </message>
    <message>
        <source>①请拔掉针头
     排出气泡</source>
        <translation>1. Remove the needle to expel air bubbles.</translation>
    </message>
    <message>
        <source>②请在采血后30s内
    悬空滴加足量样本</source>
        <translation>2. Add sample by hanging drops within 30 seconds of blood collection.</translation>
    </message>
</context>
<context>
    <name>AdvancedMaintenancePasswordWidget</name>
    <message>
        <source>高级维护</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>请输入高级维护密码</source>
        <translation>Enter advanced maintenance password.</translation>
    </message>
</context>
<context>
    <name>AdvancedMaintenanceWidget</name>
    <message>
        <source>高级维护</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>云服务测试</source>
        <translation>Cloud Test</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Factory Reset</translation>
    </message>
    <message>
        <source>屏幕校准</source>
        <translation>Screen calibration</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Import Data</translation>
    </message>
    <message>
        <source>底层参数</source>
        <translation>Base parameters</translation>
    </message>
    <message>
        <source>加热测试</source>
        <translation>Heating Test</translation>
    </message>
    <message>
        <source>国际化配置</source>
        <translation>Reg config</translation>
    </message>
</context>
<context>
    <name>BootWidget</name>
    <message>
        <source>设备正在初始化，请等待...</source>
        <translation>Initialising…</translation>
    </message>
</context>
<context>
    <name>CardInfoCheckWidget</name>
    <message>
        <source>检测卡信息校验中</source>
        <translation>Verifying cartridge information…</translation>
    </message>
</context>
<context>
    <name>CloudServerTestCloudServerWidget</name>
    <message>
        <source>云服务</source>
        <translation>Cloud Service</translation>
    </message>
    <message>
        <source>服务器</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>正式服务器</source>
        <translation>Production server</translation>
    </message>
    <message>
        <source>测试服务器</source>
        <translation>Test server</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Server address</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>4G信号</source>
        <translation>4G signal</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Save successful.</translation>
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
        <translation>Export</translation>
    </message>
    <message>
        <source>质控</source>
        <translation>QC</translation>
    </message>
    <message>
        <source>自检</source>
        <translation>Auto-Check</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
</context>
<context>
    <name>ExportWidget</name>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>请选择导出数据</source>
        <translation>Select data.</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Export Data</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source> 测试数据</source>
        <translation>Test Data</translation>
    </message>
    <message>
        <source> 质控数据</source>
        <translation>QC Data</translation>
    </message>
    <message>
        <source> 自检数据</source>
        <translation>Auto-check Data</translation>
    </message>
    <message>
        <source> 数据库</source>
        <translation>Database</translation>
    </message>
    <message>
        <source> 日志</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>ExportingDialog</name>
    <message>
        <source>正在导出</source>
        <translation>Exporting</translation>
    </message>
    <message>
        <source>正在导出，请稍候...</source>
        <translation>Exporting…</translation>
    </message>
</context>
<context>
    <name>HeatTestWidget</name>
    <message>
        <source>加热测试</source>
        <translation>Heating Test</translation>
    </message>
    <message>
        <source>温控测试</source>
        <translation>Temp. Test</translation>
    </message>
    <message>
        <source>准备</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>热学温度</source>
        <translation>Thermal Temp.</translation>
    </message>
    <message>
        <source>加热中...</source>
        <translation>Heating...</translation>
    </message>
    <message>
        <source>加热完成</source>
        <translation>Heating complete.</translation>
    </message>
</context>
<context>
    <name>HeatingWidget</name>
    <message>
        <source>正在加热</source>
        <translation>Heating in progress.</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>Sample ID</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Sample Type</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Patient name</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>Lot No.</translation>
    </message>
</context>
<context>
    <name>HospitalInformationWidget</name>
    <message>
        <source>地    址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>ImportSelectDialog</name>
    <message>
        <source>选择导入类型</source>
        <translation>Select import type</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Import Data</translation>
    </message>
    <message>
        <source>导入定标</source>
        <translation>Import calibration</translation>
    </message>
    <message>
        <source>请勿断电或插拔U盘</source>
        <translation>Do not turn off or remove USB.</translation>
    </message>
</context>
<context>
    <name>ImportingDialog</name>
    <message>
        <source>正在导入</source>
        <translation>Importing…</translation>
    </message>
    <message>
        <source>请勿断电或插拔U盘</source>
        <translation>Do not turn off or remove USB.</translation>
    </message>
</context>
<context>
    <name>InputPidWidget</name>
    <message>
        <source>样本编号</source>
        <translation>Sample ID</translation>
    </message>
    <message>
        <source>请输入样本编号</source>
        <translation>Enter sample ID.</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Patient name</translation>
    </message>
    <message>
        <source>宠物性别</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>雄性（已绝育）</source>
        <translation>Male (Castrated)</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>雌性（已绝育）</source>
        <translation>Female (Spayed)</translation>
    </message>
    <message>
        <source>宠物年龄</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>周</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>天</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>检测项目:</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>样本类型:</source>
        <translation>Sample Type</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>请选择动物种类</source>
        <translation>Select species.</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>猫</source>
        <translation>Feline</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Canine</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Equine</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>样本编号输入错误，不能全部为0</source>
        <translation>Sample ID number cannot be all zeros.</translation>
    </message>
</context>
<context>
    <name>InsertCardWidget</name>
    <message>
        <source>请插入检测卡</source>
        <translation>Insert test cartridge.</translation>
    </message>
    <message>
        <source>*请插入检测卡后采集样本，“滴”声后，插卡成功</source>
        <translation>*Insert cartridge before collecting the sample. Analyser will beep if the cartridge is inserted correctly.</translation>
    </message>
</context>
<context>
    <name>InstallCodeThread</name>
    <message>
        <source>找不到U盘,请检查U盘!</source>
        <translation>USB drive not found. Insert and try again.</translation>
    </message>
    <message>
        <source>未找到定标文件</source>
        <translation>Calibration file not found.</translation>
    </message>
    <message>
        <source>定标文件名错误</source>
        <translation>Calibration file name error.</translation>
    </message>
    <message>
        <source>导入成功,仪器即将重启</source>
        <translation>Import successful. The device will restart.</translation>
    </message>
    <message>
        <source>解压定标文件失败</source>
        <translation>Failed to unzip calibration file.</translation>
    </message>
    <message>
        <source>定标压缩文件错误</source>
        <translation>Calibration compressed file error.</translation>
    </message>
    <message>
        <source>定标文件错误</source>
        <translation>Calibration file error.</translation>
    </message>
    <message>
        <source>数据库操作错误</source>
        <translation>Database operation error.</translation>
    </message>
    <message>
        <source>定标文件版本低，无法导入</source>
        <translation>Import failed – calibration file version too old.</translation>
    </message>
</context>
<context>
    <name>LisThread</name>
    <message>
        <source>检测结果无效，无法上传LIS</source>
        <translation>Invalid test results could not be uploaded to LIS.</translation>
    </message>
    <message>
        <source>上传LIS失败</source>
        <translation>Upload of LIS failed</translation>
    </message>
    <message>
        <source>上传LIS成功</source>
        <translation>LIS Upload Successful.</translation>
    </message>
</context>
<context>
    <name>ListSettingWidget</name>
    <message>
        <source>LIS设置</source>
        <translation>LIS Settings</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Connection status</translation>
    </message>
    <message>
        <source>服务器IP</source>
        <translation>Server IP</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>IP地址无效</source>
        <translation>Invalid IP address</translation>
    </message>
    <message>
        <source>端口无效</source>
        <translation>Invalid port</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved successfully</translation>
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
        <translation>Review</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>摄像头已关闭,使用内置二维码</source>
        <translation>Camera off: built-in code in use</translation>
    </message>
</context>
<context>
    <name>McuParamWidget</name>
    <message>
        <source>底层参数</source>
        <translation>Base parameters</translation>
    </message>
    <message>
        <source>泵参数</source>
        <translation>Pressure Pump Information</translation>
    </message>
    <message>
        <source>LED参数</source>
        <translation>LED Information</translation>
    </message>
    <message>
        <source>泵1周期</source>
        <translation>Pump 1 Cycle</translation>
    </message>
    <message>
        <source>泵2周期</source>
        <translation>Pump 2 Cycle</translation>
    </message>
    <message>
        <source>泵3周期</source>
        <translation>Pump 3 Cycle</translation>
    </message>
    <message>
        <source>泵4周期</source>
        <translation>Pump 4 Cycle</translation>
    </message>
    <message>
        <source>LED1亮度</source>
        <translation>LED 1 Brightness</translation>
    </message>
    <message>
        <source>LED2亮度</source>
        <translation>LED 2 Brightness</translation>
    </message>
    <message>
        <source>LED3亮度</source>
        <translation>LED 3 Brightness</translation>
    </message>
    <message>
        <source>LED4亮度</source>
        <translation>LED 4 Brightness</translation>
    </message>
    <message>
        <source>LED5亮度</source>
        <translation>LED 5 Brightness</translation>
    </message>
    <message>
        <source>LED6亮度</source>
        <translation>LED 6 Brightness</translation>
    </message>
    <message>
        <source>LED7亮度</source>
        <translation>LED 7 Brightness</translation>
    </message>
    <message>
        <source>LED8亮度</source>
        <translation>LED 8 Brightness</translation>
    </message>
    <message>
        <source>LED9亮度</source>
        <translation>LED 9 Brightness</translation>
    </message>
    <message>
        <source>LED10亮度</source>
        <translation>LED 10 Brightness</translation>
    </message>
</context>
<context>
    <name>NewCalendarWidget</name>
    <message>
        <source>开始时间</source>
        <translation>Start Time</translation>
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
        <translation>Mar.</translation>
    </message>
    <message>
        <source>四月</source>
        <translation>Apr.</translation>
    </message>
    <message>
        <source>五月</source>
        <translation>May</translation>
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
        <translation>Oct.</translation>
    </message>
    <message>
        <source>十一月</source>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>十二月</source>
        <translation>Dec.</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Sun.</translation>
    </message>
    <message>
        <source>周一</source>
        <translation>Mon.</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Tue.</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Wed.</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Thu.</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Fri.</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sat.</translation>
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
        <translation>Connection mode</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Connection status</translation>
    </message>
    <message>
        <source>Orbis地址</source>
        <translation>Orbis address</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>IP地址无效</source>
        <translation>Invalid IP address</translation>
    </message>
    <message>
        <source>端口无效</source>
        <translation>Invalid port</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved successfully</translation>
    </message>
</context>
<context>
    <name>PersonaliseWidget</name>
    <message>
        <source>个性化</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>加样提醒</source>
        <translation>Add sample reminder</translation>
    </message>
    <message>
        <source>提醒频次</source>
        <translation>Reminder Frequency</translation>
    </message>
    <message>
        <source>2.5分钟</source>
        <translation>2.5 minutes</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>样本编号规则</source>
        <translation>Sample Numbering Rules</translation>
    </message>
    <message>
        <source>样本编号录入方式</source>
        <translation>Sample ID Entry Method</translation>
    </message>
    <message>
        <source>自动递增</source>
        <translation>Auto Increment</translation>
    </message>
    <message>
        <source>手动输入</source>
        <translation>Manual Entry</translation>
    </message>
    <message>
        <source>前缀</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>开机后下一个样本编号</source>
        <translation>Next sample ID after startup</translation>
    </message>
    <message>
        <source>开机继续关机前的样本编号</source>
        <translation>Continue from last sample ID
 before shutdown</translation>
    </message>
    <message>
        <source>FIB单位</source>
        <translation>FIB unit</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Ref. Range</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Lower Limit</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>Upper Limit</translation>
    </message>
</context>
<context>
    <name>QCAddSampleWidget</name>
    <message>
        <source>请加入质控品</source>
        <translation>Add QC material.</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>质控品批号</source>
        <translation>QC Lot No.</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>Lot No.</translation>
    </message>
</context>
<context>
    <name>QCHeatingWidget</name>
    <message>
        <source>正在加热</source>
        <translation>Heating in progress.</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>质控品批号</source>
        <translation>QC Lot No.</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>Lot No.</translation>
    </message>
</context>
<context>
    <name>QCInputInformationWidget</name>
    <message>
        <source>质控设置</source>
        <translation>Quality Control Settings</translation>
    </message>
    <message>
        <source>质控品批号</source>
        <translation>QC Lot No.</translation>
    </message>
    <message>
        <source>请输入质控品批号</source>
        <translation>Enter QC lot number.</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>Lot No.</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Lower limit</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>Upper limit</translation>
    </message>
    <message>
        <source>请输入aPTT下限</source>
        <translation>Add aPTT lower lim.</translation>
    </message>
    <message>
        <source>请输入aPTT上限</source>
        <translation>Add aPTT upper lim.</translation>
    </message>
    <message>
        <source>请输入PT下限</source>
        <translation>Add PT lower lim.</translation>
    </message>
    <message>
        <source>请输入PT上限</source>
        <translation>Add PT upper lim.</translation>
    </message>
    <message>
        <source>请输入FIB下限</source>
        <translation>Add FIB lower lim.</translation>
    </message>
    <message>
        <source>请输入FIB上限</source>
        <translation>Add FIB upper lim.</translation>
    </message>
    <message>
        <source>请输入TT下限</source>
        <translation>Add TT lower lim.</translation>
    </message>
    <message>
        <source>请输入TT上限</source>
        <translation>Add TT upper lim.</translation>
    </message>
    <message>
        <source>上限值必须大于下限值</source>
        <translation>The upper limit must be greater than the lower limit.</translation>
    </message>
</context>
<context>
    <name>QCQueryWidget</name>
    <message>
        <source>查询</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>End Time</translation>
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
        <translation>QC Result</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>质控品批号</source>
        <translation>QC Lot No.</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>Lot No.</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Test Time</translation>
    </message>
</context>
<context>
    <name>QCResultWidget</name>
    <message>
        <source>质控</source>
        <translation>QC</translation>
    </message>
</context>
<context>
    <name>QCTestInsertCardWidget</name>
    <message>
        <source>请插入检测卡</source>
        <translation>Insert test cartridge.</translation>
    </message>
</context>
<context>
    <name>QCTestingWidget</name>
    <message>
        <source>正在检测</source>
        <translation>Testing</translation>
    </message>
</context>
<context>
    <name>QCqueryResultsWidget</name>
    <message>
        <source>查询</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>设备正在升级，请勿断电...</source>
        <translation>Upgrading. Do not turn off…</translation>
    </message>
    <message>
        <source>国际日期变更线西</source>
        <translation>West of the International Date Line</translation>
    </message>
    <message>
        <source>中途岛，萨摩亚群岛</source>
        <translation>Midway Island, Samoan Islands</translation>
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
        <translation>Pacific Time (US &amp; Canada), Tijuana</translation>
    </message>
    <message>
        <source>山地时间(美国和加拿大)</source>
        <translation>Mountain Time (US &amp; Canada)</translation>
    </message>
    <message>
        <source>中部时间(美国和加拿大)，墨西哥城</source>
        <translation>Central Time (US &amp; Canada), Mexico City</translation>
    </message>
    <message>
        <source>东部时间(美国和加拿大)，波哥大，利马</source>
        <translation>Eastern Time (US &amp; Canada), Bogotá, Lima</translation>
    </message>
    <message>
        <source>大西洋时间(加拿大)，加拉加斯，拉巴斯</source>
        <translation>Atlantic Time (Canada), Caracas, La Paz</translation>
    </message>
    <message>
        <source>纽芬兰</source>
        <translation>Newfoundland</translation>
    </message>
    <message>
        <source>巴西利亚，布宜诺斯艾利斯，乔治敦</source>
        <translation>Brasília, Buenos Aires, Georgetown</translation>
    </message>
    <message>
        <source>中大西洋</source>
        <translation>Mid-Atlantic</translation>
    </message>
    <message>
        <source>亚速尔群岛，佛得角群岛</source>
        <translation>Azores, Cape Verde Islands</translation>
    </message>
    <message>
        <source>都柏林，爱丁堡，伦敦，里斯本</source>
        <translation>Dublin, Edinburgh, London, Lisbon</translation>
    </message>
    <message>
        <source>阿姆斯特丹，柏林，罗马，巴黎，马德里</source>
        <translation>Amsterdam, Berlin, Rome, Paris, Madrid</translation>
    </message>
    <message>
        <source>雅典，伊斯坦布尔，开罗，赫尔辛基</source>
        <translation>Athens, Istanbul, Cairo, Helsinki</translation>
    </message>
    <message>
        <source>莫斯科，圣彼得堡，内罗毕，科威特，利雅得</source>
        <translation>Moscow, St. Petersburg, Nairobi, Riyadh</translation>
    </message>
    <message>
        <source>德黑兰</source>
        <translation>Tehran</translation>
    </message>
    <message>
        <source>阿布扎比，巴库，马斯喀特，第比利斯</source>
        <translation>Abu Dhabi, Baku, Muscat, Tbilisi</translation>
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
        <translation>Chennai, Kolkata, Mumbai, New Delhi</translation>
    </message>
    <message>
        <source>加德满都</source>
        <translation>Kathmandu</translation>
    </message>
    <message>
        <source>阿拉木图，达卡，新西伯利亚</source>
        <translation>Almaty, Dhaka, Novosibirsk</translation>
    </message>
    <message>
        <source>仰光</source>
        <translation>Yangon (Rangoon)</translation>
    </message>
    <message>
        <source>曼谷，河内，雅加达</source>
        <translation>Bangkok, Hanoi, Jakarta</translation>
    </message>
    <message>
        <source>北京，重庆，香港特别行政区，乌鲁木齐</source>
        <translation>Beijing, Chongqing, Hong Kong, Urumqi</translation>
    </message>
    <message>
        <source>东京，首尔，大阪，札幌，雅库茨克</source>
        <translation>Tokyo, Seoul, Osaka, Sapporo, Yakutsk</translation>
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
        <translation>Magadan, Solomon Islands, New Caledonia</translation>
    </message>
    <message>
        <source>奥克兰，惠灵顿，斐济，马绍尔群岛</source>
        <translation>Auckland, Wellington, Fiji, Marshall Islands</translation>
    </message>
    <message>
        <source>仪器重启中，请稍侯...</source>
        <translation>Restarting…</translation>
    </message>
    <message>
        <source>未找到区域配置文件</source>
        <translation>Reg cfg not found</translation>
    </message>
    <message>
        <source>找不到U盘,请检查U盘!</source>
        <translation>USB drive not found. Insert and try again.</translation>
    </message>
    <message>
        <source>解压区域配置文件失败</source>
        <translation>Fail extract reg cfg</translation>
    </message>
    <message>
        <source>无法打开配置文件</source>
        <translation>Can&apos;t open cfg</translation>
    </message>
    <message>
        <source>读取配置文件失败</source>
        <translation>Fail read cfg</translation>
    </message>
    <message>
        <source>配置数据解密失败</source>
        <translation>Fail decrypt cfg data</translation>
    </message>
    <message>
        <source>配置文件CRC校验失败</source>
        <translation>Cfg CRC check fail</translation>
    </message>
    <message>
        <source>复制logo文件失败</source>
        <translation>Failed to copy the logo file</translation>
    </message>
    <message>
        <source>凝血平台</source>
        <translation>Coagulation platform</translation>
    </message>
    <message>
        <source>抗凝全血</source>
        <translation>Citrated Whole Blood</translation>
    </message>
    <message>
        <source>新鲜全血</source>
        <translation>Fresh Whole Blood</translation>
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
        <translation>(Saved)</translation>
    </message>
    <message>
        <source>猫</source>
        <translation>Feline</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Canine</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Equine</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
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
        <translation>Mar.</translation>
    </message>
    <message>
        <source>四月</source>
        <translation>Apr.</translation>
    </message>
    <message>
        <source>五月</source>
        <translation>May</translation>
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
        <translation>Oct.</translation>
    </message>
    <message>
        <source>十一月</source>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>十二月</source>
        <translation>Dec.</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>犬</source>
        <translation>Canine</translation>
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
        <translation>Male</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>已绝育</source>
        <translation>Neutered</translation>
    </message>
    <message>
        <source>雄性(已绝育)</source>
        <translation>Male (Castrated)</translation>
    </message>
    <message>
        <source>雌性（已绝育）</source>
        <translation>Female (Spayed)</translation>
    </message>
    <message>
        <source>异常</source>
        <translation>Abnormal</translation>
    </message>
    <message>
        <source>此检测卡已使用或流道压力异常
 请拔卡重试或更换检测卡</source>
        <translation>The test cartridge is used or the channel pressure is abnormal.
Remove and reinsert or replace the cartridge.</translation>
    </message>
    <message>
        <source>检测卡反射率超出范围
 请拔卡重试或更换检测卡</source>
        <translation>The test cartridge reflectance is out of range.
Remove and reinsert or replace the cartridge.</translation>
    </message>
    <message>
        <source>检测卡校验失败
请拔卡重试或更换检测卡</source>
        <translation>The test cartridge verification failed.
Remove and reinsert or replace the cartridge.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Select file</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>泵组件电压异常</source>
        <translation>Pump voltage error.</translation>
    </message>
    <message>
        <source>光学组件采样差值异常</source>
        <translation>Optical system error.</translation>
    </message>
    <message>
        <source>开机压力异常</source>
        <translation>Startup pressure error</translation>
    </message>
    <message>
        <source>内置二维码解码错误</source>
        <translation>Built-in code decoding error</translation>
    </message>
    <message>
        <source>上下位机通讯异常</source>
        <translation>Internal device communication error.</translation>
    </message>
    <message>
        <source>状态灯通讯异常</source>
        <translation>Status light error</translation>
    </message>
    <message>
        <source>加热组件获取温度超出范围</source>
        <translation>Heater temperature out of range</translation>
    </message>
    <message>
        <source>读取环境参数错误</source>
        <translation>Error in reading environmental parameters</translation>
    </message>
    <message>
        <source>设备正在初始化，请等待...</source>
        <translation>Initialising…</translation>
    </message>
    <message>
        <source>二维码解析错误
 请拔卡重试或更换检测卡</source>
        <translation>QR code parsing error. Remove and reinsert or replace the cartridge.</translation>
    </message>
    <message>
        <source>此卡为自检卡，请插入检测卡</source>
        <translation>This is an auto-check cartridge. Please insert the correct cartridge.</translation>
    </message>
    <message>
        <source>检测卡类型错误</source>
        <translation>Incorrect type of test card</translation>
    </message>
    <message>
        <source>检测卡已过期
 请更换有效期内的检测卡</source>
        <translation>Expired cartridge. Replace the cartridge.</translation>
    </message>
    <message>
        <source>当前试剂已过期XX天。
如需继续使用，检测结果将无法保证，请谨慎选择,是否继续?</source>
        <translation>Expired cartridge (XX days). Test results may be unreliable. Continue?</translation>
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
        <translation>count down</translation>
    </message>
    <message>
        <source>加样超时，请拔卡重试或更换检测卡</source>
        <translation>Sample loading timeout. Remove and reinsert or replace the cartridge.</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>开始检测</source>
        <translation>Start Test</translation>
    </message>
    <message>
        <source>加热超时，请拔卡重试或联系客服</source>
        <translation>Heating timeout. Please remove and reinsert the cartridge or contact support.</translation>
    </message>
    <message>
        <source>算法错误</source>
        <translation>Algorithm error</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Ref. Range</translation>
    </message>
    <message>
        <source>低      中      高</source>
        <translation>Low  Normal  High</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>请拔出已使用的检测卡</source>
        <translation>Remove the used cartridge.</translation>
    </message>
    <message>
        <source>错误代码:</source>
        <translation>Error code:</translation>
    </message>
    <message>
        <source>泵组件实时电压异常</source>
        <translation>Real-time pump voltage error.</translation>
    </message>
    <message>
        <source>光学组件实时采样异常</source>
        <translation>Real-time optical sampling error.</translation>
    </message>
    <message>
        <source>压力实时读取异常</source>
        <translation>Real-time pressure reading error.</translation>
    </message>
    <message>
        <source>样本量不足</source>
        <translation>Insufficient sample</translation>
    </message>
    <message>
        <source>样本量过多</source>
        <translation>Excessive sample</translation>
    </message>
    <message>
        <source>此检测卡已使用过</source>
        <translation>This test cartridge has already been used.</translation>
    </message>
    <message>
        <source>样本已凝固或HCT值超出范围</source>
        <translation>Sample coagulated or HCT is out of range</translation>
    </message>
    <message>
        <source>仪器测试过程中检测卡被拔出</source>
        <translation>Test cartridge was removed during test.</translation>
    </message>
    <message>
        <source>未检测到样本</source>
        <translation>No sample detected</translation>
    </message>
    <message>
        <source>检测卡漏气</source>
        <translation>Test cartridge leaking.</translation>
    </message>
    <message>
        <source>测试流道初始压力异常</source>
        <translation>Initial channel pressure error.</translation>
    </message>
    <message>
        <source>检测结果保存失败</source>
        <translation>The test result could not be saved.</translation>
    </message>
    <message>
        <source>自检记录未能保存：存储空间已满或拒绝写入</source>
        <translation>The self-check record could not be saved: the storage is full or refuses writing.</translation>
    </message>
    <message>
        <source>检测已完成，但检测结果未能保存：存储空间已满或拒绝写入</source>
        <translation>The test was measured, but its result could not be saved: the storage is full or refuses writing.</translation>
    </message>
    <message>
        <source>检测结果已保存，但原始数据文件未能保存：存储空间已满或拒绝写入</source>
        <translation>The result was saved, but its raw-data file could not be saved: the storage is full or refuses writing.</translation>
    </message>
    <message>
        <source>请拔出无效的检测卡</source>
        <translation>Remove invalid cartridge.</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>开始时间不能大于结束时间</source>
        <translation>Start time must be before end time.</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>Sample ID</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Test Time</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>记录不存在</source>
        <translation>Record does not exist.</translation>
    </message>
    <message>
        <source>选中检测数据后再删除</source>
        <translation>Select test data before deleting.</translation>
    </message>
    <message>
        <source>请确认是否删除</source>
        <translation>Confirm deletion.</translation>
    </message>
    <message>
        <source>先选择结果再查看详细信息</source>
        <translation>Select the result first and then view the detailed information.</translation>
    </message>
    <message>
        <source>先选择结果再上传</source>
        <translation>Select results before uploading.</translation>
    </message>
    <message>
        <source>仪器未连接LIS</source>
        <translation>Device not connected to LIS.</translation>
    </message>
    <message>
        <source>故障编号</source>
        <translation>Fault Code</translation>
    </message>
    <message>
        <source>故障描述</source>
        <translation>Fault Description</translation>
    </message>
    <message>
        <source>触发时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>自检卡压力值异常</source>
        <translation>Auto-check cartridge pressure value error</translation>
    </message>
    <message>
        <source>自检卡反射值超出范围</source>
        <translation>Auto-check cartridge reflection value error</translation>
    </message>
    <message>
        <source>自检卡二维码解析错误</source>
        <translation>Auto-check cartridge QR code parsing error</translation>
    </message>
    <message>
        <source>加热组件温升异常</source>
        <translation>Heating module temperature rise error.</translation>
    </message>
    <message>
        <source>仪器发生故障,请重启仪器清除故障?</source>
        <translation>Device error occurred. Restart device to clear error?</translation>
    </message>
    <message>
        <source>确定要取消自检测试</source>
        <translation>Are you sure you want to cancel the test?</translation>
    </message>
    <message>
        <source>请拔出自检卡</source>
        <translation>Remove the auto-check cartridge.</translation>
    </message>
    <message>
        <source>此卡为检测卡,请插入自检卡</source>
        <translation>You have inserted a test cartridge. Insert an auto-check cartridge.</translation>
    </message>
    <message>
        <source>确定要取消检测吗？</source>
        <translation>Are you sure you want to cancel the test?</translation>
    </message>
    <message>
        <source>插卡自检</source>
        <translation>Cartridge Module</translation>
    </message>
    <message>
        <source>开机自检</source>
        <translation>Power-on self-check</translation>
    </message>
    <message>
        <source>测试自检</source>
        <translation>Test self-check</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>确定要关机？</source>
        <translation>Confirm shutdown?</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Save successful.</translation>
    </message>
    <message>
        <source>参考范围保存失败</source>
        <translation>The reference ranges could not be saved.</translation>
    </message>
    <message>
        <source>确认不保存？</source>
        <translation>Do not save?</translation>
    </message>
    <message>
        <source>下限或上限输入不能为空</source>
        <translation>Lower or upper limit cannot be empty.</translation>
    </message>
    <message>
        <source>下限不能大于或等于上限</source>
        <translation>The upper limit must be greater than the lower limit.</translation>
    </message>
    <message>
        <source>下限不能小于XX</source>
        <translation>Lower limit cannot be less than XX.</translation>
    </message>
    <message>
        <source>上限不能大于XX</source>
        <translation>Upper limit cannot be greater than XX.</translation>
    </message>
    <message>
        <source>无可用数据</source>
        <translation>No available data.</translation>
    </message>
    <message>
        <source>导出数据成功</source>
        <translation>Export successful</translation>
    </message>
    <message>
        <source>数据导出失败</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <source>升级失败,请重试</source>
        <translation>Upgrade failed. Try again.</translation>
    </message>
    <message>
        <source>上次升级的文件无法清除,无法升级</source>
        <translation>Files of an earlier upgrade cannot be removed. Upgrade not possible.</translation>
    </message>
    <message>
        <source>仪器存储拒绝了升级包,无法升级</source>
        <translation>The device&apos;s storage refused the upgrade file. Upgrade not possible.</translation>
    </message>
    <message>
        <source>升级未能安装,仪器仍为原版本,下次开机将重试</source>
        <translation>The upgrade could not be installed. The device keeps its previous version and tries again at the next start.</translation>
    </message>
    <message>
        <source>底层升级未完成,下次开机将重试</source>
        <translation>The device firmware upgrade did not complete. It will be tried again at the next start.</translation>
    </message>
    <message>
        <source>底层升级失败,请重新升级</source>
        <translation>The device firmware upgrade failed. Please upgrade again.</translation>
    </message>
    <message>
        <source>升级包错误</source>
        <translation>Upgrade file error.</translation>
    </message>
    <message>
        <source>未发现升级文件</source>
        <translation>Upgrade file not found.</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>质控结果</source>
        <translation>QC Result</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Delete failed.</translation>
    </message>
    <message>
        <source>质控测试</source>
        <translation>QC Test</translation>
    </message>
    <message>
        <source>请插入检测卡再进行温控测试</source>
        <translation>Insert a test cartridge for thermal test.</translation>
    </message>
    <message>
        <source>输入密码错误</source>
        <translation>Incorrect password</translation>
    </message>
    <message>
        <source>密码错误次数过多,请%1秒后再试</source>
        <translation>Too many incorrect passwords. Try again in %1 s.</translation>
    </message>
    <message>
        <source>仪器所有数据将被清除，是否继续？</source>
        <translation>All data on the device will be erased. Continue?</translation>
    </message>
    <message>
        <source>仪器正在恢复出厂设备，请稍侯...</source>
        <translation>Restoring default settings…</translation>
    </message>
    <message>
        <source>确定需要屏幕校准</source>
        <translation>Confirm screen calibration.</translation>
    </message>
    <message>
        <source>导入成功后会覆盖原有数据，是否继续?</source>
        <translation>Importing will overwrite existing data. Continue?</translation>
    </message>
    <message>
        <source>导入成功后会覆盖原有定标，是否继续?</source>
        <translation>Importing will overwrite existing calibration. Continue?</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Imp cfg</translation>
    </message>
    <message>
        <source>配置文件导入成功,仪器将自动重启</source>
        <translation>Cfg imported success. The device will restart.</translation>
    </message>
    <message>
        <source>正在查找U盘,请稍候...</source>
        <translation>Searching for USB drive…</translation>
    </message>
    <message>
        <source>U盘容量不足</source>
        <translation>USB drive capacity insufficient.</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>正在查找升级包,请稍候...</source>
        <translation>Searching for upgrade package…</translation>
    </message>
    <message>
        <source>升级包版本过低！</source>
        <translation>Upgrade file version too low.</translation>
    </message>
    <message>
        <source>正在解压升级包,请稍候...</source>
        <translation>Extracting upgrade package...</translation>
    </message>
    <message>
        <source>压缩包解析异常!</source>
        <translation>Upgrade file error.</translation>
    </message>
    <message>
        <source>升级包异常,无法升级</source>
        <translation>Upgrade file error. Unable to upgrade.</translation>
    </message>
    <message>
        <source>升级成功，请点击确定按钮重启仪器</source>
        <translation>Upgrade successful. Click OK to restart device.</translation>
    </message>
    <message>
        <source>导入数据不存在</source>
        <translation>No data to import.</translation>
    </message>
    <message>
        <source>导入失败</source>
        <translation>Import failed.</translation>
    </message>
    <message>
        <source>仪器存储拒绝了导入,导入失败</source>
        <translation>The device&apos;s storage refused the import. Import failed.</translation>
    </message>
    <message>
        <source>上次导入的文件无法清除,无法导入</source>
        <translation>Files of an earlier import cannot be removed. Import not possible.</translation>
    </message>
    <message>
        <source>导入成功,仪器即将重启</source>
        <translation>Import successful. The device will restart.</translation>
    </message>
    <message>
        <source>老化失败:%1分钟未收到采样数据</source>
        <translation>Aging failed: no sample data for %1 minutes</translation>
    </message>
    <message>
        <source>老化失败:未收到采样数据</source>
        <translation>Aging failed: no sample data received</translation>
    </message>
    <message>
        <source>仪器存储空间不足,无法导入</source>
        <translation>Not enough storage space on the device. Import not possible.</translation>
    </message>
</context>
<context>
    <name>QueryWidget</name>
    <message>
        <source>猫</source>
        <translation>Feline</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Canine</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Equine</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Other</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>Sample ID</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>End Time</translation>
    </message>
</context>
<context>
    <name>RNDWidget</name>
    <message>
        <source>动物类型</source>
        <translation>Animal type</translation>
    </message>
    <message>
        <source>解析二维码错误</source>
        <translation>QR code parsing error</translation>
    </message>
    <message>
        <source>输入值无效</source>
        <translation>Invalid input value</translation>
    </message>
    <message>
        <source>计算游标失败</source>
        <translation>Slider calculation failed</translation>
    </message>
</context>
<context>
    <name>ResultTableWidget</name>
    <message>
        <source>按键1</source>
        <translation>Button 1</translation>
    </message>
    <message>
        <source>按键2</source>
        <translation>Button 2</translation>
    </message>
    <message>
        <source>按键3</source>
        <translation>Button 3</translation>
    </message>
    <message>
        <source>按键4</source>
        <translation>Button 4</translation>
    </message>
</context>
<context>
    <name>ResultWarningDlg</name>
    <message>
        <source>检测结果超过检测上/下限，请及时关注动物状态！</source>
        <translation>Test result out of range. Confirm with symptoms or retest.</translation>
    </message>
    <message>
        <source>注：以下情况也可能导致结果超过检测上/下限</source>
        <translation>Note: The following may cause out-of-range results.</translation>
    </message>
    <message>
        <source>1、样本中有气泡或少量凝块；</source>
        <translation>1. Bubbles or small clots in sample.</translation>
    </message>
    <message>
        <source>2、检测卡与样本类型不匹配；</source>
        <translation>2. Cartridge does not match sample type.</translation>
    </message>
    <message>
        <source>3、抗凝血未按比例制备或充分混匀.</source>
        <translation>3. Anticoagulated blood not properly prepared or mixed.</translation>
    </message>
</context>
<context>
    <name>SelfCheckFaultWidget</name>
    <message>
        <source>故障信息</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>SelfCheckInsertCardDialog</name>
    <message>
        <source>二维码扫描失败。</source>
        <translation>QR code scan failed.</translation>
    </message>
    <message>
        <source>1.请先检查自检卡是否插入</source>
        <translation>1.Please first check if the self-check card 
is inserted.</translation>
    </message>
    <message>
        <source>2.如果自检卡已插入，点击“继续”</source>
        <translation>2. If auto-check cartridge has been inserted, click Continue.</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SelfCheckInsertCardWidget</name>
    <message>
        <source>请插入自检卡</source>
        <translation>Insert self-check card.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SelfCheckResultWidget</name>
    <message>
        <source>自检</source>
        <translation>Auto-Check</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>仪器自检</source>
        <translation>Auto-Check</translation>
    </message>
</context>
<context>
    <name>SelfCheckingWidget</name>
    <message>
        <source>仪器自检</source>
        <translation>Auto-Check</translation>
    </message>
    <message>
        <source>插卡模块自检</source>
        <translation>Cartridge Module</translation>
    </message>
    <message>
        <source>摄像头自检</source>
        <translation>Camera Module</translation>
    </message>
    <message>
        <source>加热模块自检</source>
        <translation>Heating Module</translation>
    </message>
    <message>
        <source>光学模块自检</source>
        <translation>Optics Module</translation>
    </message>
    <message>
        <source>泵模块自检</source>
        <translation>Pump Module</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>网络设置</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Orbis设置</source>
        <translation>Orbis</translation>
    </message>
    <message>
        <source>LIS设置</source>
        <translation>LIS Settings</translation>
    </message>
    <message>
        <source>日常维护</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>高级维护</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>System</translation>
    </message>
    <message>
        <source>个性化</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>关于信息</source>
        <translation>About</translation>
    </message>
    <message>
        <source>关机</source>
        <translation>Shut Down</translation>
    </message>
</context>
<context>
    <name>StartMainWidget</name>
    <message>
        <source>上一步</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>请选择语言</source>
        <translation>Please select a language</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wireless network</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>网络同步时间</source>
        <translation>Network time sync</translation>
    </message>
    <message>
        <source>时区</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>日期格式</source>
        <translation>Date format</translation>
    </message>
    <message>
        <source>先连接网络再进行下一步</source>
        <translation>Connect to the network first and then proceed to the next step</translation>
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
        <translation>Language Settings</translation>
    </message>
    <message>
        <source>时区设置</source>
        <translation>Timezone</translation>
    </message>
    <message>
        <source>时间设置</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>显示亮度</source>
        <translation>Screen Brightness</translation>
    </message>
    <message>
        <source>提示音量</source>
        <translation>Reminder Volume</translation>
    </message>
    <message>
        <source>加样音量</source>
        <translation>Add Sample Volume</translation>
    </message>
    <message>
        <source>键盘音量</source>
        <translation>Keyboard Volume</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>时间不能晚于2038-01-01 00:00:00</source>
        <translation>The time cannot be later than 2038-01-01 00:00:00.</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Save successful.</translation>
    </message>
    <message>
        <source>时间设置失败</source>
        <translation>The time could not be set.</translation>
    </message>
    <message>
        <source>保存成功,仪器将自动重启</source>
        <translation>Save successful. The device will restart.</translation>
    </message>
    <message>
        <source>确认不保存？</source>
        <translation>Do not save?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SystemTimeWidget</name>
    <message>
        <source>国际化配置</source>
        <translation>Reg config</translation>
    </message>
    <message>
        <source>中国大陆</source>
        <translation>Mainland China</translation>
    </message>
    <message>
        <source>国外</source>
        <translation>Abroad</translation>
    </message>
    <message>
        <source>配置编号</source>
        <translation>Config no.</translation>
    </message>
    <message>
        <source>服务器</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>时间同步</source>
        <translation>Auto. Time Sync</translation>
    </message>
    <message>
        <source>Wi-Fi功能</source>
        <translation>Wi-Fi Function</translation>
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
        <translation>Cloud Services</translation>
    </message>
    <message>
        <source>远程升级</source>
        <translation>Remote upgrade</translation>
    </message>
    <message>
        <source>时序更新</source>
        <translation>Timing update</translation>
    </message>
    <message>
        <source>检测数据上报</source>
        <translation>Upload of detection data</translation>
    </message>
</context>
<context>
    <name>TestErrorDetailWidget</name>
    <message>
        <source>检测异常</source>
        <translation>Test Error</translation>
    </message>
    <message>
        <source>错误代码:</source>
        <translation>Error code:</translation>
    </message>
</context>
<context>
    <name>TestErrorWidget</name>
    <message>
        <source>检测异常</source>
        <translation>Test Error</translation>
    </message>
    <message>
        <source>错误代码:</source>
        <translation>Error code:</translation>
    </message>
</context>
<context>
    <name>TestResultDetailWidget</name>
    <message>
        <source>检测结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Sample Type</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>Sample ID</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Patient name</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>Lot No.</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Test Time</translation>
    </message>
    <message>
        <source>注意：检测结果超限，请结合临床症状判断或复检</source>
        <translation>Note: Test result out of range. Please confirm with clinical symptoms or retest.</translation>
    </message>
</context>
<context>
    <name>TestingWidget</name>
    <message>
        <source>正在检测</source>
        <translation>Testing</translation>
    </message>
</context>
<context>
    <name>UpgradingDialog</name>
    <message>
        <source>正在升级，请稍侯...</source>
        <translation>Upgrading…</translation>
    </message>
</context>
<context>
    <name>VersionInformationWidget</name>
    <message>
        <source>版本信息</source>
        <translation>Version Information</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Software Ver</translation>
    </message>
    <message>
        <source>底层版本</source>
        <translation>Device Ver</translation>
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
        <translation>Wi-Fi function</translation>
    </message>
    <message>
        <source>打开无线网卡</source>
        <translation>Turn on the Wi-Fi card</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>区域配置：</source>
        <translation>Regional configuration: </translation>
    </message>
    <message>
        <source>允许使用无线网络</source>
        <translation>Wi-Fi allowed</translation>
    </message>
    <message>
        <source>不允许使用无线网络</source>
        <translation>Wi-Fi not allowed</translation>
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
        <translation>Auto connect</translation>
    </message>
    <message>
        <source>可用网络</source>
        <translation>Available networks</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Enter the password</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>已记住的网络</source>
        <translation>Remembered networks</translation>
    </message>
    <message>
        <source>忘记网络</source>
        <translation>Forget network</translation>
    </message>
    <message>
        <source>加密</source>
        <translation>Secured</translation>
    </message>
    <message>
        <source>正在连接 %1 ...</source>
        <translation>Connecting to %1 ...</translation>
    </message>
    <message>
        <source>已连接 %1</source>
        <translation>Connected to %1</translation>
    </message>
    <message>
        <source>密码错误，连接 %1 失败</source>
        <translation>Wrong password, could not connect to %1</translation>
    </message>
    <message>
        <source>无法连接到 %1</source>
        <translation>Could not connect to %1</translation>
    </message>
    <message>
        <source>无线网络已断开</source>
        <translation>Wi-Fi disconnected</translation>
    </message>
</context>
<context>
    <name>WiredNetworkWidget</name>
    <message>
        <source>有线网络</source>
        <translation>Wired network</translation>
    </message>
    <message>
        <source>自动获取IP地址(DHCP)</source>
        <translation>Obtain an IP address automatically (DHCP)</translation>
    </message>
    <message>
        <source>使用静态IP地址</source>
        <translation>Use a static IP address</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <source>切换到无线网络</source>
        <translation>Switch to Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>有线网卡状态：</source>
        <translation>Wired card: </translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>当前地址：</source>
        <translation>Current address: </translation>
    </message>
    <message>
        <source>  网关：</source>
        <translation>  Gateway: </translation>
    </message>
    <message>
        <source>IP地址格式错误</source>
        <translation>Invalid IP address format</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved successfully</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Setting failed</translation>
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
        <translation>Switch to wired network</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
</context>
</TS>
