#pragma once

class QDateEdit;

constexpr int DateRefusalShownMilliseconds = 8000;

// Makes the picker take a date typed whole instead of into its sections,
// where a date typed from a click on the month or the year lands on a day
// never meant. The picker keeps its arrow keys, Page Up/Down, wheel,
// drop-down calendar and Tab.
//
// A digit (without Ctrl, Alt or Meta) starts a typed date wherever the
// cursor or selection is. Digits and the separators "/", "-", "." and space
// go into it and show in the picker's field; Backspace takes back the last
// one typed, Escape drops it and shows the picker's date again. The day,
// month and year come in the order of the picker's display format
// ("dd/MM/yyyy": day first; "M/d/yyyy": month first; a month shown by name
// is typed as its number).
//
// A whole date is taken at its last digit: all the format's parts with a
// four-digit year ("14/12/2026", "1-2-2026"; where the year is not last, the
// last part in two digits) or all its digits ("14122026").
// Enter, Tab, leaving the picker, a click in it, the wheel or any other key
// take a partial one first: the day alone (in the shown month and year), day
// and month (in the shown year), a two-digit year as 20yy; digits alone: 1 or
// 2 the day, 4 day and month, 6 with a two-digit year. A format without a
// day ("MM/yyyy") takes month and year the same way (6 digits: MMyyyy; one
// part: the month) and keeps the shown day as far as the month has it.
//
// A date taken is set once (dateChanged fires once). A date refused (no such
// date, a form that is none of these, outside the picker's range) leaves the
// picker's date as it was, and the sentence saying so shows under the
// picker, plain text in the program's language, in the QLabel "DateRefusal",
// until a date is taken or typed again, or for DateRefusalShownMilliseconds.
//
// The event filter and the note belong to the picker. Filters installed on
// the picker before this call see its keys after it, a typed date taken.
void typeDatesAsWhole(QDateEdit *picker);
