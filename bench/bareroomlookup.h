#pragma once

#include "bareodbc.h"

#include <QByteArray>

// The room lookup's select written straight against the unixODBC C API, with
// nothing of the program's data layer: one connection to "DSN=wisnara", the
// statement prepared once. Each lookUp binds the code, executes, fetches the
// row's two fields as text and closes the cursor. Failures throw
// std::runtime_error.
class BareRoomLookup
{
public:
    BareRoomLookup();
    BareRoomLookup(const BareRoomLookup &) = delete;
    BareRoomLookup &operator=(const BareRoomLookup &) = delete;

    // True when a room has that code.
    bool lookUp(const QByteArray &code);

private:
    BareOdbc m_odbc;
    char m_code[32] = {};
    SQLLEN m_codeLength = 0;
    char m_name[256] = {};
    char m_rate[64] = {};
};
