<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>GuestSearchWindow</name>
    <message>
        <source>Find Guest</source>
        <translation>Cari Tamu</translation>
    </message>
    <message>
        <source>No. KTP (4 digits or more) or name (3 letters or more)</source>
        <translation>No. KTP (4 angka atau lebih) atau nama (3 huruf atau lebih)</translation>
    </message>
    <message>
        <source>Check-out</source>
        <translation>Cek Out</translation>
    </message>
    <message>
        <source>No. KTP</source>
        <translation>No. KTP</translation>
    </message>
    <message>
        <source>Guest name</source>
        <translation>Nama Tamu</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Kamar</translation>
    </message>
    <message>
        <source>Nights</source>
        <translation>Lama Inap</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Tagihan</translation>
    </message>
    <message>
        <source>Type 4 digits or more of a No. KTP, or 3 letters or more of a name.</source>
        <translation>Ketik 4 angka atau lebih dari No. KTP, atau 3 huruf atau lebih dari nama.</translation>
    </message>
    <message>
        <source>No stay found.</source>
        <translation>Tidak ada kunjungan yang ditemukan.</translation>
    </message>
    <message>
        <source>%1 stays found; the newest %2 are shown.</source>
        <translation>%1 kunjungan ditemukan; %2 yang terbaru ditampilkan.</translation>
    </message>
    <message>
        <source>%1 stays found.</source>
        <translation>%1 kunjungan ditemukan.</translation>
    </message>
    <message>
        <source>Searching for &quot;%1&quot;...</source>
        <translation>Mencari &quot;%1&quot;...</translation>
    </message>
</context>
</TS>
