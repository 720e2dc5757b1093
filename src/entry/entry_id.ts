<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>DayListModel</name>
    <message>
        <source>Room code: %1</source>
        <translation>Kode kamar: %1</translation>
    </message>
</context>
<context>
    <name>EntryForm</name>
    <message>
        <source>No room code is typed: the bill will be worth Rp0. Save it anyway?</source>
        <translation>Kode kamar belum diisi: tagihannya akan bernilai Rp0. Simpan juga?</translation>
    </message>
    <message>
        <source>Room code %1 is unknown: the bill will be worth Rp0. Save it anyway?</source>
        <translation>Kode kamar %1 tidak dikenal: tagihannya akan bernilai Rp0. Simpan juga?</translation>
    </message>
    <message>
        <source>The guest with No. KTP %1 already has a bill on %2. List that day and click the bill to correct it with &quot;Koreksi&quot;.</source>
        <translation>Tamu dengan No. KTP %1 sudah punya tagihan pada %2. Tampilkan hari itu dan klik tagihannya untuk membetulkannya dengan &quot;Koreksi&quot;.</translation>
    </message>
    <message>
        <source>Not connected to the database server: rooms are looked up again as you type.</source>
        <translation>Tidak tersambung ke server basis data: kamar dicari lagi selagi Anda mengetik.</translation>
    </message>
    <message>
        <source>%1 - The database server is not answering. The fields typed stay in the window.</source>
        <translation>%1 - Server basis data tidak menjawab. Isian yang sudah diketik tetap tersimpan di jendela.</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (tidak tersambung)</translation>
    </message>
    <message>
        <source>The fields hold a bill that is not saved. Close the program and lose it?</source>
        <translation>Isian memuat tagihan yang belum disimpan. Tutup program dan buang isian itu?</translation>
    </message>
    <message>
        <source>Delete the bill of %1 (No. KTP %2) checking out on %3? It can be brought back from &quot;History&quot;.</source>
        <translation>Hapus tagihan %1 (No. KTP %2) dengan tanggal cek out %3? Tagihan dapat dikembalikan dari &quot;Riwayat&quot;.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Riwayat</translation>
    </message>
    <message>
        <source>History of the listed day: %1 or right-click</source>
        <translation>Riwayat hari yang ditampilkan: %1 atau klik kanan</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Kamar</translation>
    </message>
    <message>
        <source>Room %1 is retired (since %2): it takes no new bills.</source>
        <translation>Kamar %1 tidak dipakai lagi (sejak %2): tidak menerima tagihan baru.</translation>
    </message>
</context>
</TS>
