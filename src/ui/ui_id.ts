<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>FailureMessage</name>
    <message>
        <source>Run-time error &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server cannot be reached, or the connection to it was lost. Check that the server PC is on and on the network, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bill is already stored: a guest has one bill per check-out day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database refused this desk&apos;s account or one of its rights. Ask the administrator to check the desk&apos;s account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A value is too long or too large for the database. Shorten or correct it, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in the No. KTP first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the nights (Lama Inap) as a whole number, for example 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That bill is no longer there. Press &quot;Tampil&quot; to see the day&apos;s bills as they are now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An amount is too large to compute. Check the room&apos;s rate and the nights.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A value that should be a number is not one. Check the room&apos;s rate in the room list, or ask the administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A value the program needs is empty in the database. Ask the administrator to check the room list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The action was not completed. Note the number below and tell the administrator if it happens again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobRunner</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still running:
%1

Stop it, or wait until it is done?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
