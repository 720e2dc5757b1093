<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>MonthTaxWindow</name>
    <message>
        <source>Printing the tax summary of %1</source>
        <translation>Mencetak rekap pajak %1</translation>
    </message>
    <message>
        <source>Exporting the tax summary of %1 to PDF</source>
        <translation>Mengekspor rekap pajak %1 ke PDF</translation>
    </message>
</context>
<context>
    <name>MonthWindow</name>
    <message>
        <source>Previous Month</source>
        <translation>Bulan Sebelumnya</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Bulan Berikutnya</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Cetak...</translation>
    </message>
    <message>
        <source>Export to PDF...</source>
        <translation>Ekspor ke PDF...</translation>
    </message>
    <message>
        <source>Printing the month %1</source>
        <translation>Mencetak bulan %1</translation>
    </message>
    <message>
        <source>Exporting the month %1 to PDF</source>
        <translation>Mengekspor bulan %1 ke PDF</translation>
    </message>
    <message>
        <source>Nights with a room sold twice (marked %1 after the rooms occupied): %2</source>
        <translation>Malam dengan kamar yang terjual dua kali (ditandai %1 setelah jumlah kamar terisi): %2</translation>
    </message>
    <message>
        <source>Sold twice: %1</source>
        <translation>Terjual dua kali: %1</translation>
    </message>
</context>
</TS>
