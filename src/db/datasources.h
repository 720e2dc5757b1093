#pragma once

#include <QString>

// Whether the driver manager knows a data source of this name (without
// regard to case, as it looks them up), among the user's and the system's,
// as unixODBC itself lists them (SQLDataSources): a file it cannot read
// defines nothing. Throws Failure when the driver manager cannot be asked.
bool dataSourceDefined(const QString &name);

// Makes this process read unixODBC's files anew at its next connect.
// unixODBC keeps each value it read of them (a data source's SERVER,
// PASSWORD, ...) for up to 20 seconds per process (measured with 2.3.11),
// so a connect right after the file changed would use the old values; it
// forgets them all after any write through its installer API, which this
// does to a scratch file in scratchFolder (then removed). Throws Failure 75
// when that file cannot be written.
void forgetReadDataSourceValues(const QString &scratchFolder);
