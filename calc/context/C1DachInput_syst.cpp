// Readers of C1DachInput: document, control values, output switches and the system.
#include "C1DachInput.h"

#include "C1DachInput_reader.h"
#include "C1Exception.h"
#include "C1Ostrel.h"
#include "numeric_helpers.h"

#include <cmath>

using namespace dach_reader;

namespace
{
// The throw after RaiseError keeps the noreturn promise whatever RaiseError itself does, so a
// caller may use its handles after the check without an else branch.
[[noreturn]] void Fail(C1Ostrel* o, const char* text)
{
  // The pointer can be null here, because ReadInput calls this when it has no C1Ostrel at all.
  if (o)
    o->RaiseError(text);
  throw C1Exception(text);
}
}  // namespace

// Has to run before the other readers: ReadSteu branches on m_dVersion and searches below m_hRoot,
// and ReadSyst depends on m_dVersion too. A missing document, root or input node ends in an
// exception, not in a return of 0.
int C1DachInput::ReadInput()
{
  if (!m_pOstrel || m_pOstrel->m_hDoc <= 0)
    Fail(m_pOstrel, "xml-Eingabedatei nicht vorhanden");
  m_hRoot = TRELM_GetRootElement(m_pOstrel->m_hDoc);
  if (m_hRoot <= 0) {
    // Reset before Fail throws, so the holder does not keep a negative handle.
    m_hRoot = 0;
    Fail(m_pOstrel, "In xml-Eingabedatei root-Knoten nicht vorhanden");
  }
  m_dVersion = TRELM_GetDouble(m_hRoot, "version");
  m_hInput = Child(m_hRoot, "input");
  if (!m_hInput)
    Fail(m_pOstrel, "In xml-Eingabedatei input-Knoten nicht vorhanden");
  freeText = Str(m_hInput, "freeText");
  posDesc = Str(m_hInput, "posDesc");
  nPage = TRELM_GetInt(m_hInput, "nPage");
  return 1;
}

// Must precede ReadSyst, which picks its geometry by m_iDachtyp. A missing section returns 0 and
// leaves the fields as they were; an unknown standard throws.
int C1DachInput::ReadSteu()
{
  const int steu = Find("steu");
  if (!steu)
    return 0;
  const int berart = TRELM_GetInt(steu, "berart");
  // The document counts roof types from 0, the holder from 1: a stored 5 becomes 6, the hip rafter
  // of ReadSyst and CheckGeometry.
  m_iDachtyp = TRELM_GetInt(steu, "dachtyp") + 1;
  // The two codes swap meaning on the way in: 0 becomes 2 and 1 stays 1. Another value leaves
  // m_iBerArt untouched.
  if (berart == 0)
    m_iBerArt = 2;
  else if (berart == 1)
    m_iBerArt = 1;

  // Written as a negation, so 13.79 itself still takes the text branch, as a NaN version would;
  // 13.80 takes the number from "info".
  if (!(13.79 < m_dVersion)) {
    const CString norm = Str(steu, "norm");
    if (norm.CompareNoCase("EC5") == 0) {
      m_iBemetyp = 3;
      m_iArtKomb = 2;
      m_iLaendercode = 0;
    } else if (norm.CompareNoCase("DIN 1052 - 2004") == 0) {
      m_iBemetyp = 9;
      m_iArtKomb = 2;
    } else if (norm.CompareNoCase("DIN 1052 - 1988") == 0) {
      m_iBemetyp = 6;
      m_iArtKomb = 1;
    }
  } else {
    const int info = Child(m_hRoot, "info");
    const int norm = TRELM_GetInt(info, "norm");
    // Also counted from 0 in the document. It is set ahead of the switch because case 3 puts it
    // back to 0, while case 32, otherwise identical, keeps the country: a stored 0 gives 1 there.
    m_iLaendercode = TRELM_GetInt(info, "laendercode") + 1;
    lknorm = TRELM_GetInt(info, "lknorm");
    switch (norm) {
      case 3:
        m_iBemetyp = 3;
        m_iArtKomb = 2;
        m_iLaendercode = 0;
        break;
      case 32:
        m_iBemetyp = 3;
        m_iArtKomb = 2;
        break;
      case 4:
        m_iBemetyp = 9;
        m_iArtKomb = 2;
        break;
      case 5:
        m_iBemetyp = 6;
        m_iArtKomb = 1;
        break;
      case 14:
        m_iBemetyp = 23;
        m_iArtKomb = 2;
        break;
      // An unlisted number such as 99 sets nothing and is left to the m_iBemetyp check below.
      default:
        break;
    }
  }
  if (m_iBemetyp <= 0)
    Fail(m_pOstrel, "Eingaben: keine gültige Norm definiert");
  // Needs m_iArtKomb from the branches above. It resets the combination factors (kind 1 sets them
  // to 1), so factors from the document may only be read afterwards.
  m_KombBeiwerte.SetNorm(m_iArtKomb);
  m_bDrovik = TRELM_GetInt(steu, "drovik") != 0;
  return 1;
}

// Returns 0 in two different states: without "ausg" nothing has changed, without "steu" the flags
// are already stored and just the sketch settings are missing.
int C1DachInput::ReadAusg()
{
  const int ausg = Find("ausg");
  if (!ausg)
    return 0;
  AusgDef& a = m_Ausg;
  struct Feld
  {
    const char* name;
    int* ziel;
  };
  // A new output switch needs one more row here. Once "ausg" exists, each listed flag is
  // overwritten, so an attribute missing there does not keep the constructor's default.
  const Feld felder[] = {{"protSyst", &a.protSyst},
                         {"protLast", &a.protLast},
                         {"protLastGen", &a.protLastGen},
                         {"protQuer", &a.protQuer},
                         {"protKomb", &a.protKomb},
                         {"protAuflExtr", &a.protAuflExtr},
                         {"protAuflEinw", &a.protAuflEinw},
                         {"protAuflDesign", &a.protAuflDesign},
                         {"protSchnittgrEinw", &a.protSchnittgrEinw},
                         {"protSchnittgrExtr", &a.protSchnittgrExtr},
                         {"protBemess", &a.protBemess},
                         {"protSognachweis", &a.protSognachweis},
                         {"protBrandschutz", &a.protBrandschutz},
                         {"plotLast", &a.plotLast},
                         {"plotQuer", &a.plotQuer},
                         {"plotSchnittgrEinw", &a.plotSchnittgrEinw},
                         {"plotSchnittgrExtr", &a.plotSchnittgrExtr},
                         {"plotAusn", &a.plotAusn}};
  for (const Feld& f : felder)
    *f.ziel = TRELM_GetInt(ausg, f.name);
  const int steu = Find("steu");
  if (!steu)
    return 0;
  a.skizze2d = TRELM_GetInt(steu, "skizze2d");
  a.skizze3d = TRELM_GetInt(steu, "skizze3d");
  a.skizze2d_datei = Str(steu, "skizze2d_datei");
  a.skizze3d_datei = Str(steu, "skizze3d_datei");
  return 1;
}

// Fills m_Bauteile by component number, not by document order: 1 and 2 are the rafters, 3 and 4
// the collar beams, 5 and 6 their hangers, 7 the tie. Returns m_nBauteile, or 0 without a "syst"
// section.
int C1DachInput::ReadSyst()
{
  const int syst = Find("syst");
  if (!syst)
    return 0;
  m_Bauteile.RemoveAll();
  m_Bauteile.SetSize(8);
  for (int e = Child(syst, "bauteil"); e > 0; e = TRELM_FindNextChild(e, "bauteil")) {
    BauteilDef b;
    b.art = TRELM_GetInt(e, "art");
    b.desc = Str(e, "desc");
    b.l = TRELM_GetDouble(e, "l");
    b.lku = TRELM_GetDouble(e, "lku");
    b.lko = TRELM_GetDouble(e, "lko");
    b.h = TRELM_GetDouble(e, "h");
    b.alpha = TRELM_GetDouble(e, "alpha");
    b.firstgelenk = Bool(e, "firstgelenk");
    b.kehlbalkenAussteifend = Bool(e, "kehlbalkenAussteifend");
    b.aufhaengung = Bool(e, "aufhaengung");
    // Plan length with both overhangs; ls is the same length along the slope. With l = 4, lku =
    // 0.5 and a pitch of 36.87° this gives 4.5 and 4.5 / 0.8 = 5.625.
    b.lges = b.lku + b.l + b.lko;
    b.ls = b.lges / std::cos(b.alpha * M_PI / 180.0);
    b.desc = Tr(b.desc);
    if (m_iDachtyp == 6) {
      lh = TRELM_GetDouble(e, "lh");
      lwt = TRELM_GetDouble(e, "lwt");
      lwf = TRELM_GetDouble(e, "lwf");
      hh = TRELM_GetDouble(e, "hh");
      lkh = TRELM_GetDouble(e, "lkh");
      sh = TRELM_GetDouble(e, "sh");
      // Replaces the lengths, pitch and art just read, and sets m_dBeta, which the support loop
      // below needs.
      CheckGeometry(b);
    } else if (m_iDachtyp == 7) {
      lh = TRELM_GetDouble(e, "lh");
      ln = TRELM_GetDouble(e, "ln");
      lkh = TRELM_GetDouble(e, "lkh");
      hn = TRELM_GetDouble(e, "hn");
      dhn = TRELM_GetDouble(e, "dhn");
      a = TRELM_GetDouble(e, "a");
      FirstpfetteTragend = Bool(e, "FirstpfetteTragend");
      LastBreiteAndereSeite = TRELM_GetDouble(e, "LastBreiteAndereSeite");
      hh = dhn + hn;
      // Has to follow the two reads above, whose values it overrides.
      if (m_dVersion < 2011.0) {
        FirstpfetteTragend = true;
        LastBreiteAndereSeite = 0.0;
      }
      CheckGeometry(b);
    }
    // Guards the index into the eight slots below. It stands after CheckGeometry, which sets art
    // to 1, so a hip rafter stored with another number is accepted.
    if (b.art < 0 || b.art > 7) {
      CString msg;
      msg.Format("Bauteil mit unzulässiger Nummer art=%d in Kapitel SYST", b.art);
      throw C1Exception(msg, "C1DachInput::ReadSyst");
    }
    int nPlace = 0;
    for (int l = Child(e, "lager"); l > 0; l = TRELM_FindNextChild(l, "lager")) {
      AuflagerDef s;
      // Counts supports as they stand in the document. One dropped further down still uses up its
      // number, so nr can differ from the index in Auflager.
      s.nr = nPlace++;
      s.art = TRELM_GetInt(l, "art");
      s.desc = Str(l, "desc");
      s.x = TRELM_GetDouble(l, "x");
      s.vertikal = Bool(l, "vertikal");
      s.horizontal = Bool(l, "horizontal");
      // the dialog library writes the text as "artdesc"
      s.artDesc = TRELM_DoesAttributeExist(l, "artDesc") ? Str(l, "artDesc") : Str(l, "artdesc");
      s.feder_cv = TRELM_GetDouble(l, "feder_cv");
      s.feder_ch = TRELM_GetDouble(l, "feder_ch");
      s.ausb = static_cast<int>(std::trunc(TRELM_GetDouble(l, "ausb")));
      // A spring above 0.5 in magnitude counts as a support in its direction even if the flag is
      // off: 0.6 with vertikal 0 gives true.
      if (std::fabs(s.feder_cv) > 0.5)
        s.vertikal = true;
      if (std::fabs(s.feder_ch) > 0.5)
        s.horizontal = true;
      // For hip and valley rafters x is measured square to the eaves and is turned into a length
      // along the rafter's plan. At β = 45° an x of 2 becomes 2.83. The 0.1 % margin keeps a
      // support exactly at the end from being lost to rounding.
      if (m_iDachtyp == 6 || m_iDachtyp == 7) {
        const double sb = std::sin(m_dBeta);
        if (sb != 0.0)
          s.x = s.x / sb;
        if (s.x > 1.001 * b.l)
          continue;
      }
      b.Auflager.Add(s);
    }
    // The second rafter gets its ridge support here, placed at l without the overhangs and always
    // last in the list.
    if (b.art == 2) {
      AuflagerDef c;
      c.desc = "C";
      c.art = 2;
      c.x = b.l;
      b.Auflager.Add(c);
    }
    // If two elements carry the same art, the later one replaces the earlier.
    m_Bauteile[b.art] = b;
  }

  // generated members: hanger k runs from the mid node of collar beam k (slot 2 + k, placed
  // h below the ridge) up to the ridge, the tie spans both rafters
  auto generated = [this](int slot, const char* desc, double l) {
    BauteilDef g;
    g.desc = Tr(desc);
    g.art = slot;
    g.l = g.lges = g.ls = l;
    m_Bauteile[slot] = g;
  };
  // Only possible after the loop, since the collar beams may come in any order. The hanger
  // overwrites whatever the document put into its slot.
  if (m_Bauteile[3].aufhaengung)
    generated(5, "Aufhängung 1", m_Bauteile[3].h);
  if (m_Bauteile[4].aufhaengung)
    generated(6, "Aufhängung 2", m_Bauteile[4].h);
  zugBand_EModul = TRELM_GetDouble(syst, "zugBand_EModul");
  zugBand_Flaeche = TRELM_GetDouble(syst, "zugBand_Flaeche");
  // The tie exists only if its axial stiffness E · A exceeds 1; two rafters of l = 4 give it a
  // length of 8.
  if (zugBand_EModul * zugBand_Flaeche > 1.0)
    generated(7, "Zugband", std::fabs(m_Bauteile[1].l + m_Bauteile[2].l));

  // Counts slots, including unused ones, so a user of the array has to look at art. Roofs with a
  // single rafter keep slot 1 alone; this runs last so that generated hangers and ties are
  // switched off too. Their other fields stay filled.
  m_nBauteile = 8;
  if (m_iDachtyp == 1 || m_iDachtyp == 6 || m_iDachtyp == 7) {
    m_nBauteile = 1;
    for (int i = 2; i <= 7; ++i)
      m_Bauteile[i].art = 0;
  }
  return m_nBauteile;
}

// Derives the plan angles and m_dGeo from the holder's dimensions, then rewrites b from them.
// Those dimensions must have been read before the call.
void C1DachInput::CheckGeometry(BauteilDef& b)
{
  if (m_iDachtyp == 6) {
    // With lh = lwt = lwf = 4, phi is 90°, beta 45°, m_dGamma 45° and w 4.
    const double phi = std::atan((lwf - lwt) / lh) + Grad2Rad(90.0);
    const double beta = std::atan(lh / lwt);
    const double w = std::sin(Grad2Rad(180.0) - phi) * lwf;
    const double g[9] = {lh, w, lkh, lkh / std::tan(beta), hh, 0.0, lh, 0.0, w};
    for (int i = 0; i < 9; ++i)
      m_dGeo[i] = g[i];
    m_dBeta = beta;
    m_dGamma = phi - beta;
  } else if (m_iDachtyp == 7) {
    const double alpha = Grad2Rad(a);
    // d is the part of lh that belongs to the height dhn, bb the rest. For lh = 4, dhn = 1 and hn
    // = 2, d is 1.33 and bb 2.67; with ln = 3 and a = 45° beta comes to about 21.1°.
    const double d = dhn / std::tan(std::atan((dhn + hn) / lh));
    const double bb = lh - d;
    const double beta = std::atan(bb / (ln / std::cos(Grad2Rad(90.0) - alpha) + bb / std::tan(alpha)));
    const double g[9] = {bb, ln, lkh, lkh / std::tan(beta), hn, d + bb, d, ln, 0.0};
    for (int i = 0; i < 9; ++i)
      m_dGeo[i] = g[i];
    m_dBeta = beta;
    m_dGamma = alpha - beta;
  }
  // Both types share the steps from here on through slots 0, 2 and 4 of m_dGeo, so these must keep
  // their meaning in both tables. For the hip example l = 4 / sin 45° = 5.657.
  const double s = std::sin(m_dBeta);
  b.l = m_dGeo[0] / s;
  b.h = m_dGeo[4];
  b.lku = m_dGeo[2] / s;
  // Unlike in ReadSyst, lko does not enter the total length here.
  b.lges = b.lku + b.l;
  const double al = std::atan(b.h / b.l);
  b.ls = b.lges / std::cos(al);
  b.alpha = Rad2Grad(al);
  b.art = 1;
  // NaN (a zero or undefined input) fails these tests as well
  ThrowUnless(std::isfinite(b.l) && b.l > 0.01, "System ist unzulässig",
              "C1DachInput::CheckGeometry");
  // A hip rafter with hh = 0 is refused here.
  ThrowUnless(std::isfinite(b.h) && b.h > 0.01, "System ist unzulässig",
              "C1DachInput::CheckGeometry");
  ThrowUnless(std::isfinite(b.ls) && b.ls > 0.01, "System ist unzulässig",
              "C1DachInput::CheckGeometry");
}
