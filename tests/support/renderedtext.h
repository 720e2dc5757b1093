#pragma once

#include <QString>
#include <QTextDocument>

// What a person reads of a text shown in that format: a text Qt takes for
// markup (rich text, or automatic and looking like markup) is read as its
// rendered characters, anything else as it is. A value shown as text reads
// back whole, markup and all; one taken for markup loses its tags.
inline QString renderedText(const QString &text, Qt::TextFormat format)
{
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// A tooltip, which Qt shows as rich text when it looks like markup.
inline QString renderedToolTip(const QString &toolTip)
{
    return renderedText(toolTip, Qt::AutoText);
}
