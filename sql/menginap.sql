-- A stay's nights (src/stays): the bills that occupy a room on given nights,
-- found through two indexes of bill as the day index finds a day's bills.
-- Run after kamar.sql by an administrator, inside the hotel's database; safe
-- to run again. A stay occupies the nights from its check-out day less its
-- nights up to the day before its check-out day.

-- A room's bills by check-out day: the bills that share a night with a stay
-- in that room, which the entry window asks about before saving and the
-- report and "Tutup Hari" name as a room sold twice (the key's noktp comes
-- with every index).
CREATE INDEX IF NOT EXISTS bill_idkamar_tanggalcekout ON bill (idkamar, tanggalcekout, lamainap);

-- The long stays by their nights: the few bills that reach a night from a
-- check-out day more than a month later. Shorter ones are found through the
-- day index by their check-out day.
CREATE INDEX IF NOT EXISTS bill_lamainap_tanggalcekout ON bill (lamainap, tanggalcekout, idkamar);
