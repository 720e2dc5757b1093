#pragma once

#include "db/dbvalue.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class Connection;

// The bill's values that the trail keeps before and after a change, in this
// order: noktp, tanggalcekout ("yyyy-mm-dd"), namatamu, idkamar, lamainap
// (digits), and tagihan, the amount at the time of the change (plain decimal
// text, Null where the room or the nights were unknown). All Null on the
// side that does not exist: before an insert, after a delete.
enum class BillField { Noktp, Tanggalcekout, Namatamu, Idkamar, Lamainap, Tagihan };
constexpr int BillFieldCount = int(BillField::Tagihan) + 1;
using BillValues = std::array<DbValue, BillFieldCount>;

// One row of the trail (the table riwayat): one bill inserted, updated or
// deleted.
struct TrailEntry
{
    QString time;                 // waktu: server time, "yyyy-mm-dd hh:mm:ss.ffffff"
    QString account;              // akun: USER() of the session, account@client host
    std::optional<QString> desk;  // meja: the desk the client declared; Null when none
    // tindakan: "insert", "update" or "delete"; "close" or "reopen" for the
    // day's closing, "payment" for a payment on one of its bills, "receipt"
    // for a print of a receipt
    QString action;
    BillValues before;  // the *_lama columns
    BillValues after;   // the *_baru columns
    // A close or reopening of the day, a payment or a print of a receipt
    // (action "close", "reopen", "payment", "receipt"; all bill values Null):
    // what it recorded, as the clerk reads it. Else empty.
    QString note;
    bool paymentTakenBack = false;  // a payment of a negative amount
};

// Every recorded change of a bill whose check-out date before or after the
// change is that day, newest first (a change of one day into another shows
// once). Throws Failure with the data source's number and text.
std::vector<TrailEntry> readDayHistory(Connection &connection, QDate day);

// One print of a receipt of a bill of the day (the table kuitansicetak).
struct ReceiptPrint
{
    QString time;                 // waktu, as TrailEntry's
    QString account;              // akun
    std::optional<QString> desk;  // meja
    qint64 number = 0;            // nokuitansi
    QString noktp;
    bool copy = false;  // salinan: a reprint of a receipt issued before
};

// The prints of receipts of the day's bills, newest first. Throws Failure.
std::vector<ReceiptPrint> readDayReceiptPrints(Connection &connection, QDate day);
