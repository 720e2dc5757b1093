<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>EntryForm</name>
    <message>
        <source>No room code is typed: the bill will be worth Rp0. Save it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room code %1 is unknown: the bill will be worth Rp0. Save it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The guest with No. KTP %1 already has a bill on %2. List that day and click the bill to correct it with &quot;Koreksi&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the bill of %1 (No. KTP %2) checking out on %3? It can be brought back from &quot;Riwayat&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected to the database server: rooms are looked up again as you type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fields hold a bill that is not saved. Close the program and lose it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
