<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>NightFiguresText</name>
    <message>
        <source>night of %1</source>
        <translation>malam %1</translation>
    </message>
    <message>
        <source>nights of %1 to %2</source>
        <translation>malam %1 sampai %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 and %n more</source>
        <translation>
            <numerusform>%1, %2 dan %n lainnya</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 dan %2</translation>
    </message>
    <message>
        <source>room %1, %2: %3</source>
        <translation>kamar %1, %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>dan %n lainnya</numerusform>
        </translation>
    </message>
</context>
</TS>
