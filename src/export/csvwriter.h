#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

class QIODevice;

// Writes comma-separated values as RFC 4180 has them: fields separated by
// ',', every record ended by CR LF, a field that holds ',', '"', CR or LF
// enclosed in '"' with each '"' inside doubled; so is one that holds ';' or
// a tab, where LibreOffice Calc's import splits by default (still RFC 4180:
// a reader by it gets the same text). The text is UTF-8 and the
// file begins with the byte-order mark, so that spreadsheets read it as
// UTF-8.
class CsvWriter
{
public:
    // Writes the byte-order mark at once. The device must stay open while
    // the writer lives; records are passed on in pieces as they grow.
    explicit CsvWriter(QIODevice &device);
    // What was not flushed when the writer goes is dropped: call flush().
    CsvWriter(const CsvWriter &) = delete;
    CsvWriter &operator=(const CsvWriter &) = delete;

    // A text cell, kept exactly. One that begins with '=', '+', '-', '@', a
    // tab or a carriage return gets an apostrophe before it, so that no
    // spreadsheet takes it for a formula.
    void addText(QStringView text);
    // A number cell, written as given: a plain decimal number such as
    // "-1250.5" (never guarded, so that it stays a number).
    void addNumber(QStringView plainNumber);
    void addEmpty();
    // Ends the record. Throws Failure 75 when the device refuses the text.
    void endRecord();
    // Passes on everything written so far. Throws Failure 75 as above.
    void flush();

private:
    void separate();

    QIODevice &m_device;
    QByteArray m_pending;
    bool m_recordStarted = false;
};

// One field as the writer writes a text cell (guarded and quoted as needed),
// without separator.
QString csvTextField(QStringView text);
