/* Tenholib: the library that a setup program loads (dlopen of "libTenholib.so") while it
 * installs Korvalinjari. Its ten functions find the folders of an earlier installation, make
 * the work folder, carry the earlier settings into the new INI file, list countries with the
 * user's own preselected, give a country's dialling code and map an English language name to
 * the program's language flag.
 *
 * The functions are found by their names (dlsym) and use the platform's C calling convention.
 * Texts are zero-terminated UTF-8 in buffers that the caller owns; integers are 32-bit.
 * Calls come from one thread, one at a time.
 *
 * Buffers: every buffer that receives a folder holds TENHOLIB_PATH_SIZE bytes, the country list
 * TENHOLIB_COUNTRY_LIST_SIZE bytes and a country name TENHOLIB_COUNTRY_NAME_SIZE bytes (the
 * terminating zero included). A result that would not fit is never cut short: the buffer is left
 * as it was and the function returns -1.
 *
 * Failures: no exception leaves the library. A call that fails (a missing argument, a result
 * too long for its buffer, a file that cannot be written) writes one line to standard error and
 * returns -1. Messages, which the library has no window to show, go to standard error as well,
 * one line each.
 */
#ifndef TENHOLIB_H
#define TENHOLIB_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define TENHOLIB_PATH_SIZE 4096
#define TENHOLIB_COUNTRY_LIST_SIZE 256
#define TENHOLIB_COUNTRY_NAME_SIZE 64

/* The text that stands for "no folder" in a work-folder buffer. */
#define TENHOLIB_NO_FOLDER "** Ei loydy **"

/* Writes an information line to standard error and the no-folder marker into the buffer; 0. */
int32_t GetNoWorkDir(char* buffer);

/* The folder of the INI file for a program installed in `dir`. *pFlags chooses the base folder
 * (0 or -1 to -3: the root "/"; 1 the public documents folder, which exists only where
 * KORVALINJARI_PUBLIC_DOCUMENTS names one; 2 the user's documents folder, made when missing, or
 * the home folder where it cannot be made, as the program finds it; any other "/").
 * `dir` is rewritten with its canonical form. When it lies under /usr or /opt, outPath is the
 * base folder, the company's folder and the program's folder, and the result is 1 (-1, with
 * both buffers as they were, when the kind has no folder); otherwise outPath is `dir` and the
 * result is 2. */
int32_t GetIniDirectory(int32_t* pFlags, char* dir, const char* appName, const char* company,
                        char* outPath);

/* The program folder that an earlier installation recorded in the registry (HKEY_LOCAL_MACHINE
 * "Software\<company>\<appName>\Application", value AppDir) into outAppDir, and the folder of
 * its INI file (as GetIniDirectory gives it) into outIniDir; 0. -1 when there is none, with both
 * buffers as they were. */
int32_t GetOldAppDirectories(int32_t* pFlags, const char* appName, const char* company,
                             char* outAppDir, char* outIniDir);

/* Copies the earlier installation's INI file from oldDir into newDir, replacing the one there;
 * 0 (also when oldDir holds none, or is empty); -1 when newDir is empty. The four further
 * arguments are not used. */
int32_t ReadOldOvsFile(const char* newDir, const char* name, const char* oldDir, char* unused4,
                       char* unused5, char* unused6, int32_t unused7);

/* The 22 country names separated by carriage returns into listBuf, and the user's country (by
 * the dialling code of the locale's country; "Finland" when none is listed) into selectedBuf;
 * the number of countries. The first two arguments are not used. */
int32_t GetCountryList(const char* unused1, const char* unused2, char* listBuf, char* selectedBuf);

/* The dialling code of the country named (in any letter case) into *pCode; for a name not in
 * the list 0, and the name buffer then holds "Finland". 0. */
int32_t CountryCode(char* name, int32_t* pCode);

/* Deletes the INI file of the program `name` in `dir`; the number of deletions that failed
 * (0 or 1). An empty dir holds none. */
int32_t RemoveTempFiles(const char* dir, const char* name);

/* Makes the work folder `dir` with its missing parents: as given when keepGivenPath is not 0
 * and `dir` has a folder part, else inside baseDir (then `dir` is rewritten with the full
 * path). The no-folder marker makes nothing. 0; a folder that cannot be made is reported on
 * standard error. */
int32_t MakeWorkDir(char* dir, const char* baseDir, int32_t keepGivenPath);

/* The program's language flag of an English language name (in any letter case), 0 for a name
 * not in the list. */
int32_t GetLanguageID(const char* languageName);

/* Writes the new installation's INI file in newDir: the program folder installDir and, unless
 * *pSkipOld is not 0, the work folder, recent files, languages and character sets of the INI
 * file in oldDir; records installDir in the registry (a refused write is ignored). languageName
 * (or a null pointer for none) fills in the languages that the earlier file lacks. 0; -1 when
 * installDir is longer than a folder buffer takes (TENHOLIB_PATH_SIZE - 1 bytes), when newDir
 * is empty (an empty oldDir holds no earlier file), or when the new INI file cannot be written
 * or would grow past the 8 MiB that an INI file may have to be read: then nothing is written,
 * and the new INI file is as it was. Arguments 4, 5, 11 and 12 are not used. */
int32_t ModifyOvsFile(const char* oldDir, const char* name, const char* installDir,
                      const char* unused4, const char* unused5, const char* languageName,
                      const char* workDir, const char* newDir, const char* regCompany,
                      int32_t* pSkipOld, int32_t* unused11, int32_t unused12);

#ifdef __cplusplus
}
#endif

#endif /* TENHOLIB_H */
