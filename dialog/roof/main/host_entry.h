// The roof module's host commands as direct functions, the ones interfaceFunc runs, and the
// decoding of call documents.
#pragma once

#include "HostInterface.h"

class CDachDlg;
class CWnd;

// ---- Call documents
CString GetInterfaceAction(int hCallDoc);
int GetInterfaceParamCount(int hCallDoc);
// Type text and value of parameter n (found by the text of "num"); both untouched when missing.
void GetInterfaceParam(int hCallDoc, int n, CString& strType, long long& nValue);

// ---- Commands
// The window as a main roof dialog: only a window whose run-time class name is "CDachDlg".
CDachDlg* AsDachDlg(CWnd* pWnd);
CDachDlg* CreateInputDialog(CWnd* pHost);
// Until the roof's preview dialog exists: checked arguments, no preview, 0.
CWnd* CreatePreviewDialog(CWnd* pHost, CWnd* pInputDlg, BOOL bFlag);
int SetDialogData(CWnd* pWnd, int hDoc);
int GetDialogData(CWnd* pWnd, int hDoc);
int CreateEmptyDocument(CWnd* pWnd);
int RunSilentCalc(int hDoc);
int AccessAnnotation(CWnd* pWnd, CString* pText, BOOL bSet);
int AccessPosAnnotation(CWnd* pWnd, CString* pText, BOOL bSet);
int ListExportTargets(vecExportToStruct* pTargets);
int ExportToRoofModule(int hSource, const CString& strProgName, const CString& strModuleName, const CString& strPath);

// The geometry of the previous roof type carried into a hip (5) or valley rafter (6), out of
// them into the rafters, and into a right rafter that a one-rafter roof lacks.
class CDachData;
void CarryRoofGeometry(CDachData& data, int nPreviousType, int nTargetType);

extern "C" long long interfaceFunc(int hCallDoc);
