#pragma once

#include <QString>

// Whether the driver manager knows a data source of this name (without
// regard to case, as it looks them up), among the user's and the system's,
// as unixODBC itself lists them (SQLDataSources): a file it cannot read
// defines nothing. Throws Failure when the driver manager cannot be asked.
bool dataSourceDefined(const QString &name);
