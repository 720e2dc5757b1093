<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>EntryForm</name>
    <message>
        <source>History</source>
        <translation>Riwayat</translation>
    </message>
    <message>
        <source>History of the listed day: %1 or right-click</source>
        <translation>Riwayat hari yang ditampilkan: %1 atau klik kanan</translation>
    </message>
</context>
</TS>
