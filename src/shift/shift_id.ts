<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>CashField</name>
    <message>
        <source>Type the amount in rupiah, e.g. 1.500.000</source>
        <translation>Ketik jumlah dalam rupiah, misalnya 1.500.000</translation>
    </message>
    <message>
        <source>Not an amount of rupiah of at least zero</source>
        <translation>Bukan jumlah rupiah yang tidak negatif</translation>
    </message>
</context>
<context>
    <name>ShiftCloseDialog</name>
    <message>
        <source>Close Shift</source>
        <translation>Tutup Shift</translation>
    </message>
    <message>
        <source>Shift %1 of %2 at %3, opened %4. Count the cash in the drawer.</source>
        <translation>Shift %1 milik %2 di %3, dibuka %4. Hitung uang tunai di laci.</translation>
    </message>
    <message>
        <source>Cash counted in the drawer:</source>
        <translation>Kas dihitung di laci:</translation>
    </message>
</context>
<context>
    <name>ShiftReportWindow</name>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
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
        <source>Shift Report %1</source>
        <translation>Laporan Shift %1</translation>
    </message>
    <message>
        <source>Printing shift %1</source>
        <translation>Mencetak shift %1</translation>
    </message>
    <message>
        <source>Exporting shift %1 to PDF</source>
        <translation>Mengekspor shift %1 ke PDF</translation>
    </message>
    <message>
        <source>%1: %2 at %3, %4 to %5</source>
        <translation>%1: %2 di %3, %4 sampai %5</translation>
    </message>
    <message>
        <source>(open)</source>
        <translation>(masih terbuka)</translation>
    </message>
    <message>
        <source>(no shifts yet)</source>
        <translation>(belum ada shift)</translation>
    </message>
    <message>
        <source>Shift Report</source>
        <translation>Laporan Shift</translation>
    </message>
    <message>
        <source>Shift:</source>
        <translation>Shift:</translation>
    </message>
</context>
<context>
    <name>ShiftSignInDialog</name>
    <message>
        <source>Start Shift</source>
        <translation>Mulai Shift</translation>
    </message>
    <message>
        <source>Clerk&apos;s account:</source>
        <translation>Akun kasir:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kata sandi:</translation>
    </message>
    <message>
        <source>Opening cash in the drawer:</source>
        <translation>Kas awal di laci:</translation>
    </message>
</context>
</TS>
