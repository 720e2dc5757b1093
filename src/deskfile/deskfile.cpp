/*
 * Turns the bytes of a desk file into a DeskFile, or throws a Failure naming the file and, where
 * one is at fault, the line. Reading opens the file and passes its contents to parsing, which
 * splits them into numbered lines and sorts these by section: key lines are checked at once,
 * certificate lines are gathered and checked after the last line. The order matters, because later
 * steps rely on earlier ones having refused control characters, unknown headings and empty
 * required values. A DeskFile is returned only when every step has passed, so callers never see
 * one half filled.
 */
#include "deskfile/deskfile.h"

#include "deskfile/plainfile.h"
#include "failure/failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

// The context of the refusals' texts in the translations.
class DeskFileText
{
    // Gives the class a static tr() without making it a QObject. The class name is the context
    // under which translations are looked up, so renaming it would lose them.
    Q_DECLARE_TR_FUNCTIONS(DeskFileText)
};

namespace {

const QString Wisnara = QStringLiteral("wisnara");
const QString CaSection = QStringLiteral("ca.pem");
const QString CertificateSection = QStringLiteral("desk-cert.pem");
const QString KeySection = QStringLiteral("desk-key.pem");
const QString Certificate = QStringLiteral("CERTIFICATE");

// A line of the file: its number (from 1) and its text without the line end.
using Line = std::pair<qsizetype, QString>;

// A text from the file shown in a message: at most 40 characters.
QString shown(const QString &text)
{
    // A text of 41 characters comes out as its first 40 and three dots; one of exactly 40 is left
    // as it is.
    return text.size() > 40 ? text.left(40) + QStringLiteral("...") : text;
}

// Covers the C0 and C1 controls, DEL, the Unicode line and paragraph separators and the byte order
// mark. A tab is below 0x20, so it counts as well, even between a key and its "=".
bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029 || u == 0xfeff;
}

// Expects text already trimmed: a blank before the "#" or ";" would hide the comment.
bool isComment(const QString &trimmed)
{
    return trimmed.startsWith(u'#') || trimmed.startsWith(u';');
}

// Whether the DER bytes are exactly one whole structure (a SEQUENCE, as
// certificates and keys are), by its length octets.
bool isOneDerSequence(const QByteArray &der)
{
    // 0x30 is the tag of a SEQUENCE. Two bytes, tag and first length octet, are the least that can
    // be looked at.
    if (der.size() < 2 || quint8(der[0]) != 0x30)
        return false;
    const auto first = quint8(der[1]);
    qsizetype header = 2;
    qint64 length = first;
    // With the high bit set, the low seven bits count the length octets that follow. For 30 82 01
    // 0A there are two, giving a length of 266 after a header of 4, so the whole must be 270
    // bytes. With the bit clear the octet is the length itself: 30 03 needs 5 bytes in all.
    if (first & 0x80) {
        const int octets = first & 0x7f;
        // A count of 0 is the indefinite form, which DER does not allow. At most 4 octets are
        // taken, so the length cannot overflow its 64 bits, and the size check keeps the loop
        // inside the bytes.
        if (octets == 0 || octets > 4 || der.size() < 2 + octets)
            return false;
        length = 0;
        for (int i = 0; i < octets; ++i)
            length = (length << 8) | quint8(der[2 + i]);
        header += octets;
    }
    // Equality refuses both a structure cut short and one with bytes after it. Only the outer
    // frame is looked at, not what the structure holds.
    return header + length == der.size();
}

// Keeps nothing but the file's name for messages. What is gathered travels through arguments and
// return values, so the methods are const and the order of calls is up to DeskFile::parse.
class Parser
{
public:
    explicit Parser(const QString &fileName) : m_file(QDir::toNativeSeparators(fileName)) {}

    // For faults of the file as a whole, such as a missing section, where there is no line to
    // point at.
    [[noreturn]] void refuse(qint64 number, const QString &what) const
    {
        throw Failure(number, DeskFileText::tr("%1: %2").arg(m_file, what));
    }
    [[noreturn]] void refuseLine(qint64 number, qsizetype line, const QString &what) const
    {
        throw Failure(number, DeskFileText::tr("%1, line %2: %3").arg(m_file).arg(line).arg(what));
    }

    // The file's lines, each without its LF or CR LF; refuses what is not text.
    QList<Line> lines(const QByteArray &contents) const;
    // "KEY = VALUE" of [wisnara], checked, added to keys.
    void takeKey(const Line &line, QList<std::pair<QString, QString>> &keys) const;
    // One PEM of the section's kinds from its lines, as "-----BEGIN ...\n...\n-----END ...\n".
    QByteArray takePem(const QString &section, const QStringList &kinds, const QList<Line> &lines,
                       qsizetype headingLine) const;

private:
    void checkValue(const Line &line, const QString &key, const QString &value) const;
    // Names every kind the section accepts, so a bad key section reads "PRIVATE KEY / RSA PRIVATE
    // KEY".
    [[noreturn]] void refusePem(const QString &section, const QStringList &kinds, qsizetype line) const
    {
        refuseLine(FailureNumber::DeskFileBadCertificate, line,
                   DeskFileText::tr("[%1] is not one whole PEM %2.").arg(section, kinds.join(QStringLiteral(" / "))));
    }

    QString m_file;
};

QList<Line> Parser::lines(const QByteArray &contents) const
{
    // The checks of the whole file come first, so that nothing is decoded or split before its size
    // is known to be within the limit.
    if (contents.isEmpty())
        refuse(FailureNumber::NotADeskFile, DeskFileText::tr("the file is empty, not a desk file."));
    if (contents.size() > DeskFile::MaximumSize)
        refuse(FailureNumber::NotADeskFile,
               DeskFileText::tr("the file is larger than %1 bytes, not a desk file.").arg(DeskFile::MaximumSize));
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(contents);
    // A zero byte is valid UTF-8 and would pass the decoder, so it is looked for separately in the
    // raw bytes.
    if (decoder.hasError() || contents.contains('\0'))
        refuse(FailureNumber::NotADeskFile, DeskFileText::tr("the file is not text, not a desk file."));
    QList<Line> result;
    const QStringList split = text.split(u'\n');
    for (qsizetype index = 0; index < split.size(); ++index) {
        QString line = split[index];
        // "a\n" splits into "a" and an empty text; the latter is no line and is dropped. A last
        // line without a line end is kept.
        if (index == split.size() - 1 && line.isEmpty())
            break;  // after the last line's end
        // Removes one CR only. A second one before it, or one in the middle of a line, remains and
        // is refused below as a control character.
        if (line.endsWith(u'\r'))
            line.chop(1);
        for (const QChar c : line) {
            if (isControl(c)) {
                // Four hexadecimal digits, so a tab is reported as U+0009.
                const QString code = QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
                refuseLine(FailureNumber::DeskFileBadValue, index + 1,
                           DeskFileText::tr("the line holds a control character (U+%1).").arg(code));
            }
        }
        result.append({index + 1, line});
    }
    return result;
}

void Parser::takeKey(const Line &line, QList<std::pair<QString, QString>> &keys) const
{
    const auto [number, text] = line;
    // The first "=" separates key and value; later ones belong to the value, so a password may
    // contain them.
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        refuseLine(FailureNumber::DeskFileBadLine, number, DeskFileText::tr("not \"KEY = VALUE\"."));
    const QString written = text.left(equals).trimmed();
    const QString value = text.mid(equals + 1).trimmed();
    QString key;
    // Takes over the spelling of allowedKeys(): "server" is stored as "SERVER". The comparisons
    // after this, and DeskFile::value(), can therefore be exact.
    for (const QString &allowed : DeskFile::allowedKeys()) {
        if (written.compare(allowed, Qt::CaseInsensitive) == 0)
            key = allowed;
    }
    if (key.isEmpty()) {
        refuseLine(FailureNumber::DeskFileKeyNotAllowed, number,
                   DeskFileText::tr("the key \"%1\" is not allowed in [wisnara].").arg(shown(written)));
    }
    if (key == QLatin1String("Driver") && value != QLatin1String("MariaDB Unicode")) {
        refuseLine(FailureNumber::DeskFileKeyNotAllowed, number,
                   DeskFileText::tr("the driver may only be \"MariaDB Unicode\"."));
    }
    // Compares the canonical spelling, so "PORT" followed by "port" counts as the same key twice.
    for (const auto &[earlier, earlierValue] : keys) {
        if (earlier == key)
            refuseLine(FailureNumber::DeskFileKeyTwice, number,
                       DeskFileText::tr("the key %1 is given a second time.").arg(key));
    }
    checkValue(line, key, value);
    keys.append({key, value});
}

// Leaves `wanted` empty when the value is acceptable. Description and PASSWORD have no rule here
// and pass with any value, even an empty one; Driver has been checked by takeKey.
void Parser::checkValue(const Line &line, const QString &key, const QString &value) const
{
    // The colon lets a numeric IPv6 address through. An empty value fails, since at least one
    // character is needed.
    static const QRegularExpression host(QStringLiteral("^[A-Za-z0-9._:-]{1,253}$"));
    static const QRegularExpression database(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    QString wanted;
    if (key == QLatin1String("SERVER") && !host.match(value).hasMatch())
        wanted = DeskFileText::tr("a host name or address");
    else if (key == QLatin1String("PORT")
             && !(digits.match(value).hasMatch() && value.toInt() >= 1 && value.toInt() <= 65535))
        wanted = DeskFileText::tr("a port from 1 to 65535");
    else if (key == QLatin1String("SOCKET") && !value.startsWith(u'/'))
        wanted = DeskFileText::tr("a socket's absolute path");
    else if (key == QLatin1String("DATABASE") && !database.match(value).hasMatch())
        wanted = DeskFileText::tr("a database name of letters, digits and '_'");
    else if (key == QLatin1String("USER") && (value.isEmpty() || value.size() > 80))
        wanted = DeskFileText::tr("an account name of 1 to 80 characters");
    else if ((key == QLatin1String("SSLVERIFY") || key == QLatin1String("FORCETLS")) && value != QLatin1String("0")
             && value != QLatin1String("1"))
        wanted = QStringLiteral("1");
    else if (key == QLatin1String("CHARSET") && value != QLatin1String("utf8mb4"))
        wanted = QStringLiteral("utf8mb4");
    if (!wanted.isEmpty()) {
        refuseLine(FailureNumber::DeskFileBadValue, line.first,
                   DeskFileText::tr("the value of %1 must be %2.").arg(key, wanted));
    }
    // "0" passes the check above so that it gets its own failure number and explanation, while
    // something like "yes" is refused there as a bad value.
    if ((key == QLatin1String("SSLVERIFY") || key == QLatin1String("FORCETLS")) && value == QLatin1String("0")) {
        refuseLine(FailureNumber::DeskFileTlsOff, line.first,
                   DeskFileText::tr("%1 = 0 would let the desk connect without checking the server or without "
                                    "TLS; a desk file gives %1 = 1 or leaves it out.")
                       .arg(key));
    }
}

QByteArray Parser::takePem(const QString &section, const QStringList &kinds, const QList<Line> &lines,
                           qsizetype headingLine) const
{
    // One line of base64 with up to two "=" at its end. The 76 characters do not count the
    // padding.
    static const QRegularExpression base64Line(QStringLiteral("^[A-Za-z0-9+/]{1,76}={0,2}$"));
    const auto notWellFormed = [&](qsizetype number) { refusePem(section, kinds, number); };
    // Blank lines and blanks around a line are dropped, but each line keeps its number in the file
    // for the messages.
    QList<Line> pem;
    for (const Line &line : lines) {
        if (!line.second.trimmed().isEmpty())
            pem.append({line.first, line.second.trimmed()});
    }
    // A begin line, some base64 and an end line are the least a PEM can be. This also guarantees
    // that first() below has something to return; an empty section is reported at its heading.
    if (pem.size() < 3)
        notWellFormed(pem.isEmpty() ? headingLine : pem.last().first);
    QString kind;
    for (const QString &allowed : kinds) {
        if (pem.first().second == QStringLiteral("-----BEGIN %1-----").arg(allowed))
            kind = allowed;
    }
    if (kind.isEmpty())
        notWellFormed(pem.first().first);
    QByteArray base64;
    // The result is rebuilt from the trimmed lines, so it has no blank lines and ends each line in
    // LF, even when the file uses CR LF.
    QByteArray result = pem.first().second.toLatin1() + '\n';
    for (qsizetype index = 1; index < pem.size(); ++index) {
        const auto &[number, text] = pem[index];
        // The end line must name the kind found in the begin line: "BEGIN RSA PRIVATE KEY" is not
        // closed by "END PRIVATE KEY".
        if (text == QStringLiteral("-----END %1-----").arg(kind)) {
            if (index != pem.size() - 1)
                notWellFormed(pem[index + 1].first);  // something after the end
            // The line pattern cannot see whether the joined base64 has a proper length and
            // padding, so decoding stops at any error. The decoded bytes serve only this check;
            // the caller gets the PEM text.
            const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded || !isOneDerSequence(*decoded))
                notWellFormed(number);
            return result + text.toLatin1() + '\n';
        }
        // Padding only at the end of the base64.
        if (!base64Line.match(text).hasMatch() || base64.endsWith('='))
            notWellFormed(number);
        base64 += text.toLatin1();
        result += text.toLatin1() + '\n';
    }
    refusePem(section, kinds, pem.last().first);  // no end line: the PEM was cut short
}

}  // namespace

// The one list of accepted keys and of their spelling. A key added here without a rule in
// checkValue is accepted with any value.
const QStringList &DeskFile::allowedKeys()
{
    static const QStringList keys{
        QStringLiteral("Description"), QStringLiteral("SERVER"),    QStringLiteral("PORT"),
        QStringLiteral("SOCKET"),      QStringLiteral("DATABASE"),  QStringLiteral("USER"),
        QStringLiteral("PASSWORD"),    QStringLiteral("SSLVERIFY"), QStringLiteral("FORCETLS"),
        QStringLiteral("CHARSET"),     QStringLiteral("Driver")};
    return keys;
}

DeskFile DeskFile::read(const QString &path)
{
    // Builds the failure without throwing it, so that opening and reading errors share one
    // message.
    const auto unreadable = [&](const QString &reason) {
        return Failure(
            FailureNumber::DeskFileUnreadable,
            DeskFileText::tr("%1: the desk file cannot be read: %2").arg(QDir::toNativeSeparators(path), reason));
    };
    QFile file;
    const PlainFileOpening opened = openPlainFile(file, path, SymbolicLinks::Follow);
    if (opened.outcome == PlainFileOpening::Outcome::NotPlain) {
        throw Failure(FailureNumber::DeskFileNotPlain,
                      DeskFileText::tr("%1: not a plain file (a folder, a device or a pipe), so not a desk file.")
                          .arg(QDir::toNativeSeparators(path)));
    }
    if (opened.outcome != PlainFileOpening::Outcome::Opened)
        throw unreadable(opened.reason);
    // One byte more than allowed tells a file that is too large.
    const QByteArray contents = file.read(MaximumSize + 1);
    // read() may return few or no bytes after an error, so this must be checked before parse()
    // reports the file as empty.
    if (file.error() != QFileDevice::NoError)
        throw unreadable(file.errorString());
    return parse(contents, path);
}

DeskFile DeskFile::parse(const QByteArray &contents, const QString &fileName)
{
    const Parser parser(fileName);
    const QList<Line> lines = parser.lines(contents);

    DeskFile desk;
    QString section;  // empty before the first heading
    qsizetype wisnaraLine = 0;
    // One certificate or key section: what it may hold, the member of `desk` its PEM goes to, and
    // the lines found so far. A headingLine of 0 means the section has not been seen, as lines
    // count from 1.
    struct Part
    {
        QString name;
        QStringList kinds;
        QByteArray *pem;
        qsizetype headingLine = 0;
        QList<Line> lines;
    };
    // The pointers lead into the local `desk`, so it must stay in place until the last loop has
    // filled them.
    Part parts[] = {
        {CaSection, {Certificate}, &desk.m_caCertificate, 0, {}},
        {CertificateSection, {Certificate}, &desk.m_deskCertificate, 0, {}},
        {KeySection, {QStringLiteral("PRIVATE KEY"), QStringLiteral("RSA PRIVATE KEY")}, &desk.m_deskKey, 0, {}}};
    // The section the current line belongs to when it is one of the three PEM sections; null in
    // [wisnara] and before the first heading.
    Part *part = nullptr;
    for (const Line &line : lines) {
        const QString trimmed = line.second.trimmed();
        // Headings are looked for first, inside PEM sections too. That cannot split a PEM, as
        // neither base64 nor its BEGIN and END lines start with "[".
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            section = trimmed.mid(1, trimmed.size() - 2).trimmed();
            part = nullptr;
            if (section.compare(Wisnara, Qt::CaseInsensitive) == 0) {
                if (wisnaraLine != 0)
                    parser.refuseLine(FailureNumber::DeskFileBadLine, line.first,
                                      DeskFileText::tr("a second [wisnara]."));
                section = Wisnara;
                wisnaraLine = line.first;
                continue;
            }
            // Unlike [wisnara], these names must match in case: [CA.PEM] is refused as unknown.
            for (Part &candidate : parts) {
                if (candidate.name == section)
                    part = &candidate;
            }
            if (!part) {
                parser.refuseLine(
                    FailureNumber::DeskFileBadLine, line.first,
                    DeskFileText::tr("a section [%1] that a desk file does not have.").arg(shown(section)));
            }
            if (part->headingLine != 0) {
                parser.refuseLine(FailureNumber::DeskFileBadCertificate, line.first,
                                  DeskFileText::tr("a second [%1].").arg(part->name));
            }
            part->headingLine = line.first;
            continue;
        }
        // Comes before the test for comments, so a "#" line within a PEM section is gathered too
        // and then refused by takePem.
        if (part) {
            part->lines.append(line);
        } else if (trimmed.isEmpty() || isComment(trimmed)) {
            continue;
        } else if (section == Wisnara) {
            parser.takeKey(line, desk.m_keys);
        } else {
            parser.refuseLine(FailureNumber::DeskFileBadLine, line.first,
                              DeskFileText::tr("a line before the first section that is not a comment."));
        }
    }

    if (wisnaraLine == 0)
        parser.refuse(FailureNumber::DeskFileKeyMissing, DeskFileText::tr("the file has no section [wisnara]."));
    // checkValue refuses an empty SERVER, SOCKET, DATABASE or USER, so an empty value here means
    // that the key is absent.
    if (desk.value(QStringLiteral("SERVER")).isEmpty() && desk.value(QStringLiteral("SOCKET")).isEmpty())
        parser.refuse(FailureNumber::DeskFileKeyMissing, DeskFileText::tr("[wisnara] names no SERVER and no SOCKET."));
    for (const char *key : {"DATABASE", "USER"}) {
        if (desk.value(QLatin1String(key)).isEmpty())
            parser.refuse(FailureNumber::DeskFileKeyMissing,
                          DeskFileText::tr("[wisnara] has no %1.").arg(QLatin1String(key)));
    }
    // Runs after all lines are sorted, so the sections may stand in any order in the file.
    for (const Part &each : parts) {
        if (each.headingLine == 0) {
            parser.refuse(FailureNumber::DeskFileBadCertificate,
                          DeskFileText::tr("the section [%1] is missing.").arg(each.name));
        }
        *each.pem = parser.takePem(each.name, each.kinds, each.lines, each.headingLine);
    }
    return desk;
}

// Expects the key in the spelling of allowedKeys(). takeKey lets each key in once, so the first
// match is the only one. An absent key and one given without a value, such as "Description =",
// look the same here.
QString DeskFile::value(const QString &key) const
{
    for (const auto &[name, value] : m_keys) {
        if (name == key)
            return value;
    }
    return {};
}

QString DeskFile::serverAddress() const
{
    const QString server = value(QStringLiteral("SERVER"));
    // SERVER wins when the file gives both, and the socket's path is shown only without it.
    if (server.isEmpty())
        return value(QStringLiteral("SOCKET"));
    const QString port = value(QStringLiteral("PORT"));
    return server + u':' + (port.isEmpty() ? QStringLiteral("3306") : port);
}
