<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>HistoryText</name>
    <message>
        <source>Restored</source>
        <translation>Kembalikan</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Koreksi</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Day closed</source>
        <translation>Hari ditutup</translation>
    </message>
    <message>
        <source>Day reopened</source>
        <translation>Hari dibuka kembali</translation>
    </message>
    <message>
        <source>ID Card No.</source>
        <translation>No. KTP</translation>
    </message>
    <message>
        <source>Check-out Date</source>
        <translation>Tanggal Cek Out</translation>
    </message>
    <message>
        <source>Guest Name</source>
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
    <message numerus="yes">
        <source>%n bill(s), total %1</source>
        <translation>
            <numerusform>%n tagihan, total %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Alasan: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Waktu</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Akun</translation>
    </message>
    <message>
        <source>Desk</source>
        <translation>Meja</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Tindakan</translation>
    </message>
    <message>
        <source>Payment taken back</source>
        <translation>Pembayaran dibatalkan</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Dibayar</translation>
    </message>
    <message>
        <source>ID Card No. %1: %2, %3</source>
        <translation>No. KTP %1: %2, %3</translation>
    </message>
    <message>
        <source>reference %1</source>
        <translation>referensi %1</translation>
    </message>
    <message>
        <source>reason: %1</source>
        <translation>alasan: %1</translation>
    </message>
    <message>
        <source>Receipt printed</source>
        <translation>Kuitansi dicetak</translation>
    </message>
    <message>
        <source>Receipt %1, copy (Salinan), No. KTP %2</source>
        <translation>Kuitansi %1, salinan, No. KTP %2</translation>
    </message>
    <message>
        <source>Receipt %1, original, No. KTP %2</source>
        <translation>Kuitansi %1, asli, No. KTP %2</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Restore</source>
        <translation>Kembalikan</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Riwayat</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Waktu</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Akun</translation>
    </message>
    <message>
        <source>Desk</source>
        <translation>Meja</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Tindakan</translation>
    </message>
    <message>
        <source>Bill (before → after)</source>
        <translation>Tagihan (sebelum → sesudah)</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Isian</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Sebelum</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Sesudah</translation>
    </message>
    <message>
        <source>Save the deleted bill again, with its values from before the deletion</source>
        <translation>Simpan lagi tagihan yang dihapus, dengan nilainya sebelum dihapus</translation>
    </message>
    <message>
        <source>Changes of the bills checking out on %1, newest first</source>
        <translation>Perubahan tagihan dengan tanggal cek out %1, terbaru di atas</translation>
    </message>
</context>
</TS>
