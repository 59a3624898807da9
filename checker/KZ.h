/* The checker library KZ: checks a U3T filing file and writes its panel view.
 *
 * Plain C exports, single-byte strings, 32-bit integers. No state is kept between
 * calls: each call opens, reads and closes its own files.
 */
#ifndef ZELVO_CHECKER_KZ_H
#define ZELVO_CHECKER_KZ_H

#include <stdint.h>

#if defined(__GNUC__)
#define KZ_EXPORT __attribute__((visibility("default")))
#else
#define KZ_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Checks the U3T file at path. Returns 0 when every check passes, else the code
 * of the first failing check:
 *   -1 the name does not end in "3T" (any case) or is shorter than 3 characters
 *   -2 the file cannot be opened          -3 its size is not a positive multiple of 80
 *   -4 the tail offset is wrong           -5 the tail does not begin with 0x05
 *   -6 the base model is not a known one  -7 the origin is neither "T" nor "F"
 *   -9 the attached forms do not suit the base model
 *   -10 the form sequence differs from the data records' one
 * (-8 is never returned.) msg may be null; otherwise it receives the code's text
 * cut to len characters and a zero byte (so it must hold len + 1 bytes), or an
 * empty string on success. Files written by recmaker end at -7. */
KZ_EXPORT int32_t DoCheckU3TFile(const char* path, char* msg, int32_t len);

/* Writes the panel view of folder/u3tName into folder as "VISQUAD.TXT" and, for
 * the forms whose codes are in extractCodes, "KZALTER.TXT" (".PRN" both when
 * format is 2; same content); an extract that stays empty is removed. Guide
 * files are read from guideFolder/FORM50 or guideFolder/FORM41 (by the file's
 * layout marker). pageLen > 0 pages the view (a panel that fits on a page is not
 * split; every form but the first starts a page) and draws the frame bytes 0xDA
 * and 0xBF; pageLen 0 or -1 writes a heading instead. vatSelector 4 picks the
 * "PIVA" guide files for form A, any other value "IVA".
 * Returns 0 when done; 1 when a key entry names a template group the template
 * file lacks; the tail length (360) when the file holds no data record;
 *   -1/-5 out of memory, -2 the U3T file cannot be opened, -3 the view, -4 the
 *   extract, -6 the work file cannot be created, -10 the offsets at 80 and 84
 *   cannot be read, -15 a form's guide files cannot be opened, -20 a panel is
 *   not in the guide files, -30 a field has no key entry. */
KZ_EXPORT int32_t DoCalcVisQuad(const char* u3tName, const char* folder, const char* guideFolder,
                                int32_t pageLen, int32_t format, int32_t vatSelector,
                                const char* extractCodes);

/* Copy folder followed by "/VISQUAD.TXT", "/VISQUAD.PRN", "/KZALTER.TXT" or
 * "/KZALTER.PRN" into dest, which must hold the result. Return 0 (-1 when dest
 * is null). */
KZ_EXPORT int32_t VisQuadName(char* dest, const char* folder);
KZ_EXPORT int32_t VisQuadNamePrn(char* dest, const char* folder);
KZ_EXPORT int32_t KZAlterName(char* dest, const char* folder);
KZ_EXPORT int32_t KZAlterNamePrn(char* dest, const char* folder);

#ifdef __cplusplus
}
#endif

#endif
