// The check of a U3T filing file (DoCheckU3TFile in KZ.h).
#pragma once

#include <cstdint>
#include <cstdio>

namespace kz {

// Checks 3 to 10 (size, tail offset, tail byte 0, base model, origin, allowed
// sequence, sequence against the data records) on an open file of that size.
// Returns 0 or the first failing code.
int controllaU3T(std::FILE* f, std::uint64_t dimensione);

// The fixed text of a result code; "" for 0, "ERRORE NON GESTITO" for a code
// outside the table.
const char* testoRisultato(int codice);

}  // namespace kz
