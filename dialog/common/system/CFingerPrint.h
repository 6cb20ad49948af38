// CFingerPrint: the 16-byte fingerprint of a document element or a file, by which the position
// framework finds stale results and the catalogues notice a changed file.
#pragma once

#include <afx.h>

#include <trelm.h>

class CFingerPrint
{
public:
  CFingerPrint();  // all bytes zero
  virtual ~CFingerPrint();

  // Equal when all bytes are equal; ordered byte by byte from the first, as unsigned values.
  bool operator==(const CFingerPrint& other) const;
  bool operator!=(const CFingerPrint& other) const { return !(*this == other); }
  bool operator<(const CFingerPrint& other) const;

  BYTE m_data[TRELM_FINGERPRINT_SIZE];
};

// The document store's fingerprint of an element's subtree or of a file's bytes; false (and all
// bytes zero) when the store cannot make one.
BOOL GetElementFingerPrint(TRELM_HANDLE element, CFingerPrint& print);
BOOL GetFileFingerPrint(LPCTSTR pszPath, CFingerPrint& print);

// A fingerprint kept as a 16-byte binary attribute. Reading an attribute that is missing or of
// another length gives false and leaves the fingerprint all zero.
BOOL StoreFingerPrint(TRELM_HANDLE element, LPCTSTR pszName, const CFingerPrint& print);
BOOL ReadFingerPrint(TRELM_HANDLE element, LPCTSTR pszName, CFingerPrint& print);
