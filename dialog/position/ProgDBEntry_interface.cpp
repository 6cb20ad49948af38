// The sending side of call documents: a module record builds a call document and hands it to
// the interface function of its module.
#include "CProgDB.h"

#include "HostInterface.h"

#include <sarnik.h>
#include <trelm.h>

#include <cstdint>
#include <map>

namespace {

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "ProgDB", pszText); }

// A function-local static is built on first use, so a registration that runs during static
// initialisation of another source file already finds a constructed map.
std::map<CString, long long (*)(int)>& HostInterfaces()
{
  static std::map<CString, long long (*)(int)> table;
  return table;
}

long long AddressOf(const void* p) { return static_cast<long long>(reinterpret_cast<std::intptr_t>(p)); }

}  // namespace

// The returned document belongs to the caller until it is handed to CallInterface, which closes
// it. "numOfParams" is not written here; AddInterfaceParam starts it with the first parameter.
// Without bWarn the "NotImplementedWarning" attribute is left out rather than set to 0.
int ProgDBEntry::CreateCallDocument(LPCTSTR pszAction, BOOL bWarn)
{
  const int hDoc = TRELM_CreateDoc("dummy");
  const int root = TRELM_GetRootElement(hDoc);
  if (root) {
    TRELM_SetString(root, "action", pszAction ? pszAction : "");
    if (bWarn)
      TRELM_SetInt(root, "NotImplementedWarning", 1);
  }
  return hDoc;
}

// The running count doubles as the index of the next parameter, so the order of the calls fixes
// the numbering: CallPosAnnotation writes the window as num 0, the text as num 1 and the flag as
// num 2, and leaves "numOfParams" at 3. The first call relies on the absent count reading as 0.
void ProgDBEntry::AddInterfaceParam(int hCallDoc, LPCTSTR pszType, long long nValue)
{
  const int root = TRELM_GetRootElement(hCallDoc);
  if (!root)
    return;
  const int param = TRELM_AddChildElement(root, "param");
  if (!param)
    return;
  const int n = TRELM_GetInt(root, "numOfParams");
  TRELM_SetInt(param, "num", n);
  TRELM_SetString(param, "type", pszType ? pszType : "");
  TRELM_SetInt64(param, "value", nValue);
  TRELM_SetInt(root, "numOfParams", n + 1);
}

// The table is shared by all module records of the process. Registering a name again replaces its
// routine, and a null routine removes the entry, so a name found in the table has a routine to
// call.
void ProgDBEntry::RegisterHostInterface(LPCTSTR pszName, long long (*pFunc)(int))
{
  if (!pszName)
    return;
  if (pFunc)
    HostInterfaces()[pszName] = pFunc;
  else
    HostInterfaces().erase(pszName);
}

// Consumes the call document: it is closed here whether or not a routine was found, so hCallDoc
// must not be used afterwards. A result of 0 can also mean that no routine was found, in which
// case the user has already seen a message box.
long long ProgDBEntry::CallInterface(int hCallDoc)
{
  long long result = 0;
  TYPE_INTERFACEFUNC func = nullptr;
  CString msg;
  if (m_strDLLName == "brevanix.exe") {
    // The host's routines are found by name in the table it filled; no text becomes an address.
    auto it = HostInterfaces().find(m_strProcName);
    if (it != HostInterfaces().end())
      func = it->second;
    else
      msg.Format(Tr("Interface im Modul %s nicht gefunden"), (LPCTSTR)m_strDLLName);
  } else {
    // The library handle and the routine's address are kept in the record, so later calls skip
    // both lookups. A failed load leaves the handle null, and the next call tries again.
    if (!m_hInterfaceLib)
      m_hInterfaceLib = ::LoadLibraryA(m_strDLLName);
    if (!m_hInterfaceLib)
      msg.Format(Tr("Modul %s nicht gefunden"), (LPCTSTR)m_strDLLName);
    else {
      if (!m_pInterfaceFunc)
        m_pInterfaceFunc =
            reinterpret_cast<void*>(reinterpret_cast<std::intptr_t>(::GetProcAddress(m_hInterfaceLib, m_strProcName)));
      func = reinterpret_cast<TYPE_INTERFACEFUNC>(reinterpret_cast<std::intptr_t>(m_pInterfaceFunc));
      if (!func)
        msg.Format(Tr("Interface im Modul %s nicht gefunden"), (LPCTSTR)m_strDLLName);
    }
  }
  // Each path that leaves func null has filled msg, so the box has a text to show.
  if (func)
    result = func(hCallDoc);
  else
    ::MessageBoxA(0, msg, nullptr, MB_OK);
  TRELM_CloseDoc(hCallDoc);
  return result;
}

// Like the other senders, this passes a bare address as a number. The call is synchronous, so the
// object only has to live until it returns.
long long ProgDBEntry::CallPreTranslateMessage(MSG* pMsg)
{
  const int h = CreateCallDocument("PreTranslateMessage", TRUE);
  AddInterfaceParam(h, HOST_TYPE_MSG, AddressOf(pMsg));
  return CallInterface(h);
}

long long ProgDBEntry::CallCreateInputDlg(CWnd* pHost)
{
  const int h = CreateCallDocument("CreateInputDlg", TRUE);
  AddInterfaceParam(h, HOST_TYPE_WND, AddressOf(pHost));
  return CallInterface(h);
}

// The flag is read here and sent as a value, not as an address; a null pbFlag counts as 0.
long long ProgDBEntry::CallCreatePreviewDlg(CWnd* pHost, CWnd* pInputDlg, const BOOL* pbFlag)
{
  const int h = CreateCallDocument("CreatePreviewDlg", FALSE);
  AddInterfaceParam(h, HOST_TYPE_WND, AddressOf(pHost));
  AddInterfaceParam(h, HOST_TYPE_WND, AddressOf(pInputDlg));
  AddInterfaceParam(h, HOST_TYPE_BOOL, pbFlag ? *pbFlag : 0);
  return CallInterface(h);
}

// hDoc travels as a plain handle number. Only the call document is closed afterwards; the data
// document stays open.
long long ProgDBEntry::CallSetData(CWnd* pInputDlg, int hDoc)
{
  const int h = CreateCallDocument("SetData", TRUE);
  AddInterfaceParam(h, HOST_TYPE_WND, AddressOf(pInputDlg));
  AddInterfaceParam(h, HOST_TYPE_INT, hDoc);
  return CallInterface(h);
}

long long ProgDBEntry::CallGetData(CWnd* pInputDlg, int hDoc)
{
  const int h = CreateCallDocument("GetData", TRUE);
  AddInterfaceParam(h, HOST_TYPE_WND, AddressOf(pInputDlg));
  AddInterfaceParam(h, HOST_TYPE_INT, hDoc);
  return CallInterface(h);
}

long long ProgDBEntry::CallCreateEmptyDoc(CWnd* pInputDlg)
{
  const int h = CreateCallDocument("CreateEmptyDoc", TRUE);
  AddInterfaceParam(h, HOST_TYPE_WND, AddressOf(pInputDlg));
  return CallInterface(h);
}

long long ProgDBEntry::CallSilentCalc(int hDoc)
{
  const int h = CreateCallDocument("SilentCalc", FALSE);
  AddInterfaceParam(h, HOST_TYPE_INT, hDoc);
  return CallInterface(h);
}

long long ProgDBEntry::CallAnnotation(CWnd* pInputDlg, CString* pText, BOOL bSet)
{
  const int h = CreateCallDocument("Annotation", TRUE);
  AddInterfaceParam(h, HOST_TYPE_WND, AddressOf(pInputDlg));
  AddInterfaceParam(h, HOST_TYPE_STRING, AddressOf(pText));
  AddInterfaceParam(h, HOST_TYPE_BOOL, bSet);
  return CallInterface(h);
}

long long ProgDBEntry::CallPosAnnotation(CWnd* pInputDlg, CString* pText, BOOL bSet)
{
  const int h = CreateCallDocument("PosAnnotation", TRUE);
  AddInterfaceParam(h, HOST_TYPE_WND, AddressOf(pInputDlg));
  AddInterfaceParam(h, HOST_TYPE_STRING, AddressOf(pText));
  AddInterfaceParam(h, HOST_TYPE_BOOL, bSet);
  return CallInterface(h);
}

// A function pointer does not convert to const void*, so AddressOf cannot take it and the cast is
// spelled out here.
long long ProgDBEntry::CallRegisterShowRtfTip(void (*pRoutine)(LPCTSTR))
{
  const int h = CreateCallDocument("RegisterShowRtfTip", TRUE);
  AddInterfaceParam(h, HOST_TYPE_SHOWRTFTIP, static_cast<long long>(reinterpret_cast<std::intptr_t>(pRoutine)));
  return CallInterface(h);
}

// pUnused is still sent, as the receiver answers 0 for a wrong parameter list.
long long ProgDBEntry::CallCanExportTo(vecExportToStruct* pTargets, CString* pUnused)
{
  const int h = CreateCallDocument("CanExportTo", TRUE);
  AddInterfaceParam(h, HOST_TYPE_EXPORTLIST, AddressOf(pTargets));
  AddInterfaceParam(h, HOST_TYPE_STRING, AddressOf(pUnused));
  return CallInterface(h);
}

// The three strings carry the same type text, so only their order tells program name, module name
// and path apart.
long long ProgDBEntry::CallExport(int hSource, CString* pProgName, CString* pModuleName, CString* pPath)
{
  const int h = CreateCallDocument("Export", TRUE);
  AddInterfaceParam(h, HOST_TYPE_INT, hSource);
  AddInterfaceParam(h, HOST_TYPE_STRING, AddressOf(pProgName));
  AddInterfaceParam(h, HOST_TYPE_STRING, AddressOf(pModuleName));
  AddInterfaceParam(h, HOST_TYPE_STRING, AddressOf(pPath));
  return CallInterface(h);
}
