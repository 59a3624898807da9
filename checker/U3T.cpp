/*
 * Reads a U3T file through one stdio stream that the helpers share: each of them seeks to its own
 * offset, while the record reader walks byte by byte from the first record to the limit its caller
 * gives. LettoreRecord seeks once, in its constructor, so nothing else may move the stream while
 * records are being read. versioneFile chains the rest: tail offset, tail bytes, marker test.
 */
#include "checker/U3T.h"

#include <bit>
#include <cstring>
#include <sys/stat.h>

namespace kz {

static_assert(std::endian::native == std::endian::little, "the U3T values are read in host order");

LettoreRecord::LettoreRecord(std::FILE* f, std::uint64_t fine)
    : f_(f), pos_(inizioDati), fine_(fine), ok_(fseeko(f, off_t(inizioDati), SEEK_SET) == 0) {}

int LettoreRecord::byte() {
    if (!ok_ || pos_ >= fine_) return EOF;
    int c = std::getc(f_);
    if (c == EOF) {
        ok_ = false;
        return EOF;
    }
    ++pos_;
    return c;
}

bool LettoreRecord::prossimo(RecordU3T& r) {
    int testa[6];
    for (int& b : testa)
        if ((b = byte()) == EOF) return false;
    r.modulo = std::uint8_t(testa[0]);
    r.riquadro = std::uint8_t(testa[1]);
    r.campo = std::uint16_t(testa[2] | (testa[3] << 8));
    r.testo.clear();
    for (;;) {
        int c = byte();
        if (c == EOF) return false;
        if (c == '|') return true;
        // Bytes past the 80th are still consumed, so the next call starts right after the "|" and
        // not inside this text.
        if (r.testo.size() < lgtTestoRecord) r.testo.push_back(c == 0 ? ' ' : char(c));
    }
}

bool dimensioneFile(std::FILE* f, std::uint64_t& dimensione) {
    struct stat st;
    int fd = fileno(f);
    if (fd >= 0) {
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
        dimensione = std::uint64_t(st.st_size);
        return true;
    }
    // A stream without a descriptor (one over memory): measure it.
    if (fseeko(f, 0, SEEK_END) != 0) return false;
    off_t fine = ftello(f);
    if (fine < 0) return false;
    dimensione = std::uint64_t(fine);
    return true;
}

void leggiBytes(std::FILE* f, std::uint64_t offset, std::uint8_t* buf, std::size_t n) {
    // Zeroed first, so that a failed seek or a short read leaves zeros where no byte came.
    std::memset(buf, 0, n);
    if (offset > std::uint64_t(INT64_MAX) || fseeko(f, off_t(offset), SEEK_SET) != 0) return;
    std::fread(buf, 1, n, f);
    std::clearerr(f);
}

bool leggiUint32(std::FILE* f, std::uint64_t offset, std::uint32_t& v) {
    std::uint8_t b[4];
    if (fseeko(f, off_t(offset), SEEK_SET) != 0 || std::fread(b, 1, 4, f) != 4) {
        std::clearerr(f);
        return false;
    }
    // Bytes 68 01 00 00 give 0x168, that is 360.
    v = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    return true;
}

bool marcatoreForm41(const std::uint8_t* coda) {
    double d;
    std::memcpy(&d, coda + 296, sizeof d);
    return d == 0.0 && coda[306] == 4 && coda[307] == 0 && coda[308] == 0;
}

Versione versioneFile(std::FILE* f) {
    std::uint32_t v = 0;
    std::uint8_t coda[lgtCodaLetta];
    if (leggiUint32(f, offsetCoda, v))
        leggiBytes(f, std::uint64_t(v) + 80, coda, sizeof coda);
    else
        std::memset(coda, 0, sizeof coda);
    // An unreadable tail offset leaves zeros, whose byte 306 is not 4, so the file counts as
    // Form50.
    return marcatoreForm41(coda) ? Versione::Form41 : Versione::Form50;
}

}  // namespace kz
