/*
 * Sets up, resets and releases the roof input and runs its section readers in their order. The
 * constructor calls Init, which frees existing design objects before it creates new ones, and the
 * destructor frees them through the same function. ReadAll then fills the data and refuses an
 * input without a system, cross-section or material chapter. The design headers are needed because
 * new and delete require the complete classes.
 */
#include "C1DachInput.h"

#include "C1BemessungDIN1052.h"
#include "C1BemessungDIN1052_1.h"
#include "C1BemessungEC5.h"
#include "C1BemessungStahl.h"
#include "C1Exception.h"
#include "C1Ostrel.h"
#include "debug_streams.h"

#include <trelm.h>

// The supports are copied one by one because CArray offers no assignment. A field added to the
// struct has to be added here as well, or it keeps its old value.
C1DachInput::BauteilDef& C1DachInput::BauteilDef::operator=(const BauteilDef& o)
{
  // Without this guard RemoveAll would empty the very list that is about to be copied.
  if (this == &o)
    return *this;
  desc = o.desc;
  art = o.art;
  iFrei = o.iFrei;
  l = o.l;
  lku = o.lku;
  lko = o.lko;
  lges = o.lges;
  h = o.h;
  ls = o.ls;
  alpha = o.alpha;
  firstgelenk = o.firstgelenk;
  kehlbalkenAussteifend = o.kehlbalkenAussteifend;
  aufhaengung = o.aufhaengung;
  Auflager.RemoveAll();
  for (INT_PTR i = 0; i < o.Auflager.GetSize(); ++i)
    Auflager.Add(o.Auflager[i]);
  return *this;
}

C1DachInput::C1DachInput(C1Ostrel* pOstrel) : m_pOstrel(pOstrel)
{
  Init();
}

C1DachInput::~C1DachInput()
{
  ReleaseObjects();
}

void C1DachInput::ReleaseObjects()
{
  for (QuerZusDef& z : m_QuerZus) {
    delete z.pQuer;
    z.pQuer = nullptr;
    // Not owned, so it is only cleared.
    z.pBem = nullptr;
  }
  delete m_pBemDIN18800;
  delete m_pBemDIN4114;
  delete m_pBemEC3;
  delete m_pBemDIN1052_1;
  delete m_pBemDIN1052;
  delete m_pBemEC5;
  m_pBemDIN18800 = nullptr;
  m_pBemDIN4114 = nullptr;
  m_pBemEC3 = nullptr;
  m_pBemDIN1052_1 = nullptr;
  m_pBemDIN1052 = nullptr;
  m_pBemEC5 = nullptr;
}

int C1DachInput::Init()
{
  m_hRoot = m_hInput = 0;
  m_dVersion = 0.0;
  m_dFrei = 0.0;
  m_iBemetyp = lknorm = m_iLaendercode = m_iArtKomb = m_iBerArt = 0;
  m_nBauteile = m_bLast = m_nQuer = m_nQuerZus = m_nFrei = m_nLastBreiten = m_nZusLasten = 0;
  m_dE = m_dT = 1.0;
  zugBand_EModul = zugBand_Flaeche = 0.0;
  m_bDrovik = false;
  for (int s = 0; s < 2; ++s) {
    m_Quer[s].nWerte = 81;
    // The size has to be set first, as operator[] of CArray does not grow the array.
    m_Quer[s].m_Werte.SetSize(81);
    for (int i = 0; i < 81; ++i)
      m_Quer[s].m_Werte[i] = 0.0;
  }
  freeText.Empty();
  posDesc.Empty();
  nPage = 1;
  // a second Init creates fresh design objects instead of leaking the first ones
  ReleaseObjects();
  m_pBemEC5 = new C1BemessungEC5();
  m_pBemDIN1052 = new C1BemessungDIN1052();
  m_pBemDIN1052_1 = new C1BemessungDIN1052_1();
  m_pBemEC3 = new C1BemessungEC3();
  m_pBemDIN4114 = new C1BemessungDIN4114();
  m_pBemDIN18800 = new C1BemessungDIN18800();
  return 1;
}

int C1DachInput::Dump(FILE* f)
{
  if (!f && m_pOstrel)
    f = m_pOstrel->m_pDebug;
  if (f) {
    std::fputs("\nC1Dach-Input (Dump)\n", f);
    std::fputs("-------------------\n", f);
  }
  return 1;
}

int C1DachInput::ReadAll()
{
  ReadInput();
  ReadSteu();
  ReadAusg();
  ReadQuerSteu();
  const int nSyst = ReadSyst();
  ReadLast();
  const int nMate = ReadMaterial();
  const int nQuer = ReadQuerMasse();
  ReadNichts();
  ReadLastUeberlagerung();
  ReadQuerZus();
  ReadEipu();
  ReadLasteinzugsBreite();
  ReadZusatzLast();
  Dump(nullptr);
  // Only the first missing chapter is named: with QUER and MATE both absent the message is the one
  // for QUER.
  const char* fehlt = nullptr;
  if (nSyst < 1)
    fehlt = "Kapitel SYST fehlt";
  else if (nQuer < 1)
    fehlt = "Kapitel QUER fehlt";
  else if (nMate < 1)
    fehlt = "Kapitel MATE fehlt";
  // The throw ends the read when there is no run context, and also if RaiseError returns.
  if (fehlt) {
    if (m_pOstrel)
      m_pOstrel->RaiseError(fehlt);
    throw C1Exception(fehlt);
  }
  return 1;
}

CString C1DachInput::Tr(const char* text) const
{
  return m_pOstrel ? m_pOstrel->SARNIK_TranslateX(text) : CString(text);
}

int C1DachInput::Find(const char* name) const
{
  const int h = TRELM_FindFirstChild(m_hInput, name);
  return h > 0 ? h : 0;
}
