<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>ReceiptWindow</name>
    <message>
        <source>Receipt</source>
        <translation>Kuitansi</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>80 mm roll</source>
        <translation>Struk 80 mm</translation>
    </message>
    <message>
        <source>The paper of the receipt, kept for this desk</source>
        <translation>Kertas kuitansi, diingat untuk meja ini</translation>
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
        <source>Receipt: %1, checking out %2</source>
        <translation>Kuitansi: %1, cek out %2</translation>
    </message>
    <message>
        <source>Printing receipt %1</source>
        <translation>Mencetak %1</translation>
    </message>
    <message>
        <source>Exporting receipt %1 to PDF</source>
        <translation>Mengekspor %1 ke PDF</translation>
    </message>
</context>
</TS>
