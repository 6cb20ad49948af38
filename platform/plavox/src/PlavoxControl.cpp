// Arguments, trace and dispatch common to both graphics controls.
#include "PlavoxControl.h"

#include "winapi_layer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace
{
// Six significant digits keep trace lines short: 1234567 is written as 1.23457e+06. The stored
// argument keeps its full value.
std::string Number(double v)
{
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}
} // namespace

// The value is kept in both number fields, so GetLong and GetDouble both work on it.
PlavoxArgs& PlavoxArgs::Long(long v)
{
  PlavoxArg a;
  a.kind = PlavoxArg::kLong;
  a.l = v;
  a.d = static_cast<double>(v);
  m_args.push_back(std::move(a));
  return *this;
}

PlavoxArgs& PlavoxArgs::Double(double v)
{
  PlavoxArg a;
  a.kind = PlavoxArg::kDouble;
  a.d = v;
  // Converting a double outside the range of long is undefined, and long may have only 32 bits, so
  // NaN, infinities and magnitudes from 2e9 up give 0 here. Others lose their fraction: 2.9 gives
  // 2. GetDouble still returns the value as passed.
  a.l = std::isfinite(v) && std::fabs(v) < 2e9 ? static_cast<long>(v) : 0;
  m_args.push_back(std::move(a));
  return *this;
}

PlavoxArgs& PlavoxArgs::Text(const char* v)
{
  PlavoxArg a;
  a.kind = PlavoxArg::kText;
  a.text = v ? v : "";
  m_args.push_back(std::move(a));
  return *this;
}

PlavoxArgs& PlavoxArgs::Doubles(const double* v, std::size_t count)
{
  PlavoxArg a;
  a.kind = PlavoxArg::kValues;
  // A null pointer gives an empty list, whatever count says; otherwise v must hold count values.
  // They are copied, so the caller's array may go afterwards.
  if (v)
    a.values.assign(v, v + count);
  m_args.push_back(std::move(a));
  return *this;
}

PlavoxArgs& PlavoxArgs::Floats(const float* v, std::size_t count)
{
  PlavoxArg a;
  a.kind = PlavoxArg::kValues;
  if (v)
    for (std::size_t i = 0; i < count; ++i)
      a.values.push_back(static_cast<double>(v[i]));
  m_args.push_back(std::move(a));
  return *this;
}

// Only the pointer is kept, so its target must outlive the use of these arguments.
PlavoxArgs& PlavoxArgs::OutDouble(double* v)
{
  PlavoxArg a;
  a.kind = PlavoxArg::kOutDouble;
  a.outDouble = v;
  m_args.push_back(std::move(a));
  return *this;
}

PlavoxArgs& PlavoxArgs::OutFloats(float* v)
{
  PlavoxArg a;
  a.kind = PlavoxArg::kOutFloats;
  a.outFloats = v;
  m_args.push_back(std::move(a));
  return *this;
}

long PlavoxArgs::GetLong(std::size_t i) const
{
  return i < m_args.size() ? m_args[i].l : 0;
}

double PlavoxArgs::GetDouble(std::size_t i) const
{
  return i < m_args.size() ? m_args[i].d : 0.0;
}

std::string PlavoxArgs::GetText(std::size_t i) const
{
  return i < m_args.size() ? m_args[i].text : std::string();
}

// The reference points into the argument list, and adding another argument may invalidate it. The
// static empty list gives an index past the end something lasting to refer to.
const std::vector<double>& PlavoxArgs::GetValues(std::size_t i) const
{
  static const std::vector<double> none;
  return i < m_args.size() ? m_args[i].values : none;
}

// Arguments are parted by blanks, lists stand in brackets and output pointers show as a bare &,
// since an address would differ from run to run. A long 1, the text A and the values 0.5 and 2
// give 1 "A" [0.5,2].
std::string PlavoxArgs::Format() const
{
  std::string out;
  for (const PlavoxArg& a : m_args)
  {
    if (!out.empty())
      out += ' ';
    switch (a.kind)
    {
    case PlavoxArg::kLong: out += std::to_string(a.l); break;
    case PlavoxArg::kDouble: out += Number(a.d); break;
    case PlavoxArg::kText: out += '"' + a.text + '"'; break;
    case PlavoxArg::kValues:
    {
      out += '[';
      for (std::size_t i = 0; i < a.values.size(); ++i)
        out += (i ? "," : "") + Number(a.values[i]);
      out += ']';
      break;
    }
    case PlavoxArg::kOutDouble:
    case PlavoxArg::kOutFloats: out += '&'; break;
    }
  }
  return out;
}

// The order is trace, sink, dispatch: the sink finds the call's line already in the trace, and
// sees the arguments before Dispatch acts on them.
double CPlavoxModel::Invoke(long dispid, const PlavoxArgs& args)
{
  std::string line = DispatchName(dispid);
  line += '(' + std::to_string(dispid) + ')';
  const std::string formatted = args.Format();
  if (!formatted.empty())
    line += ' ' + formatted;
  // A control that lives long (a preview redrawn for hours) keeps only its recent calls.
  constexpr std::size_t kTraceLimit = 200000;
  // Dropping the older half at once, 100000 lines, spares moving the whole vector on every later
  // call. Positions in the trace shift when this happens.
  if (m_trace.size() >= kTraceLimit)
    m_trace.erase(m_trace.begin(), m_trace.begin() + kTraceLimit / 2);
  m_trace.push_back(std::move(line));
  if (m_sink)
    m_sink(dispid, args);
  return Dispatch(dispid, args);
}

void CPlavoxModel::SetClientSize(int width, int height)
{
  m_client.cx = width > 0 ? width : 0;
  m_client.cy = height > 0 ? height : 0;
}

// Stops at the first bad value, so a call logs one message however many of its coordinates are NaN
// or infinite.
bool CPlavoxModel::AllFinite(const char* source, long dispid, const std::vector<double>& values) const
{
  for (double v : values)
    if (!std::isfinite(v))
    {
      const std::string text = std::string(DispatchName(dispid)) + "(" + std::to_string(dispid) +
                               "): a coordinate is not finite; the primitive is not drawn";
      WriteMessageLogDiagnostic(source, text.c_str());
      return false;
    }
  return true;
}

// Expands the label by hand and never passes it to printf as a format. With a length of 12.34,
// "L=%.1f" gives "L=12.3", and an empty label gives "12.34". A label with another conversion, or
// with more than one, comes back unchanged.
std::string PlavoxDimensionLabel(const std::string& text, double length)
{
  auto number = [length](int precision) {
    // Precision is capped so that a damaged label cannot ask for an endless number.
    precision = std::min(precision, 12);
    // The first call only measures, as a large length can need hundreds of digits. The second
    // writes its terminator onto the string's own.
    const int n = std::snprintf(nullptr, 0, "%.*f", precision, length);
    std::string out(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    if (n > 0)
      std::snprintf(out.data(), out.size() + 1, "%.*f", precision, length);
    return out;
  };
  if (text.empty())
    return number(2);
  std::string out;
  int conversions = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
  {
    if (text[i] != '%')
    {
      out += text[i];
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '%')
    {
      out += '%';
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    // printf's default when no precision is given; a point without digits means 0.
    int precision = 6;
    if (j < text.size() && text[j] == '.')
    {
      precision = 0;
      for (++j; j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])); ++j)
        precision = std::min(precision * 10 + (text[j] - '0'), 1000);
    }
    if (j < text.size() && text[j] == 'l')
      ++j;
    if (j >= text.size() || text[j] != 'f' || ++conversions > 1)
      return text;
    out += number(precision);
    // Leaves i on the f, which the loop's increment then passes.
    i = j;
  }
  return conversions == 1 ? out : text;
}
