/*
 * Walks the text once, growing a field, then a record, then the list: a comma ends a field, and CR
 * LF ends both field and record. Two flags carry the quoting state from one character to the next;
 * while a quoted field is open, commas and line breaks are plain content.
 */
#include "csvrecords.h"

#include <QString>

QList<QStringList> readCsvRecords(const QByteArray &bytes)
{
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        qFatal("the CSV text does not begin with the UTF-8 byte-order mark");
    const QString text = QString::fromUtf8(bytes.mid(3));
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;     // inside a quoted field
    bool wasQuoted = false;  // the current field was quoted and is closed
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Two quotes in a row stand for one: "a""b" in the text gives a"b, and the extra step
            // of the index skips the second.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
                wasQuoted = true;
            } else {
                field += c;
            }
            continue;
        }
        if (c == u',') {
            record << field;
            field.clear();
            wasQuoted = false;
        } else if (c == u'\r') {
            if (i + 1 >= text.size() || text.at(i + 1) != u'\n')
                qFatal("a CR outside quotes not followed by LF at %lld", qlonglong(i));
            // The last field is stored even when empty, so a record of one comma gives two empty
            // fields.
            record << field;
            records << record;
            record.clear();
            field.clear();
            wasQuoted = false;
            ++i;
        } else if (c == u'\n') {
            qFatal("a lone LF outside quotes at %lld", qlonglong(i));
        } else if (c == u'"') {
            if (!field.isEmpty() || wasQuoted)
                qFatal("a quote inside an unquoted field at %lld", qlonglong(i));
            quoted = true;
        } else {
            if (wasQuoted)
                qFatal("text after a closing quote at %lld", qlonglong(i));
            field += c;
        }
    }
    if (quoted || !field.isEmpty() || !record.isEmpty())
        qFatal("the last record does not end with CR LF");
    return records;
}
