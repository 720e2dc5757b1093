#pragma once

#include <QString>

class QFile;

// How a file that must be a plain one was opened for reading.
struct PlainFileOpening
{
    enum class Outcome {
        Opened,
        Missing,
        NotPlain,  // a folder, a device, a pipe, or a refused symbolic link
        Unreadable,
    };
    Outcome outcome;
    QString reason;  // the system's words, when Missing or Unreadable
};

enum class SymbolicLinks {
    Follow,
    Refuse,
};

// Opens path into file for reading without waiting (a FIFO would block a
// plain open until a writer comes) and checks it is a plain file before a
// byte is read. With SymbolicLinks::Refuse a link there is NotPlain, never
// followed.
PlainFileOpening openPlainFile(QFile &file, const QString &path, SymbolicLinks links);
