// The session table of the design library shared by its layers: one session per connection with
// its members, fastener groups, candidate sizes and load cases, the call trace, and the design
// values every designer of a connection kind uses.
#pragma once

#include <haskel.h>

#include "Haskel_hanger.h"
#include "Haskel_joints.h"
#include "Haskel_lapjoint.h"
#include "Haskel_circle.h"
#include "Haskel_plates.h"
#include "Haskel_press.h"
#include "Haskel_roof.h"
#include "Haskel_stepjoint.h"
#include "Haskel_glued.h"
#include "Haskel_member.h"
#include "Haskel_beamsupport.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace haskel {

constexpr int kMembers = 12;    // library member indices 0 to 11
constexpr int kGroups = 3;      // fastener groups 0 to 2

// The decisive cases of several utilisations, each the first case of its largest value (the first
// case when all are 0), and the governing case: the first of the largest utilisation of all.
template <int N>
class DecisiveCases
{
public:
  explicit DecisiveCases(int (&decisive)[N]) : m_decisive(decisive) { std::fill(m_best, m_best + N, -1.0); }
  // Takes case nCase (from 1) with its utilisations; true when it governs so far.
  bool Take(int nCase, const double (&u)[N])
  {
    for (int k = 0; k < N; ++k)
      if (u[k] > m_best[k])
      {
        m_best[k] = u[k];
        m_decisive[k] = nCase;
      }
    const double m = *std::max_element(u, u + N);
    if (!(m > m_worst))
      return false;
    m_worst = m;
    return true;
  }

private:
  int (&m_decisive)[N];
  double m_best[N];
  double m_worst = -1.0;
};

struct Member
{
  double t = 0.0;       // cm
  double h = 0.0;       // cm
  std::string kind = "NH";
  double angle = 0.0;   // rad
  // Kind 0: 0 fmk, 1 ft0k, 2 ft90k, 3 fc0k, 4 fc90k, 5 fvk, 6 E0, 7 rho_k, 8 fvk, 9 fyk, 10 factor,
  // 11 rho_mean. Other kinds: the same up to 7, 8 the rolling-shear value "ZulScher", 9 f_y of a
  // steel member, 10 1.0, 11 gamma_M of the member's material.
  double ssd[12] = {};
  double b1988[6] = {};
  double profile[5] = {};   // web, top and bottom flange thickness, two corner radii (mm)
};

// One candidate of a diameter design.
struct Candidate
{
  double d1 = 0.0, d2 = 0.0;   // mm
  std::string size;
  double values[5] = {};
  double values1988[5] = {};
  double valuesSIA[4] = {};
};

struct Group
{
  int type = HASKEL_FITTED_BOLT;
  double d = 0.0;       // mm
  int nAlong = 2, nAcross = 2;
  double hole = 0.0;    // second diameter
  int grade = 0;
  double fv[7] = {};
  double aup = 0, arp = 0, aus = 0, ars = 0, abr = 0;   // cm
  int mode = 8;
  int predrilled = 0;
  int washer = 0;
  double washerD = 0.0, washerT = 0.0;
  double dowel1988[5] = {};
  double dowelSIA[4] = {};
  std::string activeFlags;          // "1"/"0" per position, row by row; the rest active
  std::vector<Candidate> candidates;
};

struct LoadCase
{
  // N, Q, M (kN, kNm) and the further values of the kind (the ridge over a purlin: N, Q, Ahl,
  // Avl, Nr, Qr, Ahr, Avr)
  double values[8] = {};
  int loadClass = 0;       // 0 permanent … 4 very short, 5 short/very short (wind)
  // the foot purlin: values 3 and 4 hold the support's reaction A_v, A_h (else it follows from
  // N and Q at the support)
  bool reaction = false;
};

// A session: group 0 is the session itself, so the fastener-group layer reads its fields plainly.
struct Session : Group
{
  int kind = 0;
  int code = 1;
  int annex = 0;
  int system = 10;
  int flag = 0;
  int layout = 0;
  double radius = 0.0;
  Member m[kMembers];      // kind 0: m[1] the first member, m[0] the second
  Group more[kGroups - 1];
  int dampness = 0;        // service class index 0 to 2
  int noKcr = 0;
  double partG = 0.0;
  double Fx = 0, Fy = 0, M = 0;
  double nefAlong = 0, nefAcross = 0;
  // The last net section answered: area, deducted area (cm²) and holes in the decisive section.
  double netArea = 0, netDeducted = 0;
  int netHoles = 0;
  std::vector<LoadCase> loads;
  std::string message;     // the text of the last answer with a message
  RoofDetail roof;         // kinds 81 to 84
  HangerDetail hanger;     // kind 1
  JointDetail joint;       // kinds 2 to 5: the group results and the notch reinforcement
  SheetDetail sheet;       // kind 2
  CircleDetail circle;     // kind 3
  PlateJointDetail plates; // kinds 4 and 5
  PressDetail press;       // kind 9
  NotchDetail notch;       // kind 6
  GluedDetail glued;       // kind 10
  ConnectDetail connect;   // kind 110
  SupportDetail support;   // kind 12
  TenonDetail tenon;       // kind 7
};

extern std::mutex g_mutex;
extern std::map<int, Session> g_sessions;

Session* Find(int h);
// The member of a library index: kind 0 maps every index but 0 to the first member; the other
// kinds address 0 to 11. Null outside.
Member* MemberAt(Session& s, int member);
const Member* MemberAt(const Session& s, int member);
// Fastener group 0 to 2 (kind 0 has group 0 only); null outside.
Group* GroupAt(Session& s, int group);

// The session of an exported setter under the table's lock; an unknown handle answers 0.
#define HASKEL_WITH(session)                       \
  std::lock_guard<std::mutex> lock(haskel::g_mutex); \
  haskel::Session* s = haskel::Find(session);      \
  if (!s)                                          \
    return 0;

// ---- answers ------------------------------------------------------------------------------------

template <class... T>
void ZeroAll(T*... p)
{
  ((p ? void(*p = T()) : void()), ...);
}

template <class T>
void Put(T* p, T v)
{
  if (p)
    *p = v;
}

// The outputs of a list set to 0, or to the values from v on in order.
inline void ZeroOut(std::initializer_list<double*> out)
{
  for (double* p : out)
    Put(p, 0.0);
}
inline void PutAll(const double* v, std::initializer_list<double*> out)
{
  for (double* p : out)
    Put(p, *v++);
}

// A getter of load case 0 … n of a calculated session of one kind: under the table's lock,
// fill(session) when state(session, count of cases) tells it calculated and the case exists,
// else 0 with the reason in *message; fill may refuse by setting the session's message. With
// lastKind above kind, the kinds kind … lastKind.
template <class State, class Fill>
int KindCaseGet(int session, int kind, int loadcase, const char** message, State state, Fill fill,
                int lastKind = 0)
{
  if (message)
    *message = "Sitzung ist nicht geöffnet";
  std::lock_guard<std::mutex> lock(g_mutex);
  Session* s = Find(session);
  if (!s)
    return 0;
  std::size_t count = 0;
  if (s->kind < kind || s->kind > std::max(kind, lastKind) || !state(*s, count))
    s->message = "Die Verbindung ist nicht berechnet";
  else if (loadcase < 0 || static_cast<std::size_t>(loadcase) >= count)
    s->message = "Lastfall ist nicht vorhanden";
  else
  {
    s->message.clear();
    fill(*s);
  }
  if (message)
    *message = s->message.c_str();
  return s->message.empty() ? 1 : 0;
}

// ---- call trace --------------------------------------------------------------------------------

bool TraceOn();
void AppendTrace(const std::string& line);

inline void TraceArg(std::ostringstream& o, const char* text)
{
  o << " \"" << (text ? text : "") << '"';
}
template <class T>
void TraceArg(std::ostringstream& o, T value)
{
  static_assert(std::is_arithmetic_v<T>, "only numbers and texts are traced");
  char buf[32];
  std::snprintf(buf, sizeof buf, " %g", static_cast<double>(value));
  o << buf;
}

// One line: the name, the handle and the arguments ("%g", texts quoted); pointers to outputs
// are not passed here.
template <class... A>
void Trace(const char* name, int session, A... args)
{
  if (!TraceOn())
    return;
  std::ostringstream o;
  o << name << ' ' << session;
  (TraceArg(o, args), ...);
  AppendTrace(o.str());
}

// ---- design values ---------------------------------------------------------------------------

constexpr double kGammaMFastener = 1.3;   // EN 1995-1-1 Table 2.3 connections (also the German annex)
constexpr double kGammaM0 = 1.0;          // EN 1993-1-1 6.1 (1) resistance of cross-sections
constexpr double kGammaM2 = 1.25;         // EN 1993-1-8 2.2 Table 2.1 bolts, welds, plates in bearing

// Each answers false with the refusal in message when the code is not designed or a value the
// rule needs is missing; no number is invented.
bool CheckCode(const Session& s, std::string& message);
bool Kmod(const Session& s, int member, int loadClass, double& kmod, std::string& message);
bool JointKmod(const Session& s, int first, int second, int loadClass, double& kmod, std::string& message);
bool DesignStrength(const Session& s, int member, int value, int loadClass, double& fd, std::string& message);
bool Kcr(const Session& s, int member, double& kcr, std::string& message);
bool RequireDiameter(const Group& g, std::string& message);

}  // namespace haskel
