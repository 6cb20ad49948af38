/*
 * Answers questions about paths, reads numbers out of texts, searches and bounds vectors and
 * evaluates two section formulas, keeping no state between calls. Path parts are cut from the text
 * as given; backslashes are turned into slashes just before the file system is asked. Small
 * helpers carry the shared rules: one four-decimal comparison for doubles, one digit filter for
 * the integer readers and one template for the bounds. A change to such a helper therefore reaches
 * several public functions at once.
 */
#include "toolbox_utilities.h"

#include "StandardTables.h"
#include "toolbox_numeric.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// On a POSIX file system a backslash is an ordinary character of a name, so without the change
// "a\b" would be one entry and not b inside a.
std::string ToFileSystemPath(const CString& path)
{
  std::string p = path.str();
  std::replace(p.begin(), p.end(), '\\', '/');
  return p;
}

bool StartsWithDriveLetter(const CString& path)
{
  // The length is tested before the characters are read. isalpha needs a value in the range of
  // unsigned char, and the bytes of an umlaut can be negative as plain char, hence the cast.
  return path.GetLength() >= 2 && std::isalpha(static_cast<unsigned char>(path.GetAt(0))) &&
         path.GetAt(1) == ':';
}


// Four-decimal equality of the vector searches.
bool SameAtFourDecimals(double a, double b)
{
  // Both values are rounded to whole ten-thousandths and those are compared: 0.30004 becomes 3000
  // and equals 0.3, 0.30006 becomes 3001 and does not. This is a grid and not a distance, so two
  // close values on either side of a rounding limit count as different.
  return std::floor(a * 10000.0 + 0.5) == std::floor(b * 10000.0 + 0.5);
}

CString DigitsOf(const CString& text)
{
  // The leading 0 keeps the text from being empty, so an input without digits still reads as 0;
  // "abc12d3" gives "0123".
  CString digits("0");
  for (int i = 0; i < text.GetLength(); ++i)
  {
    const char c = text.GetAt(i);
    if (c >= '0' && c <= '9')
      digits += c;
  }
  return digits;
}

// The key picks the compared part of an element and also sets the return type, so one loop serves
// int, double and float.
template <class V, class F>
auto Bound(const V& values, F key, bool bLargest) -> decltype(key(values.front()))
{
  using T = decltype(key(values.front()));
  // Must come before front(), which needs at least one element.
  if (values.empty())
    return T(0);
  // Starting from the first element and not from 0 gives lists of one sign their true bound: the
  // maximum of {-3, -2} is -2.
  T result = key(values.front());
  for (const auto& v : values)
    result = bLargest ? std::max(result, key(v)) : std::min(result, key(v));
  return result;
}

// A value is added only if the search finds no equal one among those kept, so the first of several
// equal values stays and the order of the points is preserved.
void DistinctValues(const XYVector& points, DBLVector& values, bool bX)
{
  values.clear();
  for (const XY& p : points)
  {
    const double v = bX ? p.x : p.y;
    if (IndexOfValue(values, v) < 0)
      values.push_back(v);
  }
}

}  // namespace

// ---- files and paths ---------------------------------------------------------------------------

bool CreateDirectoryPath(const CString& path)
{
  // Exactly three characters: "C:" alone fails here and is refused by the next test.
  if (path.GetLength() == 3 && StartsWithDriveLetter(path) && (path.GetAt(2) == '\\' || path.GetAt(2) == '/'))
    return true;
  if (path.IsEmpty() || StartsWithDriveLetter(path))
    return false;
  // Every prefix is created in turn; folder names are taken exactly as given, blanks included.
  const std::filesystem::path folder(ToFileSystemPath(path));
  std::error_code ec;
  // With an error code the call does not throw. Its result is not used because it is also false
  // when the folder was there before; the check that follows decides, and it gives false for a
  // plain file of that name.
  std::filesystem::create_directories(folder, ec);
  return std::filesystem::is_directory(folder, ec);
}

bool FileExists(const CString& path)
{
  if (path.IsEmpty())
    return false;
  // Opening the file also tests the right to read it, which asking for its existence would not.
  const int fd = ::open(ToFileSystemPath(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  struct stat st;
  // A folder can be opened for reading too, so the type has to be asked; asking through the
  // descriptor concerns the very file just opened.
  const bool bFile = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
  ::close(fd);
  return bFile;
}

// Without a separator the position is -1, so Mid starts at 0 and the whole text is the name.
CString GetFileName(const CString& path) { return path.Mid(FindLastPathSeparator(path) + 1); }

CString GetDriveAndFolder(const CString& path)
{
  const int pos = FindLastPathSeparator(path);
  if (pos >= 0)
    return path.Left(pos + 1);
  // A bare drive such as "C:name" keeps its drive.
  return StartsWithDriveLetter(path) ? path.Left(2) : CString();
}

// ---- numbers in texts --------------------------------------------------------------------------

void ParseDigits(const CString& text, int& value) { value = StringToInt(DigitsOf(text)); }

// Blanks, points and signs count as letters here. The text and letters must be different objects,
// because letters is emptied before the text is read.
void SplitLettersAndDigits(const CString& text, CString& letters, int& value)
{
  letters.Empty();
  for (int i = 0; i < text.GetLength(); ++i)
  {
    const char c = text.GetAt(i);
    if (c < '0' || c > '9')
      letters += c;
  }
  value = StringToInt(DigitsOf(text));
}

void ParseNumberList(const CString& text, DBLVector& values)
{
  values.clear();
  CString run;
  // Goes one step past the end, where '\0' stands in as a character that closes the last run;
  // without it the 20 of "8/20" would be lost.
  for (int i = 0; i <= text.GetLength(); ++i)
  {
    const char c = i < text.GetLength() ? text.GetAt(i) : '\0';
    if ((c >= '0' && c <= '9') || c == ',' || c == '.')
    {
      run += c;
      continue;
    }
    if (!run.IsEmpty())
      values.push_back(StringToDouble(run));
    run.Empty();
  }
}

CString TrimLeadingBlanks(const CString& text)
{
  CString copy(text);
  // TrimLeft without an argument would remove tabs and line ends as well.
  copy.TrimLeft(' ');
  return copy;
}

double IntegerPower(double x, int n)
{
  double result = 1.0;
  for (int i = 0; i < n; ++i)
    result *= x;
  return result;
}

int RampColour(int n)
{
  // Values outside a byte wrap round: n = 128 gives red 306, which becomes 50, and green -6, which
  // becomes 250.
  const unsigned red = static_cast<unsigned>(2 * n + 50) & 0xFFu;
  const unsigned green = static_cast<unsigned>(250 - 2 * n) & 0xFFu;
  return static_cast<int>(red | (green << 8));
}

// ---- vectors -----------------------------------------------------------------------------------

int FindStringNoCase(const CStringArray& array, const CString& text)
{
  for (INT_PTR i = 0; i < array.GetSize(); ++i)
    if (array[i].CompareNoCase(text) == 0)
      return static_cast<int>(i);
  return -1;
}

int IndexOfString(const STRVector& texts, const CString& text, bool bCaseSensitive)
{
  for (size_t i = 0; i < texts.size(); ++i)
  {
    const bool bEqual = bCaseSensitive ? texts[i].Compare(text) == 0 : texts[i].CompareNoCase(text) == 0;
    if (bEqual)
      return static_cast<int>(i);
  }
  return -1;
}

int IndexOfInt(const INTVector& values, int value)
{
  const auto it = std::find(values.begin(), values.end(), value);
  return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

int IndexOfValue(const DBLVector& values, double value)
{
  for (size_t i = 0; i < values.size(); ++i)
    if (SameAtFourDecimals(values[i], value))
      return static_cast<int>(i);
  return -1;
}

void RemoveValue(DBLVector& values, double value)
{
  // remove_if only moves the kept values forward in their order; erase then cuts off the leftover
  // tail.
  values.erase(std::remove_if(values.begin(), values.end(),
                              [value](double v) { return SameAtFourDecimals(v, value); }),
               values.end());
}

void DistinctXValues(const XYVector& points, DBLVector& values) { DistinctValues(points, values, true); }
void DistinctYValues(const XYVector& points, DBLVector& values) { DistinctValues(points, values, false); }

int MaxOfInts(const INTVector& values) { return Bound(values, [](int v) { return v; }, true); }
int MinOfInts(const INTVector& values) { return Bound(values, [](int v) { return v; }, false); }
double MaxOfDoubles(const DBLVector& values) { return Bound(values, [](double v) { return v; }, true); }
double MinOfDoubles(const DBLVector& values) { return Bound(values, [](double v) { return v; }, false); }
double XYVectorMaxX(const XYVector& points) { return Bound(points, [](const XY& p) { return p.x; }, true); }
double XYVectorMaxY(const XYVector& points) { return Bound(points, [](const XY& p) { return p.y; }, true); }
double XYVectorMinX(const XYVector& points) { return Bound(points, [](const XY& p) { return p.x; }, false); }
double XYVectorMinY(const XYVector& points) { return Bound(points, [](const XY& p) { return p.y; }, false); }

using FloatPair = std::pair<float, float>;
float FloatPairsMaxX(const FloatPairVector& points) { return Bound(points, [](const FloatPair& p) { return p.first; }, true); }
float FloatPairsMaxY(const FloatPairVector& points) { return Bound(points, [](const FloatPair& p) { return p.second; }, true); }
float FloatPairsMinX(const FloatPairVector& points) { return Bound(points, [](const FloatPair& p) { return p.first; }, false); }
float FloatPairsMinY(const FloatPairVector& points) { return Bound(points, [](const FloatPair& p) { return p.second; }, false); }

void ReversePairVector(INTINTVector& pairs) { std::reverse(pairs.begin(), pairs.end()); }
void ReversePairVector(FloatPairVector& pairs) { std::reverse(pairs.begin(), pairs.end()); }

XY PointDifference(XY a, XY b) { return XY{b.x - a.x, b.y - a.y}; }

XYVector MakeCirclePoints(double radius, int count)
{
  XYVector points;
  for (int i = 0; i < count; ++i)
  {
    // Each angle is computed from i, so rounding does not add up from point to point. The last
    // point lies one step before the full circle, and the first is not repeated.
    const double phi = 2.0 * 3.141592653589793 * i / count;
    points.push_back(XY{radius * std::cos(phi), radius * std::sin(phi)});
  }
  return points;
}

// ---- section values ----------------------------------------------------------------------------

void ComputeTorsionConstantWithFillets(const SqsRecord& s, TqsRecord& thinWalled, double r)
{
  // A section that fails the test keeps the It it came with.
  if (s.family != 0 || s.Ptyp != 0 || std::fabs(s.bo - s.bu) >= 1e-5 || std::fabs(s.to - s.tu) >= 1e-5)
    return;
  // Two flanges, the web, and the two fillet regions of web and flanges.
  const double D = ((s.ts / 4.0 + r) * s.ts + (s.to + r) * (s.to + r)) / (2.0 * r + s.to);
  const double alpha = (0.145 + 0.1 * r / s.to) * s.ts / s.to;
  // to and bo are divisors and must not be 0. The three terms are the flanges, shortened in effect
  // at their ends by the factor with 0.63, the web, and the two junctions of web and flange.
  thinWalled.It = 2.0 / 3.0 * s.bo * s.to * s.to * s.to * (1.0 - 0.63 * s.to / s.bo) +
                  1.0 / 3.0 * s.hs * s.ts * s.ts * s.ts + 2.0 * alpha * D * D * D * D;
}

double MasonryStrengthValueScaled(int nStandard, int nSeries, double dStrength, int nSel1, int nSel2,
                                  int nSel3, int nSel4)
{
  return MasonryStrengthValue(nStandard, nSeries, dStrength, nSel1, nSel2, nSel3, nSel4) * 2.67;
}

int FindLastPathSeparator(const CString& path)
{
  // ReverseFind gives -1 for a character that does not occur, so the maximum is the later
  // separator, or -1 without any: "mixed/folder\file.txt" has them at 5 and 12 and gives 12.
  return std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
}
