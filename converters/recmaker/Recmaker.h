// recmaker: turns the tagged text written by tagflat into the U3T filing file.
//
// U3T layout (offsets from 0, padded with blanks to a multiple of lgtRecord):
//   0   80   header: blanks, NumRec (6 digits) at 21, province (2 bytes) at 27
//   80   4   tail offset minus 80, unsigned 32-bit little-endian
//   84   4   360, the tail length, same form
//   88   -   data records: form code, panel byte, field (16-bit LE), two zero
//            bytes, text (at most 80 bytes), "|"
//   -  360   the tail record (see WriteTailRec)
// NumRec is the number of 80-byte records after the header, less one for the
// final partial one: (size before padding - 1) / 80.
//
// Input lines end in LF or CR LF (see maxRigaLetta for long ones). The first
// line may be the province line ("!PROV! RM"); data lines follow until a line
// that begins with "<" or "!"; from there on, lines are read for their tail tags.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace recmaker {

constexpr int lgtRecord = 80;
constexpr std::size_t lgtTesto = 80;      // text bytes kept in a data record
constexpr std::size_t lgtCoda = 360;      // tail record
constexpr std::size_t maxModuli = 60;     // form codes kept in the sequence
constexpr std::size_t lgtCodici = 10;     // "f ppp zzzz": the codes of a data line
constexpr long maxNumRec = 999999;        // NumRec has six digits
// Bytes of an input line that are read; the rest of a longer line is dropped
// (every value the file needs lies well within them).
constexpr std::size_t maxRigaLetta = 1 << 20;

// One data record, as WriteRec reads it from a data line.
struct RecordU3T {
    char modulo = 0;
    std::uint8_t riquadro = 0;
    std::uint16_t campo = 0;
    std::string_view testo;   // at most lgtTesto bytes, in the line it was read from
    bool apreModulo() const { return riquadro == 0 && campo == 1; }
};

// Parses a data line (its line end may still be there). False when the line is
// too short to hold the codes (an empty line, for one): it carries no record.
bool WriteRec(std::string_view riga, RecordU3T& rec);

// The record's bytes: 6-byte head, text, "|".
std::string bytesRecord(const RecordU3T& rec);
void accodaRecord(const RecordU3T& rec, std::string& bytes);

// The values that fill the tail record.
struct ValoriCoda {
    std::string cf, tipoSoftware, versione, nrea, denominazione, enti, userId, datiUtente, protocollo;
    std::string SequenzaModuli;   // form codes of the form-opening records, at most maxModuli
};

// Reads the tags of one tail-section line into the values (a later line with a
// tag replaces the value). Lines without a tag change nothing.
void leggiRigaCoda(std::string_view riga, ValoriCoda& valori);

// Fills the lgtCoda bytes of the tail record. Each value stays within its field
// (a longer one is cut); the tax code and the REA number are right-aligned and
// keep their first 16 and 7 characters.
void WriteTailRec(char* coda, const ValoriCoda& valori);

// NumRec for a file of this size before padding, or -1 when it does not fit in
// six digits.
long numRec(std::uint64_t dimensione);

// Province bytes from the first line when it is the province line, else two
// zero bytes; true when the line begins with "!" (so it is not a data line).
bool leggiRigaProvincia(std::string_view riga, char provincia[2]);

enum class Esito { Ok, ErroreLettura, ErroreScrittura, TroppiRecord };

// Reads the tagged text from in and writes the U3T file to out (binary,
// seekable, positioned at 0).
Esito converti(std::FILE* in, std::FILE* out);

// The program "recmaker file_sorgente file_T". out receives the syntax box.
// Returns -1 for a wrong argument count and when the U3T file could not be
// completed (a read or write error, a file beyond six digits of NumRec; it is
// then removed and err says why); 0 otherwise, also when a file cannot be
// opened (no U3T file is written then).
int esegui(int argc, char** argv, std::FILE* out, std::FILE* err);

}  // namespace recmaker
