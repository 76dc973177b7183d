<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Дорват</source>
        <translation>Dorvat</translation>
    </message>
    <message>
        <source>Версия</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>0.0.0</source>
        <translation>0.0.0</translation>
    </message>
    <message>
        <source>[000 мер]</source>
        <translation>[000 measures]</translation>
    </message>
    <message>
        <source>e-mail:</source>
        <translation>e-mail:</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CCalculatorDlg</name>
    <message>
        <source>Выбор калькулятора</source>
        <translation>Choose calculator</translation>
    </message>
    <message>
        <source>&amp;Путь к калькулятору:</source>
        <translation>&amp;Calculator path:</translation>
    </message>
    <message>
        <source>Путь к калькулятору</source>
        <translation>Calculator path</translation>
    </message>
    <message>
        <source>Стандартный</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CMeasureDlg</name>
    <message>
        <source>Дорват 5.1</source>
        <translation>Dorvat 5.1</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Единичные уровни</source>
        <translation>Reference levels</translation>
    </message>
    <message>
        <source>Точность:</source>
        <translation>Precision:</translation>
    </message>
    <message>
        <source>00</source>
        <translation>00</translation>
    </message>
    <message>
        <source>Единичный уровень, верхняя строка</source>
        <translation>Reference level, upper row</translation>
    </message>
    <message>
        <source>Единичный уровень, нижняя строка</source>
        <translation>Reference level, lower row</translation>
    </message>
    <message>
        <source>Точность, значащих цифр</source>
        <translation>Precision, significant digits</translation>
    </message>
    <message>
        <source>Преобразование буфера обмена</source>
        <translation>Clipboard conversion</translation>
    </message>
    <message>
        <source>Преобр. буфер</source>
        <translation>Convert clipboard</translation>
    </message>
    <message>
        <source>Преобразование</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Значение, верхняя строка</source>
        <translation>Value, upper row</translation>
    </message>
    <message>
        <source>Направление преобразования</source>
        <translation>Direction of conversion</translation>
    </message>
    <message>
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message>
        <source>Префикс, верхняя строка</source>
        <translation>Prefix, upper row</translation>
    </message>
    <message>
        <source>Мера, верхняя строка</source>
        <translation>Measure, upper row</translation>
    </message>
    <message>
        <source>Поиск меры, верхняя строка</source>
        <translation>Find a measure, upper row</translation>
    </message>
    <message>
        <source>»</source>
        <translation>»</translation>
    </message>
    <message>
        <source>Мера СИ, верхняя строка</source>
        <translation>SI measure, upper row</translation>
    </message>
    <message>
        <source>СИ</source>
        <translation>SI</translation>
    </message>
    <message>
        <source>Значение, нижняя строка</source>
        <translation>Value, lower row</translation>
    </message>
    <message>
        <source>Префикс, нижняя строка</source>
        <translation>Prefix, lower row</translation>
    </message>
    <message>
        <source>Мера, нижняя строка</source>
        <translation>Measure, lower row</translation>
    </message>
    <message>
        <source>Поиск меры, нижняя строка</source>
        <translation>Find a measure, lower row</translation>
    </message>
    <message>
        <source>Мера СИ, нижняя строка</source>
        <translation>SI measure, lower row</translation>
    </message>
    <message>
        <source>Кон&amp;фигурация</source>
        <translation>Con&amp;figuration</translation>
    </message>
    <message>
        <source>&amp;Настройка</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Сохранить...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>&amp;Удалить...</source>
        <translation>&amp;Delete...</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Автоподбор множителя</source>
        <translation>&amp;Automatic prefix</translation>
    </message>
    <message>
        <source>Ав&amp;товыбор направления</source>
        <translation>Au&amp;tomatic direction</translation>
    </message>
    <message>
        <source>&amp;База данных...</source>
        <translation>&amp;Database...</translation>
    </message>
    <message>
        <source>&amp;Сохранять при выходе</source>
        <translation>Save on e&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Показывать подсказки</source>
        <translation>&amp;Show tooltips</translation>
    </message>
    <message>
        <source>&amp;Минимизировать по ESC</source>
        <translation>&amp;Minimise on Esc</translation>
    </message>
    <message>
        <source>М&amp;инимизировать в лоток</source>
        <translation>M&amp;inimise to the tray</translation>
    </message>
    <message>
        <source>Миними&amp;зировать при запуске</source>
        <translation>Minimise at &amp;start</translation>
    </message>
    <message>
        <source>&amp;Выбор калькулятора...</source>
        <translation>&amp;Choose calculator...</translation>
    </message>
    <message>
        <source>&amp;Калькулятор</source>
        <translation>&amp;Calculator</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Поиск</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Ошибка</source>
        <translation>&amp;Error</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Руководство пользователя</source>
        <translation>&amp;User manual</translation>
    </message>
    <message>
        <source>&amp;Домашняя страница</source>
        <translation>&amp;Home page</translation>
    </message>
    <message>
        <source>&amp;Письмо автору</source>
        <translation>&amp;Write to the author</translation>
    </message>
</context>
<context>
    <name>CMessageDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>1
2
3
4
5</source>
        <translation>1
2
3
4
5</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ConfigDeleteDlg</name>
    <message>
        <source>Удаление конфигурации</source>
        <translation>Delete configuration</translation>
    </message>
    <message>
        <source>Конфигурации</source>
        <translation>Configurations</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ConfigNameDlg</name>
    <message>
        <source>Введите имя конфигурации</source>
        <translation>Enter the configuration name</translation>
    </message>
    <message>
        <source>Имя конфигурации</source>
        <translation>Configuration name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DatabaseDlg</name>
    <message>
        <source>База данных</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Величины:</source>
        <translation>Quantities:</translation>
    </message>
    <message>
        <source>Величины</source>
        <translation>Quantities</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Всего записей</source>
        <translation>Records in all</translation>
    </message>
    <message>
        <source>Используемых записей</source>
        <translation>Records in use</translation>
    </message>
    <message>
        <source>Все</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Ничего</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Категории:</source>
        <translation>Categories:</translation>
    </message>
    <message>
        <source>Категории</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Категория</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DatabaseMessageDlg</name>
    <message>
        <source>Сообщение базы данных</source>
        <translation>Database message</translation>
    </message>
    <message>
        <source>Категории:</source>
        <translation>Categories:</translation>
    </message>
    <message>
        <source>Категории</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Мера может быть задействована только после включения величины и/или хотя бы одной категории, к которым она принадлежит.</source>
        <translation>A measure can be used only once its quantity and/or at least one of the categories it belongs to are switched on.</translation>
    </message>
    <message>
        <source>Величина:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LoadingDlg</name>
    <message>
        <source>Загрузка...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Подождите, идет загрузка базы данных:</source>
        <translation>Please wait, the database is loading:</translation>
    </message>
    <message>
        <source>Сортировка данных</source>
        <translation>Sorting the data</translation>
    </message>
</context>
<context>
    <name>SearchDlg</name>
    <message>
        <source>Поиск меры</source>
        <translation>Find a measure</translation>
    </message>
    <message>
        <source>Результаты поиска:</source>
        <translation>Search results:</translation>
    </message>
    <message>
        <source>Результаты поиска</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>Фильтр</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Описание меры</source>
        <translation>Description of the measure</translation>
    </message>
    <message>
        <source>Принадлежность к системам мер:</source>
        <translation>Systems of measures:</translation>
    </message>
    <message>
        <source>Принадлежность к системам мер</source>
        <translation>Systems of measures</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SystemInfoDlg</name>
    <message>
        <source>Сведения о системе мер - </source>
        <translation>System of measures - </translation>
    </message>
</context>
<context>
    <name>measure</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Создание файла конфигураций</source>
        <translation>Create the configurations file</translation>
    </message>
    <message>
        <source>Файл сохраненных настроек (Measure.csf)</source>
        <translation>Saved settings file (Measure.csf)</translation>
    </message>
    <message>
        <source>Путь к файлу конфигураций длиннее </source>
        <translation>The path of the configurations file is longer than </translation>
    </message>
    <message>
        <source> символов:
</source>
        <translation> characters:
</translation>
    </message>
    <message>
        <source>(не найден файл конфигураций)</source>
        <translation>(no configurations file found)</translation>
    </message>
    <message>
        <source>(нет сохраненных конфигураций)</source>
        <translation>(no saved configurations)</translation>
    </message>
    <message>
        <source>Неверная версия файла</source>
        <translation>Wrong file version</translation>
    </message>
    <message>
        <source>Конфигурация с таким именем уже существует</source>
        <translation>A configuration with this name already exists</translation>
    </message>
    <message>
        <source>Невозможно восстановить параметры!</source>
        <translation>The settings cannot be restored!</translation>
    </message>
    <message>
        <source>Ошибка в конфигурации!</source>
        <translation>Error in the configuration!</translation>
    </message>
    <message>
        <source>Дорват</source>
        <translation>Dorvat</translation>
    </message>
    <message>
        <source>Обнаружена более поздняя версия программы
Её и пользуйте...</source>
        <translation>A later version of the program was found
Please use that one...</translation>
    </message>
    <message>
        <source>В файле настроек нет отметки о номере версии 
 Возможно программа неправильно завершила работу...</source>
        <translation>The settings file carries no version mark 
 The program may not have ended properly...</translation>
    </message>
    <message>
        <source>Файл руководства (Manual512.htm) (manual512.htm Manual512.htm)</source>
        <translation>Manual file (Manual512.htm) (manual512.htm Manual512.htm)</translation>
    </message>
    <message>
        <source> мер]</source>
        <translation> measures]</translation>
    </message>
    <message>
        <source>Не удаётся открыть </source>
        <translation>Cannot open </translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Путь к калькулятору длиннее </source>
        <translation>The calculator path is longer than </translation>
    </message>
    <message>
        <source> знаков. Сохранить его нельзя; выберите более короткий путь.</source>
        <translation> characters. It cannot be saved; choose a shorter path.</translation>
    </message>
    <message>
        <source>Настройка округления результата при преобразовании</source>
        <translation>Rounding of the converted result</translation>
    </message>
    <message>
        <source>Выберите единицу измерения</source>
        <translation>Choose a unit of measure</translation>
    </message>
    <message>
        <source>Нуль логарифмической шкалы мощности (верхняя строка)</source>
        <translation>Zero of the logarithmic power scale (upper row)</translation>
    </message>
    <message>
        <source>Нуль логарифмической шкалы мощности (нижняя строка)</source>
        <translation>Zero of the logarithmic power scale (lower row)</translation>
    </message>
    <message>
        <source>Направление преобразования</source>
        <translation>Direction of conversion</translation>
    </message>
    <message>
        <source>Автоматическое преобразование буфера обмена</source>
        <translation>Automatic conversion of the clipboard</translation>
    </message>
    <message>
        <source>Программа и база данных мер: Тарвел, 2026</source>
        <translation>Program and database of measures: Tarvel, 2026</translation>
    </message>
    <message>
        <source>Только пока окно активно: композитор Wayland не сообщает окнам в фоне об изменениях буфера обмена</source>
        <translation>Only while the window is active: the Wayland compositor does not tell background windows about clipboard changes</translation>
    </message>
    <message>
        <source>После --search нужен один текст для поиска</source>
        <translation>--search needs one text to search for</translation>
    </message>
    <message>
        <source>Слишком длинный текст для поиска</source>
        <translation>The text to search for is too long</translation>
    </message>
    <message>
        <source>Параметру </source>
        <translation>The option </translation>
    </message>
    <message>
        <source> не хватает значения</source>
        <translation> lacks its value</translation>
    </message>
    <message>
        <source>После --convert нужны ЗНАЧЕНИЕ ИЗ В</source>
        <translation>--convert needs VALUE FROM TO</translation>
    </message>
    <message>
        <source>Дополнительные сведения о мере</source>
        <translation>More about the measure</translation>
    </message>
    <message>
        <source>Выбор единицы СИ</source>
        <translation>Choose the SI unit</translation>
    </message>
    <message>
        <source>запущенная копия не отвечает; открывается своё окно</source>
        <translation>the running copy does not answer; this one opens its own window</translation>
    </message>
    <message>
        <source>отброшено неверное сообщение другого запуска</source>
        <translation>dropped a malformed message from another start</translation>
    </message>
    <message>
        <source>неизвестный параметр %1 (справка: measure --help)</source>
        <translation>unknown option %1 (help: measure --help)</translation>
    </message>
    <message>
        <source>соединение с композитором Wayland для буфера обмена потеряно</source>
        <translation>the connection to the Wayland compositor for the clipboard is lost</translation>
    </message>
</context>
<context>
    <name>measure::Configurations</name>
    <message>
        <source>Не удаётся открыть файл конфигураций</source>
        <translation>Cannot open the configurations file</translation>
    </message>
    <message>
        <source>Ошибка чтения файла конфигураций</source>
        <translation>Error reading the configurations file</translation>
    </message>
    <message>
        <source>Файл конфигураций повреждён или не является файлом конфигураций</source>
        <translation>The configurations file is damaged or is no configurations file</translation>
    </message>
    <message>
        <source>Не удаётся записать файл конфигураций</source>
        <translation>Cannot write the configurations file</translation>
    </message>
    <message>
        <source>Файл оставлен без изменений.</source>
        <translation>The file was left unchanged.</translation>
    </message>
    <message>
        <source>Неверная версия файла</source>
        <translation>Wrong file version</translation>
    </message>
    <message>
        <source>Конфигурация не найдена в файле</source>
        <translation>The configuration is not in the file</translation>
    </message>
    <message>
        <source>Файл уже существует</source>
        <translation>The file already exists</translation>
    </message>
    <message>
        <source>Файл настроек был повреждён и сохранён под именем</source>
        <translation>The settings file was damaged and has been kept as</translation>
    </message>
    <message>
        <source>Программа запущена с настройками по умолчанию...</source>
        <translation>The program has started with the default settings...</translation>
    </message>
    <message>
        <source>Файл настроек</source>
        <translation>The settings file</translation>
    </message>
    <message>
        <source>защищён от записи: настройки не сохранены.</source>
        <translation>is write-protected: the settings were not saved.</translation>
    </message>
    <message>
        <source>Не удалось записать файл настроек</source>
        <translation>Could not write the settings file</translation>
    </message>
    <message>
        <source>Настройки не сохранены; файл остался прежним.</source>
        <translation>The settings were not saved; the file is as it was.</translation>
    </message>
    <message>
        <source>Все настройки программы удалены: файл настроек удален.</source>
        <translation>All the program&apos;s settings are deleted: the settings file was removed.</translation>
    </message>
    <message>
        <source>Файл настроек не найден!</source>
        <translation>The settings file was not found!</translation>
    </message>
    <message>
        <source>Конфигурация содержит символы, которые нельзя сохранить в файле конфигураций (кодовая страница 1251).</source>
        <translation>The configuration holds characters that the configurations file cannot store (code page 1251).</translation>
    </message>
    <message>
        <source>Имя конфигурации содержит символы, которые нельзя сохранить в файле конфигураций (кодовая страница 1251).</source>
        <translation>The configuration's name holds characters that the configurations file cannot store (code page 1251).</translation>
    </message>
</context>
<context>
    <name>measure::Warnings</name>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Предупреждение!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Максимально возможная скорость в природе - скорость света:

 299792458 м/с</source>
        <translation>The greatest speed in nature is the speed of light:

 299792458 m/s</translation>
    </message>
    <message>
        <source>Абсолютный нуль температуры -
	 0 K
	−273.15 °C
	−459.67 °F</source>
        <translation>Absolute zero of temperature is
	 0 K
	−273.15 °C
	−459.67 °F</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ошибка!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Логарифм нуля или отрицательного числа?!
 Вероятно Вы ошиблись...</source>
        <translation>The logarithm of zero or of a negative number?!
 Probably a mistake...</translation>
    </message>
    <message>
        <source>Минут и секунд не бывает больше 60! формат ввода:

xxx.(минуты)(секунды)(доли секунд)</source>
        <translation>Minutes and seconds are never 60 or more! Input form:

xxx.(minutes)(seconds)(fractions of a second)</translation>
    </message>
    <message>
        <source>Неверно введены дюймы!

Используйте формат ввода:
(футы).(дюймы).
 Например, 1.01 означает 1 фут и 1 дюйм</source>
        <translation>Wrong inches!

Use the input form:
(feet).(inches).
 For example, 1.01 means 1 foot and 1 inch</translation>
    </message>
    <message>
        <source>Неверно введены унции!

Используйте формат ввода:
(фунты).(унции).
 Например, 1.01 означает 1 фунт и 1 унцию</source>
        <translation>Wrong ounces!

Use the input form:
(pounds).(ounces).
 For example, 1.01 means 1 pound and 1 ounce</translation>
    </message>
    <message>
        <source>Результат слишком велик для числа</source>
        <translation>The result is too large for a number</translation>
    </message>
</context>
<context>
    <name>measure::ui</name>
    <message>
        <source>без префикса</source>
        <translation>no prefix</translation>
    </message>
</context>
<context>
    <name>measure::ui::SearchModel</name>
    <message>
        <source>Мера</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Сокращенное обозначение</source>
        <translation>Russian abbreviation</translation>
    </message>
    <message>
        <source>Международное обозначение</source>
        <translation>International name</translation>
    </message>
    <message>
        <source>Международное сокращенное обозначение</source>
        <translation>International abbreviation</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
</context>
</TS>
