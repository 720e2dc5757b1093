#pragma once

#include "db/rowset.h"

// A day of bills as tagihan_select returns it, for tests and benchmarks that
// run without a database: the report's columns in an order of the
// procedure's own plus one column the report ignores. Row i (from 0) is bill
// no i + 1 of guest "Tamu <i + 1>" with a ten-digit KTP, at a rate of
// 150,000 + 125,000 * (i mod 4) for 1 + i mod 5 nights. Row nullRow is a bill
// whose room code matches no room: its kamar, tarif and tagihan are Null.
RowSet dayOfBills(int count, int nullRow = -1);

// No bill yet, in the columns the report prints, in the printed order (no,
// noktp, namatamu, kamar, tarif, lamainap, tagihan): for a test to append
// the rows it needs as texts.
RowSet printedColumnsOfBills();
