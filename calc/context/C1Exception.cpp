#include "C1Exception.h"

#include <windows.h>
#include <winapi_layer.h>

#include <algorithm>
#include <cctype>

C1Exception::C1Exception()
{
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
  std::string cat = category ? category : "";
  std::transform(cat.begin(), cat.end(), cat.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const bool debug = cat.find("debug") != std::string::npos;
  m_sText = text ? text : "";
  m_sPlace = place ? place : "";
  m_sExtra.clear();
  m_iCode = debug ? -code : code;
}

std::string C1Exception::GetBoxText() const
{
  if (!m_sPlace.empty())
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
  MessageBoxA(0, e.GetBoxText().c_str(), "Korvel", MB_OK);
}

void ShowCalcAborted()
{
  MessageBoxA(0, "Berechnung abgebrochen", "Korvel", MB_OK);
}
