<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>MonthTaxWindow</name>
    <message>
        <source>Printing the tax summary of %1</source>
        <translation>Mencetak rekap pajak %1</translation>
    </message>
    <message>
        <source>Exporting the tax summary of %1 to PDF</source>
        <translation>Mengekspor rekap pajak %1 ke PDF</translation>
    </message>
    <message>
        <source>Set Tax and Service...</source>
        <translation>Atur Pajak dan Layanan...</translation>
    </message>
    <message>
        <source>Reading whether this desk&apos;s account may set the rates...</source>
        <translation>Membaca apakah akun meja ini boleh mengatur tarif...</translation>
    </message>
    <message>
        <source>Setting the tax and service rates is a manager&apos;s right, which this desk&apos;s account does not have. Ask a manager, or the administrator (frontdesk-admin tax set).</source>
        <translation>Mengatur tarif pajak dan layanan adalah hak manajer, yang tidak dimiliki akun meja ini. Mintalah manajer, atau administrator (frontdesk-admin tax set).</translation>
    </message>
</context>
<context>
    <name>MonthWindow</name>
    <message>
        <source>Previous Month</source>
        <translation>Bulan Sebelumnya</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Bulan Berikutnya</translation>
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
        <source>Printing the month %1</source>
        <translation>Mencetak bulan %1</translation>
    </message>
    <message>
        <source>Exporting the month %1 to PDF</source>
        <translation>Mengekspor bulan %1 ke PDF</translation>
    </message>
    <message>
        <source>Nights with a room sold twice (marked %1 after the rooms occupied): %2</source>
        <translation>Malam dengan kamar yang terjual dua kali (ditandai %1 setelah jumlah kamar terisi): %2</translation>
    </message>
    <message>
        <source>Sold twice: %1</source>
        <translation>Terjual dua kali: %1</translation>
    </message>
</context>
<context>
    <name>TaxSettingDialog</name>
    <message>
        <source>From %1: PBJT %2, service %3, %4</source>
        <translation>Sejak %1: PBJT %2, layanan %3, %4</translation>
    </message>
    <message>
        <source>included in room rates</source>
        <translation>termasuk dalam tarif kamar</translation>
    </message>
    <message>
        <source>added to room rates</source>
        <translation>ditambahkan pada tarif kamar</translation>
    </message>
    <message>
        <source>Room rates include service and PBJT</source>
        <translation>Tarif kamar sudah termasuk layanan dan PBJT</translation>
    </message>
    <message>
        <source>Set Tax and Service</source>
        <translation>Atur Pajak dan Layanan</translation>
    </message>
    <message>
        <source>No tax and service rates are set yet.</source>
        <translation>Belum ada tarif pajak dan layanan yang diatur.</translation>
    </message>
    <message>
        <source>Rates given so far:</source>
        <translation>Tarif yang sudah diatur:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Berlaku sejak:</translation>
    </message>
    <message>
        <source>PBJT (%, 0 to 10):</source>
        <translation>PBJT (%, 0 sampai 10):</translation>
    </message>
    <message>
        <source>Service (%, 0 to 21):</source>
        <translation>Layanan (%, 0 sampai 21):</translation>
    </message>
    <message>
        <source>PBJT is a percentage from 0 to 10, with at most two decimals (&quot;10&quot;, &quot;7,5&quot;).</source>
        <translation>PBJT adalah persen dari 0 sampai 10, paling banyak dua desimal ("10", "7,5").</translation>
    </message>
    <message>
        <source>Service is a percentage from 0 to 21, with at most two decimals (&quot;10&quot;, &quot;7,5&quot;).</source>
        <translation>Layanan adalah persen dari 0 sampai 21, paling banyak dua desimal ("10", "7,5").</translation>
    </message>
    <message>
        <source>A room rate of %1 then comes to DPP %2, service %3, PBJT %4; the guest pays %5.</source>
        <translation>Tarif kamar %1 menjadi DPP %2, layanan %3, PBJT %4; tamu membayar %5.</translation>
    </message>
</context>
</TS>
