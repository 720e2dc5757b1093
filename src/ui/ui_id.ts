<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>FailureMessage</name>
    <message>
        <source>Run-time error &apos;%1&apos;</source>
        <translation>Kesalahan &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Front Desk</source>
        <translation>Resepsionis Hotel</translation>
    </message>
</context>
<context>
    <name>JobRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Still running:
%1

Stop it, or wait until it is done?</source>
        <translation>Masih berjalan:
%1

Hentikan, atau tunggu sampai selesai?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Tunggu</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>Biarkan Terbuka</translation>
    </message>
</context>
<context>
    <name>ServerWait</name>
    <message>
        <source>%1 - The database server is not answering.</source>
        <translation>%1 - Server basis data tidak menjawab.</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Berkas PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>Buku kerja Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Berkas CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export to %1</source>
        <translation>Ekspor ke %1</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Tersimpan: %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Buka folder</translation>
    </message>
</context>
<context>
    <name>DateTyping</name>
    <message>
        <source>%1 cannot be read as a date. The date stays %2.</source>
        <translation>%1 tidak terbaca sebagai tanggal. Tanggal tetap %2.</translation>
    </message>
    <message>
        <source>There is no date %1. The date stays %2.</source>
        <translation>Tanggal %1 tidak ada. Tanggal tetap %2.</translation>
    </message>
    <message>
        <source>%1 is not between %2 and %3. The date stays %4.</source>
        <translation>Tanggal %1 di luar rentang %2 sampai %3. Tanggal tetap %4.</translation>
    </message>
</context>
<context>
    <name>ScaleShortcuts</name>
    <message>
        <source>Zoom In</source>
        <translation>Perbesar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Perkecil</translation>
    </message>
    <message>
        <source>Normal Size</source>
        <translation>Ukuran Normal</translation>
    </message>
</context>
</TS>
