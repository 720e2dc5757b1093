<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>ReportSeal</name>
    <message>
        <source>printed</source>
        <translation>dicetak</translation>
    </message>
    <message>
        <source>exported to %1</source>
        <translation>diekspor ke %1</translation>
    </message>
    <message>
        <source>%1 by %2 at %3</source>
        <translation>%1 oleh %2 di %3</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 oleh %2</translation>
    </message>
    <message>
        <source>%1 line differs</source>
        <translation>%1 baris berbeda</translation>
    </message>
    <message>
        <source>%1 lines differ</source>
        <translation>%1 baris berbeda</translation>
    </message>
    <message>
        <source>This day has changed since its report was last %1 on %2. Total then %3, now %4; %5.</source>
        <translation>Isi laporan tanggal ini sudah berubah sejak terakhir %1 pada %2. Total saat itu %3, sekarang %4; %5.</translation>
    </message>
    <message>
        <source>sealed as the day was closed</source>
        <translation>disegel saat hari ditutup</translation>
    </message>
</context>
</TS>
