// Haskel: the connection layer: members, fastener groups, candidate sizes and load cases of a
// connection session, the design values shared by the designers of the connection kinds, the
// calculation entry and the call trace.
#include <haskel.h>

#include "Haskel_session.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace haskel {

namespace {

// Takes the input of a connection session through C entry points, keeps it in the session, and
// turns it into design values and a calculation. Setters store members, fastener groups, candidate
// sizes and load cases with little checking, so unusable values are refused later, when Kmod,
// DesignStrength, Kcr or a designer reads them. HASKEL_StartCalculation picks the designer by the
// session's kind, so the input has to be in place before it is called. Texts for the caller pass
// through Answer, which keeps them in the session. The call trace is state of the whole process,
// shared by the sessions and guarded by its own mutex.
std::mutex g_traceMutex;
bool g_traceOn = false;
std::string g_trace;
// Number of lines held in g_trace. It decides when AppendTrace trims, so it has to change together
// with the text.
std::size_t g_traceLines = 0;
constexpr std::size_t kMaxTraceLines = 200000;

// The pattern must hold exactly one conversion for an int. snprintf cuts the result at 159
// characters plus the terminator, so a long text is shortened and does not overrun the buffer.
std::string Format(const char* pattern, int n)
{
  char buf[160];
  std::snprintf(buf, sizeof buf, pattern, n);
  return buf;
}

// Kinds are compared exactly, case included. Any other text, "Stahl" among them, counts as not
// timber and has neither k_mod nor k_cr.
bool IsTimberKind(const std::string& kind)
{
  return kind == "NH" || kind == "LH" || kind == "BS" || kind == "FSH";
}

}  // namespace

// The answer is a snapshot: another thread may switch the trace right after the lock is released.
// AppendTrace therefore tests the switch again under its own lock.
bool TraceOn()
{
  std::lock_guard<std::mutex> lock(g_traceMutex);
  return g_traceOn;
}

void AppendTrace(const std::string& line)
{
  std::lock_guard<std::mutex> lock(g_traceMutex);
  if (!g_traceOn)
    return;
  // At 200000 lines the oldest 100000 are cut in one step, which leaves 100000 before the new line
  // is added. Cutting in bulk means the long string is not moved again for each further line.
  if (g_traceLines >= kMaxTraceLines)
  {
    // Keep the newer half.
    std::size_t pos = 0;
    for (std::size_t i = 0; i < kMaxTraceLines / 2 && pos != std::string::npos; ++i)
    {
      // Each round moves pos just behind the next line end, so the cut falls on the start of a
      // line and no half line stays at the front.
      pos = g_trace.find('\n', pos);
      if (pos != std::string::npos)
        ++pos;
    }
    // If the line ends run out before the half is reached, pos is npos and the whole text goes.
    g_trace.erase(0, pos == std::string::npos ? g_trace.size() : pos);
    g_traceLines -= kMaxTraceLines / 2;
  }
  g_trace += line;
  g_trace += '\n';
  ++g_traceLines;
}

// ---- design values ---------------------------------------------------------------------------

bool CheckCode(const Session& s, std::string& message)
{
  switch (s.code)
  {
  case 1:   // DIN 1052:2008, the same rules with its own material values
  case 2:   // EN 1995-1-1, with or without the German annex
    return true;
  case 0:
    message = "Funktion für DIN 1052:1988 nicht zugelassen";
    return false;
  case 3:
    message = "Funktion für SIA 265 nicht zugelassen";
    return false;
  default:
    message = Format("Bemessungsnorm %d unbekannt", s.code);
    return false;
  }
}

// Looks k_mod up by service class and load duration class. The result is set to 0 first, so a
// caller that ignores the return value gets a strength of 0 rather than a stale factor. The
// material plays no part beyond having to be timber.
bool Kmod(const Session& s, int member, int loadClass, double& kmod, std::string& message)
{
  kmod = 0.0;
  if (!CheckCode(s, message))
    return false;
  const Member* m = MemberAt(s, member);
  if (!m)
  {
    message = Format("Bauteil %d fehlt", member);
    return false;
  }
  if (!IsTimberKind(m->kind))
  {
    message = Format("Bauteil %d ist kein Holz: kein k_mod", member);
    return false;
  }
  // dampness counts from 0, so 0, 1 and 2 are service classes 1, 2 and 3, and the message adds 1.
  // HASKEL_SetDampness refuses negative values alone; a value above 2 is caught here.
  if (s.dampness < 0 || s.dampness > 2)
  {
    message = Format("Nutzungsklasse %d unbekannt", s.dampness + 1);
    return false;
  }
  // EN 1995-1-1 Table 3.1 (DIN 1052:2008 Tabelle F.1 alike) for solid timber, glued laminated
  // timber and LVL: permanent, long, medium, short, very short; service classes 1 and 2 share a
  // row. Class 5, short/very short of wind, is the mean of short and very short
  // (DIN EN 1995-1-1/NA, NCI to 3.1.3).
  static const double kRow12[5] = {0.60, 0.70, 0.80, 0.90, 1.10};
  static const double kRow3[5] = {0.50, 0.55, 0.65, 0.70, 0.90};
  // Dampness 0 with load class 3 gives 0.90; dampness 2 with load class 5 gives 0.5 · (0.70 +
  // 0.90) = 0.80.
  const double* row = s.dampness == 2 ? kRow3 : kRow12;
  if (loadClass >= 0 && loadClass <= 4)
    kmod = row[loadClass];
  else if (loadClass == 5)
    kmod = 0.5 * (row[3] + row[4]);
  else
  {
    message = Format("Klasse der Lasteinwirkungsdauer %d unbekannt", loadClass);
    return false;
  }
  return true;
}

// Finds one k_mod for a joint of two members. Steel paired with timber leaves the timber's factor;
// two timbers are combined by the geometric mean. Two steel members fall through to Kmod and are
// refused there, as is a missing member, so the message comes from Kmod.
bool JointKmod(const Session& s, int first, int second, int loadClass, double& kmod, std::string& message)
{
  kmod = 0.0;
  // A joint of steel and timber takes the timber's k_mod (the steel has none).
  const Member* a = MemberAt(s, first);
  const Member* b = MemberAt(s, second);
  // The comparison is true when exactly one of the two is steel. Both pointers are tested first,
  // because the kinds are read through them.
  if (a && b && (a->kind == "Stahl") != (b->kind == "Stahl"))
    return Kmod(s, a->kind == "Stahl" ? second : first, loadClass, kmod, message);
  double k1 = 0.0, k2 = 0.0;
  if (!Kmod(s, first, loadClass, k1, message) || !Kmod(s, second, loadClass, k2, message))
    return false;
  // EN 1995-1-1 2.3.2.1(2): a joint of two members with different time-dependent behaviour.
  kmod = std::sqrt(k1 * k2);
  return true;
}

// value is the index of the characteristic strength in the member's ssd list. Timber is reduced by
// k_mod and by the gamma_M in ssd[11], steel by kGammaM0 alone. fd stays 0 on each refusal.
bool DesignStrength(const Session& s, int member, int value, int loadClass, double& fd, std::string& message)
{
  fd = 0.0;
  if (!CheckCode(s, message))
    return false;
  const Member* m = MemberAt(s, member);
  if (!m || value < 0 || value > 9)
  {
    message = Format("Bauteil %d fehlt", member);
    return false;
  }
  // This test stands before the material branches, so a session of kind 0 gets no strength for
  // steel either.
  if (s.kind == 0)
  {
    // A fastener group alone holds the mean density in value 11, no gamma_M of its members.
    message = "Verbindungsart 0 hat keine Bemessungswerte der Bauteile";
    return false;
  }
  // Steel leaves before Kmod is asked, since Kmod would refuse it as not timber. Index 9 is the
  // one strength answered for steel.
  if (m->kind == "Stahl")
  {
    // EN 1993-1-1 6.1(1): f_y / gamma_M0.
    if (value != 9 || m->ssd[9] <= 0.0)
    {
      message = Format("Festigkeitswerte von Bauteil %d fehlen", member);
      return false;
    }
    fd = m->ssd[9] / kGammaM0;
    return true;
  }
  double kmod = 0.0;
  if (!Kmod(s, member, loadClass, kmod, message))
    return false;
  const double fk = m->ssd[value];
  const double gammaM = m->ssd[11];
  // Index 9 is the steel's f_y and is refused for timber. Requiring gammaM above 0 also protects
  // the division below.
  if (value == 9 || fk <= 0.0 || gammaM <= 0.0)
  {
    message = Format("Festigkeitswerte von Bauteil %d fehlen", member);
    return false;
  }
  // EN 1995-1-1 2.4.1 (2.14): X_d = k_mod X_k / gamma_M.
  fd = kmod * fk / gammaM;
  return true;
}

// Finds the crack factor for shear. The order of the cases matters: the session's switch wins over
// everything, then the kind FSH, then the German rule, and 0.67 is what remains.
bool Kcr(const Session& s, int member, double& kcr, std::string& message)
{
  kcr = 0.0;
  if (!CheckCode(s, message))
    return false;
  const Member* m = MemberAt(s, member);
  if (!m || !IsTimberKind(m->kind))
  {
    message = Format("Bauteil %d ist kein Holz: kein k_cr", member);
    return false;
  }
  // With the crack factor switched off the answer is 1.0 for each timber kind, before f_v,k is
  // looked at, so a missing f_v,k does no harm on this path.
  if (s.noKcr)
  {
    kcr = 1.0;
    return true;
  }
  // EN 1995-1-1 6.1.7(2): 0.67 for solid and glued laminated timber, 1.0 for the other
  // wood-based products (LVL after EN 14374).
  if (m->kind == "FSH")
  {
    kcr = 1.0;
    return true;
  }
  // DIN EN 1995-1-1/NA, NDP to 6.1.7(2), also DIN 1052:2008 10.2.9: k_cr = 2.0 / f_v,k for solid
  // timber and 2.5 / f_v,k for glued laminated timber, at most 1.
  if (s.code == 1 || (s.code == 2 && s.annex == 1))
  {
    // ssd[5] is f_v,k in N/mm². It divides below, so zero or a negative value is refused first.
    const double fvk = m->ssd[5];
    if (fvk <= 0.0)
    {
      message = Format("Festigkeitswerte von Bauteil %d fehlen", member);
      return false;
    }
    // NH with f_v,k 4.0 gives 2.0 / 4.0 = 0.5; BS with 3.5 gives 2.5 / 3.5 = 0.714. A small f_v,k
    // such as 1.6 would give 1.25 and is held at 1.
    kcr = std::min(1.0, (m->kind == "BS" ? 2.5 : 2.0) / fvk);
    return true;
  }
  kcr = 0.67;
  return true;
}

// Check for the designers before they use the diameter. Written as d > 0, it refuses zero,
// negative values and NaN alike.
bool RequireDiameter(const Group& g, std::string& message)
{
  if (g.d > 0.0)
    return true;
  message = "Durchmesser des Verbindungsmittels fehlt";
  return false;
}

namespace {

// The designer of a connection kind: designs every load case and keeps the results in the
// session, or answers false with the reason. The designers come with their kinds.
using Designer = bool (*)(Session&, std::string&);

// Maps the session's kind to its designer. nullptr means the kind has none, kind 0 for example,
// and the caller must test for it before calling. Kinds 81 to 84 share one designer. A new kind
// needs its branch here, or HASKEL_StartCalculation refuses it.
Designer FindDesigner(int kind)
{
  if (kind == 1)
    return &DesignHanger;
  if (kind == 2)
    return &DesignLapJoint;
  if (kind == 3)
    return &DesignDowelCircle;
  if (kind == 4)
    return &DesignSplicePlates;
  if (kind == 5)
    return &DesignSlottedPlates;
  if (kind == 9)
    return &DesignPress;
  if (kind == 6)
    return &DesignStepJoint;
  if (kind == 10)
    return &DesignGluedRods;
  if (kind == 110)
    return &DesignMemberConnection;
  if (kind == 12)
    return &DesignEndSupport;
  if (kind == 7)
    return &DesignTenon;
  if (kind >= 81 && kind <= 84)
    return &DesignRoofDetail;
  return nullptr;
}

// The answer of a getter with a message: the text stays with the session.
int Answer(Session& s, bool ok, const std::string& text, const char** message)
{
  s.message = ok ? std::string() : text;
  if (message)
    *message = s.message.c_str();
  return ok ? 1 : 0;
}

// Shorthand for a failed answer, so that an entry point can store the reason and return 0 in one
// statement.
int Refuse(Session& s, const std::string& text, const char** message)
{
  return Answer(s, false, text, message);
}

// Clears an output that the caller may leave out by passing null. The getters do this before they
// look the session up, so a failed call leaves zeros and not the caller's old values.
template <class T>
void Zero(T* p)
{
  if (p)
    *p = T();
}

// Points the caller at a literal that outlives every session, so the message is a readable string
// even if the function ends before Answer is reached.
void StartMessage(const char** message)
{
  if (message)
    *message = "";
}

// Answers null for a number out of range. The pointer leads into the vector, so adding or clearing
// candidates makes it invalid; use it at once and do not keep it.
Candidate* CandidateAt(Group& g, int candidate)
{
  return candidate >= 0 && candidate < static_cast<int>(g.candidates.size()) ? &g.candidates[candidate] : nullptr;
}

}  // namespace

}  // namespace haskel

using haskel::Candidate;
using haskel::Group;
using haskel::GroupAt;
using haskel::Member;
using haskel::MemberAt;
using haskel::Trace;

namespace {

// The setters of a group value shared by the plain and the indexed forms.
int SetDowel1988Of(int session, int group, int index, double value)
{
  HASKEL_WITH(session);
  Group* g = GroupAt(*s, group);
  if (!g || index < 0 || index > 4)
    return 0;
  g->dowel1988[index] = value;
  return 1;
}

int SetDowelSIAOf(int session, int group, int index, double value)
{
  HASKEL_WITH(session);
  Group* g = GroupAt(*s, group);
  if (!g || index < 0 || index > 3)
    return 0;
  g->dowelSIA[index] = value;
  return 1;
}

// Takes indices 0 to 6 of the group's own values. A candidate's list, set through
// SetCandidateValueOf, is separate and ends at index 4.
int SetFastenerValuesOf(int session, int group, int index, double value)
{
  HASKEL_WITH(session);
  Group* g = GroupAt(*s, group);
  if (!g || index < 0 || index > 6)
    return 0;
  g->fv[index] = value;
  return 1;
}

// Stores the values unchecked. A diameter of 0 is refused later by RequireDiameter, and negative
// counts are treated as 0 when HASKEL_GetGroupValues counts the fasteners.
int SetGroupOf(int session, int group, int type, double diameter, int countAlong, int countAcross, double hole,
               int grade)
{
  HASKEL_WITH(session);
  Group* g = GroupAt(*s, group);
  if (!g)
    return 0;
  g->type = type;
  g->d = diameter;
  g->nAlong = countAlong;
  g->nAcross = countAcross;
  g->hole = hole;
  g->grade = grade;
  return 1;
}

// abr and mode come as pointers because the indexed entry point has no such arguments. Null keeps
// what the group holds, so an indexed call on group 0 does not undo the abr and mode of an earlier
// plain call.
int SetDistancesOf(int session, int group, double aup, double arp, double aus, double ars, const double* abr,
                   const int* mode)
{
  HASKEL_WITH(session);
  Group* g = GroupAt(*s, group);
  if (!g)
    return 0;
  g->aup = aup;
  g->arp = arp;
  g->aus = aus;
  g->ars = ars;
  if (abr)
    g->abr = *abr;
  if (mode)
    g->mode = *mode;
  return 1;
}

int SetSpudedOf(int session, int group, int predrilled)
{
  HASKEL_WITH(session);
  Group* g = GroupAt(*s, group);
  if (!g)
    return 0;
  g->predrilled = predrilled;
  return 1;
}

// Drops the sizes together with their value lists. Numbers handed out before are void, and the
// next candidate added gets number 0 again.
int ResetCandidatesOf(int session, int group)
{
  HASKEL_WITH(session);
  Group* g = GroupAt(*s, group);
  if (!g)
    return 0;
  g->candidates.clear();
  return 1;
}

int AddCandidateOf(int session, int group, int* index, double d1, double d2, const char* size)
{
  // 0 is also the number of the first candidate, so the caller must use the return value, not the
  // index, to tell failure from success.
  if (index)
    *index = 0;
  HASKEL_WITH(session);
  Group* g = GroupAt(*s, group);
  if (!g)
    return 0;
  Candidate c;
  c.d1 = d1;
  c.d2 = d2;
  c.size = size ? size : "";
  // A candidate is one size: the same one again (the plain and the indexed form of group 0)
  // answers the number it has.
  for (std::size_t i = 0; i < g->candidates.size(); ++i)
  {
    const Candidate& o = g->candidates[i];
    // Diameters are compared exactly, without a tolerance, and the size text must match too. A
    // repeated size keeps the values already set for it: adding the same size twice to an empty
    // list answers 0 both times and leaves one entry.
    if (o.d1 == c.d1 && o.d2 == c.d2 && o.size == c.size)
    {
      if (index)
        *index = static_cast<int>(i);
      return 1;
    }
  }
  g->candidates.push_back(c);
  if (index)
    *index = static_cast<int>(g->candidates.size()) - 1;
  return 1;
}

// Which of a candidate's value lists: 0 the fastener values, 1 DIN 1052:1988, 2 SIA 265.
int SetCandidateValueOf(int session, int group, int candidate, int list, int index, double value)
{
  HASKEL_WITH(session);
  Group* g = GroupAt(*s, group);
  Candidate* c = g ? haskel::CandidateAt(*g, candidate) : nullptr;
  // Lengths of the three lists in the order of list. They must match the arrays in Candidate,
  // since the index check below relies on them.
  static const int kCount[3] = {5, 5, 4};
  if (!c || index < 0 || index >= kCount[list])
    return 0;
  double* values[3] = {c->values, c->values1988, c->valuesSIA};
  values[list][index] = value;
  return 1;
}

}  // namespace

extern "C" {

// ---- members -------------------------------------------------------------------------------------

int HASKEL_SetBeam(int session, int member, double thickness, double height, const char* kind, double angle)
{
  Trace("HASKEL_SetBeam", session, member, thickness, height, kind, angle);
  HASKEL_WITH(session);
  Member* m = MemberAt(*s, member);
  if (!m)
    return 0;
  m->t = thickness;
  m->h = height;
  m->kind = kind ? kind : "";
  m->angle = angle;
  return 1;
}

// Of the twelve values, the code here reads 5 as f_v,k, 9 as f_y of steel, 11 as gamma_M, and the
// one asked for by DesignStrength. They are not checked here; zero or negative strengths are
// refused when they are read.
int HASKEL_SetBeamSSD(int session, int member, int index, double value)
{
  Trace("HASKEL_SetBeamSSD", session, member, index, value);
  HASKEL_WITH(session);
  Member* m = MemberAt(*s, member);
  if (!m || index < 0 || index > 11)
    return 0;
  m->ssd[index] = value;
  return 1;
}

int HASKEL_SetBeam1988(int session, int member, int index, double value)
{
  Trace("HASKEL_SetBeam1988", session, member, index, value);
  HASKEL_WITH(session);
  Member* m = MemberAt(*s, member);
  if (!m || index < 0 || index > 5)
    return 0;
  m->b1988[index] = value;
  return 1;
}

int HASKEL_SetBeamProfileGeometry(int session, int member, double web, double topFlange, double bottomFlange,
                                  double radius1, double radius2)
{
  Trace("HASKEL_SetBeamProfileGeometry", session, member, web, topFlange, bottomFlange, radius1, radius2);
  HASKEL_WITH(session);
  Member* m = MemberAt(*s, member);
  if (!m)
    return 0;
  // The order in this array is the layout of Member::profile. All five values are replaced
  // together.
  const double v[5] = {web, topFlange, bottomFlange, radius1, radius2};
  std::copy(v, v + 5, m->profile);
  return 1;
}

// ---- fastener groups -----------------------------------------------------------------------------

int HASKEL_SetDowel1988(int session, int index, double value)
{
  Trace("HASKEL_SetDowel1988", session, index, value);
  return SetDowel1988Of(session, 0, index, value);
}

int HASKEL_SetDowel1988WithIndex(int session, int group, int index, double value)
{
  Trace("HASKEL_SetDowel1988WithIndex", session, group, index, value);
  return SetDowel1988Of(session, group, index, value);
}

int HASKEL_SetDowelSIA(int session, int index, double value)
{
  Trace("HASKEL_SetDowelSIA", session, index, value);
  return SetDowelSIAOf(session, 0, index, value);
}

int HASKEL_SetDowelSIAWithIndex(int session, int group, int index, double value)
{
  Trace("HASKEL_SetDowelSIAWithIndex", session, group, index, value);
  return SetDowelSIAOf(session, group, index, value);
}

int HASKEL_SetFastenerValues(int session, int index, double value)
{
  Trace("HASKEL_SetFastenerValues", session, index, value);
  return SetFastenerValuesOf(session, 0, index, value);
}

int HASKEL_SetFastenerValuesWithIndex(int session, int group, int index, double value)
{
  Trace("HASKEL_SetFastenerValuesWithIndex", session, group, index, value);
  return SetFastenerValuesOf(session, group, index, value);
}

// The washer belongs to the session and not to a fastener group, so there is no indexed form and
// one setting holds for the whole session.
int HASKEL_SetWasher(int session, int ownWasher, double diameter, double thickness)
{
  Trace("HASKEL_SetWasher", session, ownWasher, diameter, thickness);
  HASKEL_WITH(session);
  s->washer = ownWasher;
  s->washerD = diameter;
  s->washerT = thickness;
  return 1;
}

int HASKEL_SetGroup(int session, int type, double diameter, int countAlong, int countAcross, double hole, int grade)
{
  Trace("HASKEL_SetGroup", session, type, diameter, countAlong, countAcross, hole, grade);
  return SetGroupOf(session, 0, type, diameter, countAlong, countAcross, hole, grade);
}

int HASKEL_SetGroupWithIndex(int session, int group, int type, double diameter, int countAlong, int countAcross,
                             double hole, int grade)
{
  Trace("HASKEL_SetGroupWithIndex", session, group, type, diameter, countAlong, countAcross, hole, grade);
  return SetGroupOf(session, group, type, diameter, countAlong, countAcross, hole, grade);
}

int HASKEL_SetFastenerDistances(int session, double aup, double arp, double aus, double ars, double abr, int mode)
{
  Trace("HASKEL_SetFastenerDistances", session, aup, arp, aus, ars, abr, mode);
  return SetDistancesOf(session, 0, aup, arp, aus, ars, &abr, &mode);
}

int HASKEL_SetFastenerDistancesWithIndex(int session, int group, double aup, double arp, double aus, double ars)
{
  Trace("HASKEL_SetFastenerDistancesWithIndex", session, group, aup, arp, aus, ars);
  return SetDistancesOf(session, group, aup, arp, aus, ars, nullptr, nullptr);
}

// One character per fastener, '0' marking an inactive one. HASKEL_GetGroupValues counts any other
// character as active, and also the fasteners beyond the end of the text.
int HASKEL_SetFastenerLayout(int session, int group, const char* flags)
{
  Trace("HASKEL_SetFastenerLayout", session, group, flags);
  HASKEL_WITH(session);
  Group* g = GroupAt(*s, group);
  if (!g)
    return 0;
  g->activeFlags = flags ? flags : "";
  return 1;
}

int HASKEL_SetSpuded(int session, int predrilled)
{
  Trace("HASKEL_SetSpuded", session, predrilled);
  return SetSpudedOf(session, 0, predrilled);
}

int HASKEL_SetSpudedWithIndex(int session, int group, int predrilled)
{
  Trace("HASKEL_SetSpudedWithIndex", session, group, predrilled);
  return SetSpudedOf(session, group, predrilled);
}

// ---- candidates of a diameter design ----------------------------------------------------------

int HASKEL_ResetDiameterToDesign(int session)
{
  Trace("HASKEL_ResetDiameterToDesign", session);
  return ResetCandidatesOf(session, 0);
}

int HASKEL_ResetDiameterToDesignWithIndex(int session, int group)
{
  Trace("HASKEL_ResetDiameterToDesignWithIndex", session, group);
  return ResetCandidatesOf(session, group);
}

// The trace line leaves out index, which is an output and holds nothing of interest yet.
int HASKEL_AddDiameterToDesign(int session, int* index, double d1, double d2, const char* size)
{
  Trace("HASKEL_AddDiameterToDesign", session, d1, d2, size);
  return AddCandidateOf(session, 0, index, d1, d2, size);
}

int HASKEL_AddDiameterToDesignWithIndex(int session, int group, int* index, double d1, double d2, const char* size)
{
  Trace("HASKEL_AddDiameterToDesignWithIndex", session, group, d1, d2, size);
  return AddCandidateOf(session, group, index, d1, d2, size);
}

int HASKEL_SetDiameterToDesignValues(int session, int candidate, int index, double value)
{
  Trace("HASKEL_SetDiameterToDesignValues", session, candidate, index, value);
  return SetCandidateValueOf(session, 0, candidate, 0, index, value);
}

int HASKEL_SetDiameterToDesignValuesWithIndex(int session, int group, int candidate, int index, double value)
{
  Trace("HASKEL_SetDiameterToDesignValuesWithIndex", session, group, candidate, index, value);
  return SetCandidateValueOf(session, group, candidate, 0, index, value);
}

int HASKEL_SetDiameterToDesignValues1988(int session, int candidate, int index, double value)
{
  Trace("HASKEL_SetDiameterToDesignValues1988", session, candidate, index, value);
  return SetCandidateValueOf(session, 0, candidate, 1, index, value);
}

int HASKEL_SetDiameterToDesignValues1988WithIndex(int session, int group, int candidate, int index, double value)
{
  Trace("HASKEL_SetDiameterToDesignValues1988WithIndex", session, group, candidate, index, value);
  return SetCandidateValueOf(session, group, candidate, 1, index, value);
}

int HASKEL_SetDiameterToDesignValuesSIA(int session, int candidate, int index, double value)
{
  Trace("HASKEL_SetDiameterToDesignValuesSIA", session, candidate, index, value);
  return SetCandidateValueOf(session, 0, candidate, 2, index, value);
}

int HASKEL_SetDiameterToDesignValuesSIAWithIndex(int session, int group, int candidate, int index, double value)
{
  Trace("HASKEL_SetDiameterToDesignValuesSIAWithIndex", session, group, candidate, index, value);
  return SetCandidateValueOf(session, group, candidate, 2, index, value);
}

// ---- service class, crack factor, share of permanent loads --------------------------------------

int HASKEL_SetDampness(int session, int serviceClass)
{
  Trace("HASKEL_SetDampness", session, serviceClass);
  HASKEL_WITH(session);
  if (serviceClass < 0)
    return 0;
  s->dampness = serviceClass;
  return 1;
}

// The flag works in the negative: a value other than 0 switches the crack factor off, and Kcr then
// answers 1.0. With 0 the factor is worked out from material and code.
int HASKEL_SetKCR(int session, int noCrackFactor)
{
  Trace("HASKEL_SetKCR", session, noCrackFactor);
  HASKEL_WITH(session);
  s->noKcr = noCrackFactor ? 1 : 0;
  return 1;
}

int HASKEL_SetPartofGforNAF(int session, double share)
{
  Trace("HASKEL_SetPartofGforNAF", session, share);
  HASKEL_WITH(session);
  s->partG = share;
  return 1;
}

// ---- loads ---------------------------------------------------------------------------------------

int HASKEL_DeleteAllLoads(int session)
{
  Trace("HASKEL_DeleteAllLoads", session);
  HASKEL_WITH(session);
  s->loads.clear();
  return 1;
}

// Appends a load case, so calling again adds another and does not replace the last. The load class
// is not checked here; Kmod refuses one outside 0 to 5. The remaining two of the five values keep
// the defaults of LoadCase.
int HASKEL_SetLoadcase2(int session, double N, double Q, double M, int loadClass)
{
  Trace("HASKEL_SetLoadcase2", session, N, Q, M, loadClass);
  HASKEL_WITH(session);
  haskel::LoadCase lc;
  lc.values[0] = N;
  lc.values[1] = Q;
  lc.values[2] = M;
  lc.loadClass = loadClass;
  s->loads.push_back(lc);
  return 1;
}

// Appends to the same list as HASKEL_SetLoadcase2 and shares its numbering. The first three values
// take the places of N, Q and M there, and HASKEL_GetLoadcase reads back these three alone.
int HASKEL_SetLoadcase(int session, double v1, double v2, double v3, double v4, double v5, int loadClass)
{
  Trace("HASKEL_SetLoadcase", session, v1, v2, v3, v4, v5, loadClass);
  HASKEL_WITH(session);
  haskel::LoadCase lc;
  const double v[5] = {v1, v2, v3, v4, v5};
  std::copy(v, v + 5, lc.values);
  lc.loadClass = loadClass;
  s->loads.push_back(lc);
  return 1;
}

// ---- calculation -----------------------------------------------------------------------------------

int HASKEL_StartCalculation(int session, const char** message)
{
  Trace("HASKEL_StartCalculation", session);
  // Set before the session is looked up, so that the caller has a reason if the function ends
  // there. Later answers overwrite it.
  if (message)
    *message = "Sitzung ist nicht geöffnet";
  HASKEL_WITH(session);
  std::string text;
  if (!haskel::CheckCode(*s, text))
    return haskel::Refuse(*s, text, message);
  const haskel::Designer design = haskel::FindDesigner(s->kind);
  if (!design)
    return haskel::Refuse(*s, haskel::Format("Verbindungsart %d wird nicht bemessen", s->kind), message);
  const bool ok = design(*s, text);
  return haskel::Answer(*s, ok, text, message);
}

// ---- answers -----------------------------------------------------------------------------------------

int HASKEL_GetKmod(int session, int loadClass, int member, int secondMember, double* kmod, const char** message)
{
  Trace("HASKEL_GetKmod", session, loadClass, member, secondMember);
  haskel::Zero(kmod);
  haskel::StartMessage(message);
  HASKEL_WITH(session);
  double k = 0.0;
  std::string text;
  const bool ok = secondMember >= 0 ? haskel::JointKmod(*s, member, secondMember, loadClass, k, text)
                                    : haskel::Kmod(*s, member, loadClass, k, text);
  if (kmod)
    *kmod = k;
  return haskel::Answer(*s, ok, text, message);
}

int HASKEL_GetDesignStrength(int session, int loadClass, int member, int value, double* design,
                             const char** message)
{
  Trace("HASKEL_GetDesignStrength", session, loadClass, member, value);
  haskel::Zero(design);
  haskel::StartMessage(message);
  HASKEL_WITH(session);
  double fd = 0.0;
  std::string text;
  const bool ok = haskel::DesignStrength(*s, member, value, loadClass, fd, text);
  if (design)
    *design = fd;
  return haskel::Answer(*s, ok, text, message);
}

int HASKEL_GetKcr(int session, int member, double* kcr, const char** message)
{
  Trace("HASKEL_GetKcr", session, member);
  haskel::Zero(kcr);
  haskel::StartMessage(message);
  HASKEL_WITH(session);
  double k = 0.0;
  std::string text;
  const bool ok = haskel::Kcr(*s, member, k, text);
  if (kcr)
    *kcr = k;
  return haskel::Answer(*s, ok, text, message);
}

int HASKEL_GetLoadcaseCount(int session, int* count)
{
  Trace("HASKEL_GetLoadcaseCount", session);
  haskel::Zero(count);
  HASKEL_WITH(session);
  if (count)
    *count = static_cast<int>(s->loads.size());
  return 1;
}

int HASKEL_GetLoadcase(int session, int loadcase, double* N, double* Q, double* M, int* loadClass,
                       const char** message)
{
  Trace("HASKEL_GetLoadcase", session, loadcase);
  for (double* p : {N, Q, M})
    haskel::Zero(p);
  haskel::Zero(loadClass);
  haskel::StartMessage(message);
  HASKEL_WITH(session);
  // Load cases count from 1, in the order they were set, hence the subtraction below. Number 0 is
  // refused here.
  if (loadcase < 1 || loadcase > static_cast<int>(s->loads.size()))
    return haskel::Refuse(*s, haskel::Format("Lastfall %d fehlt", loadcase), message);
  const haskel::LoadCase& lc = s->loads[loadcase - 1];
  if (N)
    *N = lc.values[0];
  if (Q)
    *Q = lc.values[1];
  if (M)
    *M = lc.values[2];
  if (loadClass)
    *loadClass = lc.loadClass;
  return haskel::Answer(*s, true, "", message);
}

int HASKEL_GetGroupValues(int session, int group, int* type, double* diameter, int* countAlong, int* countAcross,
                          int* active, int* candidates, const char** message)
{
  Trace("HASKEL_GetGroupValues", session, group);
  for (int* p : {type, countAlong, countAcross, active, candidates})
    haskel::Zero(p);
  haskel::Zero(diameter);
  haskel::StartMessage(message);
  HASKEL_WITH(session);
  const Group* g = GroupAt(*s, group);
  if (!g)
    return haskel::Refuse(*s, haskel::Format("Verbindungsmittelgruppe %d fehlt", group), message);
  // Each count is clamped before multiplying: -2 and -3 would otherwise give 6 fasteners. The
  // counts handed back are the stored ones, not the clamped ones.
  const int n = std::max(0, g->nAlong) * std::max(0, g->nAcross);
  int inactive = 0;
  // The loop stops at the shorter of group and flags, so surplus flags do not count. For 2 by 3
  // fasteners with the flags "1011", one is inactive and 5 are active.
  for (int i = 0; i < n && i < static_cast<int>(g->activeFlags.size()); ++i)
    if (g->activeFlags[i] == '0')
      ++inactive;
  if (type)
    *type = g->type;
  if (diameter)
    *diameter = g->d;
  if (countAlong)
    *countAlong = g->nAlong;
  if (countAcross)
    *countAcross = g->nAcross;
  if (active)
    *active = n - inactive;
  if (candidates)
    *candidates = static_cast<int>(g->candidates.size());
  return haskel::Answer(*s, true, "", message);
}

// ---- call trace ----------------------------------------------------------------------------------------

void HASKEL_SetTrace(int on)
{
  std::lock_guard<std::mutex> lock(haskel::g_traceMutex);
  haskel::g_traceOn = on != 0;
}

// Returns the full length without the terminator, whatever was copied. A call with a null buffer
// therefore asks for the size; the buffer then needs one byte more. The trace may grow between the
// two calls, so test the second result as well.
int HASKEL_GetTrace(char* buffer, int size)
{
  std::lock_guard<std::mutex> lock(haskel::g_traceMutex);
  const int length = static_cast<int>(haskel::g_trace.size());
  if (buffer && size > 0)
  {
    // One byte is kept for the terminator. With 10 characters of trace and size 5, the first 4 are
    // copied and 10 is returned; a result of size or more means the text was cut.
    const int n = std::min(length, size - 1);
    std::memcpy(buffer, haskel::g_trace.data(), static_cast<std::size_t>(n));
    buffer[n] = '\0';
  }
  return length;
}

// Empties the text and the line count under one lock, since a count left standing would make
// AppendTrace trim too early. The on/off switch stays as it is.
void HASKEL_ClearTrace(void)
{
  std::lock_guard<std::mutex> lock(haskel::g_traceMutex);
  haskel::g_trace.clear();
  haskel::g_traceLines = 0;
}

}  // extern "C"
