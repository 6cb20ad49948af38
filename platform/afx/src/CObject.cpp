/*
 * Keeps run-time type information for a class hierarchy: static CRuntimeClass records chained
 * through m_pBaseClass, plus a mutex-guarded list of them. AFX_CLASSINIT objects add their record
 * when constructed and take it out when destroyed, so the list follows the libraries that are
 * loaded. IsKindOf gets the object's own record and walks its chain, while FromName searches the
 * list by name.
 */
#include "afx.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

// Classes registered by AFX_CLASSINIT, for CRuntimeClass::FromName.
struct ClassRegistry {
  std::mutex lock;
  std::vector<const CRuntimeClass*> classes;
};

ClassRegistry& Registry() {
  static ClassRegistry* r = new ClassRegistry;  // outlives every library's static objects
  return *r;
}

}  // namespace

// The root has no base, which ends the walk in IsDerivedFrom, and no create function, so
// CreateObject returns nullptr.
const CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr};
static AFX_CLASSINIT afx_init_CObject(RUNTIME_CLASS(CObject));

CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const {
  return GetRuntimeClass()->IsDerivedFrom(pClass);
}

CObject* CRuntimeClass::CreateObject() const {
  return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
  if (!pBaseClass) return FALSE;
  // Records are compared by address, not by name, and the walk starts at this class, so a class
  // counts as derived from itself.
  for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
    if (c == pBaseClass) return TRUE;
  return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName) {
  if (!lpszClassName) return nullptr;
  ClassRegistry& r = Registry();
  std::lock_guard<std::mutex> g(r.lock);
  for (const CRuntimeClass* c : r.classes)
    if (std::strcmp(c->m_lpszClassName, lpszClassName) == 0) return const_cast<CRuntimeClass*>(c);
  return nullptr;
}

AFX_CLASSINIT::AFX_CLASSINIT(const CRuntimeClass* pNewClass) : m_pClass(pNewClass) {
  ClassRegistry& r = Registry();
  std::lock_guard<std::mutex> g(r.lock);
  r.classes.push_back(pNewClass);
}

AFX_CLASSINIT::~AFX_CLASSINIT() {
  ClassRegistry& r = Registry();
  std::lock_guard<std::mutex> g(r.lock);
  auto it = std::find(r.classes.begin(), r.classes.end(), m_pClass);
  if (it != r.classes.end()) r.classes.erase(it);
}
