<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>DayClosingBar</name>
    <message>
        <source>Day</source>
        <translation>Hari</translation>
    </message>
    <message>
        <source>Close Day</source>
        <translation>Tutup Hari</translation>
    </message>
    <message>
        <source>Reopen Day</source>
        <translation>Buka Kembali</translation>
    </message>
    <message>
        <source>Why is %1 reopened? The reason is kept with the reopening.</source>
        <translation>Mengapa %1 dibuka kembali? Alasannya disimpan bersama pembukaan kembali.</translation>
    </message>
    <message>
        <source>Once reopened, its bills are priced by the rooms&apos; rates now; its total stays %1.</source>
        <translation>Setelah dibuka kembali, tagihannya dihitung dengan tarif kamar saat ini; total hari tetap %1.</translation>
    </message>
    <message>
        <source>Once reopened, its bills are priced by the rooms&apos; rates now: its total changes from %1, as it was closed, to %2.</source>
        <translation>Setelah dibuka kembali, tagihannya dihitung dengan tarif kamar saat ini: total hari berubah dari %1, seperti saat ditutup, menjadi %2.</translation>
    </message>
    <message>
        <source>A close or a reopening of this day is under way.</source>
        <translation>Penutupan atau pembukaan kembali hari ini sedang berjalan.</translation>
    </message>
    <message>
        <source>No day is shown.</source>
        <translation>Tidak ada hari yang ditampilkan.</translation>
    </message>
    <message>
        <source>Reading whether this day is closed...</source>
        <translation>Sedang membaca apakah hari ini sudah ditutup...</translation>
    </message>
    <message>
        <source>This day is closed already.</source>
        <translation>Hari ini sudah ditutup.</translation>
    </message>
    <message>
        <source>Reopening a closed day is a manager&apos;s right, which this desk&apos;s account does not have. Ask a manager.</source>
        <translation>Membuka kembali hari yang sudah ditutup adalah hak manajer, dan akun meja ini tidak memilikinya. Minta bantuan manajer.</translation>
    </message>
    <message>
        <source>This day is open: there is nothing to reopen.</source>
        <translation>Hari ini belum ditutup: tidak ada yang perlu dibuka kembali.</translation>
    </message>
</context>
<context>
    <name>DayClosingText</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>dan %n lainnya</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Close %1? Its bills can then not be added, corrected or deleted, at any desk, until a manager reopens the day.</source>
        <translation>Tutup %1? Tagihannya lalu tidak dapat ditambah, dikoreksi, atau dihapus, di meja mana pun, sampai seorang manajer membuka kembali hari itu.</translation>
    </message>
    <message numerus="yes">
        <source>%n bill(s) with a room that is not in the room list: %1</source>
        <translation>
            <numerusform>%n tagihan dengan kamar yang tidak ada di daftar kamar: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bill(s) of amount zero: %1</source>
        <translation>
            <numerusform>%n tagihan bernilai nol: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n earlier day(s) with bills still open: %1</source>
        <translation>
            <numerusform>%n hari sebelumnya yang bertagihan masih terbuka: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the report now differs from the one last printed or exported</source>
        <translation>laporannya kini berbeda dari yang terakhir dicetak atau diekspor</translation>
    </message>
    <message>
        <source>Look first:</source>
        <translation>Periksa dulu:</translation>
    </message>
    <message numerus="yes">
        <source>This day is closed: closed by %1 on %2 with %n bill(s), total %3. Its bills cannot change until a manager reopens it.</source>
        <translation>
            <numerusform>Hari ini sudah ditutup: ditutup oleh %1 pada %2 dengan %n tagihan, total %3. Tagihannya tidak dapat berubah sampai seorang manajer membukanya kembali.</numerusform>
        </translation>
    </message>
    <message>
        <source>This day was closed and has been reopened by %1 on %2: &quot;%3&quot;.</source>
        <translation>Hari ini pernah ditutup dan telah dibuka kembali oleh %1 pada %2: &quot;%3&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>a room sold twice for the same night, %n time(s): %1</source>
        <translation>
            <numerusform>kamar terjual dua kali untuk malam yang sama, %n kali: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2) owes %3</source>
        <translation>%1 (%2) sisa %3</translation>
    </message>
    <message numerus="yes">
        <source>%n bill(s) not fully paid, %1 owed in all: %2</source>
        <translation>
            <numerusform>%n tagihan belum lunas, sisa seluruhnya %1: %2</numerusform>
        </translation>
    </message>
</context>
</TS>
