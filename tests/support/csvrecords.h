#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// Reads CSV text strictly as RFC 4180 has it (fields separated by ',',
// records ended by CR LF, quoted fields with doubled quotes), after a UTF-8
// byte-order mark, which must be there. Fails the test's process on a lone
// LF or CR outside quotes, a quote inside an unquoted field, text after a
// closing quote, or a last record without CR LF.
QList<QStringList> readCsvRecords(const QByteArray &bytes);
