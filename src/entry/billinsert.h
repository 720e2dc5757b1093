#pragma once

#include <QString>

#include <array>
#include <optional>

class Connection;

// A new bill's values in the insert's column order: noktp, tanggalcekout
// ("yyyy-mm-dd"), namatamu, idkamar, lamainap (the digits as typed).
// std::nullopt writes Null; an empty text is written as the empty text.
using NewBill = std::array<std::optional<QString>, 5>;

// The program's one insert of a bill, for "Simpan" and for bringing a
// deleted bill back from the history. Throws Failure with the database's
// number and text (1062 where the pair of identity-card number and day exists).
void insertBill(Connection &connection, const NewBill &bill);
