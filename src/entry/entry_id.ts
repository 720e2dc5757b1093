<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>DayListModel</name>
    <message>
        <source>Room code: %1</source>
        <translation>Kode kamar: %1</translation>
    </message>
    <message>
        <source>Not fully paid: %1</source>
        <translation>Belum lunas: %1</translation>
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
    <message>
        <source>The guest with No. KTP %1 already has a bill on %2: %3, room %4.</source>
        <translation>Tamu dengan No. KTP %1 sudah punya tagihan pada %2: %3, kamar %4.</translation>
    </message>
    <message>
        <source>The guest with No. KTP %1 already has a bill on %2.</source>
        <translation>Tamu dengan No. KTP %1 sudah punya tagihan pada %2.</translation>
    </message>
    <message>
        <source>Each room&apos;s bill is kept under the No. KTP of the guest staying in it: for a second room, type the No. KTP of the guest who stays there.</source>
        <translation>Tagihan setiap kamar disimpan dengan No. KTP tamu yang menginap di kamar itu: untuk kamar kedua, ketik No. KTP tamu yang menginap di sana.</translation>
    </message>
    <message>
        <source>Show that bill</source>
        <translation>Tampilkan tagihan itu</translation>
    </message>
    <message>
        <source>1 night</source>
        <translation>1 malam</translation>
    </message>
    <message>
        <source>%1 nights</source>
        <translation>%1 malam</translation>
    </message>
    <message>
        <source>Saved: %1, room %2, %3, %4, checking out %5</source>
        <translation>Tersimpan: %1, kamar %2, %3, %4, cek out %5</translation>
    </message>
    <message>
        <source>%1. It is not in the list, which shows %2.</source>
        <translation>%1. Tagihan ini tidak ada di daftar, yang menampilkan %2.</translation>
    </message>
    <message>
        <source>Show that day</source>
        <translation>Tampilkan hari itu</translation>
    </message>
    <message>
        <source>Change No. KTP / Date...</source>
        <translation>Ganti No. KTP / Tanggal...</translation>
    </message>
    <message>
        <source>%1 is closed</source>
        <translation>%1 sudah ditutup</translation>
    </message>
    <message>
        <source>%1 and %2 are closed</source>
        <translation>%1 dan %2 sudah ditutup</translation>
    </message>
    <message>
        <source>Change No. KTP / Date</source>
        <translation>Ganti No. KTP / Tanggal</translation>
    </message>
    <message>
        <source>Now: No. KTP %1, checking out %2</source>
        <translation>Sekarang: No. KTP %1, cek out %2</translation>
    </message>
    <message>
        <source>New No. KTP</source>
        <translation>No. KTP baru</translation>
    </message>
    <message>
        <source>New check-out date</source>
        <translation>Tanggal cek out baru</translation>
    </message>
    <message>
        <source>Choose a listed bill first: its No. KTP or check-out date can then be changed.</source>
        <translation>Pilih dulu tagihan di daftar: No. KTP atau tanggal cek out-nya lalu dapat diganti.</translation>
    </message>
    <message>
        <source>Change the bill of %1 (room %2)?

No. KTP: %3 → %4
Check-out: %5 → %6</source>
        <translation>Ganti tagihan %1 (kamar %2)?

No. KTP: %3 → %4
Cek out: %5 → %6</translation>
    </message>
    <message>
        <source>A bill with No. KTP %1 checking out on %2 is stored already: a guest has one bill per check-out day. Nothing was changed.</source>
        <translation>Tagihan dengan No. KTP %1 dan cek out %2 sudah tersimpan: seorang tamu punya satu tagihan per hari cek out. Tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>Changed: No. KTP %1 → %2, checking out %3 → %4.</source>
        <translation>Diganti: No. KTP %1 → %2, cek out %3 → %4.</translation>
    </message>
    <message>
        <source>Press &quot;Koreksi&quot; to save the name, room and nights typed.</source>
        <translation>Tekan &quot;Koreksi&quot; untuk menyimpan nama, kamar dan lama inap yang diketik.</translation>
    </message>
    <message>
        <source>Find Guest...</source>
        <translation>Cari Tamu...</translation>
    </message>
    <message>
        <source>Earlier stays under this number: %1. The last checked out on %2, room %3, as %4.</source>
        <translation>Kunjungan sebelumnya dengan nomor ini: %1. Yang terakhir cek out %2, kamar %3, atas nama %4.</translation>
    </message>
    <message>
        <source>Earlier stays under this number carry another name: %1.</source>
        <translation>Kunjungan sebelumnya dengan nomor ini memakai nama lain: %1.</translation>
    </message>
    <message>
        <source>The number has 16 digits, but %1 is no Indonesian province&apos;s code: check it (a passport or another document is welcome).</source>
        <translation>Nomor ini 16 angka, tetapi %1 bukan kode provinsi Indonesia: periksa nomornya (paspor atau dokumen lain boleh).</translation>
    </message>
    <message>
        <source>%1 (No. KTP %2): the night(s) of %3</source>
        <translation>%1 (No. KTP %2): malam %3</translation>
    </message>
    <message>
        <source>Room %1 is taken on some of these nights already:
%2

Save this bill in the same room all the same (a room shared on purpose)?</source>
        <translation>Kamar %1 sudah terpakai pada sebagian malam ini:
%2

Simpan juga tagihan ini di kamar yang sama (kamar yang memang dipakai bersama)?</translation>
    </message>
    <message>
        <source>Pay...</source>
        <translation>Bayar...</translation>
    </message>
    <message>
        <source>Choose a listed bill first: a payment can then be taken on it.</source>
        <translation>Pilih dulu tagihan di daftar: pembayarannya lalu dapat diterima.</translation>
    </message>
    <message>
        <source>Taken back: %1 of the bill of %2; still owed %3.</source>
        <translation>Dibatalkan: %1 dari tagihan %2; sisa tagihan %3.</translation>
    </message>
    <message>
        <source>Paid: %1 on the bill of %2; still owed %3.</source>
        <translation>Dibayar: %1 untuk tagihan %2; sisa tagihan %3.</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Bayar</translation>
    </message>
    <message>
        <source>Start Shift...</source>
        <translation>Mulai Shift...</translation>
    </message>
    <message>
        <source>Close Shift...</source>
        <translation>Tutup Shift...</translation>
    </message>
    <message>
        <source>Shift %1: %2 at %3</source>
        <translation>Shift %1: %2 di %3</translation>
    </message>
    <message>
        <source>Receipt...</source>
        <translation>Kuitansi...</translation>
    </message>
    <message>
        <source>Choose a listed bill first: its receipt can then be printed.</source>
        <translation>Pilih dulu tagihan di daftar: kuitansinya lalu dapat dicetak.</translation>
    </message>
    <message>
        <source>Clerks of this hotel sign in for their shift.</source>
        <translation>Kasir hotel ini masuk untuk memulai shift.</translation>
    </message>
    <message>
        <source>Start Shift</source>
        <translation>Mulai Shift</translation>
    </message>
    <message>
        <source>The server answers again: the payment of the bill of %1 can be taken.</source>
        <translation>Server menjawab lagi: pembayaran tagihan %1 dapat diterima.</translation>
    </message>
</context>
</TS>
