<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>RoomsWindow</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Rate now</source>
        <translation>Tarif sekarang</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Tarif baru</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Berlaku sejak</translation>
    </message>
    <message>
        <source>Given by</source>
        <translation>Dicatat oleh</translation>
    </message>
    <message>
        <source>Given on</source>
        <translation>Dicatat pada</translation>
    </message>
    <message>
        <source>Add Room...</source>
        <translation>Tambah Kamar...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Ganti Nama...</translation>
    </message>
    <message>
        <source>Rate From a Date...</source>
        <translation>Tarif Sejak Tanggal...</translation>
    </message>
    <message>
        <source>Retire...</source>
        <translation>Tidak Dipakai Lagi...</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Kamar</translation>
    </message>
    <message>
        <source>Rates from a later day</source>
        <translation>Tarif yang berlaku pada hari mendatang</translation>
    </message>
    <message>
        <source>retired since %1: takes no new bills</source>
        <translation>tidak dipakai lagi sejak %1: tidak menerima tagihan baru</translation>
    </message>
    <message>
        <source>Only a manager may change the rooms: this desk&apos;s account sees them read-only.</source>
        <translation>Hanya manajer yang dapat mengubah daftar kamar: akun meja ini hanya dapat melihatnya.</translation>
    </message>
    <message>
        <source>Add room %1, &quot;%2&quot;, at %3 a night?</source>
        <translation>Tambahkan kamar %1, &quot;%2&quot;, dengan tarif %3 semalam?</translation>
    </message>
    <message>
        <source>The code %1 differs from the room(s) %2 only by the letter O for the digit 0 or the letter I for 1: a clerk may type one for the other.</source>
        <translation>Kode %1 hanya berbeda dari kamar %2 pada huruf O untuk angka 0 atau huruf I untuk angka 1: petugas bisa salah mengetik yang satu untuk yang lain.</translation>
    </message>
    <message>
        <source>Room %1 is to cost %2 a night from %3 on.</source>
        <translation>Kamar %1 bertarif %2 semalam mulai %3.</translation>
    </message>
    <message>
        <source>Room %1 is to cost %2 a night from now on (dated %3).</source>
        <translation>Kamar %1 bertarif %2 semalam mulai sekarang (bertanggal %3).</translation>
    </message>
    <message>
        <source>No open day has bills of the room.</source>
        <translation>Tidak ada hari terbuka yang memiliki tagihan kamar ini.</translation>
    </message>
    <message>
        <source>Open days are priced by the rooms&apos; rates as they stand: on that day, these open days with bills of the room change, if they are still open then:</source>
        <translation>Hari yang masih terbuka dihitung dengan tarif kamar yang berlaku: pada hari itu, hari terbuka berikut yang memiliki tagihan kamar ini berubah, bila saat itu masih terbuka:</translation>
    </message>
    <message>
        <source>Open days are priced by the rooms&apos; rates as they stand: these open days with bills of the room change now:</source>
        <translation>Hari yang masih terbuka dihitung dengan tarif kamar yang berlaku: hari terbuka berikut yang memiliki tagihan kamar ini berubah sekarang:</translation>
    </message>
    <message>
        <source>%1: %2 becomes %3</source>
        <translation>%1: %2 menjadi %3</translation>
    </message>
    <message numerus="yes">
        <source>and %n more day(s)</source>
        <translation>
            <numerusform>dan %n hari lagi</numerusform>
        </translation>
    </message>
    <message>
        <source>Closed days keep the amounts they were closed with.</source>
        <translation>Hari yang sudah ditutup tetap dengan jumlah saat ditutup.</translation>
    </message>
    <message>
        <source>Give the room this rate?</source>
        <translation>Berikan tarif ini kepada kamar?</translation>
    </message>
    <message>
        <source>Retire room %1? It then takes no new bills; its bills stay as they are.</source>
        <translation>Kamar %1 tidak dipakai lagi? Kamar ini lalu tidak menerima tagihan baru; tagihannya tetap seperti adanya.</translation>
    </message>
    <message>
        <source>Add Room</source>
        <translation>Tambah Kamar</translation>
    </message>
    <message>
        <source>Rate a night</source>
        <translation>Tarif semalam</translation>
    </message>
    <message>
        <source>Not a rate: %1</source>
        <translation>Bukan tarif: %1</translation>
    </message>
    <message>
        <source>Rename Room %1</source>
        <translation>Ganti Nama Kamar %1</translation>
    </message>
    <message>
        <source>Rate of Room %1 From a Date</source>
        <translation>Tarif Kamar %1 Sejak Tanggal</translation>
    </message>
    <message>
        <source>New rate a night</source>
        <translation>Tarif baru semalam</translation>
    </message>
</context>
</TS>
