/*
 * Hands a NewBill to Connection::insert with a fixed statement whose five placeholders follow the
 * array's order.
 */
#include "entry/billinsert.h"

#include "db/connection.h"

namespace {

const QString InsertStatement = QStringLiteral(
    "insert into bill (noktp, tanggalcekout, namatamu, idkamar, lamainap)values (?, ?, ?, ?, ?)");

} // namespace

void insertBill(Connection &connection, const NewBill &bill)
{
    connection.insert(InsertStatement, bill);
}
