// The CSV unit alone: each field survives a strict RFC 4180 reader exactly
// (or guarded against formulas), and the bytes are what a spreadsheet needs.
#include "csvrecords.h"

#include "export/csvwriter.h"
#include "failure/failure.h"

#include <QBuffer>
#include <QTest>

// Two tests write to a buffer in memory and look at the result, one through a reader and one byte
// by byte; the third gives the writer a device that takes nothing.
class TestCsvWriter : public QObject
{
    Q_OBJECT

private slots:
    void fieldReadBackAsWritten_data();
    void fieldReadBackAsWritten();
    void bytesOfARecord();
    void refusedWriteFails();
};

void TestCsvWriter::fieldReadBackAsWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack");
    // For texts that must come back unchanged, whether or not the file needs quotes round them.
    const auto same = [](const char *name, const QString &text) { QTest::newRow(name) << text << text; };
    same("comma splits the field", QStringLiteral("Santoso, Budi"));
    same("quote ends the field", QStringLiteral("Budi \"Bob\" Santoso"));
    same("line feed splits the record", QStringLiteral("baris\nbaru"));
    same("CR LF inside splits the record", QStringLiteral("baris\r\nbaru"));
    same("only a quote", QStringLiteral("\""));
    same("non-Latin script mangled", QStringLiteral("محمد علي 王小明 Ngô Bảo Châu 😀"));
    same("blanks trimmed", QStringLiteral("  Budi  "));
    same("empty", QString());
    // Only the first character decides about the guard, so a minus further on is left alone.
    same("minus inside is no formula", QStringLiteral("Jean-Luc"));
    same("apostrophe first kept", QStringLiteral("'Ain"));
    // For texts that come back with an apostrophe in front, which makes a spreadsheet take them as
    // text: "=1+1" is read as "'=1+1".
    const auto guarded = [](const char *name, const QString &text) { QTest::newRow(name) << text << u'\'' + text; };
    guarded("equals starts a formula", QStringLiteral("=1+1"));
    guarded("plus starts a formula", QStringLiteral("+62 811"));
    guarded("minus starts a formula", QStringLiteral("-Rp5.000"));
    guarded("at starts a formula", QStringLiteral("@SUM(A1)"));
    guarded("tab starts a formula", QStringLiteral("\t=1"));
    guarded("carriage return starts a formula", QStringLiteral("\r=1"));
    guarded("guarded and quoted", QStringLiteral("=HYPERLINK(\"http://x\",\"a,b\")"));
}

void TestCsvWriter::fieldReadBackAsWritten()
{
    QFETCH(QString, text);
    QFETCH(QString, readBack);
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    CsvWriter csv(device);
    csv.addText(text);
    // Starts with a minus too but must come back without an apostrophe: the guard belongs to
    // addText, not to addNumber.
    csv.addNumber(u"-1250.5");
    csv.endRecord();
    // A second record shows whether the first one ended where it should; a field with an unclosed
    // quote would swallow it.
    csv.addText(u"next");
    csv.endRecord();
    // The bytes are complete only after this, so it comes before they are read.
    csv.flush();
    const QList<QStringList> records = readCsvRecords(bytes);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0], (QStringList{readBack, QStringLiteral("-1250.5")}));
    QCOMPARE(records[1], QStringList{QStringLiteral("next")});
}

void TestCsvWriter::bytesOfARecord()
{
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    CsvWriter csv(device);
    // The first text, so the byte order mark EF BB BF comes before it; é itself becomes C3 A9.
    csv.addText(u"é");
    // Leaves nothing between its two commas, not even a pair of quotes.
    csv.addEmpty();
    csv.addNumber(u"-3");
    // The quote inside is doubled and the field enclosed, giving "a""b".
    csv.addText(u"a\"b");
    csv.addText(u"Titik; koma");
    csv.addText(u"tab\tdi tengah");
    csv.endRecord();
    csv.flush();
    // Calc splits an unquoted field at ';' and at a tab.
    QCOMPARE(bytes, QByteArray("\xEF\xBB\xBF\xC3\xA9,,-3,\"a\"\"b\",\"Titik; koma\",\"tab\tdi tengah\"\r\n"));
}

void TestCsvWriter::refusedWriteFails()
{
    QBuffer readOnly;
    // A buffer opened for reading refuses every write. The two calls below must still pass
    // quietly, as only flush() is expected to throw.
    readOnly.open(QIODevice::ReadOnly);
    CsvWriter csv(readOnly);
    csv.addText(u"x");
    csv.endRecord();
    QVERIFY_THROWS_EXCEPTION(Failure, csv.flush());
}

// The writer needs no application object, so none is created.
QTEST_APPLESS_MAIN(TestCsvWriter)
#include "tst_csvwriter.moc"
