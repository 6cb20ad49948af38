/*
 * Builds the exception through Set, which every constructor calls, and turns it into the text of a
 * message box. The raising helpers use constructors that pass code 1. ShowC1Exception later reads
 * the stored code to decide whether a box appears.
 */
#include "C1Exception.h"

C1Exception::C1Exception()
{
  // Set gives m_iCode its value; the field has no initializer of its own.
  Set("", 1, "", "");
}

C1Exception::C1Exception(const char* text)
{
  Set(text, 1, "", "");
}

C1Exception::C1Exception(const char* text, const char* place)
{
  Set(text, 1, place, "");
}

C1Exception::C1Exception(const char* text, const char* place, const char* category)
{
  Set(text, 1, place, category);
}

void C1Exception::Set(const char* text, int code, const char* place, const char* category)
{
  // The search runs on a lower-cased copy, so "Debug" with code 1 stores -1, which ShowC1Exception
  // skips.
  CString cat(category);
  cat.MakeLower();
  const bool debug = cat.Find("debug") >= 0;
  m_sText = text;
  m_sPlace = place;
  m_sExtra.Empty();
  m_iCode = debug ? -code : code;
}

CString C1Exception::GetBoxText() const
{
  if (!m_sPlace.IsEmpty())
    return m_sText + "\n" + "im Modul: " + m_sPlace + "\n\n";
  return m_sText + "\n\n";
}

void ThrowText(const char* text)
{
  throw C1Exception(text);
}

void ThrowIf(bool flag, const char* text, const char* place)
{
  if (flag)
    throw C1Exception(text, place);
}

void ThrowUnless(bool flag, const char* text, const char* place)
{
  if (!flag)
    throw C1Exception(text, place);
}

void ShowC1Exception(const C1Exception& e)
{
  // The text is shown as raised, not translated again.
  if (e.m_iCode != 1)
    return;
  AfxMessageBox(e.GetBoxText(), MB_OK, 0);
}

void ShowCalcAborted()
{
  AfxMessageBox("Berechnung abgebrochen", MB_OK, 0);
}
