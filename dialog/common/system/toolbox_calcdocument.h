// Calculation-document output: the report file (RTF) of a position shown in the configured
// viewer, converted to PDF, handed to the word-processor appender or printed, as the settings
// "formatOutput" and "bPDF_Open" of the host key say. Programs are started from argument
// vectors; messages are the system's own German texts.
#pragma once

#include <afx.h>

class CRichEditCtrl;

// formatOutput 0 shows the file with the program of the setting Lister, 1 converts it to PDF
// (opening the PDF when bPDF_Open is set), 2 hands it to "Pindrel.exe"; other values do nothing.
// A project's whole document ("gesamtdokument" in its path, in any case) is always shown with
// Lister. A file that cannot be opened gives "Fehler beim Öffnen der Datei " and the path.
void ShowRtfOutput(const CString& path);

// Has the PDF written beside the RTF file (the path without its last four characters, then
// ".pdf") and waits for it; opens the PDF with the shell when bOpen is set. The helper is the
// suite's "ravlin.exe" where it is installed, else LibreOffice's soffice, else the start of
// "ravlin.exe" fails with the system's message.
void ConvertRtfToPdf(const CString& path, bool bOpen);

// Hands the file to the word-processor appender "Pindrel.exe" and goes on.
void OpenRtfInWordProcessor(const CString& path);

// Prints the file through the shell; a file that cannot be opened gives "Datei '%s' nicht
// gefunden!".
void PrintDocumentFile(const CString& path);

// The PDF path ConvertRtfToPdf writes and opens: four characters off the end, then ".pdf".
CString PdfPathOfRtf(const CString& path);

// Loads an RTF file into a rich-text control, repaints the whole control and puts the caret at
// the start of the text (selection start and length 0). A file that cannot be read leaves the
// control as it was.
void LoadRtfIntoControl(CRichEditCtrl* pControl, const CString& path);

// Writes the control's content to the file as RTF. The file is written beside the target and
// renamed over it, so a failed write leaves an old file as it was.
void SaveRtfFromControl(CRichEditCtrl* pControl, const CString& path);
