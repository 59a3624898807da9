// Reading a U3T filing file: the offsets after the header, the tail, the data
// records and the layout marker. Every read is bounded: what lies beyond the
// file reads as zero bytes or ends the records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace kz {

constexpr int lgtRecord = 80;
constexpr std::uint64_t offsetCoda = 80;     // tail offset minus 80, 32-bit LE
constexpr std::uint64_t offsetLgtCoda = 84;  // tail length, 32-bit LE
constexpr std::uint64_t inizioDati = 88;     // first data record
constexpr std::size_t lgtTestoRecord = 80;
// Bytes read from the tail offset: the 360-byte tail and the 8 bytes after it.
constexpr std::size_t lgtCodaLetta = 368;

struct RecordU3T {
    std::uint8_t modulo = 0;
    std::uint8_t riquadro = 0;
    std::uint16_t campo = 0;
    std::string testo;   // at most lgtTestoRecord bytes, zero bytes read as blanks
    bool apreModulo() const { return riquadro == 0 && campo == 1; }
};

// Data records from offset 88 up to fine: a 6-byte head, then the text up to its
// "|" (a longer text keeps its first 80 bytes and is skipped up to the "|"). A
// record that the end of the data (or of the file) cuts short ends the reading.
class LettoreRecord {
public:
    LettoreRecord(std::FILE* f, std::uint64_t fine);
    bool prossimo(RecordU3T& r);

private:
    int byte();
    std::FILE* f_;
    std::uint64_t pos_;
    std::uint64_t fine_;
    bool ok_;
};

// Size of the open file; false when it is no regular file.
bool dimensioneFile(std::FILE* f, std::uint64_t& dimensione);

// Reads the unsigned 32-bit little-endian value at offset; false when the file
// ends before it.
bool leggiUint32(std::FILE* f, std::uint64_t offset, std::uint32_t& v);

// Reads n bytes from offset; bytes beyond the end of the file are zero.
void leggiBytes(std::FILE* f, std::uint64_t offset, std::uint8_t* buf, std::size_t n);

// The layout marker of a tail (at least 309 bytes): the double at 296-303 is
// zero and the bytes 306-308 are 4, 0, 0. It selects the guide set "FORM41".
bool marcatoreForm41(const std::uint8_t* coda);

enum class Versione { Form50, Form41 };
inline const char* nomeVersione(Versione v) { return v == Versione::Form41 ? "FORM41" : "FORM50"; }

// The version of an open U3T file, by its tail's layout marker.
Versione versioneFile(std::FILE* f);

}  // namespace kz
