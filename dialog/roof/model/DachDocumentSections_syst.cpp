// The roof document's system section "syst": the tie, one "bauteil" per existing member and the
// member's supports "lager"; the writer distributes the support list, the reader rebuilds it.
#include "DachDocumentSections.h"

#include <cmath>

// Returns nullptr for a kind outside 1 to 3; WriteSupports then leaves the support's own artdesc
// as it is.
LPCTSTR DachSupportKindText(int nKind)
{
  switch (nKind) {
  case 1: return "Fußlager";
  case 2: return "Firstlager";
  case 3: return "Zwischenlager";
  default: return nullptr;
  }
}

namespace
{
// Replaces the list with the member's "lager" children in document order. Each support keeps two
// member numbers: bauteil as its own attribute says, and bauteilDokument from the element it
// stands in, which the attribute need not match.
void ReadSupports(std::vector<DACH_LagerType>& list, TRELM_HANDLE hMember, int nMember)
{
  list.clear();
  for (TRELM_HANDLE h = TRELM_FindFirstChild(hMember, "lager"); h; h = TRELM_FindNextChild(h, "lager")) {
    DACH_LagerType s;
    s.bauteil = TRELM_GetInt(h, "bauteil");
    s.bauteilDokument = nMember;
    s.art = TRELM_GetInt(h, "art");
    s.ausb = TRELM_GetInt(h, "ausb");
    s.desc = DachGetString(h, "desc");
    s.x.ReadFromStore(h, "x");
    s.vertikal = TRELM_GetInt(h, "vertikal");
    s.horizontal = TRELM_GetInt(h, "horizontal");
    // a missing spring follows the old hold flag: rigid (-1) when held, free (0) when not
    s.feder_cv = CDouble::ReadFromStoreDefault(h, "feder_cv", CDouble(s.vertikal ? -1.0 : 0.0), TRUE);
    s.feder_ch = CDouble::ReadFromStoreDefault(h, "feder_ch", CDouble(s.horizontal ? -1.0 : 0.0), TRUE);
    // The spring has the last word, so the flags are set anew once the stored ones have served for
    // the defaults above. A stored vertikal 1 with feder_cv 0 ends as 0, vertikal 0 with feder_cv
    // 250 as 1.
    s.vertikal = s.feder_cv.GetValue() != 0.0 ? 1 : 0;
    s.horizontal = s.feder_ch.GetValue() != 0.0 ? 1 : 0;
    list.push_back(s);
  }
}

// Removes the old supports first, so a repeated save does not pile up duplicates. The list is not
// const because artdesc is brought up to date in it on the way out.
void WriteSupports(std::vector<DACH_LagerType>& list, TRELM_HANDLE hMember)
{
  TRELM_DeleteAllElements(hMember, "lager");
  for (DACH_LagerType& s : list) {
    const TRELM_HANDLE h = DachAddChild(hMember, "lager");
    if (!h)
      continue;
    TRELM_SetInt(h, "bauteil", s.bauteil);
    TRELM_SetInt(h, "art", s.art);
    TRELM_SetInt(h, "ausb", s.ausb);
    TRELM_SetString(h, "desc", s.desc);
    s.x.WriteToStore(h, "x");
    TRELM_SetInt(h, "vertikal", s.vertikal);
    TRELM_SetInt(h, "horizontal", s.horizontal);
    s.feder_cv.WriteToStore(h, "feder_cv");
    s.feder_ch.WriteToStore(h, "feder_ch");
    if (LPCTSTR psz = DachSupportKindText(s.art))
      s.artdesc = psz;
    TRELM_SetString(h, "artdesc", s.artdesc);
  }
}

bool HasSupportOfKind(const std::vector<DACH_LagerType>& list, int nKind)
{
  for (const DACH_LagerType& s : list)
    if (s.art == nKind)
      return true;
  return false;
}

// A support the document lacks: at 0, held both ways. The springs say rigid so that the next
// read derives the same hold flags again (a spring of 0 would read back as a free support).
DACH_LagerType AddedSupport(int nMember, int nKind)
{
  DACH_LagerType s;
  s.bauteil = nMember;
  s.art = nKind;
  s.ausb = 1;  // "Stütze"
  s.x.SetValue(0.0);
  s.vertikal = s.horizontal = 1;
  s.feder_cv.SetValue(-1.0);
  s.feder_ch.SetValue(-1.0);
  return s;
}

// Codes 3 and 4 name ceiling beams under roof types 1 and 2 and collar beams under the others; the
// single rafter of type 0 has no side in its name.
LPCTSTR MemberName(int nId, int nRoofType)
{
  switch (nId) {
  case 1: return nRoofType == 0 ? "Sparren" : "Sparren links";
  case 2: return "Sparren rechts";
  case 3: return (nRoofType == 1 || nRoofType == 2) ? "Holzbalkendecke 1" : "Kehlbalken 1";
  case 4: return (nRoofType == 1 || nRoofType == 2) ? "Holzbalkendecke 2" : "Kehlbalken 2";
  default: return "noname";
  }
}
}  // namespace

// ---- Members

void ReadMember(DACH_BauteilType& b, TRELM_HANDLE h)
{
  b.exist = TRELM_GetInt(h, "exist") != 0;
  b.art = TRELM_GetInt(h, "art");
  b.l.ReadFromStore(h, "l");
  b.lku.ReadFromStore(h, "lku");
  b.lko.ReadFromStore(h, "lko");
  b.h.ReadFromStore(h, "h");
  b.alpha.ReadFromStore(h, "alpha");
  b.aufhaengung = TRELM_GetInt(h, "aufhaengung");
  // Needs b.art, so the type has to be read before the supports.
  ReadSupports(b.lager, h, b.art);
}

// desc, firstgelenk and kehlbalkenAussteifend are derived from member code and roof type at each
// save; ReadMember does not take them back from the document.
void WriteMember(DACH_BauteilType& b, TRELM_HANDLE h, int nRoofType)
{
  TRELM_SetInt(h, "exist", b.exist ? 1 : 0);
  TRELM_SetInt(h, "art", b.art);
  b.l.WriteToStore(h, "l");
  b.lku.WriteToStore(h, "lku");
  b.lko.WriteToStore(h, "lko");
  b.h.WriteToStore(h, "h");
  b.alpha.WriteToStore(h, "alpha");
  TRELM_SetInt(h, "aufhaengung", b.aufhaengung);
  WriteSupports(b.lager, h);
  TRELM_SetString(h, "desc", MemberName(b.art, nRoofType));
  TRELM_SetInt(h, "firstgelenk", nRoofType != 1 ? 1 : 0);
  TRELM_SetInt(h, "kehlbalkenAussteifend", (nRoofType == 3 || nRoofType == 4) ? 1 : 0);
}

void ReadHipRafterMember(DACH_GratType& g, TRELM_HANDLE h)
{
  g.exist = TRELM_GetInt(h, "exist") != 0;
  // The type is set, not read: ReadSystemSection calls this only for elements whose "art" is 5.
  g.art = 5;
  g.lh.ReadFromStore(h, "lh");
  g.lwt.ReadFromStore(h, "lwt");
  g.lwf.ReadFromStore(h, "lwf");
  g.hh.ReadFromStore(h, "hh");
  g.lkh.ReadFromStore(h, "lkh");
  ReadSupports(g.lager, h, 5);
}

void WriteHipRafterMember(DACH_GratType& g, TRELM_HANDLE h)
{
  TRELM_SetInt(h, "exist", g.exist ? 1 : 0);
  TRELM_SetInt(h, "art", 5);
  g.lh.WriteToStore(h, "lh");
  g.lwt.WriteToStore(h, "lwt");
  g.lwf.WriteToStore(h, "lwf");
  g.hh.WriteToStore(h, "hh");
  g.lkh.WriteToStore(h, "lkh");
  WriteSupports(g.lager, h);
  TRELM_SetString(h, "desc", "Gratsparren");
}

void ReadValleyRafterMember(DACH_KehlType& k, TRELM_HANDLE h)
{
  k.exist = TRELM_GetInt(h, "exist") != 0;
  k.art = 6;
  k.lh.ReadFromStore(h, "lh");
  k.ln.ReadFromStore(h, "ln");
  k.lkh.ReadFromStore(h, "lkh");
  k.hn.ReadFromStore(h, "hn");
  k.a.ReadFromStore(h, "a");
  k.dhn.ReadFromStore(h, "dhn");
  k.FirstpfetteTragend = TRELM_GetInt(h, "FirstpfetteTragend") != 0;
  k.LastBreiteAndereSeite.ReadFromStore(h, "LastBreiteAndereSeite");
  ReadSupports(k.lager, h, 6);
}

void WriteValleyRafterMember(DACH_KehlType& k, TRELM_HANDLE h)
{
  TRELM_SetInt(h, "exist", k.exist ? 1 : 0);
  TRELM_SetInt(h, "art", 6);
  k.lh.WriteToStore(h, "lh");
  k.ln.WriteToStore(h, "ln");
  k.lkh.WriteToStore(h, "lkh");
  k.hn.WriteToStore(h, "hn");
  k.a.WriteToStore(h, "a");
  k.dhn.WriteToStore(h, "dhn");
  TRELM_SetInt(h, "FirstpfetteTragend", k.FirstpfetteTragend ? 1 : 0);
  k.LastBreiteAndereSeite.WriteToStore(h, "LastBreiteAndereSeite");
  WriteSupports(k.lager, h);
  TRELM_SetString(h, "desc", "Kehlsparren");
}

// ---- Section

void ReadSystemSection(DACH_SystType& s, TRELM_HANDLE hInput, int nRoofType)
{
  s.unbekannt.Clear();
  const TRELM_HANDLE syst = TRELM_FindFirstChild(hInput, "syst");
  if (!syst)
    return;
  s.zugBand_EModul.ReadFromStore(syst, "zugBand_EModul");
  s.zugBand_Flaeche.ReadFromStore(syst, "zugBand_Flaeche");
  for (TRELM_HANDLE h = TRELM_FindFirstChild(syst, "bauteil"); h; h = TRELM_FindNextChild(h, "bauteil")) {
    // The type decides the target but stands inside the element, so the element is first read into
    // a scratch member; types 5 and 6 are then read again from the same element into their own
    // structures. Of two members with the same type from 1 to 4 the later one wins.
    DACH_BauteilType scratch;
    ReadMember(scratch, h);
    const int nArt = scratch.art;
    if (nArt >= 1 && nArt <= 4) {
      s.bauteil[nArt - 1] = scratch;
    } else if (nArt == 5) {
      ReadHipRafterMember(s.grat, h);
    } else if (nArt == 6) {
      ReadValleyRafterMember(s.kehl, h);
    } else {
      // a member of a type the roof does not know: kept whole for the writer, named by the
      // plausibility check
      s.unbekannt.Keep(h);
    }
  }
  // the writer derives these again
  s.bauteil[1].lko.SetValue(0.0);
  s.bauteil[2].l.SetValue(0.0);
  s.bauteil[3].l.SetValue(0.0);

  // the supports every roof needs
  std::vector<DACH_LagerType>& first =
      nRoofType == 5 ? s.grat.lager : nRoofType == 6 ? s.kehl.lager : s.bauteil[0].lager;
  const int nFirstId = nRoofType == 5 ? 5 : nRoofType == 6 ? 6 : 1;
  // Member 2 is left out because its foot support is checked apart, by roof type. A foot on member
  // 2 alone does not count here: with type 3 a foot is still added to member 1.
  auto anyHas = [&](int nKind) {
    return HasSupportOfKind(s.bauteil[0].lager, nKind) || HasSupportOfKind(s.grat.lager, nKind) ||
           HasSupportOfKind(s.kehl.lager, nKind);
  };
  if (!anyHas(1))
    first.push_back(AddedSupport(nFirstId, 1));
  if (nRoofType >= 1 && nRoofType <= 4 && !HasSupportOfKind(s.bauteil[1].lager, 1))
    s.bauteil[1].lager.push_back(AddedSupport(2, 1));
  if (!anyHas(2))
    first.push_back(AddedSupport(nFirstId, 2));

  // Built last, so that it includes the added supports, in member order 1 to 6. The writer empties
  // the member lists and refills them from this one, so a change made only to a member's list is
  // lost on saving.
  s.SupportList.clear();
  for (const auto* list : {&s.bauteil[0].lager, &s.bauteil[1].lager, &s.bauteil[2].lager, &s.bauteil[3].lager,
                           &s.grat.lager, &s.kehl.lager})
    s.SupportList.insert(s.SupportList.end(), list->begin(), list->end());
}

void WriteSystemSection(DACH_SystType& s, TRELM_HANDLE hInput, int nRoofType)
{
  // All six lists are emptied before any support is handed out, or those of the last read would be
  // saved twice. A support for which SupportHome gives no list is not saved.
  for (int m = 1; m <= 6; ++m)
    s.MemberSupports(m)->clear();
  for (const DACH_LagerType& l : s.SupportList)
    if (std::vector<DACH_LagerType>* list = s.SupportHome(l))
      list->push_back(l);

  // collar-beam lengths between the two rafters: h·cot α1 + h·cot α2; a flat rafter gives no
  // term (rather than an infinite length in the document), no height no length
  const double rad = 0.017453292519943295;
  // The angles are in degrees. With h = 2, α1 = 45 and α2 = 0 the length is 2/1 + 0 = 2. This runs
  // before "syst" is looked up, so s gets its lengths even when the section cannot be made.
  const double t1 = std::tan(s.bauteil[0].alpha.GetValue() * rad), t2 = std::tan(s.bauteil[1].alpha.GetValue() * rad);
  for (int i = 2; i <= 3; ++i) {
    const double h = s.bauteil[i].h.GetValue();
    const double l = h == 0.0 ? 0.0 : (t1 != 0.0 ? h / t1 : 0.0) + (t2 != 0.0 ? h / t2 : 0.0);
    s.bauteil[i].l.SetValue(l);
  }

  const TRELM_HANDLE syst = DachFindOrAddChild(hInput, "syst");
  if (!syst)
    return;
  s.zugBand_EModul.WriteToStore(syst, "zugBand_EModul");
  s.zugBand_Flaeche.WriteToStore(syst, "zugBand_Flaeche");

  const bool bRafters = nRoofType >= 1 && nRoofType <= 4;
  s.bauteil[0].exist = nRoofType >= 0 && nRoofType <= 4;
  s.bauteil[1].exist = bRafters;
  // Types 1 to 4 leave the flags of members 3 and 4 as the caller set them; any other type clears
  // them.
  if (!bRafters)
    s.bauteil[2].exist = s.bauteil[3].exist = false;
  s.grat.exist = nRoofType == 5;
  s.kehl.exist = nRoofType == 6;

  // This also removes the members of unknown type, which is why s.unbekannt is written back at the
  // end.
  TRELM_DeleteAllElements(syst, "bauteil");
  for (DACH_BauteilType& b : s.bauteil)
    if (b.exist)
      if (const TRELM_HANDLE h = DachAddChild(syst, "bauteil"))
        WriteMember(b, h, nRoofType);
  if (s.grat.exist)
    if (const TRELM_HANDLE h = DachAddChild(syst, "bauteil"))
      WriteHipRafterMember(s.grat, h);
  if (s.kehl.exist)
    if (const TRELM_HANDLE h = DachAddChild(syst, "bauteil"))
      WriteValleyRafterMember(s.kehl, h);
  s.unbekannt.WriteInto(syst);
}
