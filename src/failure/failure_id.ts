<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>ClerkSentence</name>
    <message>
        <source>The database server cannot be reached, or the connection to it was lost. Check that the server PC is on and on the network, then try again.</source>
        <translation>Server basis data tidak dapat dihubungi, atau sambungannya terputus. Periksa apakah komputer server menyala dan tersambung ke jaringan, lalu coba lagi.</translation>
    </message>
    <message>
        <source>This bill is already stored: a guest has one bill per check-out day.</source>
        <translation>Tagihan ini sudah tersimpan: seorang tamu hanya punya satu tagihan per tanggal cek out.</translation>
    </message>
    <message>
        <source>The database refused this desk&apos;s account or one of its rights. Ask the administrator to check the desk&apos;s account.</source>
        <translation>Basis data menolak akun meja ini atau salah satu haknya. Minta administrator memeriksa akun meja ini.</translation>
    </message>
    <message>
        <source>A value is too long or too large for the database. Shorten or correct it, then try again.</source>
        <translation>Ada nilai yang terlalu panjang atau terlalu besar untuk basis data. Perpendek atau betulkan, lalu coba lagi.</translation>
    </message>
    <message>
        <source>Fill in the No. KTP first.</source>
        <translation>Isi No. KTP terlebih dahulu.</translation>
    </message>
    <message>
        <source>Type the nights (Lama Inap) as a whole number, for example 2.</source>
        <translation>Ketik Lama Inap sebagai bilangan bulat, misalnya 2.</translation>
    </message>
    <message>
        <source>That bill is no longer there. Press &quot;Tampil&quot; to see the day&apos;s bills as they are now.</source>
        <translation>Tagihan itu sudah tidak ada. Tekan &quot;Tampil&quot; untuk melihat tagihan hari itu seperti sekarang.</translation>
    </message>
    <message>
        <source>An amount is too large to compute. Check the room&apos;s rate and the nights.</source>
        <translation>Jumlah terlalu besar untuk dihitung. Periksa tarif kamar dan Lama Inap.</translation>
    </message>
    <message>
        <source>A value that should be a number is not one. Check the room&apos;s rate in the room list, or ask the administrator.</source>
        <translation>Ada nilai yang seharusnya angka tetapi bukan angka. Periksa tarif kamar di daftar kamar, atau tanyakan kepada administrator.</translation>
    </message>
    <message>
        <source>A value the program needs is empty in the database. Ask the administrator to check the room list.</source>
        <translation>Ada nilai yang diperlukan program tetapi kosong di basis data. Minta administrator memeriksa daftar kamar.</translation>
    </message>
    <message>
        <source>The action was not completed. Note the number below and tell the administrator if it happens again.</source>
        <translation>Tindakan tidak selesai. Catat nomor di bawah ini dan beri tahu administrator bila terjadi lagi.</translation>
    </message>
    <message>
        <source>This desk file cannot be used: nothing was installed. Ask the administrator for the desk&apos;s file as frontdesk-admin add-desk made it, and open that one.</source>
        <translation>Berkas meja ini tidak dapat dipakai: tidak ada yang dipasang. Minta kepada administrator berkas meja seperti yang dibuat frontdesk-admin add-desk, lalu buka berkas itu.</translation>
    </message>
    <message>
        <source>This PC already has a data source &quot;wisnara&quot; of its own, which the program leaves alone. Ask the administrator.</source>
        <translation>PC ini sudah punya sumber data &quot;wisnara&quot; sendiri, yang dibiarkan oleh program. Tanyakan kepada administrator.</translation>
    </message>
    <message>
        <source>The desk file cannot be installed for this PC&apos;s user: nothing was changed. Ask the administrator.</source>
        <translation>Berkas meja tidak dapat dipasang untuk pengguna PC ini: tidak ada yang diubah. Tanyakan kepada administrator.</translation>
    </message>
    <message>
        <source>This check-out day is closed: its bills cannot be added, corrected, moved or deleted. A manager can reopen the day (&quot;Reopen Day&quot; in the report window) with a reason.</source>
        <translation>Hari cek out ini sudah ditutup: tagihannya tidak dapat ditambah, dikoreksi, dipindah, atau dihapus. Seorang manajer dapat membuka kembali hari itu (&quot;Buka Kembali&quot; di jendela laporan) dengan alasan.</translation>
    </message>
    <message>
        <source>This day is closed already.</source>
        <translation>Hari ini sudah ditutup sebelumnya.</translation>
    </message>
    <message>
        <source>This day is not closed, so there is nothing to reopen.</source>
        <translation>Hari ini tidak sedang ditutup, jadi tidak ada yang dibuka kembali.</translation>
    </message>
    <message>
        <source>Say why the day is reopened: the reason is required.</source>
        <translation>Sebutkan mengapa hari ini dibuka kembali: alasannya wajib diisi.</translation>
    </message>
    <message>
        <source>The day&apos;s bills changed while it was being closed. Look at the report again, then close the day once more.</source>
        <translation>Tagihan hari ini berubah saat sedang ditutup. Lihat laporannya lagi, lalu tutup hari sekali lagi.</translation>
    </message>
    <message>
        <source>The database reported a failure without saying what it was. Try again; if it happens again, note the number below and tell the administrator.</source>
        <translation>Basis data melaporkan kegagalan tanpa keterangan. Coba lagi; bila terjadi lagi, catat nomor di bawah ini dan beri tahu administrator.</translation>
    </message>
    <message>
        <source>A value from the database is longer than the program expected, so it was not read. Tell the administrator.</source>
        <translation>Ada nilai dari basis data yang lebih panjang daripada yang diperkirakan program, sehingga tidak dibaca. Beri tahu administrator.</translation>
    </message>
    <message>
        <source>The computer ran out of memory. Close other programs, then try again.</source>
        <translation>Memori komputer tidak cukup. Tutup program lain, lalu coba lagi.</translation>
    </message>
    <message>
        <source>A part of the report&apos;s layout is missing, so the report cannot be made. Tell the administrator: the program may need to be installed again.</source>
        <translation>Ada bagian tata letak laporan yang hilang, sehingga laporan tidak dapat dibuat. Beri tahu administrator: program mungkin perlu dipasang ulang.</translation>
    </message>
    <message>
        <source>The file cannot be written or read. Check the folder, the free space on the disk and the file&apos;s name, then try again.</source>
        <translation>Berkas tidak dapat ditulis atau dibaca. Periksa foldernya, sisa ruang di disk, dan nama berkasnya, lalu coba lagi.</translation>
    </message>
    <message>
        <source>The printer cannot print. Check that it is on, connected and has paper, then try again.</source>
        <translation>Printer tidak dapat mencetak. Periksa apakah printer menyala, tersambung, dan ada kertasnya, lalu coba lagi.</translation>
    </message>
    <message>
        <source>The database&apos;s answer lacks something the program needs. Ask the administrator to check that the database was set up for this version of the program.</source>
        <translation>Jawaban basis data tidak memuat sesuatu yang diperlukan program. Minta administrator memeriksa apakah basis data sudah disiapkan untuk versi program ini.</translation>
    </message>
    <message>
        <source>The connection to the database was renewed while data was still being read. Show the list or the report again.</source>
        <translation>Sambungan ke basis data diperbarui saat data masih dibaca. Tampilkan lagi daftar atau laporannya.</translation>
    </message>
    <message>
        <source>Another desk was changing the same data at the same moment, so this was not done. Try again.</source>
        <translation>Meja lain sedang mengubah data yang sama pada saat yang sama, sehingga tindakan ini tidak dilakukan. Coba lagi.</translation>
    </message>
    <message>
        <source>The database server is not ready to take work: it has lost contact with the other database servers. Ask the administrator.</source>
        <translation>Server basis data belum siap bekerja: hubungannya dengan server basis data lainnya terputus. Tanyakan kepada administrator.</translation>
    </message>
    <message>
        <source>This desk&apos;s account may not do this: it is for a manager. Ask a manager, or ask the administrator to check the desk&apos;s account.</source>
        <translation>Akun meja ini tidak boleh melakukan ini: hanya manajer yang boleh. Minta bantuan manajer, atau minta administrator memeriksa akun meja ini.</translation>
    </message>
    <message>
        <source>Closes and reopenings of days are kept as they happened: they cannot be changed or deleted.</source>
        <translation>Catatan penutupan dan pembukaan kembali hari disimpan apa adanya: tidak dapat diubah atau dihapus.</translation>
    </message>
    <message>
        <source>No day was given to close or reopen. Pick the day, then try again.</source>
        <translation>Hari yang akan ditutup atau dibuka kembali belum disebut. Pilih harinya, lalu coba lagi.</translation>
    </message>
    <message>
        <source>The database numbers closes, seals and the history of the bills itself: a number sent by a desk is refused. Tell the administrator.</source>
        <translation>Basis data memberi nomor penutupan hari, segel, dan riwayat tagihan sendiri: nomor yang dikirim meja ditolak. Beri tahu administrator.</translation>
    </message>
    <message>
        <source>A day&apos;s seal as it is closed is written only by closing the day (&quot;Close Day&quot;). Tell the administrator.</source>
        <translation>Segel hari saat ditutup hanya ditulis dengan menutup hari (&quot;Tutup Hari&quot;). Beri tahu administrator.</translation>
    </message>
    <message>
        <source>The database is being restored from a backup, so this change was not saved. Try again in a few minutes, once the restore is done.</source>
        <translation>Basis data sedang dipulihkan dari cadangan, jadi perubahan ini tidak disimpan. Coba lagi beberapa menit lagi, setelah pemulihan selesai.</translation>
    </message>
    <message>
        <source>A file the desk&apos;s set-up would write is a link to another file, or not a plain file: nothing was changed. Ask the administrator to look at the file named below.</source>
        <translation>Berkas yang akan ditulis pemasangan meja adalah tautan ke berkas lain, atau bukan berkas biasa: tidak ada yang diubah. Minta administrator memeriksa berkas yang disebut di bawah ini.</translation>
    </message>
    <message>
        <source>What was opened is not a plain desk file (it is a folder, a device or a pipe): nothing was installed. Open the desk file itself, NAME.frontdesk-desk.</source>
        <translation>Yang dibuka bukan berkas meja biasa (melainkan folder, perangkat, atau pipa): tidak ada yang dipasang. Buka berkas mejanya sendiri, NAMA.frontdesk-desk.</translation>
    </message>
    <message>
        <source>This desk file would turn off the checks that keep the connection to the server private: nothing was installed. Ask the administrator for the desk&apos;s file as frontdesk-admin add-desk made it.</source>
        <translation>Berkas meja ini akan mematikan pemeriksaan yang menjaga sambungan ke server tetap rahasia: tidak ada yang dipasang. Minta kepada administrator berkas meja seperti yang dibuat frontdesk-admin add-desk.</translation>
    </message>
    <message>
        <source>The day cannot be closed now: another connection to the database holds its bills and does not finish. Call the administrator, who can end it (named below); then close the day again.</source>
        <translation>Hari ini tidak dapat ditutup sekarang: sambungan lain ke basis data menahan tagihannya dan tidak kunjung selesai. Panggil administrator, yang dapat mengakhirinya (disebut di bawah ini); lalu tutup hari sekali lagi.</translation>
    </message>
    <message>
        <source>A room code is 1 to 10 letters, digits, &apos;-&apos;, &apos;.&apos; or &apos;/&apos;, beginning with a letter or a digit. Correct the code, then try again.</source>
        <translation>Kode kamar terdiri atas 1 sampai 10 huruf, angka, &apos;-&apos;, &apos;.&apos; atau &apos;/&apos;, diawali huruf atau angka. Betulkan kodenya, lalu coba lagi.</translation>
    </message>
    <message>
        <source>A room with this code is in the room list already (codes are compared without regard to case). Choose another code.</source>
        <translation>Kamar dengan kode ini sudah ada di daftar kamar (kode dibandingkan tanpa membedakan huruf besar dan kecil). Pilih kode lain.</translation>
    </message>
    <message>
        <source>There is no room with this code in the room list. Check the code.</source>
        <translation>Tidak ada kamar dengan kode ini di daftar kamar. Periksa kodenya.</translation>
    </message>
    <message>
        <source>A room&apos;s name is required: at most 60 characters, without control characters or line breaks.</source>
        <translation>Nama kamar wajib diisi: paling banyak 60 karakter, tanpa karakter kendali atau pindah baris.</translation>
    </message>
    <message>
        <source>A room&apos;s rate is required and cannot be below zero.</source>
        <translation>Tarif kamar wajib diisi dan tidak boleh di bawah nol.</translation>
    </message>
    <message>
        <source>This rate reaches back across a day that is closed with bills of the room: a closed day keeps its amounts. Date the rate after that day, or have a manager reopen the day first.</source>
        <translation>Tarif ini berlaku mundur melewati hari yang sudah ditutup dan memiliki tagihan kamar ini: hari yang ditutup menyimpan jumlahnya. Beri tanggal berlaku sesudah hari itu, atau minta manajer membuka kembali hari itu lebih dulu.</translation>
    </message>
    <message>
        <source>This room is no longer used: it takes no new bills. Choose another room.</source>
        <translation>Kamar ini sudah tidak dipakai: tidak menerima tagihan baru. Pilih kamar lain.</translation>
    </message>
    <message>
        <source>A room&apos;s rate changes only as a rate from a date (the &quot;Kamar&quot; window or frontdesk-admin room rate), so that every change is recorded. Tell the administrator.</source>
        <translation>Tarif kamar hanya diubah sebagai tarif sejak suatu tanggal (jendela &quot;Kamar&quot; atau frontdesk-admin room rate), agar setiap perubahan tercatat. Beri tahu administrator.</translation>
    </message>
    <message>
        <source>Give the date from which the new rate applies.</source>
        <translation>Isi tanggal mulai berlakunya tarif baru.</translation>
    </message>
    <message>
        <source>The hotel&apos;s name is 1 to 40 characters, without blanks at its ends and without control characters.</source>
        <translation>Nama hotel terdiri atas 1 sampai 40 karakter, tanpa spasi di ujungnya dan tanpa karakter kendali.</translation>
    </message>
    <message>
        <source>This bill is not stored (any more): nothing was paid. Press &quot;Tampil&quot; to see the day&apos;s bills again.</source>
        <translation>Tagihan ini tidak (lagi) tersimpan: tidak ada yang dibayar. Tekan &quot;Tampil&quot; untuk melihat tagihan hari itu lagi.</translation>
    </message>
    <message>
        <source>Choose how the guest pays: cash, debit card, credit card, transfer, QRIS or other.</source>
        <translation>Pilih cara tamu membayar: tunai, kartu debit, kartu kredit, transfer, QRIS atau lainnya.</translation>
    </message>
    <message>
        <source>Type the amount paid, in rupiah: it cannot be zero.</source>
        <translation>Ketik jumlah yang dibayar, dalam rupiah: tidak boleh nol.</translation>
    </message>
    <message>
        <source>A negative amount takes back a payment made in error: say why in the reason.</source>
        <translation>Jumlah negatif membatalkan pembayaran yang salah: tulis sebabnya di alasan.</translation>
    </message>
    <message>
        <source>This payment is more than the bill still owes: nothing was paid. Take at most what is owed.</source>
        <translation>Pembayaran ini melebihi sisa tagihan: tidak ada yang dibayar. Terima paling banyak sebesar sisa tagihan.</translation>
    </message>
    <message>
        <source>This takes back more than was paid on the bill: nothing was changed.</source>
        <translation>Pembatalan ini melebihi yang sudah dibayar untuk tagihan ini: tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>Payments are kept as they were made: they cannot be changed or deleted. Put a mistake right with a negative payment and its reason.</source>
        <translation>Pembayaran disimpan seperti saat dibuat: tidak dapat diubah atau dihapus. Perbaiki kesalahan dengan pembayaran negatif beserta alasannya.</translation>
    </message>
    <message>
        <source>This bill has payments, so it cannot be deleted: its payments stay with it. Correct the bill with &quot;Koreksi&quot; instead.</source>
        <translation>Tagihan ini sudah ada pembayarannya, jadi tidak dapat dihapus: pembayarannya tetap bersamanya. Perbaiki tagihan dengan &quot;Koreksi&quot;.</translation>
    </message>
    <message>
        <source>This bill has no room of the hotel, so it has no amount to pay. Correct its room first.</source>
        <translation>Tagihan ini tidak memakai kamar hotel, jadi belum ada jumlah yang dibayar. Perbaiki kamarnya dulu.</translation>
    </message>
    <message>
        <source>The PBJT rate is a number of percent from 0 to 10, with at most two decimals after a point (10, 7.5); nothing was changed.</source>
        <translation>Tarif PBJT adalah angka persen dari 0 sampai 10, paling banyak dua desimal setelah titik (10, 7.5); tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>The service rate is a number of percent from 0 to 21, with at most two decimals after a point (5, 10.5); nothing was changed.</source>
        <translation>Tarif layanan adalah angka persen dari 0 sampai 21, paling banyak dua desimal setelah titik (5, 10.5); tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>Say whether room rates include tax and service: &apos;termasuk&apos; (included) or &apos;tidak&apos; (added on top); nothing was changed.</source>
        <translation>Sebutkan apakah tarif kamar sudah termasuk pajak dan layanan: &apos;termasuk&apos; atau &apos;tidak&apos; (ditambahkan di atasnya); tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>Give the date from which the tax setting applies.</source>
        <translation>Isi tanggal mulai berlakunya setelan pajak.</translation>
    </message>
    <message>
        <source>Tax and service rates are only given as a setting from a date on, by a manager or the administrator; a setting given is never changed or deleted.</source>
        <translation>Tarif pajak dan layanan hanya diberikan sebagai setelan sejak suatu tanggal, oleh manajer atau administrator; setelan yang sudah diberikan tidak pernah diubah atau dihapus.</translation>
    </message>
    <message>
        <source>This setting reaches back to a day that is closed: a closed day keeps the rates it was closed under. Date the setting after the last closed day.</source>
        <translation>Setelan ini mundur sampai hari yang sudah ditutup: hari yang ditutup tetap memakai tarif saat ditutup. Beri tanggal setelan sesudah hari terakhir yang ditutup.</translation>
    </message>
    <message>
        <source>The sign-in at this desk took too long or was used already. Start the shift again (&quot;Mulai Shift&quot;).</source>
        <translation>Masuk shift di meja ini terlalu lama atau sudah dipakai. Mulai shift lagi (&quot;Mulai Shift&quot;).</translation>
    </message>
    <message>
        <source>This desk has a shift open already: the clerk of that shift closes it first (&quot;Tutup Shift&quot;).</source>
        <translation>Meja ini masih memiliki shift terbuka: kasir shift itu menutupnya lebih dulu (&quot;Tutup Shift&quot;).</translation>
    </message>
    <message>
        <source>You have a shift open already, at this desk or another: close it there first (&quot;Tutup Shift&quot;).</source>
        <translation>Anda masih memiliki shift terbuka, di meja ini atau di meja lain: tutup dulu di sana (&quot;Tutup Shift&quot;).</translation>
    </message>
    <message>
        <source>There is no open shift of yours to close: it was closed already, perhaps at another desk.</source>
        <translation>Tidak ada shift terbuka milik Anda untuk ditutup: shift itu sudah ditutup, mungkin di meja lain.</translation>
    </message>
    <message>
        <source>A closed shift and its payments are kept as they were closed: they cannot be changed or deleted. A shift changes only as it is opened and closed.</source>
        <translation>Shift yang sudah ditutup dan pembayarannya disimpan seperti saat ditutup: tidak dapat diubah atau dihapus. Shift hanya berubah saat dibuka dan ditutup.</translation>
    </message>
    <message>
        <source>The drawer&apos;s cash is required and cannot be below zero.</source>
        <translation>Kas laci wajib diisi dan tidak boleh di bawah nol.</translation>
    </message>
    <message>
        <source>A shift is started at a desk with a clerk&apos;s own account, not with a desk&apos;s. Check the account name, or ask the administrator for a clerk&apos;s account.</source>
        <translation>Shift dimulai di meja dengan akun kasir sendiri, bukan dengan akun meja. Periksa nama akun, atau minta akun kasir kepada administrator.</translation>
    </message>
    <message>
        <source>A printed receipt stays as it was printed: it cannot be changed or deleted.</source>
        <translation>Kuitansi yang sudah dicetak tetap seperti saat dicetak: tidak dapat diubah atau dihapus.</translation>
    </message>
    <message>
        <source>This bill is no longer stored (another desk may have changed or deleted it): list the day again and choose the bill.</source>
        <translation>Tagihan ini sudah tidak tersimpan (mungkin diubah atau dihapus oleh meja lain): tampilkan lagi harinya lalu pilih tagihannya.</translation>
    </message>
    <message>
        <source>Receipt numbers are given by the server; nothing was written.</source>
        <translation>Nomor kuitansi diberikan oleh server; tidak ada yang ditulis.</translation>
    </message>
</context>
</TS>
