#pragma once
// Windows-1252, the code page of the import files. Qt 6.4 has no converter for it, and the
// import layouts cut lines into fields by byte position, so the bytes are handled here.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <string>

namespace plataforma {

// Encodes text as Windows-1252. A character the code page cannot hold becomes a single '?'
// (one per character, also for characters outside the Basic Multilingual Plane) and sets
// *ok to false; *ok is true otherwise.
QByteArray paraCp1252(QStringView texto, bool* ok = nullptr);

// Decodes Windows-1252. Every byte gives one character; the five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) give the control characters of the same value,
// as Windows does, so any byte string decodes and encodes back unchanged.
QString deCp1252(QByteArrayView bytes);

// Decodes Windows-1252 as deCp1252 does, straight into UTF-8 in `saida` (emptied first, its
// memory kept, so a buffer reused line after line allocates nothing).
void deCp1252ParaUtf8(QByteArrayView bytes, std::string& saida);

} // namespace plataforma
