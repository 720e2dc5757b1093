<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>ConnectDeskDialog</name>
    <message>
        <source>Connect</source>
        <translation>Hubungkan</translation>
    </message>
    <message>
        <source>Connect this desk</source>
        <translation>Hubungkan meja ini</translation>
    </message>
    <message>
        <source>This PC is not yet connected to the hotel&apos;s server. Open the desk file (NAME.frontdesk-desk) that the administrator made for this desk, then press &quot;Connect&quot;.</source>
        <translation>PC ini belum terhubung ke server hotel. Buka berkas meja (NAMA.frontdesk-desk) yang dibuat administrator untuk meja ini, lalu tekan &quot;Hubungkan&quot;.</translation>
    </message>
    <message>
        <source>Desk file</source>
        <translation>Berkas meja</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Buka...</translation>
    </message>
    <message>
        <source>Open Desk File</source>
        <translation>Buka Berkas Meja</translation>
    </message>
    <message>
        <source>Desk files (*.frontdesk-desk)</source>
        <translation>Berkas meja (*.frontdesk-desk)</translation>
    </message>
</context>
<context>
    <name>DeskConnectionText</name>
    <message>
        <source>The desk file is installed (the data source &quot;wisnara&quot; in %1), but this desk cannot connect to the hotel&apos;s server %2 with it. %3</source>
        <translation>Berkas meja sudah terpasang (sumber data &quot;wisnara&quot; di %1), tetapi meja ini tidak dapat terhubung ke server hotel %2 dengannya. %3</translation>
    </message>
    <message>
        <source>This desk is connected to %1 (database %2).</source>
        <translation>Meja ini terhubung ke %1 (basis data %2).</translation>
    </message>
</context>
<context>
    <name>DeskFileText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, baris %2: %3</translation>
    </message>
    <message>
        <source>[%1] is not one whole PEM %2.</source>
        <translation>[%1] bukan satu PEM %2 yang utuh.</translation>
    </message>
    <message>
        <source>the file is empty, not a desk file.</source>
        <translation>berkas kosong, bukan berkas meja.</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes, not a desk file.</source>
        <translation>berkas lebih besar dari %1 bita, bukan berkas meja.</translation>
    </message>
    <message>
        <source>the file is not text, not a desk file.</source>
        <translation>berkas bukan teks, bukan berkas meja.</translation>
    </message>
    <message>
        <source>the line holds a control character (U+%1).</source>
        <translation>baris memuat karakter kendali (U+%1).</translation>
    </message>
    <message>
        <source>not &quot;KEY = VALUE&quot;.</source>
        <translation>bukan &quot;KUNCI = NILAI&quot;.</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is not allowed in [wisnara].</source>
        <translation>kunci &quot;%1&quot; tidak diizinkan di [wisnara].</translation>
    </message>
    <message>
        <source>the driver may only be &quot;MariaDB Unicode&quot;.</source>
        <translation>driver hanya boleh &quot;MariaDB Unicode&quot;.</translation>
    </message>
    <message>
        <source>the key %1 is given a second time.</source>
        <translation>kunci %1 diberikan untuk kedua kalinya.</translation>
    </message>
    <message>
        <source>a host name or address</source>
        <translation>nama host atau alamat</translation>
    </message>
    <message>
        <source>a port from 1 to 65535</source>
        <translation>port dari 1 sampai 65535</translation>
    </message>
    <message>
        <source>a socket&apos;s absolute path</source>
        <translation>path absolut sebuah soket</translation>
    </message>
    <message>
        <source>a database name of letters, digits and &apos;_&apos;</source>
        <translation>nama basis data dari huruf, angka, dan &apos;_&apos;</translation>
    </message>
    <message>
        <source>an account name of 1 to 80 characters</source>
        <translation>nama akun 1 sampai 80 karakter</translation>
    </message>
    <message>
        <source>%1 = 0 would let the desk connect without checking the server or without TLS; a desk file gives %1 = 1 or leaves it out.</source>
        <translation>%1 = 0 akan membuat meja tersambung tanpa memeriksa server atau tanpa TLS; berkas meja memberi %1 = 1 atau tidak menyebutnya.</translation>
    </message>
    <message>
        <source>%1: not a plain file (a folder, a device or a pipe), so not a desk file.</source>
        <translation>%1: bukan berkas biasa (melainkan folder, perangkat, atau pipa), jadi bukan berkas meja.</translation>
    </message>
    <message>
        <source>the value of %1 must be %2.</source>
        <translation>nilai %1 harus %2.</translation>
    </message>
    <message>
        <source>%1: the desk file cannot be read: %2</source>
        <translation>%1: berkas meja tidak dapat dibaca: %2</translation>
    </message>
    <message>
        <source>a second [wisnara].</source>
        <translation>[wisnara] kedua.</translation>
    </message>
    <message>
        <source>a section [%1] that a desk file does not have.</source>
        <translation>bagian [%1] yang tidak ada dalam berkas meja.</translation>
    </message>
    <message>
        <source>a second [%1].</source>
        <translation>[%1] kedua.</translation>
    </message>
    <message>
        <source>a line before the first section that is not a comment.</source>
        <translation>baris sebelum bagian pertama yang bukan komentar.</translation>
    </message>
    <message>
        <source>the file has no section [wisnara].</source>
        <translation>berkas tidak punya bagian [wisnara].</translation>
    </message>
    <message>
        <source>[wisnara] names no SERVER and no SOCKET.</source>
        <translation>[wisnara] tidak menyebut SERVER maupun SOCKET.</translation>
    </message>
    <message>
        <source>[wisnara] has no %1.</source>
        <translation>[wisnara] tidak punya %1.</translation>
    </message>
    <message>
        <source>the section [%1] is missing.</source>
        <translation>bagian [%1] tidak ada.</translation>
    </message>
</context>
<context>
    <name>DeskInstallerText</name>
    <message>
        <source>The path %1 cannot be written into a unixODBC file as it is (it holds a control character or a character the system&apos;s file names cannot hold).</source>
        <translation>Path %1 tidak dapat ditulis apa adanya ke berkas unixODBC (memuat karakter kendali atau karakter yang tidak dapat dimuat nama berkas sistem).</translation>
    </message>
    <message>
        <source>this user has no home folder in the system&apos;s list of users</source>
        <translation>pengguna ini tidak punya folder rumah dalam daftar pengguna sistem</translation>
    </message>
    <message>
        <source>A line of the data source &quot;wisnara&quot; would be longer than the %1 bytes unixODBC reads (%2 bytes, a path or a value too long).</source>
        <translation>Sebuah baris sumber data &quot;wisnara&quot; akan lebih panjang dari %1 bita yang dibaca unixODBC (%2 bita, path atau nilai terlalu panjang).</translation>
    </message>
    <message>
        <source>%1 holds a data source &quot;wisnara&quot; of this PC&apos;s own, which the front desk&apos;s set-up did not write: it is left as it is. Remove it from that file first to connect this desk with a desk file.</source>
        <translation>%1 memuat sumber data &quot;wisnara&quot; milik PC ini sendiri, yang tidak ditulis oleh penyiapan resepsionis: dibiarkan apa adanya. Hapus dulu dari berkas itu untuk menghubungkan meja ini dengan berkas meja.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2; nothing is changed.</source>
        <translation>%1 tidak dapat dibaca: %2; tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link or not a plain file (a folder, a device or a pipe): the desk&apos;s set-up neither follows nor replaces it; nothing is changed.</source>
        <translation>%1 adalah tautan simbolik atau bukan berkas biasa (melainkan folder, perangkat, atau pipa): pemasangan meja tidak mengikuti atau menggantinya; tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>the folder cannot be made owner-only</source>
        <translation>folder tidak dapat dibuat khusus pemilik</translation>
    </message>
</context>
</TS>
