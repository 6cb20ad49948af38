// Ploven: the report generator shared by both libraries. It writes RTF report files and keeps
// the suite's key-value settings; callers bind its operations by ordinal (PLOVEN_<n>).
//
// Binding: GetProcAddress(hPloven, MAKEINTRESOURCEA(n)) finds the C symbol PLOVEN_<n>; cast the
// result to the typedef of that ordinal below. Every operation returns 1 on success and 0 on
// failure unless its comment says otherwise; none of them throws.
//
// Reports: one report is open at a time. PLOVEN_OPEN raises an open level, PLOVEN_CLOSE lowers
// it, and the file is written (complete, through a temporary file and a rename) when the level
// returns to 0. Texts are UTF-8 and may carry RTF control words and groups ("\ql", "\qc",
// "{\f2 s}", "\sub", "\cf6", footnotes), which stay control words; other characters are turned
// into RTF escapes. Fonts 0 and 1 are the text font (Arial; texts return from the Symbol font
// with "\f1"), 2 the Symbol font ("\f2 £" prints ≤), 3 a fixed font; colour 1 is black, 2 blue,
// 6 the warning red (the classic 16-colour table).
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// Ordinals, as the callers bind them.
enum PlovenOrdinal {
  PLOVEN_ORD_OPEN = 1,
  PLOVEN_ORD_CLOSE = 2,
  PLOVEN_ORD_RAWRTF = 3,
  PLOVEN_ORD_METAFILE = 6,
  PLOVEN_ORD_PARAGRAPH = 7,
  PLOVEN_ORD_PICTURE = 9,
  PLOVEN_ORD_BEGINTABLE = 11,
  PLOVEN_ORD_ROWSTYLE = 12,
  PLOVEN_ORD_AFTERBLANKCELL = 13,
  PLOVEN_ORD_ENDTABLE = 14,
  PLOVEN_ORD_NUMBERCELL = 17,
  PLOVEN_ORD_TEXTCELL = 18,
  PLOVEN_ORD_PICTURECELL = 19,
  PLOVEN_ORD_START = 22,
  PLOVEN_ORD_KEYVALUE = 23,
  PLOVEN_ORD_PROGRESS = 25,
  PLOVEN_ORD_OUTPUTFILE = 26,
  PLOVEN_ORD_INSERTRTF = 35,
  PLOVEN_ORD_COMMANDLINE = 41,
  PLOVEN_ORD_DISCARD = 42
};

// 1: open a report. Five arguments in every call (one caller family describes it with four:
// it passes its first page number as the fourth argument and its header block as the fifth).
//   file      output file; empty: the file given by ordinal 26, else the run's document
//             (ordinal 41) with ".rtf" in place of its extension.
//   append    0 writes a new file; 1 continues a report file this generator wrote before.
//   option    accepted and not used (callers pass their generator option or 1).
//   firstPage number of the first page (values below 1 count as 1).
//   block     header block: NUL-terminated entries closed by an empty entry, e.g.
//             "Name=Velk-Tirsk/H1\0Titel=Aufhängung\0Version=  1.0\0" (the literal's own NUL
//             closes it). Keys "Name", "Titel", "Version" and "@T" (free text) go into the page
//             header; entries without "=" are options: "nologo" (no customer header lines),
//             "nohead" (no page header). A single option is written "nologo\0". May be null.
// Opening while a report is open raises the level when the file is empty or the same file,
// and fails for another file.
typedef int (*PLOVEN_OPEN)(const char* file, int append, int option, int firstPage,
                           const char* block);
// 2: close one level (the argument is not used); the file is written when the level reaches 0.
typedef int (*PLOVEN_CLOSE)(int flag);
// 3: append RTF text unchanged, such as "{\page}" (only non-ASCII characters become escapes).
typedef int (*PLOVEN_RAWRTF)(const char* rtf);
// 6: insert an enhanced metafile handle as a picture paragraph (cm; 0.0 follows from the other
// size and the metafile's frame). The handle stays the caller's.
typedef int (*PLOVEN_METAFILE)(HENHMETAFILE metafile, double widthCm, double heightCm);
// 7: one paragraph. Styles: 0 body, 1 bold body, 2 heading, 3 sub-heading, 5 annotation,
// -2 chapter heading, -3 section heading, -4 sub-section heading; other values: body.
typedef int (*PLOVEN_PARAGRAPH)(int style, const char* text);
// 9: insert a picture file (EMF, PNG, JPEG or BMP) as a paragraph of its own; sizes in cm,
// 0.0 follows from the other size (both 0.0: the picture's own size). The second argument is
// not used. Doubled backslashes in the name are taken as one.
typedef int (*PLOVEN_PICTURE)(const char* file, int reserved, double widthCm, double heightCm);
// 11: begin a table (or lay out the next rows) of n columns with the widths in cm; cells fill
// a row left to right, a new row starts after n cells. Resets the row style to 0.
typedef int (*PLOVEN_BEGINTABLE)(int n, const double* widthsCm);
// 12: row style of the following rows: 0 body, 1 heading row, 2 and 3 bold rows.
typedef int (*PLOVEN_ROWSTYLE)(int style);
// 13: called after a blank cell; nothing to do.
typedef int (*PLOVEN_AFTERBLANKCELL)(void);
// 14: end the table (a partial row is filled with empty cells); harmless without a table.
typedef int (*PLOVEN_ENDTABLE)(void);
// 17: number cell: each "@0" … "@9" in the template becomes the value with that many decimals
// (decimal point, as the reports' own numbers); the text around it stays.
typedef int (*PLOVEN_NUMBERCELL)(const char* templ, double value);
// 18: text cell; outside a table a line of body text. An empty text gives an empty cell.
typedef int (*PLOVEN_TEXTCELL)(const char* text);
// 19: picture file in the next cell (arguments as ordinal 9).
typedef int (*PLOVEN_PICTURECELL)(const char* file, int reserved, double widthCm,
                                  double heightCm);
// 22: start a run without a command line (forgets the run's names and output file).
typedef int (*PLOVEN_START)(void);
// 23: key-value query.
//   "gets/<key>": the buffer receives the stored value (result 1) or keeps its default
//                 (result 0). "gets/ProgramDataDir" answers the data folder when nothing is stored.
//   "sets/<key>": stores the buffer's text (an empty text removes the key); size is not used.
//   "gets/HeaderTables": the font table, colour table and style sheet of a report as it opens
//                 ("{\fonttbl…}\n{\colortbl…}\n{\stylesheet…}\n"); never stored.
//   "sets/HeaderTables": while a report is open, makes the buffer's table groups its tables
//                 (fonts and colours by their numbers, styles by kind and "\s" number; numbers
//                 above 1024 ignored), so that the file declares what raw text uses; never
//                 stored. Result 0 without an open report or for unbalanced groups.
//   derived keys of the run (from ordinal 41): "Projekt" (the document's folder name),
//     "File/<parts>" and "Prog/<parts>" with parts of d (drive), p (folder, with a trailing
//     separator), f (name), e (extension with its point), e.g. "File/dpf"; "Common" and
//     "ProgramDataDir" (the data folder); "Optionen" (the command line's options);
//     "Velk-Name/<m>", "Velk-Titel/<m>", "Velk-Version/<m>" (empty <m>: the run's program;
//     "Velk-Version/ploven" answers "V4.10", "Velk-Version/ploven.dll" answers "4.10").
// Settings live in $PLOVEN_SETTINGS, else $XDG_CONFIG_HOME/ostrel/ploven.ini (~/.config when
// unset).
// The buffer receives at most size - 1 bytes and a NUL (size 0: probe, the buffer is not
// touched). Keys are compared without regard to case. Result 1 when the key has a value.
typedef int (*PLOVEN_KEYVALUE)(const char* key, char* buffer, int size);
// 25: progress: (0, 0, "1 <text>") shows a text, (0, 0, "2 ") ends it, (pos, max, "p") a
// position, (0, 0, "e") the end of the run. Written to the message log in developer mode.
typedef int (*PLOVEN_PROGRESS)(int pos, int max, const char* text);
// 26: the output file for the next ordinal 1 with an empty file name.
typedef int (*PLOVEN_OUTPUTFILE)(const char* path);
// 35: insert the body of an RTF file here (its own header, tables and page header are dropped;
// its fonts, colours and styles are mapped onto the report's). The other arguments are not used.
typedef int (*PLOVEN_INSERTRTF)(const char* file, const char* text, int a, int b);
// 41: start a run with a command line "\"<program>\" \"<document file>\" [/options]"; names the
// program and the document for the derived keys and the default report file. Result 0 when no
// document file is named.
typedef int (*PLOVEN_COMMANDLINE)(const char* commandLine);
// 42: drop the open report at every level without writing its file, so that a run that stops
// leaves the report file as it was (no half-written report). Result 0 without an open report.
typedef int (*PLOVEN_DISCARD)(void);

// The exports themselves (for callers and tests that link the library directly).
int PLOVEN_1(const char* file, int append, int option, int firstPage, const char* block);
int PLOVEN_2(int flag);
int PLOVEN_3(const char* rtf);
int PLOVEN_6(HENHMETAFILE metafile, double widthCm, double heightCm);
int PLOVEN_7(int style, const char* text);
int PLOVEN_9(const char* file, int reserved, double widthCm, double heightCm);
int PLOVEN_11(int n, const double* widthsCm);
int PLOVEN_12(int style);
int PLOVEN_13(void);
int PLOVEN_14(void);
int PLOVEN_17(const char* templ, double value);
int PLOVEN_18(const char* text);
int PLOVEN_19(const char* file, int reserved, double widthCm, double heightCm);
int PLOVEN_22(void);
int PLOVEN_23(const char* key, char* buffer, int size);
int PLOVEN_25(int pos, int max, const char* text);
int PLOVEN_26(const char* path);
int PLOVEN_35(const char* file, const char* text, int a, int b);
int PLOVEN_41(const char* commandLine);
int PLOVEN_42(void);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
#include <string>
#include <string_view>

// A text meant literally (a document's names, units, descriptions and free texts) made safe for
// the report's RTF: backslashes and braces escaped, control characters dropped, so that it
// shows as it stands and never becomes a control word or a group.
std::string PlovenLiteralText(std::string_view text);

// True when an RTF fragment (an annotation a rich-edit control wrote) can be inserted as RTF:
// its groups balanced, no binary data, no document start and no destination that would take
// what follows out of the text (headers, footers, fields, pictures, tables, "\\*" groups).
bool PlovenSafeRtfFragment(std::string_view rtf);
#endif
