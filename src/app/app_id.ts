<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>The front desk of the hotel: guests&apos; bills and the daily income report.</source>
        <translation>Resepsionis hotel: tagihan tamu dan laporan pendapatan harian.</translation>
    </message>
    <message>
        <source>Connects this PC as a desk with the desk file FILE (made by frontdesk-admin add-desk), then ends.</source>
        <translation>Menghubungkan PC ini sebagai meja dengan berkas meja FILE (dibuat oleh frontdesk-admin add-desk), lalu selesai.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>%1: unexpected argument &quot;%2&quot;; see --help.</source>
        <translation>%1: argumen &quot;%2&quot; tidak dikenal; lihat --help.</translation>
    </message>
</context>
</TS>
