// C1Ostrel: the run context of one export call of the calculation library: the position
// document, the names and folders of the run from the report library, localisation, progress,
// the debug streams and RaiseError, the one way to stop a run with a message.
#pragma once

#include <afx.h>

#include <windows.h>

#include "debug_streams.h"

#include <cstdio>

// Options of the batch form (input file instead of a position document). Index 1 to 31 used.
struct SQuickOptionen
{
  int iAnz = 0;         // number of non-empty file entries
  CString F[32];        // files
  CString O[32];        // tasks
  CString P[32][32];    // parameters
  int m_iQuickModus = 0;  // 1 in the document form: result nodes are written into the document
  int m_bReportOff = 0;   // no standard report file is opened while set
  CString DateiShortText;
  CString Auftrag;
  CString Position;
};

class C1Ostrel
{
public:
  // construction
  // Document form: the entry points pass two empty names, the document handle and the flags
  // (report, progress through the report library, delete the old "result" element).
  C1Ostrel(const char* sNameVersionsInfoDatei, const char* sNameRTFResDatei, int hDoc,
           int bReport, int bProgress, int bDeleteResult);
  // Input-file form of a batch program (without a progress window).
  C1Ostrel();
  ~C1Ostrel();
  C1Ostrel(const C1Ostrel&) = delete;
  C1Ostrel& operator=(const C1Ostrel&) = delete;

  // progress
  bool SetProgressText(const char* text);
  bool SetProgress(int position);  // 0 or less: one step on

  // stopping a run: closes the context's files and raises C1Exception (code 1)
  [[noreturn]] void RaiseError(const char* message);

  // localisation
  CString SARNIK_TranslateX(const char* text) const;
  static CString TranslateCtx(const char* module, const char* text, bool bInput);
  // base name of the output localisation context for a program code and a module name
  static CString GetModuleBase(const char* progName, const char* moduleName);

  // debug streams: files in developer mode ("X.X", "x.y" for an empty name); none otherwise
  // or when opening fails
  FILE* OpenDebugFile(const char* name);
  FILE* OpenDebugFile2(const char* name);
  void CloseDebugFile();
  void CloseDebugFile2();
  void CloseIn();
  int Dump(const char* caption);

  // document and data files
  void DeleteResult();
  CString GetBstPath() const;
  CString GetMaterialPath() const;
  int QueryKey(const char* key, char* buffer, int size) const;

  // input-file form
  FILE* OpenIn(const char* path);
  int ReadIn(CString& line);  // 0 end of file, -1 chapter header, 1 any other line
  int ReadOptionen();
  [[noreturn]] void InputError(const char* chapter, const char* line);
  int GetOption(const char* pattern, CString& value) const;
  int FindBatchIndex(const char* name) const;
  CString GetBatchFile(const char* name) const;
  int OpenBatchReport(const char* name);
  int OpenBatchReportAt(int index);
  FILE* OpenBatchText(const char* name) const;
  int CloseBatchReport();
  bool IsInteractive() const { return m_Quick.m_iQuickModus == 0; }

  // option parsing of the batch form: options are written /KEY="value" separated by blanks
  static CString GetOptionValue(const char* options, const char* key);
  static int GetOption(const char* options, const char* pattern, CString& value);
  static void ParseOptionen(const char* options, SQuickOptionen& quick);

  int m_bBrevanix = 0;  // 1 in the document form
  int m_hDoc = 0;       // the position document
  HMODULE m_hDLL = 0;   // the calculation library's own module
  CString m_DLLName;    // its file name without folder
  CString m_sAuftrag;
  CString m_sProg;
  CString m_sPfadOstrel;  // common data folder
  CString m_sProgramDataDir;
  CString m_sFile;
  CString m_sFileF;
  CString m_sFiledpf;   // output name without extension
  CString m_sFiledpfe;
  CString m_sPver;
  CString m_sPnam;
  CString m_sTitel;
  CString m_sNameRTFResDatei;
  CString m_sNameVersionsInfoDatei;
  SQuickOptionen m_Quick;
  int m_bProgressLib = 0;
  int m_iProgress = 0;  // 1 to 100
  CString m_sProgName;
  CString m_sModuleName;
  CString m_LocFileName;  // suffix of the output localisation context
  FILE* m_pIn = nullptr;
  FILE* m_pDebug = nullptr;
  FILE* m_pDebug2 = nullptr;

private:
  CString DataFilePath(const char* fileName) const;
  void ReadKeys(bool bDocumentForm);
  void CloseFiles();
};

// Value of a key-value query of the report library, trailing blanks removed.
CString ReadKeyValue(const char* key);
// Blocks the calling thread for the given time.
void WaitMillis(int milliseconds);
