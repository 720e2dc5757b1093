/*
 * Gathers UTF-8 bytes in memory and hands them to the device in pieces: cells append to the
 * pending bytes, and the end of a record passes them on once enough have gathered. The last piece
 * goes out only through a final flush.
 */
#include "export/csvwriter.h"

#include "failure/failure.h"

#include <QFileDevice>
#include <QIODevice>

namespace {

constexpr qsizetype FlushBytes = qsizetype(64) * 1024;

bool mightBecomeFormula(QStringView text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    return first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' || first == u'\r';
}

// Besides what RFC 4180 asks, ';' and tab: LibreOffice Calc's text import
// splits fields at them too by default (separators comma, semicolon, tab).
bool needsQuotes(QStringView text)
{
    for (const QChar c : text) {
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n' || c == u';' || c == u'\t')
            return true;
    }
    return false;
}

}  // namespace

QString csvTextField(QStringView text)
{
    QString field;
    field.reserve(text.size() + 3);
    // The guard goes in before the quoting, so that it ends up inside the quotes: =A1,B1 becomes
    // "'=A1,B1".
    if (mightBecomeFormula(text))
        field += u'\'';
    field += text;
    if (!needsQuotes(field))
        return field;
    // Inner quotes are doubled before the outer ones are added, or those would be doubled too: a"b
    // becomes "a""b".
    field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

CsvWriter::CsvWriter(QIODevice &device) : m_device(device)
{
    m_pending = QByteArrayLiteral("\xEF\xBB\xBF");
}

void CsvWriter::separate()
{
    // The flag, not the text, tells whether a comma is due, so an empty first cell still counts:
    // addEmpty and then x gives ,x.
    if (m_recordStarted)
        m_pending += ',';
    m_recordStarted = true;
}

void CsvWriter::addText(QStringView text)
{
    separate();
    m_pending += csvTextField(text).toUtf8();
}

void CsvWriter::addNumber(QStringView plainNumber)
{
    separate();
    m_pending += plainNumber.toUtf8();
}

void CsvWriter::addEmpty()
{
    separate();
}

void CsvWriter::endRecord()
{
    m_pending += "\r\n";
    m_recordStarted = false;
    if (m_pending.size() >= FlushBytes)
        flush();
}

void CsvWriter::flush()
{
    if (m_pending.isEmpty())
        return;
    // A short count is a failure as much as -1 is. The pending bytes are cleared only after a full
    // write.
    if (m_device.write(m_pending) != m_pending.size()) {
        const auto *file = qobject_cast<const QFileDevice *>(&m_device);
        throw Failure::fileAccess(file ? file->fileName() : QString(), m_device.errorString());
    }
    m_pending.clear();
}
