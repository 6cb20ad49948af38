// The OLE subset of the window layer: IUnknown, in-memory structured storage, BSTR texts (UTF-16)
// and the result codes and interface ids the rich edit control and its users need.
#pragma once

#include <windows.h>

#include <cstdint>

#ifndef E_NOTIMPL
#define E_NOTIMPL ((HRESULT)0x80004001L)
#endif
#ifndef E_NOINTERFACE
#define E_NOINTERFACE ((HRESULT)0x80004002L)
#endif
#ifndef E_POINTER
#define E_POINTER ((HRESULT)0x80004003L)
#endif
#ifndef E_OUTOFMEMORY
#define E_OUTOFMEMORY ((HRESULT)0x8007000EL)
#endif
#ifndef S_FALSE
#define S_FALSE ((HRESULT)1L)
#endif

#define STGM_READ 0x00000000L
#define STGM_WRITE 0x00000001L
#define STGM_READWRITE 0x00000002L
#define STGM_SHARE_EXCLUSIVE 0x00000010L
#define STGM_CREATE 0x00001000L
#define STGM_TRANSACTED 0x00010000L
#define STGM_DELETEONRELEASE 0x04000000L

typedef char16_t OLECHAR;
typedef OLECHAR* LPOLESTR;
typedef const OLECHAR* LPCOLESTR;
typedef OLECHAR* BSTR;
typedef WORD CLIPFORMAT;

extern const IID IID_IUnknown;
extern const IID IID_IStorage;

struct IUnknown
{
  virtual HRESULT QueryInterface(REFIID riid, void** ppvObject) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

protected:
  ~IUnknown() = default;
};
typedef IUnknown* LPUNKNOWN;

// A storage of named sub-storages, kept in memory.
struct IStorage : IUnknown
{
  virtual HRESULT CreateStorage(LPCOLESTR name, DWORD grfMode, DWORD reserved1, DWORD reserved2,
                                IStorage** ppstg) = 0;
  virtual HRESULT OpenStorage(LPCOLESTR name, IStorage* priority, DWORD grfMode, void* exclude, DWORD reserved,
                              IStorage** ppstg) = 0;
  virtual HRESULT DestroyElement(LPCOLESTR name) = 0;
  virtual HRESULT Commit(DWORD grfCommitFlags) = 0;

protected:
  ~IStorage() = default;
};
typedef IStorage* LPSTORAGE;

// A temporary storage: the name is ignored (always a fresh one in memory).
HRESULT WINAPI StgCreateDocfile(LPCOLESTR name, DWORD grfMode, DWORD reserved, IStorage** ppstg);
// The number of sub-storages a storage holds (null: -1); for tests.
int StorageElementCount(IStorage* storage);

BSTR WINAPI SysAllocString(const OLECHAR* text);
BSTR WINAPI SysAllocStringLen(const OLECHAR* text, UINT length);
void WINAPI SysFreeString(BSTR text);
UINT WINAPI SysStringLen(BSTR text);
