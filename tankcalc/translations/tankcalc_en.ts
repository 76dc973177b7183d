<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>tank::Faults</name>
    <message>
        <source>Недопустимая операция с плавающей точкой</source>
        <translation>Invalid floating-point operation</translation>
    </message>
    <message>
        <source>Деление на ноль</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>Переполнение при вычислении</source>
        <translation>Overflow in the calculation</translation>
    </message>
    <message>
        <source>Объем жидкости больше объема цистерны</source>
        <translation>The liquid volume is greater than the tank volume</translation>
    </message>
    <message>
        <source>Объем жидкости не может быть меньше нуля</source>
        <translation>The liquid volume cannot be less than zero</translation>
    </message>
</context>
<context>
    <name>tank::TForm1</name>
    <message>
        <source>Диаметр цистерны, м</source>
        <translation>Tank diameter, m</translation>
    </message>
    <message>
        <source>Длина цистерны, м</source>
        <translation>Tank length, m</translation>
    </message>
    <message>
        <source>Объем цистерны, м&lt;sup&gt;3&lt;/sup&gt;</source>
        <translation>Tank volume, m&lt;sup&gt;3&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>Уровень жидкости в цистерне, м</source>
        <translation>Liquid level in the tank, m</translation>
    </message>
    <message>
        <source>Объем жидкости в цистерне, м&lt;sup&gt;3&lt;/sup&gt;</source>
        <translation>Liquid volume in the tank, m&lt;sup&gt;3&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>Вид расчета</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Расчет объема</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Расчет уровня</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Вычислить</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Расчет объема (уровня) жидкости </source>
        <translation>Liquid volume (level) calculation </translation>
    </message>
    <message>
        <source>Расчет объема (уровня) жидкости</source>
        <translation>Liquid volume (level) calculation</translation>
    </message>
</context>
<context>
    <name>tank::TForm2</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Расчет объема (уровня) жидкости</source>
        <translation>Liquid volume (level) calculation</translation>
    </message>
    <message>
        <source>в цистерне</source>
        <translation>in a tank</translation>
    </message>
    <message>
        <source>Для горизонтальных цилиндрических цистерн</source>
        <translation>For horizontal cylindrical tanks</translation>
    </message>
</context>
</TS>
