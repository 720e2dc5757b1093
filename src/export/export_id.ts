<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>ExportDaysDialog</name>
    <message>
        <source>Export Days</source>
        <translation>Ekspor Beberapa Hari</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Ekspor...</translation>
    </message>
    <message>
        <source>From check-out day:</source>
        <translation>Dari hari cek out:</translation>
    </message>
    <message>
        <source>To check-out day:</source>
        <translation>Sampai hari cek out:</translation>
    </message>
    <message>
        <source>File type:</source>
        <translation>Jenis berkas:</translation>
    </message>
    <message>
        <source>For opening in a spreadsheet: identity-card numbers, names and amounts stay exact</source>
        <translation>Untuk dibuka di spreadsheet: No. KTP, nama dan jumlah tetap persis</translation>
    </message>
    <message>
        <source>For programs (RFC 4180). A spreadsheet opening it turns identity-card numbers into numbers: take XLSX for that</source>
        <translation>Untuk program (RFC 4180). Spreadsheet yang membukanya mengubah No. KTP menjadi angka: untuk itu pakai XLSX</translation>
    </message>
</context>
</TS>
