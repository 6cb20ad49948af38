#include "position_files.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <minizip/unzip.h>

namespace {

// Reads at most count bytes from the start of the file; false when it cannot be opened.
bool ReadHead(LPCTSTR pszPath, std::size_t count, std::string& head)
{
  if (!pszPath || !*pszPath)
    return false;
  FILE* f = std::fopen(pszPath, "rb");
  if (!f)
    return false;
  head.assign(count, '\0');
  std::size_t n = std::fread(head.data(), 1, count, f);
  std::fclose(f);
  head.resize(n);
  // The text ends at its first NUL.
  std::size_t nul = head.find('\0');
  if (nul != std::string::npos)
    head.resize(nul);
  return true;
}

// The value after name="…": it starts two characters after the name and ends before the next
// double quote; empty when the name or the closing quote is missing.
std::string AttributeValue(const std::string& text, const char* name, std::size_t from)
{
  std::size_t at = text.find(name, from);
  if (at == std::string::npos)
    return std::string();
  std::size_t start = at + std::strlen(name) + 2;
  if (start > text.size())
    return std::string();
  std::size_t end = text.find('"', start);
  if (end == std::string::npos)
    return std::string();
  return text.substr(start, end - start);
}

// Older four-letter program codes and the program names they have now ("Velk-" + program + "/" +
// sub-module): the roof's earlier codes by roof type, and the older timber-connection code.
struct OldCode
{
  const char* code;
  const char* name;
};
constexpr OldCode kOldCodes[] = {
    {"DACH", "Velk-DOZA/H1"},   // collar-beam roof, the roof's first code
    {"PFET", "Velk-DOZA/H2"},   // purlin roof
    {"SPDA", "Velk-DOZA/H3"},   // couple roof
    {"EISP", "Velk-DOZA/H4"},   // single rafter
    {"GRAT", "Velk-DOZA/H5"},   // hip rafter
    {"KEHL", "Velk-DOZA/H6"},   // valley rafter
    {"HVBD", "Velk-TIRSK/H1"},  // timber connections
};

// Package type numbers of the other product family and the program names they stand for.
struct PackageType
{
  int type;
  const char* progName;
};
constexpr PackageType kPackageTypes[] = {
    {101, "VESHDLT"},   // continuous beam
    {102, "VESHSTU"},   // column
    {103, "VESHRAH"},   // plane frame
    {104, "VESHPLA"},   // slab
    {105, "VESHWAN"},   // wall
    {106, "VESHFUN"},   // footing
};

}  // namespace

int ReadPositionFileInfo(LPCTSTR pszPath, CString* pstrProgName, CString* pstrModuleName, CString* pstrVersion)
{
  std::string head;
  // Byte 128 counts as the end of the text, so at most 127 characters take part.
  if (!ReadHead(pszPath, 127, head))
    return 1;
  if (pstrProgName)
    *pstrProgName = AttributeValue(head, "progname", 0).c_str();
  if (pstrModuleName)
    *pstrModuleName = AttributeValue(head, "modulename", 0).c_str();
  if (pstrVersion) {
    std::size_t root = head.find("root");
    *pstrVersion = root == std::string::npos ? "" : AttributeValue(head, "version", root).c_str();
  }
  return 1;
}

CString ReadPositionProgramName(LPCTSTR pszPath)
{
  std::string head;
  if (!ReadHead(pszPath, 88, head))
    return CString();
  std::size_t lf = head.find('\n');
  if (lf != std::string::npos)
    head.resize(lf);
  std::string name;
  std::size_t quote = head.find('\'');
  std::size_t hyphen = head.find('-');
  if (quote != std::string::npos)
    name = head.substr(quote + 1, 7);
  else if (hyphen != std::string::npos)
    name = head.substr(hyphen < 2 ? 0 : hyphen - 2, 7);
  else if (head.find("DROVIK") != std::string::npos)
    name = "Velk-DROVIK";
  if (name.size() >= 4) {
    CString code = name.substr(name.size() - 4).c_str();
    for (const OldCode& c : kOldCodes)
      if (code.CompareNoCase(c.code) == 0)
        return CString(c.name);
  }
  return CString(name.c_str());
}

int ReadModuleTypeFromPackage(LPCTSTR pszPath)
{
  if (!pszPath || !*pszPath)
    return 0;
  unzFile zip = unzOpen(pszPath);
  if (!zip)
    return 0;
  int result = 0;
  unz_global_info info;
  if (unzGetGlobalInfo(zip, &info) == UNZ_OK && unzGoToFirstFile(zip) == UNZ_OK) {
    for (;;) {
      char name[513] = {0};
      unz_file_info fileInfo;
      if (unzGetCurrentFileInfo(zip, &fileInfo, name, 512, nullptr, 0, nullptr, 0) != UNZ_OK)
        break;
      if (std::strlen(name) >= 10 && std::strncmp(name, "Vesh", 4) == 0) {
        if (unzOpenCurrentFile(zip) == UNZ_OK) {
          std::string text(8192, '\0');
          int n = unzReadCurrentFile(zip, text.data(), 8192);
          unzCloseCurrentFile(zip);
          if (n > 0) {
            text.resize(n);
            std::size_t nul = text.find('\0');
            if (nul != std::string::npos)
              text.resize(nul);
            std::size_t at = text.find("ModuleType");
            if (at != std::string::npos && at + 12 < text.size()) {
              std::string digits = text.substr(at + 12, 3);
              int value = 0;
              if (std::sscanf(digits.c_str(), "%d", &value) == 1)
                result = value;
            }
          }
        }
        break;
      }
      if (unzGoToNextFile(zip) != UNZ_OK)
        break;
    }
  }
  unzClose(zip);
  return result;
}

CString PackageTypeProgramName(int nType)
{
  for (const PackageType& p : kPackageTypes)
    if (p.type == nType)
      return CString(p.progName);
  return CString();
}
