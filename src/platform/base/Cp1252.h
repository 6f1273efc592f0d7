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
// The same into `saida`, whose memory is kept when it holds it alone: a text decoded again
// line after line allocates nothing.
void deCp1252(QByteArrayView bytes, QString& saida);

// The bytes as UTF-8: the bytes themselves when they are all ASCII (the same in both), otherwise
// decoded as deCp1252 does, straight into UTF-8 in `apoio` (the view then covers its start; it
// only grows, so a buffer reused line after line soon allocates nothing). Valid while the bytes
// and `apoio` stay as they are.
QByteArrayView emUtf8(QByteArrayView bytes, std::string& apoio);

} // namespace plataforma
