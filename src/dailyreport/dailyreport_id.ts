<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>ReportWindow</name>
    <message>
        <source>First Page</source>
        <translation>Halaman Pertama</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Halaman Sebelumnya</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Halaman Berikutnya</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Halaman Terakhir</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Perkecil</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Perbesar</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Sesuaikan Lebar</translation>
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
        <source>XLSX...</source>
        <translation>XLSX...</translation>
    </message>
    <message>
        <source>CSV...</source>
        <translation>CSV...</translation>
    </message>
    <message>
        <source>Export Days...</source>
        <translation>Ekspor Beberapa Hari...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Ekspor</translation>
    </message>
    <message>
        <source>PDF, XLSX or CSV of this day, or of several days</source>
        <translation>PDF, XLSX atau CSV tanggal ini, atau beberapa hari</translation>
    </message>
    <message>
        <source>Printing the report of %1</source>
        <translation>Mencetak laporan %1</translation>
    </message>
    <message>
        <source>Exporting the report of %1 to %2</source>
        <translation>Mengekspor laporan %1 ke %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 sampai %2</translation>
    </message>
    <message>
        <source>Exporting the reports of %1 to %2</source>
        <translation>Mengekspor laporan %1 ke %2</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Laporan</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Kamar</translation>
    </message>
    <message>
        <source>A room is sold twice for the same night: %1. Look at these bills before the day is closed.</source>
        <translation>Ada kamar yang terjual dua kali untuk malam yang sama: %1. Periksa tagihan-tagihan itu sebelum hari ditutup.</translation>
    </message>
    <message>
        <source>Shift Report...</source>
        <translation>Laporan Shift...</translation>
    </message>
</context>
</TS>
