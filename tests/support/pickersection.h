#pragma once

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMetaType>
#include <QRegularExpression>
#include <QTest>

// Where a clerk puts the cursor in a date picker before typing: a click on
// one of its sections, or the whole text selected.
enum class PickerCursor { DaySection, MonthSection, YearSection, WholeText };
Q_DECLARE_METATYPE(PickerCursor)

inline const char *pickerCursorWords(PickerCursor cursor)
{
    switch (cursor) {
    case PickerCursor::DaySection: return "clicked on the day";
    case PickerCursor::MonthSection: return "clicked on the month";
    case PickerCursor::YearSection: return "clicked on the year";
    case PickerCursor::WholeText: return "all selected";
    }
    return "";
}

// Clicks the picker's field inside the section, as the mouse does, or
// selects its whole text. Fails the test where the click lands elsewhere
// (the caller checks QTest::currentTestFailed()).
inline void placePickerCursor(QDateTimeEdit *picker, PickerCursor cursor)
{
    auto *field = picker->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(field);
    if (cursor == PickerCursor::WholeText) {
        picker->selectAll();
        QCOMPARE(field->selectedText(), field->text());
        return;
    }
    const QDateTimeEdit::Section section = cursor == PickerCursor::DaySection     ? QDateTimeEdit::DaySection
                                           : cursor == PickerCursor::MonthSection ? QDateTimeEdit::MonthSection
                                                                                  : QDateTimeEdit::YearSection;
    const QString text = field->text();
    const int middle = field->height() / 2;
    // The section begins past one separator for each section before it; the
    // click lands just past its first character.
    int at = 0;
    for (int index = 0; index < picker->sectionCount(); ++index) {
        if (picker->sectionAt(index) == section)
            break;
        at = int(text.indexOf(QRegularExpression(QStringLiteral("[^0-9A-Za-z]")), at)) + 1;
    }
    int x = 0;
    while (x < field->width() && field->cursorPositionAt(QPoint(x, middle)) <= at)
        ++x;
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(x, middle));
    QCOMPARE(picker->currentSection(), section);
}
