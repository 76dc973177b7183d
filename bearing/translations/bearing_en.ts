<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>bearing::Faults</name>
    <message>
        <source>Недопустимая операция с плавающей точкой</source>
        <translation>Invalid floating-point operation</translation>
    </message>
    <message>
        <source>Переполнение при вычислении</source>
        <translation>Overflow in the calculation</translation>
    </message>
    <message>
        <source>Оба смещения равны нулю: направление не определено</source>
        <translation>Both offsets are zero: the direction is undefined</translation>
    </message>
</context>
<context>
    <name>bearing::TForm1</name>
    <message>
        <source>Азимут в координаты</source>
        <translation>Azimuth to coordinates</translation>
    </message>
    <message>
        <source>Координаты в азимут</source>
        <translation>Coordinates to azimuth</translation>
    </message>
    <message>
        <source>Север или юг (N, S)</source>
        <translation>North or south (N, S)</translation>
    </message>
    <message>
        <source>Восток или запад (E, W)</source>
        <translation>East or west (E, W)</translation>
    </message>
    <message>
        <source>Азимут, °</source>
        <translation>Azimuth, °</translation>
    </message>
    <message>
        <source>Отход, м.</source>
        <translation>Distance, m</translation>
    </message>
    <message>
        <source>Координаты:</source>
        <translation>Coordinates:</translation>
    </message>
    <message>
        <source>Считать</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Координаты: север или юг</source>
        <translation>Coordinates: north or south</translation>
    </message>
    <message>
        <source>Координаты: восток или запад</source>
        <translation>Coordinates: east or west</translation>
    </message>
    <message>
        <source>Координаты</source>
        <translation>Coordinates</translation>
    </message>
</context>
</TS>
