<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>PaymentDialog</name>
    <message>
        <source>Pay</source>
        <translation>Bayar</translation>
    </message>
    <message>
        <source>%1 (No. KTP %2), checking out %3</source>
        <translation>%1 (No. KTP %2), cek out %3</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Tagihan</translation>
    </message>
    <message>
        <source>Paid so far</source>
        <translation>Sudah dibayar</translation>
    </message>
    <message>
        <source>Still owed</source>
        <translation>Sisa tagihan</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Cara bayar</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referensi</translation>
    </message>
    <message>
        <source>Required for a negative amount</source>
        <translation>Wajib untuk jumlah negatif</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Alasan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>The amount is not a number: type it in rupiah with digits only, e.g. %1 or %2.</source>
        <translation>Jumlah ini bukan angka: ketik dalam rupiah dengan angka saja, misalnya %1 atau %2.</translation>
    </message>
    <message>
        <source>The reference and the reason cannot hold control characters or line breaks.</source>
        <translation>Referensi dan alasan tidak boleh berisi karakter kendali atau pindah baris.</translation>
    </message>
</context>
<context>
    <name>PaymentMethod</name>
    <message>
        <source>Cash</source>
        <translation>Tunai</translation>
    </message>
    <message>
        <source>Debit card</source>
        <translation>Kartu debit</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Kartu kredit</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>QRIS</source>
        <translation>QRIS</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Lainnya</translation>
    </message>
</context>
<context>
    <name>UnpaidBills</name>
    <message numerus="yes">
        <source>%n bill(s) of the day not fully paid: %1 is owed.</source>
        <translation>
            <numerusform>%n tagihan hari ini belum lunas: sisa tagihan %1.</numerusform>
        </translation>
    </message>
</context>
</TS>
