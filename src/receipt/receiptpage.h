#pragma once

#include "bandreport/pageddocument.h"
#include "receipt/receipt.h"

#include <QPageLayout>
#include <QString>

#include <memory>
#include <vector>

// The paper a receipt is printed on: an A5 sheet, or an 80 mm roll of a
// receipt printer, cut as long as the receipt.
enum class ReceiptPaper { A5, Roll80 };

// One line of the receipt as it reads, before it is laid out on a paper:
// always Indonesian, the receipt being the hotel's document. Texts from the
// database are plain text with their control characters shown as spaces.
struct ReceiptLine
{
    enum class Kind {
        Title,    // the hotel's name, centred
        Heading,  // "KUITANSI", "Salinan", "Pembayaran", centred
        Field,    // a label and its value, which wraps under itself
        Amount,   // a label and an amount at the right
        Total,    // the same in bold
        Note,     // a small line under a payment (its reference, its reason)
        Remark,   // a line of its own across the width ("Belum ada pembayaran.")
        Rule,     // a line across
    };
    Kind kind;
    QString label;
    QString value;

    bool operator==(const ReceiptLine &other) const = default;
};

// The receipt's lines from the top: the hotel, "KUITANSI" (and "Salinan"
// for a reprint), its number and time, the guest, the room (code and
// name), the nights and the check-out day, the amount, the payments with
// their methods, references and reasons, what was paid and what is still
// owed, and the clerk. Throws Failure 6 when an amount overflows.
std::vector<ReceiptLine> receiptLines(const Receipt &receipt);

// The receipt's one page on that paper: A5 portrait, or the roll 80 mm wide
// and as long as the lines laid out on it.
QPageLayout receiptPageLayout(const std::vector<ReceiptLine> &lines, ReceiptPaper paper);
// The receipt's one page, drawn the report's way (twips from the paper's
// corner); it draws from its own copy of the lines, with fonts of its own,
// in whichever thread.
PagedDocument receiptDocument(std::vector<ReceiptLine> lines, ReceiptPaper paper, const QString &title);

// What the receipt's document and file are called: "Kuitansi 000012", or
// "Kuitansi" before it has a number.
QString receiptTitle(const Receipt &receipt);
