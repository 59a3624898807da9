#pragma once
// The internet version notice: the program's own version against the one the
// maker publishes in "version.xml" on its update site (the profile's
// ZELVO_LIVEUPDATE, else the built-in address over https).
//
// version.xml: an XML document; only its elements versione (the first one:
// three whole numbers joined by full stops, beginning with a digit), note
// (the first one; may be empty) and novita (zero or more news items) are
// read, wherever they stand. The file is fetched with one GET (time-out, at
// most kDimensioneMassima bytes, redirects only within the same host) and
// parsed as outside input (no DTD, no entity expansion): a file that fails
// is refused with its message and nothing is written anywhere.
//
// A line break in the texts here is a single carriage return.

#include <QString>

#include <functional>

namespace ControlloVersione {

constexpr int kTempoMassimoMs = 20000;
constexpr qint64 kDimensioneMassima = 1024 * 1024;

// The whole check. interattivo: the user asked for it (the messages about a
// missing connection and about an up-to-date program appear only then).
void ControllaVersioneWeb(bool interattivo);

// Downloads and reads the version file: true with the version text in testo
// (versione, CR, note and, with news items, CR CR "NOVITA':" and each item
// after a CR, then a final CR); false with the error text to show.
bool LeggiVersioneHTTP(QString& testo);

// True when the published version (the versione element's text) is newer
// than the running program: the first three parts compared in order as
// whole numbers; a missing or non-numeric part before a difference means
// not newer.
bool VersioneWebPiuRecente(const QString& versione);

// The address of the version file: the update address with "/" and
// "version.xml" appended, or the edition's built-in address.
QString IndirizzoFileVersione();

// Whether an internet connection is active; tests put their own answer.
void impostaVerificaConnessione(std::function<bool()> verifica);

}  // namespace ControlloVersione
