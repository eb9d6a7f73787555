<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>AboutInformationWidget</name>
    <message>
        <source>关于信息</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>仪器名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>四通道全自动凝血分析仪 </source>
        <translation>Analizador de coagulación automatizado</translation>
    </message>
    <message>
        <source>仪器类型</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <source>4G库版本</source>
        <translation>Versión lib. 4G</translation>
    </message>
    <message>
        <source>底层版本</source>
        <translation>Versión del equipo</translation>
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
        <translation>Preparación de la muestra</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipo de muestra</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Nombre del paciente</translation>
    </message>
    <message>
        <source>①请加入全血至抗凝管刻度线，上下颠倒混匀</source>
        <translation>1. Añada sangre entera hasta la marca y mezcle invirtiendo el tubo.</translation>
    </message>
    <message>
        <source>②请加入100μL全血样本</source>
        <translation>2. Añada 100 μL de muestra de sangre entera.</translation>
    </message>
</context>
<context>
    <name>AddSampleWidget</name>
    <message>
        <source>样本准备</source>
        <translation>Preparación de la muestra</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipo de muestra</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Nombre del paciente</translation>
    </message>
    <message>
        <source>①请拔掉针头
     排出气泡</source>
        <translation>1. Retire la aguja para expulsar las burbujas de aire.</translation>
    </message>
    <message>
        <source>②请在采血后30s内
    悬空滴加足量样本</source>
        <translation>2. Añada la muestra gota a gota en los 30 segundos siguientes a la extracción.</translation>
    </message>
</context>
<context>
    <name>AdvancedMaintenancePasswordWidget</name>
    <message>
        <source>高级维护</source>
        <translation>Mantenimiento avanzado</translation>
    </message>
    <message>
        <source>请输入高级维护密码</source>
        <translation>Introduzca la contraseña de mantenimiento avanzado.</translation>
    </message>
</context>
<context>
    <name>AdvancedMaintenanceWidget</name>
    <message>
        <source>高级维护</source>
        <translation>Mantenimiento avanzado</translation>
    </message>
    <message>
        <source>云服务测试</source>
        <translation>Prueba de la nube</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Valores
de fábrica</translation>
    </message>
    <message>
        <source>屏幕校准</source>
        <translation>Calibración
de pantalla</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Importar datos</translation>
    </message>
    <message>
        <source>底层参数</source>
        <translation>Parámetros base</translation>
    </message>
    <message>
        <source>加热测试</source>
        <translation>Prueba de
calentamiento</translation>
    </message>
    <message>
        <source>国际化配置</source>
        <translation>Config. regional</translation>
    </message>
</context>
<context>
    <name>BootWidget</name>
    <message>
        <source>设备正在初始化，请等待...</source>
        <translation>Inicializando, espere…</translation>
    </message>
</context>
<context>
    <name>CardInfoCheckWidget</name>
    <message>
        <source>检测卡信息校验中</source>
        <translation>Verificando la información del cartucho…</translation>
    </message>
</context>
<context>
    <name>CloudServerTestCloudServerWidget</name>
    <message>
        <source>云服务</source>
        <translation>Servicio en la nube</translation>
    </message>
    <message>
        <source>服务器</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>正式服务器</source>
        <translation>Servidor de producción</translation>
    </message>
    <message>
        <source>测试服务器</source>
        <translation>Servidor de pruebas</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>4G信号</source>
        <translation>Señal 4G</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado correctamente.</translation>
    </message>
</context>
<context>
    <name>DailyMaintenanceWidget</name>
    <message>
        <source>日常维护</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>质控</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>自检</source>
        <translation>Autocomprobación</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>ExportWidget</name>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>请选择导出数据</source>
        <translation>Seleccione los datos.</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Exportar datos</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source> 测试数据</source>
        <translation>Datos de prueba</translation>
    </message>
    <message>
        <source> 质控数据</source>
        <translation>Datos de CC</translation>
    </message>
    <message>
        <source> 自检数据</source>
        <translation>Datos de autocomprobación</translation>
    </message>
    <message>
        <source> 数据库</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source> 日志</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Resultado</translation>
    </message>
</context>
<context>
    <name>ExportingDialog</name>
    <message>
        <source>正在导出</source>
        <translation>Exportando</translation>
    </message>
    <message>
        <source>正在导出，请稍候...</source>
        <translation>Exportando, espere…</translation>
    </message>
</context>
<context>
    <name>HeatTestWidget</name>
    <message>
        <source>加热测试</source>
        <translation>Prueba de calentamiento</translation>
    </message>
    <message>
        <source>温控测试</source>
        <translation>Prueba de temp.</translation>
    </message>
    <message>
        <source>准备</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>热学温度</source>
        <translation>Temp. térmica</translation>
    </message>
    <message>
        <source>加热中...</source>
        <translation>Calentando...</translation>
    </message>
    <message>
        <source>加热完成</source>
        <translation>Calentamiento completado.</translation>
    </message>
</context>
<context>
    <name>HeatingWidget</name>
    <message>
        <source>正在加热</source>
        <translation>Calentando.</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>ID de muestra</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipo de muestra</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Nombre del paciente</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>N.º de lote</translation>
    </message>
</context>
<context>
    <name>HospitalInformationWidget</name>
    <message>
        <source>地    址</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>ImportSelectDialog</name>
    <message>
        <source>选择导入类型</source>
        <translation>Seleccione el tipo de importación</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Importar datos</translation>
    </message>
    <message>
        <source>导入定标</source>
        <translation>Importar calibración</translation>
    </message>
    <message>
        <source>请勿断电或插拔U盘</source>
        <translation>No apague el equipo ni retire el USB.</translation>
    </message>
</context>
<context>
    <name>ImportingDialog</name>
    <message>
        <source>正在导入</source>
        <translation>Importando…</translation>
    </message>
    <message>
        <source>请勿断电或插拔U盘</source>
        <translation>No apague el equipo ni retire el USB.</translation>
    </message>
</context>
<context>
    <name>InputPidWidget</name>
    <message>
        <source>样本编号</source>
        <translation>ID de muestra</translation>
    </message>
    <message>
        <source>请输入样本编号</source>
        <translation>Introduzca el ID de muestra.</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Nombre del paciente</translation>
    </message>
    <message>
        <source>宠物性别</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>雄性（已绝育）</source>
        <translation>Macho (castrado)</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>雌性（已绝育）</source>
        <translation>Hembra (esterilizada)</translation>
    </message>
    <message>
        <source>宠物年龄</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>周</source>
        <translation>Sem.</translation>
    </message>
    <message>
        <source>天</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>检测项目:</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>样本类型:</source>
        <translation>Tipo de muestra</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>请选择动物种类</source>
        <translation>Seleccione la especie.</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Siguiente</translation>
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
        <translation>Otro</translation>
    </message>
    <message>
        <source>样本编号输入错误，不能全部为0</source>
        <translation>El ID de muestra no puede ser todo ceros.</translation>
    </message>
</context>
<context>
    <name>InsertCardWidget</name>
    <message>
        <source>请插入检测卡</source>
        <translation>Inserte el cartucho de prueba.</translation>
    </message>
    <message>
        <source>*请插入检测卡后采集样本，“滴”声后，插卡成功</source>
        <translation>*Inserte el cartucho antes de recoger la muestra. El analizador emitirá un pitido si el cartucho se ha insertado correctamente.</translation>
    </message>
</context>
<context>
    <name>InstallCodeThread</name>
    <message>
        <source>找不到U盘,请检查U盘!</source>
        <translation>No se encontró la unidad USB. Insértela e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>未找到定标文件</source>
        <translation>No se encontró el archivo de calibración.</translation>
    </message>
    <message>
        <source>定标文件名错误</source>
        <translation>Error en el nombre del archivo de calibración.</translation>
    </message>
    <message>
        <source>导入成功,仪器即将重启</source>
        <translation>Importación correcta. El dispositivo se reiniciará.</translation>
    </message>
    <message>
        <source>解压定标文件失败</source>
        <translation>No se pudo descomprimir el archivo de calibración.</translation>
    </message>
    <message>
        <source>定标压缩文件错误</source>
        <translation>Error en el archivo comprimido de calibración.</translation>
    </message>
    <message>
        <source>定标文件错误</source>
        <translation>Error en el archivo de calibración.</translation>
    </message>
    <message>
        <source>数据库操作错误</source>
        <translation>Error de operación de la base de datos.</translation>
    </message>
    <message>
        <source>定标文件版本低，无法导入</source>
        <translation>Error de importación: la versión del archivo de calibración es demasiado antigua.</translation>
    </message>
</context>
<context>
    <name>LisThread</name>
    <message>
        <source>检测结果无效，无法上传LIS</source>
        <translation>Los resultados de prueba no válidos no se pudieron cargar en el LIS.</translation>
    </message>
    <message>
        <source>上传LIS失败</source>
        <translation>Error al cargar en el LIS</translation>
    </message>
    <message>
        <source>上传LIS成功</source>
        <translation>Carga en el LIS correcta.</translation>
    </message>
</context>
<context>
    <name>ListSettingWidget</name>
    <message>
        <source>LIS设置</source>
        <translation>Configuración de LIS</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Estado de conexión</translation>
    </message>
    <message>
        <source>服务器IP</source>
        <translation>IP del servidor</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>IP地址无效</source>
        <translation>Dirección IP no válida</translation>
    </message>
    <message>
        <source>端口无效</source>
        <translation>Puerto no válido</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado correctamente</translation>
    </message>
</context>
<context>
    <name>MV410</name>
    <message>
        <source>检测</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>回顾</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>摄像头已关闭,使用内置二维码</source>
        <translation>Cámara apagada: código integrado</translation>
    </message>
</context>
<context>
    <name>McuParamWidget</name>
    <message>
        <source>底层参数</source>
        <translation>Parámetros base</translation>
    </message>
    <message>
        <source>泵参数</source>
        <translation>Información de la bomba</translation>
    </message>
    <message>
        <source>LED参数</source>
        <translation>Información de LED</translation>
    </message>
    <message>
        <source>泵1周期</source>
        <translation>Ciclo bomba 1</translation>
    </message>
    <message>
        <source>泵2周期</source>
        <translation>Ciclo bomba 2</translation>
    </message>
    <message>
        <source>泵3周期</source>
        <translation>Ciclo bomba 3</translation>
    </message>
    <message>
        <source>泵4周期</source>
        <translation>Ciclo bomba 4</translation>
    </message>
    <message>
        <source>LED1亮度</source>
        <translation>Brillo LED 1</translation>
    </message>
    <message>
        <source>LED2亮度</source>
        <translation>Brillo LED 2</translation>
    </message>
    <message>
        <source>LED3亮度</source>
        <translation>Brillo LED 3</translation>
    </message>
    <message>
        <source>LED4亮度</source>
        <translation>Brillo LED 4</translation>
    </message>
    <message>
        <source>LED5亮度</source>
        <translation>Brillo LED 5</translation>
    </message>
    <message>
        <source>LED6亮度</source>
        <translation>Brillo LED 6</translation>
    </message>
    <message>
        <source>LED7亮度</source>
        <translation>Brillo LED 7</translation>
    </message>
    <message>
        <source>LED8亮度</source>
        <translation>Brillo LED 8</translation>
    </message>
    <message>
        <source>LED9亮度</source>
        <translation>Brillo LED 9</translation>
    </message>
    <message>
        <source>LED10亮度</source>
        <translation>Brillo LED 10</translation>
    </message>
</context>
<context>
    <name>NewCalendarWidget</name>
    <message>
        <source>开始时间</source>
        <translation>Hora inic.</translation>
    </message>
    <message>
        <source>一月</source>
        <translation>Ene.</translation>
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
        <translation>Abr.</translation>
    </message>
    <message>
        <source>五月</source>
        <translation>May.</translation>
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
        <translation>Ago.</translation>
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
        <translation>Dic.</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Dom.</translation>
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
        <translation>Mié.</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Jue.</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Vie.</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sáb.</translation>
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
        <translation>Modo de conexión</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Estado de conexión</translation>
    </message>
    <message>
        <source>Orbis地址</source>
        <translation>Dirección de Orbis</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>IP地址无效</source>
        <translation>Dirección IP no válida</translation>
    </message>
    <message>
        <source>端口无效</source>
        <translation>Puerto no válido</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado correctamente</translation>
    </message>
</context>
<context>
    <name>PersonaliseWidget</name>
    <message>
        <source>个性化</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>加样提醒</source>
        <translation>Recordatorio de añadir muestra</translation>
    </message>
    <message>
        <source>提醒频次</source>
        <translation>Frecuencia del recordatorio</translation>
    </message>
    <message>
        <source>2.5分钟</source>
        <translation>2,5 minutos</translation>
    </message>
    <message>
        <source>5分钟</source>
        <translation>5 minutos</translation>
    </message>
    <message>
        <source>10分钟</source>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>样本编号规则</source>
        <translation>Reglas de numeración de muestras</translation>
    </message>
    <message>
        <source>样本编号录入方式</source>
        <translation>Entrada del ID de muestra</translation>
    </message>
    <message>
        <source>自动递增</source>
        <translation>Incremento automático</translation>
    </message>
    <message>
        <source>手动输入</source>
        <translation>Entrada manual</translation>
    </message>
    <message>
        <source>前缀</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>开机后下一个样本编号</source>
        <translation>Nuevo ID de muestra tras el arranque</translation>
    </message>
    <message>
        <source>开机继续关机前的样本编号</source>
        <translation>Continuar con el último ID de muestra
 antes del apagado</translation>
    </message>
    <message>
        <source>FIB单位</source>
        <translation>Unidad de FIB</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Rango de referencia</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Límite inferior</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>Límite superior</translation>
    </message>
</context>
<context>
    <name>QCAddSampleWidget</name>
    <message>
        <source>请加入质控品</source>
        <translation>Añada el material de CC.</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>质控品批号</source>
        <translation>N.º de lote de CC</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>N.º de lote</translation>
    </message>
</context>
<context>
    <name>QCHeatingWidget</name>
    <message>
        <source>正在加热</source>
        <translation>Calentando.</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>质控品批号</source>
        <translation>N.º de lote de CC</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>N.º de lote</translation>
    </message>
</context>
<context>
    <name>QCInputInformationWidget</name>
    <message>
        <source>质控设置</source>
        <translation>Ajustes de control de calidad</translation>
    </message>
    <message>
        <source>质控品批号</source>
        <translation>N.º de lote de CC</translation>
    </message>
    <message>
        <source>请输入质控品批号</source>
        <translation>Introduzca el n.º de lote de CC.</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>N.º de lote</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Límite inferior</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>Límite superior</translation>
    </message>
    <message>
        <source>请输入aPTT下限</source>
        <translation>Introduzca el límite inferior de aPTT</translation>
    </message>
    <message>
        <source>请输入aPTT上限</source>
        <translation>Introduzca el límite superior de aPTT</translation>
    </message>
    <message>
        <source>请输入PT下限</source>
        <translation>Introduzca el límite inferior de PT</translation>
    </message>
    <message>
        <source>请输入PT上限</source>
        <translation>Introduzca el límite superior de PT</translation>
    </message>
    <message>
        <source>请输入FIB下限</source>
        <translation>Introduzca el límite inferior de FIB</translation>
    </message>
    <message>
        <source>请输入FIB上限</source>
        <translation>Introduzca el límite superior de FIB</translation>
    </message>
    <message>
        <source>请输入TT下限</source>
        <translation>Introduzca el límite inferior de TT</translation>
    </message>
    <message>
        <source>请输入TT上限</source>
        <translation>Introduzca el límite superior de TT</translation>
    </message>
    <message>
        <source>上限值必须大于下限值</source>
        <translation>El límite superior debe ser mayor que el inferior.</translation>
    </message>
</context>
<context>
    <name>QCQueryWidget</name>
    <message>
        <source>查询</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Hora inic.</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Hora fin</translation>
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
        <translation>Resultado de CC</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>质控品批号</source>
        <translation>N.º de lote de CC</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>N.º de lote</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Hora de prueba</translation>
    </message>
</context>
<context>
    <name>QCResultWidget</name>
    <message>
        <source>质控</source>
        <translation>CC</translation>
    </message>
</context>
<context>
    <name>QCTestInsertCardWidget</name>
    <message>
        <source>请插入检测卡</source>
        <translation>Inserte el cartucho de prueba.</translation>
    </message>
</context>
<context>
    <name>QCTestingWidget</name>
    <message>
        <source>正在检测</source>
        <translation>Analizando</translation>
    </message>
</context>
<context>
    <name>QCqueryResultsWidget</name>
    <message>
        <source>查询</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>设备正在升级，请勿断电...</source>
        <translation>Actualizando. No apague el equipo…</translation>
    </message>
    <message>
        <source>国际日期变更线西</source>
        <translation>Oeste de la línea de cambio de fecha</translation>
    </message>
    <message>
        <source>中途岛，萨摩亚群岛</source>
        <translation>Islas Midway, Islas Samoa</translation>
    </message>
    <message>
        <source>夏威夷</source>
        <translation>Hawái</translation>
    </message>
    <message>
        <source>阿拉斯加</source>
        <translation>Alaska</translation>
    </message>
    <message>
        <source>太平洋时间(美国和加拿大)，蒂华纳</source>
        <translation>Pacífico (EE. UU. y Canadá), Tijuana</translation>
    </message>
    <message>
        <source>山地时间(美国和加拿大)</source>
        <translation>Montañas (EE. UU. y Canadá)</translation>
    </message>
    <message>
        <source>中部时间(美国和加拿大)，墨西哥城</source>
        <translation>Centro (EE. UU. y Canadá), Cd. de México</translation>
    </message>
    <message>
        <source>东部时间(美国和加拿大)，波哥大，利马</source>
        <translation>Este (EE. UU. y Canadá), Bogotá, Lima</translation>
    </message>
    <message>
        <source>大西洋时间(加拿大)，加拉加斯，拉巴斯</source>
        <translation>Atlántico (Canadá), Caracas, La Paz</translation>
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
        <translation>Atlántico medio</translation>
    </message>
    <message>
        <source>亚速尔群岛，佛得角群岛</source>
        <translation>Azores, Islas de Cabo Verde</translation>
    </message>
    <message>
        <source>都柏林，爱丁堡，伦敦，里斯本</source>
        <translation>Dublín, Edimburgo, Londres, Lisboa</translation>
    </message>
    <message>
        <source>阿姆斯特丹，柏林，罗马，巴黎，马德里</source>
        <translation>Ámsterdam, Berlín, Roma, París, Madrid</translation>
    </message>
    <message>
        <source>雅典，伊斯坦布尔，开罗，赫尔辛基</source>
        <translation>Atenas, Estambul, El Cairo, Helsinki</translation>
    </message>
    <message>
        <source>莫斯科，圣彼得堡，内罗毕，科威特，利雅得</source>
        <translation>Moscú, San Petersburgo, Nairobi, Riad</translation>
    </message>
    <message>
        <source>德黑兰</source>
        <translation>Teherán</translation>
    </message>
    <message>
        <source>阿布扎比，巴库，马斯喀特，第比利斯</source>
        <translation>Abu Dabi, Bakú, Mascate, Tiflis</translation>
    </message>
    <message>
        <source>喀布尔</source>
        <translation>Kabul</translation>
    </message>
    <message>
        <source>伊斯兰堡，卡拉奇，塔什干</source>
        <translation>Islamabad, Karachi, Taskent</translation>
    </message>
    <message>
        <source>钦奈，加尔各答，孟买，新德里</source>
        <translation>Chennai, Calcuta, Bombay, Nueva Delhi</translation>
    </message>
    <message>
        <source>加德满都</source>
        <translation>Katmandú</translation>
    </message>
    <message>
        <source>阿拉木图，达卡，新西伯利亚</source>
        <translation>Almaty, Daca, Novosibirsk</translation>
    </message>
    <message>
        <source>仰光</source>
        <translation>Yangón (Rangún)</translation>
    </message>
    <message>
        <source>曼谷，河内，雅加达</source>
        <translation>Bangkok, Hanói, Yakarta</translation>
    </message>
    <message>
        <source>北京，重庆，香港特别行政区，乌鲁木齐</source>
        <translation>Pekín, Chongqing, Hong Kong, Urumqi</translation>
    </message>
    <message>
        <source>东京，首尔，大阪，札幌，雅库茨克</source>
        <translation>Tokio, Seúl, Osaka, Sapporo, Yakutsk</translation>
    </message>
    <message>
        <source>阿德莱德，达尔文</source>
        <translation>Adelaida, Darwin</translation>
    </message>
    <message>
        <source>堪培拉，关岛，墨尔本，悉尼，海参崴</source>
        <translation>Canberra, Melbourne, Sídney, Vladivostok</translation>
    </message>
    <message>
        <source>马加丹，所罗门群岛，新喀里多尼亚</source>
        <translation>Magadán, Islas Salomón, Nueva Caledonia</translation>
    </message>
    <message>
        <source>奥克兰，惠灵顿，斐济，马绍尔群岛</source>
        <translation>Auckland, Wellington, Fiyi, Islas Marshall</translation>
    </message>
    <message>
        <source>仪器重启中，请稍侯...</source>
        <translation>Reiniciando…</translation>
    </message>
    <message>
        <source>未找到区域配置文件</source>
        <translation>No se encontró el archivo de configuración regional</translation>
    </message>
    <message>
        <source>找不到U盘,请检查U盘!</source>
        <translation>No se encontró la unidad USB. Insértela e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>解压区域配置文件失败</source>
        <translation>No se pudo extraer el archivo de configuración regional</translation>
    </message>
    <message>
        <source>无法打开配置文件</source>
        <translation>No se puede abrir el archivo de configuración</translation>
    </message>
    <message>
        <source>读取配置文件失败</source>
        <translation>No se pudo leer el archivo de configuración</translation>
    </message>
    <message>
        <source>配置数据解密失败</source>
        <translation>No se pudieron descifrar los datos de configuración</translation>
    </message>
    <message>
        <source>配置文件CRC校验失败</source>
        <translation>Error en la comprobación CRC del archivo de configuración</translation>
    </message>
    <message>
        <source>复制logo文件失败</source>
        <translation>No se pudo copiar el archivo del logotipo</translation>
    </message>
    <message>
        <source>凝血平台</source>
        <translation>Plataforma de coagulación</translation>
    </message>
    <message>
        <source>抗凝全血</source>
        <translation>Sangre total citratada</translation>
    </message>
    <message>
        <source>新鲜全血</source>
        <translation>Sangre total fresca</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Suero</translation>
    </message>
    <message>
        <source>(已保存)</source>
        <translation>(Guardada)</translation>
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
        <translation>Otro</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>De acuerdo</translation>
    </message>
    <message>
        <source>一月</source>
        <translation>Ene.</translation>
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
        <translation>Abr.</translation>
    </message>
    <message>
        <source>五月</source>
        <translation>May.</translation>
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
        <translation>Ago.</translation>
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
        <translation>Dic.</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Hora inic.</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Hora fin</translation>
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
        <translation>Macho</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>已绝育</source>
        <translation>Esterilizado</translation>
    </message>
    <message>
        <source>雄性(已绝育)</source>
        <translation>Macho (castrado)</translation>
    </message>
    <message>
        <source>雌性（已绝育）</source>
        <translation>Hembra (esterilizada)</translation>
    </message>
    <message>
        <source>异常</source>
        <translation>Anormal</translation>
    </message>
    <message>
        <source>此检测卡已使用或流道压力异常
 请拔卡重试或更换检测卡</source>
        <translation>El cartucho de prueba ya se ha usado o la presión del canal es anómala.
Retire y vuelva a insertar el cartucho o sustitúyalo.</translation>
    </message>
    <message>
        <source>检测卡反射率超出范围
 请拔卡重试或更换检测卡</source>
        <translation>La reflectancia del cartucho de prueba está fuera de rango.
Retire y vuelva a insertar el cartucho o sustitúyalo.</translation>
    </message>
    <message>
        <source>检测卡校验失败
请拔卡重试或更换检测卡</source>
        <translation>La verificación del cartucho de prueba ha fallado.
Retire y vuelva a insertar el cartucho o sustitúyalo.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>泵组件电压异常</source>
        <translation>Error de tensión de la bomba.</translation>
    </message>
    <message>
        <source>光学组件采样差值异常</source>
        <translation>Error del sistema óptico.</translation>
    </message>
    <message>
        <source>开机压力异常</source>
        <translation>Error de presión en el arranque</translation>
    </message>
    <message>
        <source>内置二维码解码错误</source>
        <translation>Error al descodificar el código integrado</translation>
    </message>
    <message>
        <source>上下位机通讯异常</source>
        <translation>Error de comunicación interna del dispositivo.</translation>
    </message>
    <message>
        <source>状态灯通讯异常</source>
        <translation>Error del indicador de estado</translation>
    </message>
    <message>
        <source>加热组件获取温度超出范围</source>
        <translation>Temperatura del calentador fuera de rango</translation>
    </message>
    <message>
        <source>读取环境参数错误</source>
        <translation>Error al leer los parámetros ambientales</translation>
    </message>
    <message>
        <source>设备正在初始化，请等待...</source>
        <translation>Inicializando, espere…</translation>
    </message>
    <message>
        <source>二维码解析错误
 请拔卡重试或更换检测卡</source>
        <translation>Error al leer el código. Retire y vuelva a insertar o sustituya el cartucho.</translation>
    </message>
    <message>
        <source>此卡为自检卡，请插入检测卡</source>
        <translation>Este es un cartucho de autocomprobación. Inserte el cartucho correcto.</translation>
    </message>
    <message>
        <source>检测卡类型错误</source>
        <translation>Tipo de cartucho incorrecto</translation>
    </message>
    <message>
        <source>检测卡已过期
 请更换有效期内的检测卡</source>
        <translation>Cartucho caducado. Sustituya el cartucho.</translation>
    </message>
    <message>
        <source>当前试剂已过期XX天。
如需继续使用，检测结果将无法保证，请谨慎选择,是否继续?</source>
        <translation>Cartucho caducado hace XX días. Los resultados pueden no ser fiables. ¿Continuar?</translation>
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
        <translation>cuenta atrás</translation>
    </message>
    <message>
        <source>加样超时，请拔卡重试或更换检测卡</source>
        <translation>Tiempo de carga de muestra agotado. Retire y vuelva a insertar o sustituya el cartucho.</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>开始检测</source>
        <translation>Iniciar prueba</translation>
    </message>
    <message>
        <source>加热超时，请拔卡重试或联系客服</source>
        <translation>Tiempo de calentamiento agotado. Retire y vuelva a insertar el cartucho o contacte con soporte.</translation>
    </message>
    <message>
        <source>算法错误</source>
        <translation>Error de algoritmo</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Rango de ref.</translation>
    </message>
    <message>
        <source>低      中      高</source>
        <translation>Bajo  Normal  Alto</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>请拔出已使用的检测卡</source>
        <translation>Retire el cartucho usado.</translation>
    </message>
    <message>
        <source>错误代码:</source>
        <translation>Código de error:</translation>
    </message>
    <message>
        <source>泵组件实时电压异常</source>
        <translation>Error de tensión de la bomba en tiempo real.</translation>
    </message>
    <message>
        <source>光学组件实时采样异常</source>
        <translation>Error de muestreo óptico en tiempo real.</translation>
    </message>
    <message>
        <source>压力实时读取异常</source>
        <translation>Error de lectura de presión en tiempo real.</translation>
    </message>
    <message>
        <source>样本量不足</source>
        <translation>Muestra insuficiente</translation>
    </message>
    <message>
        <source>样本量过多</source>
        <translation>Exceso de muestra</translation>
    </message>
    <message>
        <source>此检测卡已使用过</source>
        <translation>Este cartucho de prueba ya se ha utilizado.</translation>
    </message>
    <message>
        <source>样本已凝固或HCT值超出范围</source>
        <translation>Muestra coagulada o HCT fuera de rango</translation>
    </message>
    <message>
        <source>仪器测试过程中检测卡被拔出</source>
        <translation>El cartucho se retiró durante la prueba.</translation>
    </message>
    <message>
        <source>未检测到样本</source>
        <translation>No se detectó muestra</translation>
    </message>
    <message>
        <source>检测卡漏气</source>
        <translation>Fuga en el cartucho de prueba.</translation>
    </message>
    <message>
        <source>测试流道初始压力异常</source>
        <translation>Error de presión inicial del canal.</translation>
    </message>
    <message>
        <source>检测结果保存失败</source>
        <translation>No se pudo guardar el resultado.</translation>
    </message>
    <message>
        <source>自检记录未能保存：存储空间已满或拒绝写入</source>
        <translation>No se pudo guardar el registro de la autocomprobación: el almacenamiento está lleno o rechaza la escritura.</translation>
    </message>
    <message>
        <source>检测已完成，但检测结果未能保存：存储空间已满或拒绝写入</source>
        <translation>La prueba se midió, pero no se pudo guardar el resultado: el almacenamiento está lleno o rechaza la escritura.</translation>
    </message>
    <message>
        <source>检测结果已保存，但原始数据文件未能保存：存储空间已满或拒绝写入</source>
        <translation>El resultado se guardó, pero no su archivo de datos brutos: el almacenamiento está lleno o rechaza la escritura.</translation>
    </message>
    <message>
        <source>请拔出无效的检测卡</source>
        <translation>Retire el cartucho no válido.</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>开始时间不能大于结束时间</source>
        <translation>La hora de inicio debe ser anterior a la hora de fin.</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>ID muestra</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Fecha prueba</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>记录不存在</source>
        <translation>El registro no existe.</translation>
    </message>
    <message>
        <source>选中检测数据后再删除</source>
        <translation>Seleccione los datos de prueba antes de eliminar.</translation>
    </message>
    <message>
        <source>请确认是否删除</source>
        <translation>Confirme la eliminación.</translation>
    </message>
    <message>
        <source>先选择结果再查看详细信息</source>
        <translation>Seleccione primero un resultado para ver la información detallada.</translation>
    </message>
    <message>
        <source>先选择结果再上传</source>
        <translation>Seleccione resultados antes de subirlos.</translation>
    </message>
    <message>
        <source>仪器未连接LIS</source>
        <translation>Dispositivo no conectado al LIS.</translation>
    </message>
    <message>
        <source>故障编号</source>
        <translation>Código fallo</translation>
    </message>
    <message>
        <source>故障描述</source>
        <translation>Descripción del fallo</translation>
    </message>
    <message>
        <source>触发时间</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>自检卡压力值异常</source>
        <translation>Error del valor de presión del cartucho de autocomprobación</translation>
    </message>
    <message>
        <source>自检卡反射值超出范围</source>
        <translation>Error del valor de reflexión del cartucho de autocomprobación</translation>
    </message>
    <message>
        <source>自检卡二维码解析错误</source>
        <translation>Error al leer el código QR del cartucho de autocomprobación</translation>
    </message>
    <message>
        <source>加热组件温升异常</source>
        <translation>Error en el aumento de temperatura del módulo de calentamiento.</translation>
    </message>
    <message>
        <source>仪器发生故障,请重启仪器清除故障?</source>
        <translation>Se ha producido un error del dispositivo. ¿Reiniciar el dispositivo para borrar el error?</translation>
    </message>
    <message>
        <source>确定要取消自检测试</source>
        <translation>¿Seguro que desea cancelar la autocomprobación?</translation>
    </message>
    <message>
        <source>请拔出自检卡</source>
        <translation>Retire el cartucho de autocomprobación.</translation>
    </message>
    <message>
        <source>此卡为检测卡,请插入自检卡</source>
        <translation>Ha insertado un cartucho de prueba. Inserte un cartucho de autocomprobación.</translation>
    </message>
    <message>
        <source>确定要取消检测吗？</source>
        <translation>¿Seguro que desea cancelar la prueba?</translation>
    </message>
    <message>
        <source>插卡自检</source>
        <translation>Autotest del cartucho</translation>
    </message>
    <message>
        <source>开机自检</source>
        <translation>Autotest al encender</translation>
    </message>
    <message>
        <source>测试自检</source>
        <translation>Autotest en la prueba</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Superado</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>确定要关机？</source>
        <translation>¿Confirmar el apagado?</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado correctamente.</translation>
    </message>
    <message>
        <source>参考范围保存失败</source>
        <translation>No se pudieron guardar los rangos de referencia.</translation>
    </message>
    <message>
        <source>确认不保存？</source>
        <translation>¿No guardar?</translation>
    </message>
    <message>
        <source>下限或上限输入不能为空</source>
        <translation>El límite inferior o superior no puede estar vacío.</translation>
    </message>
    <message>
        <source>下限不能大于或等于上限</source>
        <translation>El límite superior debe ser mayor que el límite inferior.</translation>
    </message>
    <message>
        <source>下限不能小于XX</source>
        <translation>El límite inferior no puede ser menor que XX.</translation>
    </message>
    <message>
        <source>上限不能大于XX</source>
        <translation>El límite superior no puede ser mayor que XX.</translation>
    </message>
    <message>
        <source>无可用数据</source>
        <translation>No hay datos disponibles.</translation>
    </message>
    <message>
        <source>导出数据成功</source>
        <translation>Exportación correcta</translation>
    </message>
    <message>
        <source>数据导出失败</source>
        <translation>Error en la exportación.</translation>
    </message>
    <message>
        <source>升级失败,请重试</source>
        <translation>Error en la actualización. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>上次升级的文件无法清除,无法升级</source>
        <translation>No se pueden eliminar los archivos de una actualización anterior. No es posible actualizar.</translation>
    </message>
    <message>
        <source>仪器存储拒绝了升级包,无法升级</source>
        <translation>El almacenamiento del equipo rechazó el archivo de actualización. No es posible actualizar.</translation>
    </message>
    <message>
        <source>升级未能安装,仪器仍为原版本,下次开机将重试</source>
        <translation>No se pudo instalar la actualización. El equipo conserva la versión anterior y lo intentará de nuevo en el próximo arranque.</translation>
    </message>
    <message>
        <source>底层升级未完成,下次开机将重试</source>
        <translation>La actualización del firmware del equipo no se completó. Se intentará de nuevo en el próximo arranque.</translation>
    </message>
    <message>
        <source>底层升级失败,请重新升级</source>
        <translation>Error en la actualización del firmware del equipo. Vuelva a actualizar.</translation>
    </message>
    <message>
        <source>升级包错误</source>
        <translation>Error en el archivo de actualización.</translation>
    </message>
    <message>
        <source>未发现升级文件</source>
        <translation>No se encontró el archivo de actualización.</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>质控结果</source>
        <translation>Result. CC</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Error al eliminar.</translation>
    </message>
    <message>
        <source>质控测试</source>
        <translation>Iniciar CC</translation>
    </message>
    <message>
        <source>请插入检测卡再进行温控测试</source>
        <translation>Inserte un cartucho de prueba para la prueba térmica.</translation>
    </message>
    <message>
        <source>输入密码错误</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>密码错误次数过多,请%1秒后再试</source>
        <translation>Demasiadas contraseñas incorrectas. Inténtelo de nuevo en %1 s.</translation>
    </message>
    <message>
        <source>仪器所有数据将被清除，是否继续？</source>
        <translation>Se borrarán todos los datos del equipo. ¿Continuar?</translation>
    </message>
    <message>
        <source>仪器正在恢复出厂设备，请稍侯...</source>
        <translation>Restableciendo los ajustes de fábrica…</translation>
    </message>
    <message>
        <source>确定需要屏幕校准</source>
        <translation>Confirme la calibración de pantalla.</translation>
    </message>
    <message>
        <source>导入成功后会覆盖原有数据，是否继续?</source>
        <translation>La importación sobrescribirá los datos existentes. ¿Continuar?</translation>
    </message>
    <message>
        <source>导入成功后会覆盖原有定标，是否继续?</source>
        <translation>La importación sobrescribirá la calibración existente. ¿Continuar?</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Importar conf.</translation>
    </message>
    <message>
        <source>配置文件导入成功,仪器将自动重启</source>
        <translation>Configuración importada. El equipo se reiniciará.</translation>
    </message>
    <message>
        <source>正在查找U盘,请稍候...</source>
        <translation>Buscando unidad USB…</translation>
    </message>
    <message>
        <source>U盘容量不足</source>
        <translation>Capacidad de la unidad USB insuficiente.</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>正在查找升级包,请稍候...</source>
        <translation>Buscando paquete de actualización…</translation>
    </message>
    <message>
        <source>升级包版本过低！</source>
        <translation>Versión del archivo de actualización demasiado baja.</translation>
    </message>
    <message>
        <source>正在解压升级包,请稍候...</source>
        <translation>Extrayendo paquete de actualización...</translation>
    </message>
    <message>
        <source>压缩包解析异常!</source>
        <translation>Error en el archivo de actualización.</translation>
    </message>
    <message>
        <source>升级包异常,无法升级</source>
        <translation>Error en el archivo de actualización. No se puede actualizar.</translation>
    </message>
    <message>
        <source>升级成功，请点击确定按钮重启仪器</source>
        <translation>Actualización correcta. Pulse Aceptar para reiniciar el equipo.</translation>
    </message>
    <message>
        <source>导入数据不存在</source>
        <translation>No hay datos para importar.</translation>
    </message>
    <message>
        <source>导入失败</source>
        <translation>Error de importación.</translation>
    </message>
    <message>
        <source>仪器存储拒绝了导入,导入失败</source>
        <translation>El almacenamiento del equipo rechazó la importación. Error de importación.</translation>
    </message>
    <message>
        <source>上次导入的文件无法清除,无法导入</source>
        <translation>No se pueden eliminar los archivos de una importación anterior. No es posible importar.</translation>
    </message>
    <message>
        <source>导入成功,仪器即将重启</source>
        <translation>Importación correcta. El dispositivo se reiniciará.</translation>
    </message>
    <message>
        <source>老化失败:%1分钟未收到采样数据</source>
        <translation>Envejecimiento fallido: sin datos de muestreo durante %1 minutos</translation>
    </message>
    <message>
        <source>老化失败:未收到采样数据</source>
        <translation>Envejecimiento fallido: no se recibieron datos de muestreo</translation>
    </message>
    <message>
        <source>仪器存储空间不足,无法导入</source>
        <translation>Espacio de almacenamiento insuficiente en el dispositivo. No se puede importar.</translation>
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
        <translation>Otro</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>ID de muestra</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Hora de fin</translation>
    </message>
</context>
<context>
    <name>RNDWidget</name>
    <message>
        <source>动物类型</source>
        <translation>Tipo de animal</translation>
    </message>
    <message>
        <source>解析二维码错误</source>
        <translation>Error al analizar el código QR</translation>
    </message>
    <message>
        <source>输入值无效</source>
        <translation>Valor de entrada no válido</translation>
    </message>
    <message>
        <source>计算游标失败</source>
        <translation>Error al calcular el cursor</translation>
    </message>
</context>
<context>
    <name>ResultTableWidget</name>
    <message>
        <source>按键1</source>
        <translation>Botón 1</translation>
    </message>
    <message>
        <source>按键2</source>
        <translation>Botón 2</translation>
    </message>
    <message>
        <source>按键3</source>
        <translation>Botón 3</translation>
    </message>
    <message>
        <source>按键4</source>
        <translation>Botón 4</translation>
    </message>
</context>
<context>
    <name>ResultWarningDlg</name>
    <message>
        <source>检测结果超过检测上/下限，请及时关注动物状态！</source>
        <translation>¡Resultado fuera del rango de medición! Vigile de cerca el estado del animal.</translation>
    </message>
    <message>
        <source>注：以下情况也可能导致结果超过检测上/下限</source>
        <translation>Nota: lo siguiente puede causar resultados fuera de rango.</translation>
    </message>
    <message>
        <source>1、样本中有气泡或少量凝块；</source>
        <translation>1. Burbujas o pequeños coágulos en la muestra.</translation>
    </message>
    <message>
        <source>2、检测卡与样本类型不匹配；</source>
        <translation>2. El cartucho no coincide con el tipo de muestra.</translation>
    </message>
    <message>
        <source>3、抗凝血未按比例制备或充分混匀.</source>
        <translation>3. Sangre anticoagulada mal preparada o mezclada.</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>SelfCheckInsertCardDialog</name>
    <message>
        <source>二维码扫描失败。</source>
        <translation>Error al escanear el código QR.</translation>
    </message>
    <message>
        <source>1.请先检查自检卡是否插入</source>
        <translation>1.Compruebe primero si el cartucho de autocomprobación 
está insertado.</translation>
    </message>
    <message>
        <source>2.如果自检卡已插入，点击“继续”</source>
        <translation>2. Si el cartucho de autocomprobación está insertado, pulse Continuar.</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SelfCheckInsertCardWidget</name>
    <message>
        <source>请插入自检卡</source>
        <translation>Inserte el cartucho de autocomprobación.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SelfCheckResultWidget</name>
    <message>
        <source>自检</source>
        <translation>Autocomprobación</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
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
        <translation>Autocomprobación</translation>
    </message>
    <message>
        <source>插卡模块自检</source>
        <translation>Módulo de cartucho</translation>
    </message>
    <message>
        <source>摄像头自检</source>
        <translation>Módulo de cámara</translation>
    </message>
    <message>
        <source>加热模块自检</source>
        <translation>Módulo de calentamiento</translation>
    </message>
    <message>
        <source>光学模块自检</source>
        <translation>Módulo óptico</translation>
    </message>
    <message>
        <source>泵模块自检</source>
        <translation>Módulo de bomba</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>网络设置</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Orbis设置</source>
        <translation>Orbis</translation>
    </message>
    <message>
        <source>LIS设置</source>
        <translation>Ajustes LIS</translation>
    </message>
    <message>
        <source>日常维护</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>高级维护</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>个性化</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>关于信息</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>关机</source>
        <translation>Apagar</translation>
    </message>
</context>
<context>
    <name>StartMainWidget</name>
    <message>
        <source>上一步</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>请选择语言</source>
        <translation>Seleccione un idioma</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Red inalámbrica</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>网络同步时间</source>
        <translation>Sincronizar hora por red</translation>
    </message>
    <message>
        <source>时区</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>日期格式</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <source>先连接网络再进行下一步</source>
        <translation>Conéctese primero a la red y luego continúe</translation>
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
        <translation>Idioma</translation>
    </message>
    <message>
        <source>时区设置</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>时间设置</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>显示亮度</source>
        <translation>Brillo de pantalla</translation>
    </message>
    <message>
        <source>提示音量</source>
        <translation>Volumen de avisos</translation>
    </message>
    <message>
        <source>加样音量</source>
        <translation>Volumen de adición de muestra</translation>
    </message>
    <message>
        <source>键盘音量</source>
        <translation>Volumen del teclado</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>时间不能晚于2038-01-01 00:00:00</source>
        <translation>La hora no puede ser posterior al 2038-01-01 00:00:00.</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado correctamente.</translation>
    </message>
    <message>
        <source>时间设置失败</source>
        <translation>No se pudo ajustar la hora.</translation>
    </message>
    <message>
        <source>保存成功,仪器将自动重启</source>
        <translation>Guardado correctamente. El equipo se reiniciará.</translation>
    </message>
    <message>
        <source>确认不保存？</source>
        <translation>¿No guardar?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SystemTimeWidget</name>
    <message>
        <source>国际化配置</source>
        <translation>Config. regional</translation>
    </message>
    <message>
        <source>中国大陆</source>
        <translation>China continental</translation>
    </message>
    <message>
        <source>国外</source>
        <translation>Extranjero</translation>
    </message>
    <message>
        <source>配置编号</source>
        <translation>N.º de config.</translation>
    </message>
    <message>
        <source>服务器</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>时间同步</source>
        <translation>Sincr. horaria autom.</translation>
    </message>
    <message>
        <source>Wi-Fi功能</source>
        <translation>Función Wi-Fi</translation>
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
        <translation>Servicios en la nube</translation>
    </message>
    <message>
        <source>远程升级</source>
        <translation>Actualización remota</translation>
    </message>
    <message>
        <source>时序更新</source>
        <translation>Actualización de tiempos</translation>
    </message>
    <message>
        <source>检测数据上报</source>
        <translation>Envío de datos de análisis</translation>
    </message>
</context>
<context>
    <name>TestErrorDetailWidget</name>
    <message>
        <source>检测异常</source>
        <translation>Error de prueba</translation>
    </message>
    <message>
        <source>错误代码:</source>
        <translation>Código de error:</translation>
    </message>
</context>
<context>
    <name>TestErrorWidget</name>
    <message>
        <source>检测异常</source>
        <translation>Error de prueba</translation>
    </message>
    <message>
        <source>错误代码:</source>
        <translation>Código de error:</translation>
    </message>
</context>
<context>
    <name>TestResultDetailWidget</name>
    <message>
        <source>检测结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipo de muestra</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>ID de muestra</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Nombre del paciente</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>检测卡批号</source>
        <translation>N.º de lote</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Hora de prueba</translation>
    </message>
    <message>
        <source>注意：检测结果超限，请结合临床症状判断或复检</source>
        <translation>Nota: resultado fuera de rango. Confirme con los síntomas clínicos o repita la prueba.</translation>
    </message>
</context>
<context>
    <name>TestingWidget</name>
    <message>
        <source>正在检测</source>
        <translation>Analizando</translation>
    </message>
</context>
<context>
    <name>UpgradingDialog</name>
    <message>
        <source>正在升级，请稍侯...</source>
        <translation>Actualizando, espere…</translation>
    </message>
</context>
<context>
    <name>VersionInformationWidget</name>
    <message>
        <source>版本信息</source>
        <translation>Información de versión</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <source>底层版本</source>
        <translation>Versión del equipo</translation>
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
        <translation>Función Wi-Fi</translation>
    </message>
    <message>
        <source>打开无线网卡</source>
        <translation>Encender la tarjeta Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>区域配置：</source>
        <translation>Configuración regional: </translation>
    </message>
    <message>
        <source>允许使用无线网络</source>
        <translation>Wi-Fi permitido</translation>
    </message>
    <message>
        <source>不允许使用无线网络</source>
        <translation>Wi-Fi no permitido</translation>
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
        <translation>Conexión automática</translation>
    </message>
    <message>
        <source>可用网络</source>
        <translation>Redes disponibles</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>已记住的网络</source>
        <translation>Redes recordadas</translation>
    </message>
    <message>
        <source>忘记网络</source>
        <translation>Olvidar red</translation>
    </message>
    <message>
        <source>加密</source>
        <translation>Protegida</translation>
    </message>
    <message>
        <source>正在连接 %1 ...</source>
        <translation>Conectando a %1 ...</translation>
    </message>
    <message>
        <source>已连接 %1</source>
        <translation>Conectado a %1</translation>
    </message>
    <message>
        <source>密码错误，连接 %1 失败</source>
        <translation>Contraseña incorrecta, no se pudo conectar a %1</translation>
    </message>
    <message>
        <source>无法连接到 %1</source>
        <translation>No se pudo conectar a %1</translation>
    </message>
    <message>
        <source>无线网络已断开</source>
        <translation>Wi-Fi desconectado</translation>
    </message>
</context>
<context>
    <name>WiredNetworkWidget</name>
    <message>
        <source>有线网络</source>
        <translation>Red cableada</translation>
    </message>
    <message>
        <source>自动获取IP地址(DHCP)</source>
        <translation>Obtener dirección IP automáticamente (DHCP)</translation>
    </message>
    <message>
        <source>使用静态IP地址</source>
        <translation>Usar dirección IP estática</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>切换到无线网络</source>
        <translation>Cambiar a Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>有线网卡状态：</source>
        <translation>Tarjeta cableada: </translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Conectada</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>No conectada</translation>
    </message>
    <message>
        <source>当前地址：</source>
        <translation>Dirección actual: </translation>
    </message>
    <message>
        <source>  网关：</source>
        <translation>  Puerta de enlace: </translation>
    </message>
    <message>
        <source>IP地址格式错误</source>
        <translation>Formato de dirección IP no válido</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado correctamente</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Error de configuración</translation>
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
        <translation>Cambiar a red cableada</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
</context>
</TS>
