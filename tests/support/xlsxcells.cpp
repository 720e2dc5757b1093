/*
 * Reads XLSX files back for checks by running the unzip program and walking the XML it prints. A
 * sheet's cells carry only indexes into two other parts, so readXlsxSheet loads the style and
 * shared-string lists first and resolves each cell against them as it meets it. Nothing is kept
 * between calls: each one unzips again what it needs.
 */
#include "xlsxcells.h"

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Any exit code but 0 ends the process, so callers never handle partial output; a part the archive
// lacks ends it too.
QByteArray unzipped(const QStringList &arguments)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), arguments);
    if (!unzip.waitForFinished(60000) || unzip.exitStatus() != QProcess::NormalExit || unzip.exitCode() != 0)
        qFatal("unzip %s failed: %s", qPrintable(arguments.join(u' ')), unzip.readAllStandardError().constData());
    return unzip.readAllStandardOutput();
}

}  // namespace

QString xlsxPart(const QString &file, const QString &part)
{
    // unzip reads the name as a pattern: "[Content_Types].xml" is a class.
    QString pattern = part;
    // Only the opening bracket needs this: "[[]Content_Types].xml" matches a literal "[", and the
    // "]" left over stands for itself.
    pattern.replace(QLatin1String("["), QLatin1String("[[]"));
    return QString::fromUtf8(unzipped({QStringLiteral("-p"), file, pattern}));
}

QStringList xlsxPartNames(const QString &file)
{
    return QString::fromUtf8(unzipped({QStringLiteral("-Z1"), file})).split(u'\n', Qt::SkipEmptyParts);
}

namespace {

// A text as a spreadsheet reads it: "_xHHHH_" stands for the character
// U+HHHH, the way OOXML writes control characters.
QString unescaped(const QString &text)
{
    // Matches do not overlap and replaced text is not scanned again, so "_x005F_x000A_" gives the
    // literal "_x000A_", while "_x000A_" alone gives a line feed.
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString result;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &match : escape.globalMatch(text)) {
        result += QStringView(text).mid(from, match.capturedStart() - from);
        result += QChar(char16_t(match.captured(1).toUShort(nullptr, 16)));
        from = match.capturedEnd();
    }
    result += QStringView(text).mid(from);
    return result;
}

struct Style
{
    QString format;
    bool bold = false;
};

// The list's order is that of the xf entries in cellXfs, because a cell's "s" attribute is a
// position in it.
QList<Style> readStyles(const QString &xml)
{
    // Built-in formats have ids but no numFmt entry in the file, so these are seeded; an id found
    // in neither place reads "?".
    QMap<int, QString> formats{{0, QStringLiteral("General")}, {1, QStringLiteral("0")}, {49, QStringLiteral("@")}};
    QList<int> fontBold;
    QList<Style> styles;
    QXmlStreamReader reader(xml);
    // The flags keep out font and xf elements that stand elsewhere in the part, which would shift
    // the positions fontId and "s" refer to.
    bool inCellXfs = false, inFonts = false;
    while (!reader.atEnd()) {
        reader.readNext();
        const auto name = reader.name();
        if (reader.isStartElement()) {
            if (name == u"numFmt")
                formats[reader.attributes().value(QLatin1String("numFmtId")).toInt()]
                    = reader.attributes().value(QLatin1String("formatCode")).toString();
            else if (name == u"fonts")
                inFonts = true;
            else if (inFonts && name == u"font")
                fontBold << 0;
            else if (inFonts && name == u"b")
                fontBold.last() = 1;
            else if (name == u"cellXfs")
                inCellXfs = true;
            else if (inCellXfs && name == u"xf") {
                // The font is looked up at once, which works because fonts come before cellXfs in
                // the part.
                const int font = reader.attributes().value(QLatin1String("fontId")).toInt();
                styles << Style{
                    formats.value(reader.attributes().value(QLatin1String("numFmtId")).toInt(), QStringLiteral("?")),
                    font < fontBold.size() && fontBold[font] == 1};
            }
        } else if (reader.isEndElement()) {
            if (name == u"cellXfs")
                inCellXfs = false;
            else if (name == u"fonts")
                inFonts = false;
        }
    }
    return styles;
}

// Each si adds one entry, even an empty one, to keep the indexes right; the t pieces of a
// formatted text are joined.
QStringList readSharedStrings(const QString &xml)
{
    QStringList strings;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"si")
            strings << QString();
        else if (reader.isStartElement() && reader.name() == u"t")
            strings.last() += unescaped(reader.readElementText());
    }
    return strings;
}

int columnOf(QStringView reference)
{
    int column = 0;
    for (const QChar c : reference) {
        if (!c.isLetter())
            break;
        // Letters count from A = 1: "AB12" gives 1, then 1 * 26 + 2 = 28, and so column 27.
        column = column * 26 + (c.unicode() - u'A' + 1);
    }
    return column - 1;
}

}  // namespace

XlsxRows readXlsxSheet(const QString &file, int sheet)
{
    const QList<Style> styles = readStyles(xlsxPart(file, QStringLiteral("xl/styles.xml")));
    const QStringList strings = readSharedStrings(xlsxPart(file, QStringLiteral("xl/sharedStrings.xml")));
    XlsxRows rows;
    // The number picks the part by its file name; the order in workbook.xml is not consulted.
    QXmlStreamReader reader(xlsxPart(file, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet)));
    int row = 0;
    XlsxCell *cell = nullptr;
    QString type;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const auto name = reader.name();
        if (name == u"row") {
            row = reader.attributes().value(QLatin1String("r")).toInt();
        } else if (name == u"c") {
            const int column = columnOf(reader.attributes().value(QLatin1String("r")));
            // Indexing creates the entry, so a cell with a style but no content is in the result
            // too, its value empty.
            cell = &rows[row][column];
            type = reader.attributes().value(QLatin1String("t")).toString();
            const Style style = styles.value(reader.attributes().value(QLatin1String("s")).toInt());
            cell->format = style.format;
            cell->bold = style.bold;
            // A cell without a "t" attribute is a number by the format's default.
            cell->isNumber = type.isEmpty() || type == u"n";
        } else if (name == u"f" && cell) {
            cell->isFormula = true;
        } else if (name == u"v" && cell) {
            const QString value = reader.readElementText();
            // For a shared string, v holds an index into the list; for a formula, it holds the
            // stored result.
            cell->value = type == u"s" ? strings.value(value.toInt()) : value;
        } else if (name == u"t" && cell) {
            cell->value += unescaped(reader.readElementText());  // an inline string
        }
    }
    return rows;
}

QStringList xlsxSheetNames(const QString &file)
{
    QStringList names;
    QXmlStreamReader reader(xlsxPart(file, QStringLiteral("xl/workbook.xml")));
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"sheet")
            names << reader.attributes().value(QLatin1String("name")).toString();
    }
    return names;
}
