-- The program's account: it reads rooms, keeps bills and calls the report
-- procedure, nothing else. Rooms are maintained by the managers' role.
-- Placeholders @DATABASE@, @ACCOUNT@ and @PASSWORD@ are filled by scripts/db.
CREATE USER IF NOT EXISTS '@ACCOUNT@'@'localhost' IDENTIFIED BY '@PASSWORD@';
ALTER USER '@ACCOUNT@'@'localhost' IDENTIFIED BY '@PASSWORD@';
GRANT SELECT, INSERT, UPDATE, DELETE ON `@DATABASE@`.bill TO '@ACCOUNT@'@'localhost';
GRANT SELECT ON `@DATABASE@`.kamar TO '@ACCOUNT@'@'localhost';
-- The hotel's own name, which the administrator sets.
GRANT SELECT ON `@DATABASE@`.hotel TO '@ACCOUNT@'@'localhost';
GRANT EXECUTE ON PROCEDURE `@DATABASE@`.tagihan_select TO '@ACCOUNT@'@'localhost';
-- Seals of printed days are kept as written: insert and read, never change.
GRANT SELECT, INSERT ON `@DATABASE@`.segel TO '@ACCOUNT@'@'localhost';
-- The bills' trail is written by the triggers on bill alone: the account may
-- read it, and may neither write it nor touch the triggers.
GRANT SELECT ON `@DATABASE@`.riwayat TO '@ACCOUNT@'@'localhost';
-- Closing the day: the account may close a day (the procedures count and
-- record it, and write the close's seal) and read the closes and
-- reopenings; reopening is the role frontdesk_manager's (sql/tutuphari.sql,
-- scripts/db add-manager).
GRANT EXECUTE ON PROCEDURE `@DATABASE@`.tutuphari_tutup TO '@ACCOUNT@'@'localhost';
GRANT EXECUTE ON PROCEDURE `@DATABASE@`.tutuphari_tutup_segel TO '@ACCOUNT@'@'localhost';
GRANT SELECT ON `@DATABASE@`.tutuphari TO '@ACCOUNT@'@'localhost';
-- Whether a day is closed now, which picks the day list's reading: a closed
-- day is listed as its close kept its bills, which the account may read.
GRANT EXECUTE ON FUNCTION `@DATABASE@`.tutuphari_ditutup TO '@ACCOUNT@'@'localhost';
GRANT SELECT ON `@DATABASE@`.tagihanditutup TO '@ACCOUNT@'@'localhost';
-- Which close each closed day shows, for the stays found across days.
GRANT SELECT ON `@DATABASE@`.hariditutup TO '@ACCOUNT@'@'localhost';
-- The words of the guests' names and the beginnings a search starts with,
-- which the triggers on bill keep (sql/tamu.sql).
GRANT SELECT ON `@DATABASE@`.katanama TO '@ACCOUNT@'@'localhost';
GRANT SELECT ON `@DATABASE@`.awalcari TO '@ACCOUNT@'@'localhost';
-- Rooms are the managers' (sql/kamar.sql); every desk reads the retired
-- rooms, the dated rates and the rooms' trail, and takes the rates that
-- are due as it starts.
GRANT SELECT ON `@DATABASE@`.kamarpensiun TO '@ACCOUNT@'@'localhost';
GRANT SELECT ON `@DATABASE@`.tarifkamar TO '@ACCOUNT@'@'localhost';
GRANT SELECT ON `@DATABASE@`.riwayatkamar TO '@ACCOUNT@'@'localhost';
GRANT EXECUTE ON PROCEDURE `@DATABASE@`.kamar_terapkan_tarif TO '@ACCOUNT@'@'localhost';
-- Payments are added by the procedure alone, which checks them against the
-- bill and fills the time, account and desk (sql/bayar.sql); the account
-- reads them, and may neither change nor delete one.
GRANT EXECUTE ON PROCEDURE `@DATABASE@`.bayar_tambah TO '@ACCOUNT@'@'localhost';
GRANT SELECT ON `@DATABASE@`.pembayaran TO '@ACCOUNT@'@'localhost';
-- The hotel's tax and service settings, which the managers give
-- (sql/pajak.sql): every desk reads them for the month's tax summary.
GRANT SELECT ON `@DATABASE@`.pajakhotel TO '@ACCOUNT@'@'localhost';
-- What a guest pays in all under them, by which payments are counted.
GRANT EXECUTE ON FUNCTION `@DATABASE@`.pajak_dibayar_tamu TO '@ACCOUNT@'@'localhost';
-- The clerks' shifts (sql/shift.sql): a desk asks for a sign-in ticket, a
-- clerk's session opens and closes its shift; every account reads them.
GRANT SELECT ON `@DATABASE@`.shift TO '@ACCOUNT@'@'localhost';
GRANT EXECUTE ON PROCEDURE `@DATABASE@`.shift_tiket TO '@ACCOUNT@'@'localhost';
GRANT EXECUTE ON PROCEDURE `@DATABASE@`.shift_buka TO '@ACCOUNT@'@'localhost';
GRANT EXECUTE ON PROCEDURE `@DATABASE@`.shift_tutup TO '@ACCOUNT@'@'localhost';
GRANT EXECUTE ON FUNCTION `@DATABASE@`.shift_ada_kasir TO '@ACCOUNT@'@'localhost';
-- Receipts: the account prints them (the procedures number them and record
-- each print) and reads them; it may not write either table (sql/kuitansi.sql).
GRANT EXECUTE ON PROCEDURE `@DATABASE@`.kuitansi_lihat TO '@ACCOUNT@'@'localhost';
GRANT EXECUTE ON PROCEDURE `@DATABASE@`.kuitansi_cetak TO '@ACCOUNT@'@'localhost';
GRANT SELECT ON `@DATABASE@`.kuitansi TO '@ACCOUNT@'@'localhost';
GRANT SELECT ON `@DATABASE@`.kuitansicetak TO '@ACCOUNT@'@'localhost';
