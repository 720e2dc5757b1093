#pragma once

#include <QDate>
#include <QDialog>

class QComboBox;
class QDateEdit;

// The small dialog that chooses a range of check-out days and a file type
// for the accountant's export. Object names: "FromDay", "ToDay",
// "ExportFormat" (items "XLSX", "CSV", each with a tooltip saying what it is
// for), and the dialog "ExportDaysDialog".
// The last day is never before the first, and the range holds at most
// MaximumDays days.
class ExportDaysDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Format { Xlsx, Csv };
    static constexpr int MaximumDays = 366;

    // Opens on the range from `from` to `to`.
    ExportDaysDialog(QDate from, QDate to, QWidget *parent = nullptr);

    // What each file type is for, as the item's tooltip says; the report
    // window's export actions say the same.
    static QString xlsxPurpose();
    static QString csvPurpose();

    QDate from() const;
    QDate to() const;
    Format format() const;

private:
    QDateEdit *m_from;
    QDateEdit *m_to;
    QComboBox *m_format;
};
